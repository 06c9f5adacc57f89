// The keys' cursor: where each key takes it on a board's inside.
#include "view/BoardCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Key;

struct CursorCase {
    std::string name;
    std::vector<Key> keys;  // after the first, which only shows the cursor on (1, 1)
    int row;
    int col;
};

TEST(BoardCursor, TheFirstKeyShowsItAndTheNextMoveItWithinTheInside) {
    // A 7 x 12 board: the inside is rows 1 to 5 and columns 1 to 10; rows count upwards.
    const CursorCase cases[] = {
        {"shown, not moved", {}, 1, 1},
        {"right then up", {Key::Right, Key::Up}, 2, 2},
        {"stops at the bottom and the left", {Key::Down, Key::Left}, 1, 1},
        {"stops at the top", {Key::Up, Key::Up, Key::Up, Key::Up, Key::Up, Key::Up, Key::Up}, 5, 1},
        {"stops at the right", std::vector<Key>(12, Key::Right), 1, 10},
        {"other keys leave it", {Key::Confirm, Key::Hint}, 1, 1},
    };
    for (const CursorCase& c : cases) {
        BoardCursor cursor;
        cursor.SetBoardSize(7, 12);
        EXPECT_FALSE(cursor.Visible()) << c.name;
        EXPECT_TRUE(cursor.Press(Key::Left)) << c.name << ": showing it changes the picture";
        for (Key key : c.keys) {
            cursor.Press(key);
        }
        EXPECT_TRUE(cursor.Visible()) << c.name;
        EXPECT_EQ(cursor.At().row, c.row) << c.name;
        EXPECT_EQ(cursor.At().col, c.col) << c.name;
    }
}

TEST(BoardCursor, AMoveAgainstTheEdgeChangesNothingAndASmallerBoardPullsItIn) {
    BoardCursor cursor;
    cursor.SetBoardSize(7, 12);
    cursor.Press(Key::Up);
    EXPECT_FALSE(cursor.Press(Key::Down)) << "already on the bottom row";
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(cursor.Press(Key::Right));
    }
    for (int i = 0; i < 4; ++i) {
        cursor.Press(Key::Up);
    }
    cursor.Hide();
    EXPECT_FALSE(cursor.Visible());
    cursor.SetBoardSize(5, 6);
    EXPECT_EQ(cursor.At().row, 3);
    EXPECT_EQ(cursor.At().col, 4);
}

}  // namespace

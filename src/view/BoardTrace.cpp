/*
 * Turns what happens on the board view into named trace events with JSON fields. The public
 * functions pass cells and boards through the small converters at the top and hand the result to
 * engine::Trace. Those that copy a whole board check first whether tracing is on, so a normal run
 * does not pay for the copy. Nothing here changes the board or keeps any state.
 */
#include "view/BoardTrace.h"

#include "engine/trace/Trace.h"

namespace {

engine::Trace::Fields CellJson(const Cell& cell) {
    return engine::Trace::Fields::array({cell.row, cell.col});
}

engine::Trace::Fields BoardJson(const Matrix& board) {
    // Starting from array() keeps a board without rows an empty list. The rows go out in index
    // order from 0, border included, so entry [r][c] is the matrix cell (r, c).
    engine::Trace::Fields rows = engine::Trace::Fields::array();
    for (int r = 0; r < board.Rows(); ++r) {
        engine::Trace::Fields row = engine::Trace::Fields::array();
        for (int c = 0; c < board.Cols(); ++c) {
            row.push_back(board(r, c));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void TwoCells(std::string_view event, const Cell& a, const Cell& b) {
    // The check comes before the field list is built, since the arguments of Emit would be
    // converted even if nothing were written.
    if (engine::Trace::Enabled()) {
        engine::Trace::Emit(event, {{"a", CellJson(a)}, {"b", CellJson(b)}});
    }
}

}  // namespace

namespace BoardTrace {

void Board(int level, int strategy, const Matrix& board, engine::Vector3 cell0,
           engine::Vector3 step) {
    if (!engine::Trace::Enabled()) {
        return;
    }
    // Only x and y of the two vectors are written; their z is dropped.
    engine::Trace::Emit("board", {{"level", level},
                                  {"strategy", strategy},
                                  {"board", BoardJson(board)},
                                  {"cell0", {cell0.x, cell0.y}},
                                  {"step", {step.x, step.y}}});
}

void Select(const Cell& cell) {
    if (engine::Trace::Enabled()) {
        engine::Trace::Emit("select", {{"cell", CellJson(cell)}});
    }
}

void Cursor(const Cell& cell, bool shown) {
    engine::Trace::Emit("cursor", {{"cell", CellJson(cell)}, {"shown", shown}});
}

void Pair(const Cell& a, const Cell& b, const std::vector<Cell>& path, const Matrix& board,
          int score) {
    if (!engine::Trace::Enabled()) {
        return;
    }
    // The points keep the order of the path, so a reader can redraw the line by joining neighbours
    // in the list.
    engine::Trace::Fields points = engine::Trace::Fields::array();
    for (const Cell& point : path) {
        points.push_back(CellJson(point));
    }
    engine::Trace::Emit("pair", {{"a", CellJson(a)},
                                 {"b", CellJson(b)},
                                 {"path", std::move(points)},
                                 {"board", BoardJson(board)},
                                 {"score", score}});
}

void Hint(const Cell& a, const Cell& b) {
    TwoCells("hint", a, b);
}

void Marked(const Cell& a, const Cell& b) {
    TwoCells("marked", a, b);
}

void Reshuffle(const Matrix& board) {
    if (engine::Trace::Enabled()) {
        engine::Trace::Emit("reshuffle", {{"board", BoardJson(board)}});
    }
}

void Undo(const Matrix& board, int score) {
    if (engine::Trace::Enabled()) {
        engine::Trace::Emit("undo", {{"board", BoardJson(board)}, {"score", score}});
    }
}

void Label(std::string_view name, std::string_view text) {
    if (engine::Trace::Enabled()) {
        engine::Trace::Emit("label", {{"name", name}, {"text", text}});
    }
}

}  // namespace BoardTrace

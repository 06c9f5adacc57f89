/*
 * Holds the starting counts and time budgets as one row per mode, with a set of values for each
 * difficulty. Of picks the row, then the set; a difficulty other than Hard takes the normal one.
 */
#include "game/ModeStartValues.h"

namespace {

struct ModeRow {
    ModeStartValues normal;
    ModeStartValues hard;
};

ModeRow RowOf(GameMode mode) {
    switch (mode) {
        case GameMode::Time:
            return {{.shuffeNum = 10, .searchNum = 5, .timeNum = 3, .matchTime = 135},
                    {.shuffeNum = 10, .searchNum = 5, .timeNum = 3, .matchTime = 360}};
        case GameMode::Challenge:
            return {{.shuffeNum = 6, .searchNum = 3, .timeNum = 0, .matchTime = 240},
                    {.shuffeNum = 10, .searchNum = 5, .timeNum = 0, .matchTime = 360}};
        case GameMode::Survival:
            return {{.shuffeNum = 3, .searchNum = 3, .timeNum = 0, .matchTime = 480},
                    {.shuffeNum = 6, .searchNum = 6, .timeNum = 0, .matchTime = 720}};
        case GameMode::Leisure:
            break;
    }
    // Leisure's row stands after the switch, so a mode value outside the named ones gets it too
    // and the function has a result on each path.
    return {{.shuffeNum = 5, .searchNum = 10, .timeNum = 0, .matchTime = 0},
            {.shuffeNum = 10, .searchNum = 15, .timeNum = 0, .matchTime = 0}};
}

}  // namespace

ModeStartValues ModeStartValues::Of(GameMode mode, DifficultLevel difficulty) {
    const ModeRow row = RowOf(mode);
    return difficulty == DifficultLevel::Hard ? row.hard : row.normal;
}

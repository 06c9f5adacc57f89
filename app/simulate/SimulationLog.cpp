/*
 * Turns the events of a run into JSON objects and writes each as one line to the borrowed output.
 * The event methods fill an ordered object and pass it to Write. A level's board takes a detour:
 * HoldBoard keeps a function, and ReleaseHeldBoard later calls it and sends the result through
 * Board. Write errors are not returned; they stay in the stream's error flag, which Failed reads.
 */
#include "SimulationLog.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "rules/BoardJson.h"
#include "rules/CellJson.h"

namespace {

using Line = nlohmann::ordered_json;

/// The float as the double with its shortest decimal text, so that 59.9f is written as
/// 59.9 and not as the 59.900001525878906 the widened value would show.
double Decimal(float value) {
    // std::to_chars writes no terminator, so one byte is kept back for the zero that strtod needs.
    char text[32];
    // Without a precision argument std::to_chars gives the shortest text that reads back as the
    // same float, so 59.9f becomes "59.9", which strtod then parses as the double 59.9.
    const auto [end, error] = std::to_chars(text, text + sizeof text - 1, value);
    if (error != std::errc()) {
        return value;
    }
    *end = '\0';
    return std::strtod(text, nullptr);
}

void Write(std::FILE* output, const Line& line) {
    // Without an indent argument dump puts the object on one line, and line breaks inside strings
    // are escaped, so an object never spans two lines.
    const std::string text = line.dump();
    std::fwrite(text.data(), 1, text.size(), output);
    std::fputc('\n', output);
}

}  // namespace

void SimulationLog::Board(BoardKind kind, const BoardReport& report) {
    Line line;
    // The ordered object keeps keys as they are inserted, so the order of these assignments is the
    // order in the output.
    line["event"] = kind == BoardKind::Level ? "level" : "restore";
    line["level"] = report.level;
    line["strategy"] = static_cast<int>(report.strategy);
    line["pairNum"] = report.pairNum;
    line["score"] = report.score;
    line["remainTime"] = Decimal(report.remainTime);
    line["search"] = report.search;
    line["shuffe"] = report.shuffe;
    line["time"] = report.time;
    line["board"] = BoardJson::Write(report.board);
    Write(output, line);
}

void SimulationLog::Pair(const PairReport& report) {
    // The path is an array of cells in the order of the report, which is the order the manager
    // returned them.
    Line path = Line::array();
    for (const Cell& cell : report.path) {
        path.emplace_back(CellJson::Write(cell));
    }
    Line line;
    line["event"] = "pair";
    line["a"] = CellJson::Write(report.a);
    line["b"] = CellJson::Write(report.b);
    line["path"] = std::move(path);
    line["board"] = BoardJson::Write(report.board);
    line["pairNum"] = report.pairNum;
    line["score"] = report.score;
    Write(output, line);
}

void SimulationLog::Reshuffle(const Matrix& board, int shuffe) {
    Line line;
    line["event"] = "reshuffle";
    line["board"] = BoardJson::Write(board);
    line["shuffe"] = shuffe;
    Write(output, line);
}

void SimulationLog::End(const EndReport& report) {
    Line line;
    line["event"] = "end";
    line["state"] = report.lost ? "EndGame" : "stopped";
    line["level"] = report.level;
    line["score"] = report.score;
    line["remainTime"] = Decimal(report.remainTime);
    line["saved"] = report.saved;
    Write(output, line);
}

void SimulationLog::HoldBoard(std::function<BoardReport()> report) {
    heldBoard = std::move(report);
}

void SimulationLog::ReleaseHeldBoard() {
    if (heldBoard) {
        // The function is called here and not when it was held, so the line shows the present
        // values. Clearing it afterwards makes a second release write nothing.
        Board(BoardKind::Level, heldBoard());
        heldBoard = nullptr;
    }
}

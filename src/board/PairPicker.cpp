/*
 * Gives a bot its next pair, either by turning the ids of a found record into cells or by listing
 * the joinable pairs and drawing one. The recorded route tests no path, so its pair is only as
 * current as the record passed in, while the random route searches the whole board on each call.
 */
#include "board/PairPicker.h"

#include "board/BaseUtil.h"
#include "board/Consts.h"
#include "board/CoreGame.h"
#include "board/Random.h"

namespace {

std::optional<ChosenPair> RecordedPair(const Matrix& board, const PairRecord& found) {
    if (found.Empty()) {
        return std::nullopt;
    }
    const auto [keyId, valueId] = *found.First();
    return ChosenPair{BaseUtil::GetCellById(keyId, 0, board.Cols()),
                      BaseUtil::GetCellById(valueId, 0, board.Cols())};
}

std::optional<ChosenPair> RandomPair(const Matrix& board) {
    std::vector<ChosenPair> pairs = PairPicker::JoinablePairs(board);
    if (pairs.empty()) {
        return std::nullopt;
    }
    // Range leaves out its upper bound, so three pairs give an index from 0 to 2. An empty list
    // must return earlier, because Range would still answer 0.
    return pairs[Random::Range(0, static_cast<int>(pairs.size()))];
}

}  // namespace

std::optional<ChosenPair> PairPicker::Pick(BotKind bot, const Matrix& board,
                                           const PairRecord& found) {
    return bot == BotKind::First ? RecordedPair(board, found) : RandomPair(board);
}

std::vector<ChosenPair> PairPicker::JoinablePairs(const Matrix& board) {
    std::vector<Cell> cards;
    for (int r = 1; r < board.Rows() - 1; ++r) {
        for (int c = 1; c < board.Cols() - 1; ++c) {
            if (board(r, c) != Consts::NotBarrier) {
                cards.emplace_back(r, c);
            }
        }
    }
    std::vector<ChosenPair> pairs;
    for (size_t i = 0; i < cards.size(); ++i) {
        // Starting after i keeps a card from meeting itself and a pair from appearing twice.
        for (size_t j = i + 1; j < cards.size(); ++j) {
            // The path search refuses different pictures too; this only saves its time.
            if (board[cards[i]] == board[cards[j]] &&
                !CoreGame::GetWayBetweenTwoCell(board, cards[i], cards[j]).empty()) {
                pairs.push_back({cards[i], cards[j]});
            }
        }
    }
    return pairs;
}

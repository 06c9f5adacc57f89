// Deal codes: what players read out and type in must come back as the same deal, and a
// mistyped code must not silently become another deal.
#include "game/DealCode.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The 32 characters a code may use, without I, L, O and U, which the rejection cases below rely
// on.
constexpr std::string_view kDealCodeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

TEST(DealCode, EveryDealRoundTripsThroughItsCodeInEitherCaseWithOrWithoutTheDash) {
    // The values sit on the edges: 31 is the last deal that fits one base-32 digit, 32 the first
    // that needs two, and kDeals - 1 the largest deal.
    const uint64_t deals[] = {0, 1, 31, 32, 1'000'003, DealCode::kDeals / 2, DealCode::kDeals - 1};
    for (const uint64_t deal : deals) {
        const std::string code = DealCode::Encode(deal);
        SCOPED_TRACE(code);
        ASSERT_EQ(code.size(), 9u);
        EXPECT_EQ(code[4], '-');
        std::string plain = code;
        plain.erase(4, 1);
        std::string lower;
        for (const char character : code) {
            // The cast to unsigned char is needed because tolower is undefined for negative values
            // other than EOF.
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
        }
        for (const std::string& typed : {code, plain, lower}) {
            EXPECT_EQ(DealCode::Decode(typed), deal) << typed;
        }
    }
    EXPECT_NE(DealCode::Encode(1), DealCode::Encode(32)) << "each character carries its digit";
}

TEST(DealCode, RejectsWhatIsNoCode) {
    const std::string good = DealCode::Encode(123'456'789);
    // Each text departs from a good code in one way. The misplaced dash, for example, keeps all
    // nine characters and only moves the dash from index 4 to index 3.
    const struct {
        const char* why;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"too short", good.substr(0, 8)},
        {"too long", good + "0"},
        {"the dash elsewhere", good.substr(0, 3) + "-" + good.substr(3, 1) + good.substr(5)},
        {"two dashes", good.substr(0, 4) + "--" + good.substr(5)},
        {"a space for the dash", good.substr(0, 4) + " " + good.substr(5)},
        {"an I", "I" + good.substr(1)},
        {"an L", "L" + good.substr(1)},
        {"an O", "O" + good.substr(1)},
        {"a U", "U" + good.substr(1)},
        {"punctuation", "*" + good.substr(1)},
    };
    for (const auto& bad : cases) {
        EXPECT_EQ(DealCode::Decode(bad.text), std::nullopt) << bad.why << ": " << bad.text;
    }
}

// Tries 8 positions with 31 other characters each, 248 typos a deal and 744 in all. Every one must
// be refused, not merely decode to a different deal.
TEST(DealCode, AnyOneCharacterChangedFailsTheCheck) {
    for (const uint64_t deal : {uint64_t{0}, uint64_t{987'654'321}, DealCode::kDeals - 1}) {
        const std::string code = DealCode::Encode(deal);
        for (size_t at = 0; at < code.size(); ++at) {
            if (at == 4) {
                continue;  // the dash
            }
            for (const char other : kDealCodeAlphabet) {
                if (other == code[at]) {
                    continue;
                }
                std::string typo = code;
                typo[at] = other;
                EXPECT_EQ(DealCode::Decode(typo), std::nullopt) << code << " as " << typo;
            }
        }
    }
}

}  // namespace

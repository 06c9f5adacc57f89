/*
 * Converts between deal numbers and base-32 text. Both directions pass the digits to Check, one to
 * append its result and the other to compare it. Changing the alphabet's order or the weights
 * would invalidate codes already written down.
 */
#include "game/DealCode.h"

#include <cctype>

std::string DealCode::Encode(uint64_t deal) {
    int digits[kDigits];
    uint64_t rest = deal % kDeals;
    for (int i = kDigits - 1; i >= 0; --i) {
        digits[i] = static_cast<int>(rest % kAlphabet.size());
        rest /= kAlphabet.size();
    }
    std::string code;
    for (const int digit : digits) {
        code += kAlphabet[digit];
        // True only once per code, since the dash itself takes the length to 5.
        if (code.size() == 4) {
            code += '-';
        }
    }
    return code + kAlphabet[Check(digits)];
}

std::optional<uint64_t> DealCode::Decode(std::string_view text) {
    std::string plain(text);
    if (plain.size() == 9 && plain[4] == '-') {
        plain.erase(4, 1);
    }
    if (plain.size() != kDigits + 1) {
        return std::nullopt;
    }
    int digits[kDigits];
    uint64_t deal = 0;
    for (int i = 0; i < kDigits; ++i) {
        const std::optional<int> value = ValueOf(plain[i]);
        if (!value) {
            return std::nullopt;
        }
        digits[i] = *value;
        deal = deal * kAlphabet.size() + *value;
    }
    // An unreadable last character gives an empty optional, which never equals an int, so it is
    // rejected here too.
    if (ValueOf(plain.back()) != Check(digits)) {
        return std::nullopt;
    }
    return deal;
}

std::optional<int> DealCode::ValueOf(char character) {
    const size_t at =
        kAlphabet.find(static_cast<char>(std::toupper(static_cast<unsigned char>(character))));
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    return static_cast<int>(at);
}

int DealCode::Check(const int (&digits)[kDigits]) {
    int sum = 0;
    for (int i = 0; i < kDigits; ++i) {
        // For 7NP2-F30A: 7*1 + 21*3 + 22*5 + 2*7 + 15*9 + 3*11 + 0*13 = 362, and 362 % 32 = 10,
        // which is A.
        sum += (2 * i + 1) * digits[i];
    }
    return sum % static_cast<int>(kAlphabet.size());
}

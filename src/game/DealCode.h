// The short code of a deal number that players read out and type in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// "7NP2-F30A": seven characters of the number, most significant first, then a check
/// character, from an alphabet without I, L, O and U (they read like 1, 0 and V). Decoding
/// takes lower case and the dash is optional; a code with any one character changed fails
/// its check.
class DealCode {
  public:
    /// How many deal numbers there are: a number is below this.
    static constexpr uint64_t kDeals = uint64_t{1} << 35;

    /// The code of `deal` (taken modulo kDeals), with its dash.
    static std::string Encode(uint64_t deal);
    /// The number `text` is the code of; nothing when it is not a valid code.
    static std::optional<uint64_t> Decode(std::string_view text);

  private:
    static constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    static constexpr int kDigits = 7;

    /// The value of one character in the alphabet, either case; nothing for another.
    static std::optional<int> ValueOf(char character);
    /// The check of the digits: each times an odd weight, so that a change of any one of
    /// them changes the sum modulo 32.
    static int Check(const int (&digits)[kDigits]);
};

// The player's comfort choices: less motion, more contrast, larger text.
#pragma once

#include <string_view>

/// Each choice is a boolean under a key of its own, off when absent. Reads go to the
/// store every time, so the panel and the views always agree with it.
class ComfortSettings {
  public:
    static constexpr std::string_view REDUCED_MOTION = "ReducedMotion";
    static constexpr std::string_view HIGH_CONTRAST = "HighContrast";
    static constexpr std::string_view LARGER_TEXT = "LargerText";

    /// How much larger every UI text is drawn with LARGER_TEXT on.
    static constexpr float kLargerTextScale = 1.3f;

    static bool ReducedMotion() { return IsOn(REDUCED_MOTION); }
    static bool HighContrast() { return IsOn(HIGH_CONTRAST); }
    static bool LargerText() { return IsOn(LARGER_TEXT); }
    /// kLargerTextScale with LARGER_TEXT on, else 1.
    static float TextScale();

    static bool IsOn(std::string_view key);
    /// Flips the choice under key and writes the store at once. Returns the new choice.
    static bool Toggle(std::string_view key);
};

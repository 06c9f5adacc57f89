// Small naming and text functions: digits, file names, colour names, camel case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace Zarn::Core::BaseUtils {

/// The decimal digits of `value`, most significant first; empty for 0 and below.
std::vector<int> NumbersIn(int value);

/// The last part of a "/"-separated path without its extension (from its last "."):
/// "a/b/sheet.png" gives "sheet", ".hidden" the empty text. A dot in a folder name is no
/// extension: "v1.2/readme" gives "readme".
std::string GetFilenameWithoutExtension(std::string_view path);

/// The text before the last "/"; the path itself when it has none.
std::string GetDirname(std::string_view path);

/// "blue", "yellow", "green", "red" or "magenta" for those exact colours; "blue" for any
/// other.
std::string GetDamageColorName(engine::Color color);

/// The text with its first character lowered; none for none. Throws std::invalid_argument
/// for the empty text.
std::optional<std::string> PascalToCamel(std::optional<std::string_view> str);

}  // namespace Zarn::Core::BaseUtils

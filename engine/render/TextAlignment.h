// Where a text's lines sit across its rectangle.
#pragma once

namespace engine {

enum class TextAlignment { Left, Center, Right };

}  // namespace engine

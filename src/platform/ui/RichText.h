#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane::Platform {

// One stretch of text in a single style. A missing colour means the text's own colour.
struct TextSpan {
    std::string text;
    std::optional<glm::vec4> color;
    bool bold = false;
};

// Splits marked-up text into styled spans. Understood tags: <color=#RRGGBB> or <color=#RRGGBBAA> ...
// </color>, and <b> ... </b>, nested. Anything else that looks like a tag (an unknown name, a bad colour,
// a closing tag without its opening) stays as literal text, so a stray '<' never swallows words.
// A tag left open runs to the end of the text.
std::vector<TextSpan> ParseRichText(std::string_view text, bool richText = true);

// The text without its tags, as the player reads it.
std::string StripRichText(std::string_view text);

// "#RRGGBB" or "#RRGGBBAA" (case-insensitive) as a colour 0..1; none when malformed.
std::optional<glm::vec4> ParseHexColor(std::string_view hex);

} // namespace Morvane::Platform

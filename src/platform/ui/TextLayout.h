#pragma once

#include "platform/ui/RichText.h"

#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

namespace Morvane::Platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Sizes of text at a font size, in the units the layout works in (canvas units).
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual float Width(std::string_view utf8, bool bold, int fontSize) const = 0;
    // Distance from one line's top to the next at line spacing 1.
    virtual float LineHeight(int fontSize) const = 0;
};

struct TextLayoutSettings {
    int fontSize = 40;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;              // false: lines run past the rect's sides
    bool truncateVertical = false; // true: lines that do not fit in the rect's height are left out
    float lineSpacing = 1.0f;
    bool bestFit = false; // the largest size in [minSize, maxSize] that fits the rect
    int minSize = 10;
    int maxSize = 40;
};

// One stretch of a line in one style, positioned from the rect's top-left corner (x right, y down).
struct TextRun {
    std::string text;
    std::optional<glm::vec4> color;
    bool bold = false;
    glm::vec2 position{0};
    float width = 0;
};

struct TextLayoutResult {
    std::vector<TextRun> runs;
    int fontSize = 0;
    float lineHeight = 0;
    int lineCount = 0;
    glm::vec2 extent{0}; // widest line and the height of all lines
    bool fits = true;    // every line fits the rect's width and all lines its height
};

// Lays spans out in a rect of the given size: word wrap (a word wider than the rect is broken between
// letters), hard line breaks at '\n', alignment, vertical truncation and best fit.
TextLayoutResult LayoutText(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings,
                            glm::vec2 rectSize, const TextMeasurer& measurer);

// Width and height the text takes unwrapped (preferred size for layouts).
glm::vec2 PreferredTextSize(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings,
                            const TextMeasurer& measurer);

// Valid UTF-8: each malformed byte becomes U+FFFD.
std::string SanitizeUtf8(std::string_view bytes);

// Byte length of the UTF-8 sequence that starts with this byte (1 for a stray continuation byte).
std::size_t Utf8SequenceLength(unsigned char lead);

} // namespace Morvane::Platform

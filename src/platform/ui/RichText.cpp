/*
 * Splits marked-up text into runs that share one style. ParseRichText looks for '<' and '>' pairs
 * and offers each body to a Parser, whose list of open tags is the style in force; the text
 * between accepted tags is then appended as spans. StripRichText joins the spans of the same
 * parse, so both agree on what counts as a tag.
 */
#include "platform/ui/RichText.h"

#include <cctype>

namespace Morvane::Platform {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

enum class TagKind { Color, Bold };

struct OpenTag {
    TagKind kind;
    glm::vec4 color{};
};

struct Parser {
    std::vector<TextSpan> spans;
    std::vector<OpenTag> open;

    // Walks from the outermost tag to the innermost, so the last opened colour wins, while one
    // open bold tag is enough to make the text bold.
    TextSpan CurrentStyle() const {
        TextSpan style;
        for (const OpenTag& tag : open) {
            if (tag.kind == TagKind::Bold)
                style.bold = true;
            else
                style.color = tag.color;
        }
        return style;
    }

    // Text in the same style as the last span joins it: "a<b></b>b" gives the single span "ab".
    void Append(std::string_view text) {
        if (text.empty()) return;
        TextSpan style = CurrentStyle();
        if (!spans.empty() && spans.back().bold == style.bold && spans.back().color == style.color) {
            spans.back().text += text;
            return;
        }
        style.text = std::string(text);
        spans.push_back(std::move(style));
    }

    // Takes out the innermost open tag of this kind, even when other tags were opened after it, so
    // crossed tags work: after "<b><color=#FF0000></b>" the colour is still open.
    bool Close(TagKind kind) {
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (it->kind == kind) {
                // A reverse iterator's base() points one element further on, hence the step before
                // erasing.
                open.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    // Applies the tag body (between '<' and '>'); false when it is not a tag we know.
    bool Apply(std::string_view body) {
        if (body == "b") {
            open.push_back({TagKind::Bold});
            return true;
        }
        if (body == "/b") return Close(TagKind::Bold);
        if (body == "/color") return Close(TagKind::Color);
        constexpr std::string_view prefix = "color=";
        if (body.substr(0, prefix.size()) == prefix) {
            std::string_view value = body.substr(prefix.size());
            // The length test stops a lone quote from matching itself as both ends.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            if (auto color = ParseHexColor(value)) {
                open.push_back({TagKind::Color, *color});
                return true;
            }
        }
        return false;
    }
};

} // namespace

std::optional<glm::vec4> ParseHexColor(std::string_view hex) {
    if (hex.empty() || hex.front() != '#') return std::nullopt;
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 1, so six digits give an opaque colour: "#FF8000" becomes 1, 0.502, 0, 1.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]);
        int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
}

std::vector<TextSpan> ParseRichText(std::string_view text, bool richText) {
    Parser parser;
    if (!richText) {
        parser.Append(text);
        return parser.spans;
    }
    std::size_t literalStart = 0;
    std::size_t pos = 0;
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        std::size_t end = text.find('>', pos + 1);
        if (end == std::string_view::npos) break;
        std::string_view body = text.substr(pos + 1, end - pos - 1);
        std::string_view before = text.substr(literalStart, pos - literalStart);
        // Apply changes the open list, but the text before the tag still needs the old one.
        std::vector<OpenTag> saved = parser.open;
        if (parser.Apply(body)) {
            // Text before the tag keeps the style that was active up to it.
            std::vector<OpenTag> after = std::move(parser.open);
            parser.open = std::move(saved);
            parser.Append(before);
            parser.open = std::move(after);
            literalStart = end + 1;
            pos = end + 1;
        } else {
            // Steps past the '<' only, so a real tag inside the rejected body is still found: in
            // "a < <b>x" the body " <b" fails, then "b" is accepted.
            pos = pos + 1;
        }
    }
    parser.Append(text.substr(literalStart));
    return parser.spans;
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    for (const TextSpan& span : ParseRichText(text))
        plain += span.text;
    return plain;
}

} // namespace Morvane::Platform

/*
 * Converts between UTF-8 and UTF-16, changes case and examines UTF-8 text. The two Decode
 * overloads hand code points one by one to a callback, and the Append overloads encode them again,
 * so most conversions are a Decode with an Append inside. Malformed input turns into U+FFFD
 * instead of stopping the walk; IsValidUtf8 is the one that reports it. ReplaceFirst works on
 * plain bytes.
 */
#include "platform/core/Text.h"

#include <utf8proc.h>

namespace Morvane::Platform::Text {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Walks UTF-8, giving U+FFFD for each byte that does not start a valid sequence.
template <typename F> void Decode(std::string_view utf8, F&& each) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
    auto left = static_cast<utf8proc_ssize_t>(utf8.size());
    while (left > 0) {
        utf8proc_int32_t cp = 0;
        const utf8proc_ssize_t n = utf8proc_iterate(bytes, left, &cp);
        // Stepping a single byte lets the walk pick up again at the next valid character: 0xC3
        // 0x41 gives U+FFFD and then "A". It also guarantees progress, so the loop ends on any
        // input.
        if (n <= 0) {
            each(Replacement);
            ++bytes;
            --left;
            continue;
        }
        each(static_cast<char32_t>(cp));
        bytes += n;
        left -= n;
    }
}

template <typename F> void Decode(std::u16string_view text, F&& each) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // A high surrogate counts only with a low one right after it; the size is tested before
        // the next unit is read. For 0xD83D 0xDE00 the sum is 0x10000 + 0xF400 + 0x200 = 0x1F600,
        // and the extra ++i skips the second unit. A surrogate without its partner falls to the
        // next branch.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            each(static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00)));
            ++i;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            each(Replacement);
        } else {
            each(static_cast<char32_t>(unit));
        }
    }
}

void Append(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        // Splits the 20 bits left after the subtraction: 0x1F600 becomes 0xF600, whose upper part
        // 0x3D gives 0xD83D and lower part 0x200 gives 0xDE00.
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

void Append(std::string& out, char32_t cp) {
    // Four bytes is the longest UTF-8 sequence, and the encoder adds no terminator, so n sets the
    // length.
    utf8proc_uint8_t buffer[4];
    const auto n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(cp), buffer);
    out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
}

char32_t Upper(char32_t cp) {
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(cp)));
}
char32_t Lower(char32_t cp) {
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(cp)));
}

} // namespace

std::u16string ToU16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: a sequence of one to four bytes yields at most two units, and never
    // more units than it has bytes.
    out.reserve(utf8.size());
    Decode(utf8, [&](char32_t cp) { Append(out, cp); });
    return out;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    Decode(text, [&](char32_t cp) { Append(out, cp); });
    return out;
}

std::u16string ToUpper(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    Decode(text, [&](char32_t cp) {
        // A word indexes tiles by code unit, so a mapping that would change the UTF-16 width is skipped.
        const char32_t up = Upper(cp);
        Append(out, (up < 0x10000) == (cp < 0x10000) ? up : cp);
    });
    return out;
}

std::string ToUpper(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    Decode(utf8, [&](char32_t cp) { Append(out, Upper(cp)); });
    return out;
}

std::string ToLower(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    Decode(utf8, [&](char32_t cp) { Append(out, Lower(cp)); });
    return out;
}

// Counts what Decode reports, so each byte that starts no valid sequence adds one.
std::size_t Length(std::string_view utf8) {
    std::size_t count = 0;
    Decode(utf8, [&](char32_t) { ++count; });
    return count;
}

// Stops at the first malformed sequence; empty input is valid.
bool IsValidUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(bytes.data());
    auto left = static_cast<utf8proc_ssize_t>(bytes.size());
    while (left > 0) {
        utf8proc_int32_t cp = 0;
        const utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

std::string ReplaceFirst(std::string text, std::string_view what, std::string_view with) {
    // An empty search text would be found at position 0 and insert the replacement at the front,
    // so it is ruled out.
    if (const auto at = text.find(what); !what.empty() && at != std::string::npos)
        text.replace(at, what.size(), with);
    return text;
}

} // namespace Morvane::Platform::Text

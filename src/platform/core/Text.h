#pragma once

#include <string>
#include <string_view>

namespace Morvane::Platform::Text {

std::u16string ToU16(std::string_view utf8);
std::string ToUtf8(std::u16string_view text);
// One-to-one upper-casing (every code point maps to exactly one), so lengths never change.
std::u16string ToUpper(std::u16string_view text);
std::string ToUpper(std::string_view utf8);
std::string ToLower(std::string_view utf8);
// Number of code points.
std::size_t Length(std::string_view utf8);
bool IsValidUtf8(std::string_view bytes);
// The text with its first `what` replaced by `with`; unchanged without one.
std::string ReplaceFirst(std::string text, std::string_view what, std::string_view with);

} // namespace Morvane::Platform::Text

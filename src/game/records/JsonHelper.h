#pragma once

#include "platform/core/JsonFwd.h"

#include <string>
#include <string_view>

namespace Morvane::Zandrel {

// Reading and writing the JSON text of save files and array assets.
class JsonHelper {
public:
    // The save files keep two things a strict parser refuses: raw control characters inside strings
    // (a board cell without a letter holds code 0) and the bare True and False of the store's writer.
    // Escapes the first, lowers the second (outside strings only). Throws on nesting deeper than
    // MaxDepth, so no damaged file can exhaust the stack later.
    static std::string Normalise(std::string_view text);
    // Parses a save file's text after Normalise. Throws on malformed text and on a null document.
    static Platform::Json Parse(std::string_view text);

    // Array assets are objects with the single member "Info": {"Info":[...]}.
    // Returns the array; throws when the text is of another shape.
    static Platform::Json FromJson(std::string_view json);
    static std::string ToJson(const Platform::Json& array);

    static constexpr int MaxDepth = 64;
};

} // namespace Morvane::Zandrel

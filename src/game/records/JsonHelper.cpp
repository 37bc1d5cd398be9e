/*
 * Turns save text into something a strict parser accepts, and wraps arrays as asset documents.
 * Normalise walks the text once, tracking whether it stands inside a string and how deep it is
 * nested; Parse hands the result to nlohmann::json. FromJson and ToJson undo each other around the
 * "Info" member, and FromJson reads through Parse, so assets get the same treatment as saves.
 */
#include "game/records/JsonHelper.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Morvane::Zandrel {

using Platform::Json;

namespace {

bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// True when a bare word starts at i, standing alone.
bool BareWordAt(std::string_view text, std::size_t i, std::string_view word) {
    // Text that ends too soon gives a shorter substr, which is unequal. The neighbours decide the
    // rest: True in [True] counts, in xTrue or True_1 it does not.
    if (text.substr(i, word.size()) != word) return false;
    if (i > 0 && IsWordChar(text[i - 1])) return false;
    std::size_t end = i + word.size();
    return end >= text.size() || !IsWordChar(text[end]);
}

} // namespace

std::string JsonHelper::Normalise(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    bool inString = false;
    bool escaped = false;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x",
                              static_cast<unsigned>(static_cast<unsigned char>(c)));
                out += buffer;
                continue;
            }
            out += c;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Brackets inside strings never reach this count, so only real nesting is limited: 64
            // open levels pass, the 65th throws.
            if (++depth > MaxDepth) throw std::runtime_error("JSON nested too deeply");
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (BareWordAt(text, i, "True")) {
            out += "true";
            // Three here and one from the loop's ++i pass the four letters.
            i += 3;
            continue;
        } else if (BareWordAt(text, i, "False")) {
            out += "false";
            i += 4;
            continue;
        }
        out += c;
    }
    return out;
}

Json JsonHelper::Parse(std::string_view text) {
    Json document = Json::parse(Normalise(text));
    if (document.is_null()) throw std::runtime_error("empty JSON document");
    return document;
}

Json JsonHelper::FromJson(std::string_view json) {
    Json wrapper = Parse(json);
    if (!wrapper.is_object() || !wrapper.contains("Info") || !wrapper["Info"].is_array())
        throw std::runtime_error("array asset without an \"Info\" array");
    return wrapper["Info"];
}

std::string JsonHelper::ToJson(const Json& array) {
    if (!array.is_array()) throw std::invalid_argument("array asset from a value that is no array");
    Json wrapper = Json::object();
    wrapper["Info"] = array;
    return wrapper.dump();
}

} // namespace Morvane::Zandrel

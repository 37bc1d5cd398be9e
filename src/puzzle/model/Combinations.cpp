/*
 * Turns split texts such as "3_3_3;4_5" into lists of word lengths filed under a board size. An
 * entry read from JSON is cut at ';' and its pieces are stored as plain text; the numbers are
 * parsed afresh on every query. A malformed split is therefore stored without complaint and only
 * drops out when its size is asked for.
 */
#include "puzzle/model/Combinations.h"

#include "puzzle/model/JsonFields.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <string_view>

namespace Morvane::Zandrel {

namespace {

// Empty pieces are handed over too: "4;;5" gives "4", "" and "5", and an empty text gives one
// empty piece. Skipping them is left to f.
template <typename F> void ForEachPiece(std::string_view text, char separator, F&& f) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        f(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

// Lengths of one split, or none when a piece is malformed.
std::optional<std::vector<int>> ParseSplit(std::string_view text) {
    std::vector<int> lengths;
    bool ok = true;
    // The callback cannot stop the walk, so a bad piece only clears ok and the rest are still
    // parsed before the split is refused.
    ForEachPiece(text, '_', [&](std::string_view piece) {
        if (piece.empty() || piece == "0" || piece == " ") return;
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // from_chars stops at the first non-digit without an error, so "4a" is caught by the end
        // test; "-3" parses and is caught by the sign test.
        if (error != std::errc() || end != piece.data() + piece.size() || value <= 0)
            ok = false;
        else
            lengths.push_back(value);
    });
    if (!ok) return std::nullopt;
    return lengths;
}

} // namespace

Combinations::Combination Combinations::Combination::FromJson(const Platform::Json& object) {
    constexpr const char* record = "Combination";
    JsonFields::RequireObject(object, record);
    return Combination(JsonFields::Int(object, record, "size", 0),
                       JsonFields::String(object, record, "combinations", ""));
}

void Combinations::AddCombination(const Combination& c) {
    auto& list = combinations_[c.Size()];
    ForEachPiece(c.Combinations(), ';', [&](std::string_view piece) {
        if (std::find(list.begin(), list.end(), piece) == list.end()) list.emplace_back(piece);
    });
}

std::optional<std::vector<std::vector<int>>> Combinations::GetCombinationsBySize(int size) const {
    const auto it = combinations_.find(size);
    if (it == combinations_.end()) return std::nullopt;
    std::vector<std::vector<int>> result;
    for (const auto& text : it->second) {
        if (auto lengths = ParseSplit(text)) result.push_back(std::move(*lengths));
    }
    return result;
}

} // namespace Morvane::Zandrel

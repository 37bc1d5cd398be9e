#pragma once

#include "platform/core/JsonFwd.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Morvane::Zandrel {

// Allowed splits of a board's cell count into word lengths, per board size (width x height).
class Combinations {
public:
    // One asset entry: a size and its splits, ";"-separated, each a "_"-joined list of lengths.
    class Combination {
    public:
        Combination() = default;
        Combination(int size, std::string combinations)
            : size_(size), combinations_(std::move(combinations)) {}
        // Throws runtime_error on a value of the wrong kind.
        static Combination FromJson(const Platform::Json& object);

        int Size() const { return size_; }
        void SetSize(int v) { size_ = v; }
        const std::string& Combinations() const { return combinations_; }
        void SetCombinations(std::string v) { combinations_ = std::move(v); }

    private:
        int size_ = 0;
        std::string combinations_;
    };

    // Appends each split text of the entry to its size's list unless the same text is listed.
    void AddCombination(const Combination& c);
    // Fresh lists of lengths for the size, in list order; none when the size has no entry. Pieces "",
    // "0" and " " are skipped. A split holding any other piece that is not a positive decimal number
    // is left out, since it cannot describe a board.
    std::optional<std::vector<std::vector<int>>> GetCombinationsBySize(int size) const;

private:
    std::map<int, std::vector<std::string>> combinations_;
};

} // namespace Morvane::Zandrel

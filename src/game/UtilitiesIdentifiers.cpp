/*
 * Converts between level ids and pack ids and writes both as text; the overloads taking a Level or
 * a Pack pass its id to the int versions.
 */
#include "game/Utilities.h"
#include "platform/core/Guard.h"
#include "puzzle/model/Level.h"
#include "puzzle/model/Pack.h"

#include <charconv>
#include <fmt/format.h>
#include <limits>
#include <stdexcept>

namespace Morvane::Zandrel {

int Utilities::LevelIDToPackID(int levelID) {
    // The division drops the level's index: 12034 gives 12.
    return levelID / 1000;
}

int Utilities::LevelIDToPackID(std::string_view levelID) {
    int value = 0;
    const char* first = levelID.data();
    const char* last = first + levelID.size();
    // from_chars accepts a leading minus but no plus, so the plus is skipped by hand.
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    // Text left over after the number, as in "12x", is refused, and so is a value too large for
    // int.
    if (levelID.empty() || error != std::errc{} || end != last)
        throw std::invalid_argument(fmt::format("not a level id: \"{}\"", levelID));
    return LevelIDToPackID(value);
}

int Utilities::PackIDToLevelID(int packID) {
    // Allows ids from -2147483 to 2147483, for which the product below cannot overflow.
    Platform::Check(packID <= std::numeric_limits<int>::max() / 1000 &&
                        packID >= std::numeric_limits<int>::min() / 1000,
                    "pack id out of range");
    return packID * 1000;
}

std::string Utilities::LevelIDToString(int levelID) {
    return LevelIdText(levelID);
}

std::string Utilities::LevelToString(const Level& level) {
    return LevelIDToString(level.LevelID());
}

std::string Utilities::PackIDToString(int packID) {
    return std::to_string(packID);
}

std::string Utilities::PackToString(const Pack& pack) {
    return PackIDToString(pack.PackID());
}

} // namespace Morvane::Zandrel

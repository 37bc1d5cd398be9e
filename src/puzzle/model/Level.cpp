/*
 * Builds levels from JSON records, copies board settings between levels and formats level ids as
 * text. A field missing from a record takes the default that a fresh Level holds, so the defaults
 * are kept in one place, the class definition.
 */
#include "puzzle/model/Level.h"

#include "puzzle/model/JsonFields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Morvane::Zandrel {

Level Level::FromJson(const Platform::Json& object) {
    using namespace JsonFields;
    constexpr const char* record = "Level";
    RequireObject(object, record);
    Level l;
    l.levelID_ = Int(object, record, "levelID", l.levelID_);
    l.levelPosition_ = Int(object, record, "levelPosition", l.levelPosition_);
    l.width_ = Int(object, record, "width", l.width_);
    l.height_ = Int(object, record, "height", l.height_);
    // Only the 32-bit range is checked here, so a number outside the Gravity table is stored
    // unchanged.
    l.gravity_ = Int(object, record, "gravity", l.gravity_);
    l.metaPoints_ = Int(object, record, "metaPoints", l.metaPoints_);
    l.maxNumberHiddenWords_ = Int(object, record, "maxNumberHiddenWords", l.maxNumberHiddenWords_);
    l.maxNumberHiddenCoins_ = Int(object, record, "maxNumberHiddenCoins", l.maxNumberHiddenCoins_);
    l.minNumberWords_ = Int(object, record, "minNumberWords", l.minNumberWords_);
    l.maxNumberWords_ = Int(object, record, "maxNumberWords", l.maxNumberWords_);
    l.playerCompleteRatio_ = Float(object, record, "playerCompleteRatio", l.playerCompleteRatio_);
    l.revealedLetters_ = Int(object, record, "revealedLetters", l.revealedLetters_);
    return l;
}

std::string Level::IdText(int levelID) {
    return LevelIdText(levelID);
}

// Copies member by member because assigning the whole object would also replace the identity. A
// new board setting has to be added to this list, or clones will keep their old value for it.
void Level::CloneLevel(const Level& level) {
    width_ = level.width_;
    height_ = level.height_;
    gravity_ = level.gravity_;
    metaPoints_ = level.metaPoints_;
    maxNumberHiddenWords_ = level.maxNumberHiddenWords_;
    maxNumberHiddenCoins_ = level.maxNumberHiddenCoins_;
    minNumberWords_ = level.minNumberWords_;
    maxNumberWords_ = level.maxNumberWords_;
    revealedLetters_ = level.revealedLetters_;
}

// For example, 42 gives "00042" and 123456 gives "123456". Saved boards are keyed by this form, so
// changing the padding would stop existing keys from matching.
std::string LevelIdText(int levelID) {
    if (levelID >= 100000) return std::to_string(levelID);
    // Pads the magnitude, so -1 reads "-00001" and the sign stays ahead of the zeros.
    const long long magnitude = levelID < 0 ? -static_cast<long long>(levelID) : levelID;
    // The width is a minimum, so -123456 keeps all its digits. Widening to long long before
    // negating lets even the smallest int be negated without overflow.
    return fmt::format("{}{:05}", levelID < 0 ? "-" : "", magnitude);
}

} // namespace Morvane::Zandrel

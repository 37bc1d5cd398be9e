#pragma once

#include "platform/core/JsonFwd.h"

#include <string>

namespace Morvane::Zandrel {

// One level of the content: board size, fall side and extras. Read from the levels assets; the loader
// fills the global position, which the asset does not carry.
class Level {
public:
    Level() = default;

    // Keys missing from the object keep their defaults; a value of the wrong kind throws runtime_error.
    static Level FromJson(const Platform::Json& object);

    // The id's text form, the key of saved boards: zero-padded to five digits ("01005", "999005").
    static std::string IdText(int levelID);

    // Takes another level's board settings, keeping this level's identity (id, position, ratio, number).
    void CloneLevel(const Level& level);

    int LevelID() const { return levelID_; }
    void SetLevelID(int v) { levelID_ = v; }
    int LevelPosition() const { return levelPosition_; }
    void SetLevelPosition(int v) { levelPosition_ = v; }
    int Width() const { return width_; }
    void SetWidth(int v) { width_ = v; }
    int Height() const { return height_; }
    void SetHeight(int v) { height_ = v; }
    // A Gravity number (0 None, 1 Top, 2 Right, 3 Bottom, 4 Left), kept as stored.
    int Gravity() const { return gravity_; }
    void SetGravity(int v) { gravity_ = v; }
    int MetaPoints() const { return metaPoints_; }
    void SetMetaPoints(int v) { metaPoints_ = v; }
    int MaxNumberHiddenWords() const { return maxNumberHiddenWords_; }
    void SetMaxNumberHiddenWords(int v) { maxNumberHiddenWords_ = v; }
    int MaxNumberHiddenCoins() const { return maxNumberHiddenCoins_; }
    void SetMaxNumberHiddenCoins(int v) { maxNumberHiddenCoins_ = v; }
    int MinNumberWords() const { return minNumberWords_; }
    void SetMinNumberWords(int v) { minNumberWords_ = v; }
    int MaxNumberWords() const { return maxNumberWords_; }
    void SetMaxNumberWords(int v) { maxNumberWords_ = v; }
    float PlayerCompleteRatio() const { return playerCompleteRatio_; }
    void SetPlayerCompleteRatio(float v) { playerCompleteRatio_ = v; }
    int RevealedLetters() const { return revealedLetters_; }
    void SetRevealedLetters(int v) { revealedLetters_ = v; }
    int LevelGlobalPosition() const { return levelGlobalPosition_; }
    void SetLevelGlobalPosition(int v) { levelGlobalPosition_ = v; }

private:
    int levelID_ = 0;
    int levelPosition_ = 0;
    int width_ = 0;
    int height_ = 0;
    int gravity_ = 3;
    int metaPoints_ = 1;
    int maxNumberHiddenWords_ = 0;
    int maxNumberHiddenCoins_ = 0;
    int minNumberWords_ = 1;
    int maxNumberWords_ = 99;
    float playerCompleteRatio_ = 0.0f;
    int revealedLetters_ = 0;
    int levelGlobalPosition_ = 0;
};

// A level id as text, padded with zeros to five digits ("01000"); ids of six digits and more stay as they
// are.
std::string LevelIdText(int levelID);

} // namespace Morvane::Zandrel

#pragma once

#include "platform/core/Events.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane::Platform {
class Object;
class Random;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class Level;
class LetterTile;
class Vocabulary;

// The sounds the board's pieces ask for.
enum class BoardSound { TileSelect, TileFail, WordFail, WordFound };

class BoardHost;

// How the board reaches the game: the game while it is up, its design events, debug lines and sounds.
struct BoardHooks {
    BoardHost* (*current)() = nullptr; // the game, or null while none is up
    void (*design)(std::string_view place, const std::vector<std::string>& values) = nullptr;
    void (*debug)(std::string_view line) = nullptr;
    void (*sound)(BoardSound sound) = nullptr;
};

// What the letter board and the answer grid ask of the game above them. The game installs its answers;
// tools and tests that run a bare board have none, and the board then plays on its own.
class BoardHost {
public:
    static void Install(const BoardHooks& hooks) { hooks_ = hooks; }

    static BoardHost* Current() { return hooks_.current ? hooks_.current() : nullptr; }
    // An ("Error", place, values) design event.
    static void Design(std::string_view place, const std::vector<std::string>& values);
    static void Debug(std::string_view line);
    static void Play(BoardSound sound);
    // A rewarded video paid the double pot (the video button raises it as VideoAdsButton::OnDoublePot).
    static inline Platform::Event<> OnVideoDoublePot;

    virtual bool Initialized() const = 0;
    virtual bool HasRecords() const = 0;
    virtual Level* CurrentLevelInfo() = 0;
    virtual bool IsCurrentLevelHourly() const = 0;
    virtual bool IsCurrentLevelMoney() const = 0;
    virtual bool IsLevelComplete(int levelID) const = 0;
    virtual bool IsLevelComplete(const std::string& levelID) const = 0;
    virtual int WordPotMultiplier() const = 0;
    virtual bool WordPotTutorialCompleted() const = 0;
    virtual Vocabulary* GameVocabulary() const = 0;
    virtual Platform::Random& LevelRnd() = 0;
    virtual Platform::Event<const std::string&>& WordPotDoublePurchased() = 0;

    virtual void OnHiddenCoinFound(Platform::Object* parent, int coinsAmount, float duration,
                                   std::function<void()> onFinish) = 0;
    virtual void OnWordFoundRelocationFinished(const std::vector<LetterTile*>& tiles, bool completed) = 0;
    // Drops the level's saved board and builds it anew.
    virtual void RestartBoardOf(const std::string& levelText) = 0;

protected:
    BoardHost() = default;
    ~BoardHost() = default;
    BoardHost(const BoardHost&) = default;
    BoardHost& operator=(const BoardHost&) = default;

private:
    static inline BoardHooks hooks_;
};

} // namespace Morvane::Zandrel

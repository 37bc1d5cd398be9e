#pragma once

#include "Hands.h"
#include "platform/core/Clock.h"
#include "platform/core/Events.h"
#include "platform/core/Random.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Morvane::Platform {
class Object;
}

namespace Morvane::Zandrel {
class LetterBoard;
class UIScreen;
class UIScreenControllerMoney;
} // namespace Morvane::Zandrel

namespace Morvane::Zandrel::Robot {

class SteppedAds;

// Where a run's virtual calendar starts: a Monday morning.
inline constexpr Platform::UtcTime kStartUtc =
    std::chrono::sys_days{std::chrono::year{2026} / 3 / 2} + std::chrono::hours{9};

struct Options {
    std::string dataDir;
    std::string config;
    std::string language;
    std::uint64_t seed = 1;
    int levels = 10;
    int monkey = 0;
    // "timed": every start opens the timed board instead of the main scene, and a level there is a
    // timed board with all its words found.
    std::string scene;
    std::string shots;
    // After the levels, find a word on the next board and close the game there, as a window close does.
    bool stopMidBoard = false;
    // Print where the first board's words lie, in window pixels, and stop (for driving a real window).
    bool boardPaths = false;
    // Chances, per board, of using a power-up and of looking for a bonus word.
    double hintChance = 0.25;
    double bonusChance = 0.3;
    // The headless window, in pixels (small ones make sanitized runs faster).
    glm::ivec2 window{540, 960};
    // The n-th save write from the start fails (0: none); every write fails after that many seconds (< 0:
    // never).
    int failWrite = 0;
    double fullDiskAfter = -1;
};

// What a board looked like: enough to tell whether a restart brought it back as it was left.
struct BoardPrint {
    std::string level;
    int found = 0;
    int pot = 0;
    std::uint64_t tiles = 0; // a hash of the unfound tiles' places and letters
};

// Plays the real scenes as a player would: taps buttons found by name, swipes through tile centres.
class Player {
public:
    using StartGame = std::function<std::unique_ptr<Platform::HeadlessRunner>()>;
    // `start` starts the game on the data folder, at the start and at every restart.
    Player(const Options& options, StartGame start);
    // The exit code: 0 all well, 3 stalled, 4 errors were reported.
    int Run();

private:
    bool Launch();
    bool Restart();
    void ConnectCounters();
    bool OnCompleteScreen() const;
    void Act();
    void Trace(std::string_view what);
    void TraceButtons(const Platform::Object& root);
    void ActOnPopup(const std::string& id, Platform::Object& root);
    void ActOnGame(Platform::Object& screen);
    void ActOnTimed(UIScreenControllerMoney& ui);
    // A timed run whose play went on in scene "Main": only a new start opens the timed board again.
    bool LeftTimedScene() const;
    void NoteCompleteScreen(UIScreen& screen);
    // Steps on the game screen that are not the next word: false when none was due.
    bool UsePowerUp(Platform::Object& screen);
    bool TraceBonusWord(LetterBoard& board);
    bool TraceWord(LetterBoard& board, bool keepOneLeft, bool settled);
    void PrintBoardPaths(const LetterBoard& board);
    bool BoardSettled(const LetterBoard& board) const;
    void NewBoardSeen(const LetterBoard& board);
    bool TapButtonIn(const Platform::Object& root, std::initializer_list<std::string_view> names);
    bool MonkeyStep();
    void ScanTexts();
    void TakeShots();
    void SampleMemory();
    int Finish(std::string_view failure);

    const Options& options_;
    StartGame start_;
    std::unique_ptr<Platform::HeadlessRunner> runner_;
    Hands hands_;
    std::shared_ptr<SteppedAds> ads_;
    Platform::Random random_;
    std::vector<Platform::ScopedConnection> connections_;

    int levels_ = 0;
    int words_ = 0;
    int potWords_ = 0;
    int powerUps_ = 0;
    int monkeyDone_ = 0;
    int deadEnds_ = 0;
    // What the random input itself finished or ran into: apart, so --levels and the dead ends count only
    // the robot's own play after it.
    int monkeyLevels_ = 0;
    bool InMonkey() const { return options_.monkey > 0 && monkeyDone_ < options_.monkey; }
    int monkeyDeadEnds_ = 0;
    int missedSwipes_ = 0; // on this board since its last word was found
    // After a dead end the board is played by its plan alone.
    bool planOnly_ = false;
    bool swipeSelected_ = false;
    bool stopped_ = false;
    int restarts_ = 0;
    bool diskFull_ = false;
    bool resized_ = false;
    // The board in play and what is still to do on it.
    std::string boardKey_;
    bool wantPowerUp_ = false;
    bool wantBonus_ = false;
    std::optional<BoardPrint> firstBoard_;
    std::map<int, std::pair<bool, bool>> completed_; // level -> (pack reward, meta reward)
    std::deque<std::string> recent_;
    std::set<std::string> missing_;
    std::set<std::string> shot_;
    long rssAfterFirstLevelKb_ = 0;
};

BoardPrint PrintOfActiveBoard();

} // namespace Morvane::Zandrel::Robot

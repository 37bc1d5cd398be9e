#include "Robot.h"

#include "BonusWords.h"
#include "SteppedAds.h"
#include "economy/powerups/BoardPowerUpButton.h"
#include "game/GameManager.h"
#include "game/records/Player.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIText.h"
#include "popups/Popup.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/board/LetterTile.h"
#include "screens/UIScreen.h"
#include "screens/UIScreenCompleteOverlay.h"
#include "screens/UIScreenController.h"
#include "screens/timed/UIScreenControllerMoney.h"
#include "services/ads/AdMobNetworkHandler.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>

namespace Morvane::Zandrel::Robot {
namespace {

using Platform::Object;

// Virtual seconds without a completed level before the run counts as stalled.
constexpr double kStallSeconds = 240;
constexpr int kFramesPerAction = 6;
// Chance, per word, of tracing a word out of the board's order while that may still lead to a dead end.
constexpr double kOffPlanChance = 0.2;

bool Tracing() {
    static const bool on = std::getenv("ZANDREL_ROBOT_TRACE") != nullptr;
    return on;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

void Collect(const Object& object, std::vector<const Object*>& out) {
    if (!object.ActiveSelf()) return;
    out.push_back(&object);
    for (const auto& child : object.Children())
        Collect(*child, out);
}

std::vector<const Object*> ActiveObjects(const Object& root) {
    std::vector<const Object*> all;
    Collect(root, all);
    return all;
}

glm::vec2 Centre(const Object& object) {
    return object.LocalToWorld(object.Rect().Center());
}

// Kilobytes of a line of /proc/self/status ("VmRSS", "VmHWM"); 0 where there is none.
long StatusKb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::atol(line.c_str() + field.size() + 1);
    return 0;
}

std::vector<std::string> CompletedTutorials(const PlayerData& p) {
    const std::pair<const char*, bool> all[] = {
        {"main", p.mainTutorialCompleted},
        {"size9", p.size9TutorialCompleted},
        {"size16", p.size16TutorialCompleted},
        {"size25", p.size25TutorialCompleted},
        {"size36", p.size36TutorialCompleted},
        {"size49", p.size49TutorialCompleted},
        {"size64", p.size64TutorialCompleted},
        {"size81", p.size81TutorialCompleted},
        {"size100", p.size100TutorialCompleted},
        {"hint", p.powerUpHintTypeTutorialCompleted},
        {"hintBoard", p.powerUpHintBoardTypeTutorialCompleted},
        {"hintWord", p.powerUpHintWordTypeTutorialCompleted},
        {"wordPot", p.wordPotTutorialCompleted},
        {"hiddenCoins", p.hiddenCoinsTutorialCompleted},
        {"askForHelp", p.askForHelpTutorialCompleted},
        {"autoSolve", p.autoSolveTutorialCompleted},
    };
    std::vector<std::string> done;
    for (const auto& [name, completed] : all)
        if (completed) done.emplace_back(name);
    return done;
}

std::string JsonList(const std::vector<std::string>& items) {
    std::string out = "[";
    for (const auto& item : items)
        out += (out.size() > 1 ? ", \"" : "\"") + item + "\"";
    return out + "]";
}

std::string JsonPrint(const std::optional<BoardPrint>& print) {
    if (!print) return "null";
    return fmt::format(R"({{"level": "{}", "found": {}, "pot": {}, "tiles": "{:016x}"}})", print->level,
                       print->found, print->pot, print->tiles);
}

} // namespace

BoardPrint PrintOfActiveBoard() {
    BoardPrint print;
    if (GameManager::Exists())
        if (const auto& state = GameManager::Instance()->ActiveBoardState()) print.level = state->wordBoardId;
    if (!LetterBoard::Exists()) return print;
    const LetterBoard& board = *LetterBoard::Instance();
    print.found = static_cast<int>(board.FoundWords().size());
    print.pot = static_cast<int>(board.PotWords().size());
    std::vector<const LetterTile*> tiles;
    for (const LetterTile* tile : board.LetterTiles())
        if (tile) tiles.push_back(tile);
    std::sort(tiles.begin(), tiles.end(),
              [](const LetterTile* a, const LetterTile* b) { return a->TileIndex() < b->TileIndex(); });
    std::uint64_t hash = 1469598103934665603ull; // FNV-1a
    auto mix = [&hash](std::uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
    // The tiles still to play, where they lie: found ones have left the board.
    for (const LetterTile* tile : tiles) {
        if (tile->Found()) continue;
        mix(static_cast<std::uint64_t>(tile->TileIndex()));
        mix(tile->Letter());
    }
    print.tiles = hash;
    return print;
}

namespace {

bool TilesFalling(const LetterBoard& board) {
    const auto& tiles = board.LetterTiles();
    return std::any_of(tiles.begin(), tiles.end(), [](const LetterTile* t) { return t && t->Relocating(); });
}

// The free tiles labelled with the word, in its order.
std::vector<LetterTile*> LabelledPath(const LetterBoard& board, int index) {
    std::vector<LetterTile*> path;
    for (LetterTile* tile : board.LetterTiles())
        if (tile && tile->WordIndex() == index && !tile->Found() && tile->GetObject().ActiveInHierarchy())
            path.push_back(tile);
    std::sort(path.begin(), path.end(),
              [](LetterTile* a, LetterTile* b) { return a->CharPositionInWord() < b->CharPositionInWord(); });
    return path;
}

// True when the tiles spell the word in a chain of neighbours.
bool Chained(const LetterBoard& board, const std::vector<LetterTile*>& path, const std::u16string& word) {
    if (path.size() != word.size()) return false;
    const int side = std::max(1, board.CurrentBoardSize());
    for (std::size_t k = 0; k < path.size(); ++k) {
        if (path[k]->Letter() != word[k]) return false;
        if (k == 0) continue;
        const int a = path[k - 1]->TileIndex(), b = path[k]->TileIndex();
        if (std::abs(a / side - b / side) > 1 || std::abs(a % side - b % side) > 1) return false;
    }
    return true;
}

} // namespace

Player::Player(const Options& options, StartGame start)
    : options_(options), start_(std::move(start)), ads_(std::make_shared<SteppedAds>()),
      random_(options.seed) {
    AdMobNetworkHandler::SetSdkForTesting(ads_);
    hands_.BeforeEachFrame([this] { ads_->Settle(); });
}

bool Player::Launch() {
    runner_ = start_();
    if (!runner_) return false;
    hands_.Use(*runner_);
    if (options_.failWrite > 0) Platform::FailNthWriteForTesting(options_.failWrite);
    return true;
}

// Closing the window and starting again on the same data folder: the game pauses, the preferences are
// written, everything of the run ends, then a new game starts.
bool Player::Restart() {
    runner_->GetEngine().Pause(true);
    Platform::Prefs::Instance().Save();
    runner_.reset();
    Platform::Device::ResetForTesting();
    ++restarts_;
    boardKey_.clear();
    Trace("restart");
    runner_ = start_();
    if (!runner_) return false;
    hands_.Use(*runner_);
    return true;
}

int Player::Run() {
    if (!Launch()) return 2;
    ConnectCounters();
    double lastProgress = hands_.Seconds();
    int lastLevels = 0;
    while (levels_ < options_.levels || ((options_.stopMidBoard || options_.boardPaths) && !stopped_)) {
        if (Platform::Device::QuitRequested()) {
            // Random input may well close the game; the player then starts it again.
            if (monkeyDone_ >= options_.monkey) return Finish("stopped");
            if (!Restart()) return Finish("restart");
        }
        if (options_.fullDiskAfter >= 0 && !diskFull_ && hands_.Seconds() >= options_.fullDiskAfter) {
            Platform::FailAllWritesForTesting(true);
            diskFull_ = true;
            Trace("the disk is full from now on");
        }
        if (InMonkey()) {
            if (!MonkeyStep()) return Finish("restart");
            lastProgress = hands_.Seconds();
        } else if (LeftTimedScene()) {
            if (!Restart()) return Finish("restart");
        } else {
            Act();
        }
        if (stopped_) return options_.boardPaths ? 0 : Finish("");
        ScanTexts();
        TakeShots();
        if (levels_ != lastLevels) {
            lastLevels = levels_;
            lastProgress = hands_.Seconds();
            SampleMemory();
        }
        if (hands_.Seconds() - lastProgress > kStallSeconds) return Finish("stall");
    }
    // The last level counts once the game has recorded it, which it does on the way to its complete screen.
    for (int i = 0; i < 600 && !OnCompleteScreen(); ++i)
        hands_.Step();
    return Finish("");
}

bool Player::OnCompleteScreen() const {
    if (!UIScreenController::Exists()) return false;
    const UIScreen* screen = UIScreenController::Instance()->CurrentScreen();
    return screen && (screen->id == "complete" || screen->id == "hourly" ||
                      screen->id == UIScreenControllerMoney::RealMoneyCompleteScreenId);
}

bool Player::LeftTimedScene() const {
    return options_.scene == "timed" && UIScreenController::Exists() && !UIScreenControllerMoney::Exists();
}

void Player::ConnectCounters() {
    connections_.push_back(
        LetterBoard::OnWordFound.Connect([this](const std::u16string&, const LetterBoard::Tiles&, bool all) {
            ++words_;
            missedSwipes_ = 0;
            if (all) ++(InMonkey() ? monkeyLevels_ : levels_);
        }));
    connections_.push_back(LetterBoard::OnWordPotFound.Connect(
        [this](const std::u16string&, const LetterBoard::Tiles&) { ++potWords_; }));
    connections_.push_back(LetterBoard::OnNoSolution.Connect([this] {
        ++(InMonkey() ? monkeyDeadEnds_ : deadEnds_);
        planOnly_ = true;
    }));
    connections_.push_back(LetterBoard::OnSelectedWordChanged.Connect([this](const std::u16string& word) {
        if (!word.empty()) swipeSelected_ = true;
    }));
    connections_.push_back(BoardPowerUpButton::OnPowerUpUsed.Connect([this] { ++powerUps_; }));
}

// Printed at once when tracing; the last lines are kept either way and printed when a run fails.
void Player::Trace(std::string_view what) {
    std::string line = fmt::format("{:8.2f}s levels {} {}", hands_.Seconds(), levels_, what);
    if (Tracing()) fmt::print(stderr, "{}\n", line);
    recent_.push_back(std::move(line));
    if (recent_.size() > 40) recent_.pop_front();
}

void Player::Act() {
    if (!UIScreenController::Exists()) {
        hands_.Step(kFramesPerAction);
        return;
    }
    // A full-screen ad covers everything: it is closed once it lets itself be.
    if (const Object* overlay = runner_->GetEngine().Canvas().Find("AdOverlay")) {
        if (const Object* card = overlay->Find("AdCard"); card && card->ActiveInHierarchy()) {
            if (!TapButtonIn(*card, {"close"})) hands_.Step(kFramesPerAction);
            return;
        }
    }
    if (UIScreenControllerMoney* timed = UIScreenControllerMoney::Instance()) {
        ActOnTimed(*timed);
        return;
    }
    UIScreenController* ui = UIScreenController::Instance();
    if (Popup* popup = ui->CurrentPopUp()) {
        ActOnPopup(popup->id, popup->GetObject());
        hands_.Step(kFramesPerAction);
        return;
    }
    UIScreen* screen = ui->CurrentScreen();
    const std::string id = screen ? screen->id : "";
    if (Tracing() && runner_->GetEngine().FrameIndex() % 600 < kFramesPerAction) Trace("screen " + id);
    if (id == "game") {
        ActOnGame(screen->GetObject());
        return;
    }
    if (id == "main") TapButtonIn(screen->GetObject(), {"levelbutton", "play"});
    if (id == "complete" || id == "hourly") {
        NoteCompleteScreen(*screen);
        if (!TapButtonIn(screen->GetObject(), {"collect", "next", "continue"}))
            TraceButtons(screen->GetObject());
    }
    if (id == "categories" || id == "category_levels") hands_.Key(Platform::Key::Back);
    hands_.Step(kFramesPerAction);
}

void Player::ActOnPopup(const std::string& id, Object& root) {
    Trace("popup " + id);
    // The tutorial popup closes on a tap anywhere; the store and offers are left without buying.
    // A dead end is played again rather than left.
    if (!TapButtonIn(root, {"retrybutton", "close", "continue", "collect", "ok", "play", "claim",
                            "taptoclose", "later", "nothanks", "nobutton"}))
        hands_.Key(Platform::Key::Back);
}

// The timed scene: its popups (retry, word pot) stand in the timed controller's own list, its board is
// played like any other, and its completion screen's continue leads back to scene "Main".
void Player::ActOnTimed(UIScreenControllerMoney& ui) {
    if (ui.PopUpIsShowing() && !ui.PopUpShowList().empty()) {
        const std::string id = ui.PopUpShowList().front();
        if (Object* popup = ui.GetPopUp(id)) {
            ActOnPopup(id, *popup);
            hands_.Step(kFramesPerAction);
            return;
        }
    }
    UIScreen* screen = ui.CurrentScreen();
    const std::string id = screen ? screen->id : "";
    if (Tracing() && runner_->GetEngine().FrameIndex() % 600 < kFramesPerAction) Trace("timed screen " + id);
    if (id == UIScreenControllerMoney::GameScreenId) {
        ActOnGame(screen->GetObject());
        return;
    }
    // The continue button shows once the score has been counted up.
    if (id == UIScreenControllerMoney::RealMoneyCompleteScreenId &&
        !TapButtonIn(screen->GetObject(), {"continue"}))
        TraceButtons(screen->GetObject());
    hands_.Step(kFramesPerAction);
}

void Player::ActOnGame(Object& screen) {
    if (!LetterBoard::Exists()) {
        hands_.Step(kFramesPerAction);
        return;
    }
    LetterBoard& board = *LetterBoard::Instance();
    NewBoardSeen(board);
    if (options_.boardPaths) {
        if (BoardSettled(board) && hands_.Seconds() > 3) PrintBoardPaths(board);
        hands_.Step(kFramesPerAction);
        return;
    }
    const bool stopping = options_.stopMidBoard && levels_ >= options_.levels;
    if (stopping && !board.FoundWords().empty() && !board.LevelCompleted() && BoardSettled(board)) {
        // Closing the window: the game pauses, then the preferences are written.
        hands_.Step(60);
        Trace("stop mid board");
        runner_->GetEngine().Pause(true);
        Platform::Prefs::Instance().Save();
        stopped_ = true;
        return;
    }
    if (stopping && !board.FoundWords().empty()) {
        hands_.Step(kFramesPerAction);
        return;
    }
    bool acted = false;
    // The extras wait for a still board; power-ups also for the first word, as the board takes no input
    // while it comes in.
    const bool settled = BoardSettled(board);
    if (wantPowerUp_ && !board.FoundWords().empty()) {
        if (!settled) {
            hands_.Step(kFramesPerAction);
            return;
        }
        wantPowerUp_ = false;
        acted = UsePowerUp(screen);
    }
    if (!acted && wantBonus_ && board.PotEnabled()) {
        if (!settled) {
            hands_.Step(kFramesPerAction);
            return;
        }
        wantBonus_ = false;
        acted = TraceBonusWord(board);
    }
    // Words are traced while earlier ones still fly to the grid, but not on falling tiles.
    if (!acted && !TilesFalling(board)) TraceWord(board, stopping, settled);
    hands_.Step(kFramesPerAction);
}

void Player::NewBoardSeen(const LetterBoard& board) {
    const BoardPrint print = PrintOfActiveBoard();
    const std::string key = fmt::format("{}/{}", print.level, board.CurrentWords().size());
    if (key == boardKey_) return;
    boardKey_ = key;
    planOnly_ = false;
    missedSwipes_ = 0;
    if (!firstBoard_) firstBoard_ = print;
    wantPowerUp_ = random_.Range(0.f, 1.f) < options_.hintChance;
    wantBonus_ = random_.Range(0.f, 1.f) < options_.bonusChance;
    Trace(fmt::format("board {} ({} words, {} found){}{}", print.level, board.CurrentWords().size(),
                      print.found, wantPowerUp_ ? ", power-up" : "", wantBonus_ ? ", bonus word" : ""));
}

bool Player::BoardSettled(const LetterBoard& board) const {
    if (GameManager::Exists() && GameManager::Instance()->WordsInFlight() > 0) return false;
    return board.SelectedLetterTiles().empty() && !TilesFalling(board);
}

void Player::NoteCompleteScreen(UIScreen& screen) {
    auto* complete = dynamic_cast<UIScreenCompleteOverlay*>(&screen);
    if (!complete || !complete->CompletedLevel()) return;
    auto& [pack, meta] = completed_[complete->CompletedLevel()->LevelID()];
    pack = pack || complete->GivePackReward();
    meta = meta || !complete->MetaRewardToGive().empty();
}

bool Player::UsePowerUp(Object& screen) {
    std::vector<const Object*> buttons;
    for (BoardPowerUpButton* powerUp : screen.GetComponentsInChildren<BoardPowerUpButton>())
        if (auto* button = powerUp->GetObject().GetComponent<Platform::Button>();
            button && button->IsInteractable() && powerUp->GetObject().ActiveInHierarchy())
            buttons.push_back(&powerUp->GetObject());
    if (buttons.empty()) return false;
    const Object& chosen =
        *buttons[static_cast<std::size_t>(random_.Range(0, static_cast<int>(buttons.size())))];
    Trace("power-up " + chosen.Parent()->Name());
    hands_.Tap(Centre(chosen));
    return true;
}

bool Player::TraceBonusWord(LetterBoard& board) {
    if (!GameManager::Exists() || !GameManager::Instance()->GameVocabulary()) return false;
    const auto chain = FindBonusWord(board, *GameManager::Instance()->GameVocabulary(), random_);
    if (chain.empty()) return false;
    std::vector<glm::vec2> points;
    for (LetterTile* tile : chain)
        points.push_back(Centre(tile->GetObject()));
    Trace(fmt::format("bonus word of {} letters", chain.size()));
    swipeSelected_ = false;
    hands_.Swipe(points);
    // Tried again once the board takes input.
    if (!swipeSelected_) wantBonus_ = true;
    return true;
}

// Traces an unfound word that can be traced now. False when there is none.
//
// The board was built so that finding its words in list order, each along the tiles labelled with it,
// always works, the rest falling in between; that plan is followed. Now and then, until the board
// reaches a dead end, a player's choice is made instead: another word that can be traced now, which may
// leave the rest unsolvable. Words are traced while earlier ones still fly to the grid, as long as their
// labelled tiles spell them. A word whose swipe was refused twice (the board took no input, a tutorial
// asks for another) goes behind the others.
bool Player::TraceWord(LetterBoard& board, bool keepOneLeft, bool settled) {
    const auto& words = board.CurrentWords();
    const auto& found = board.FoundWords();
    if (keepOneLeft && found.size() + 1 >= words.size() && !found.empty()) return false;
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(words.size()); ++i)
        if (std::find(found.begin(), found.end(), words[static_cast<std::size_t>(i)]) == found.end())
            order.push_back(i);
    if (order.empty()) return false;
    const int size = static_cast<int>(order.size());
    int first = (missedSwipes_ / 2) % size;
    // After random input the plan alone is played: a dead end there is the game's doing.
    if (!planOnly_ && options_.monkey == 0 && missedSwipes_ == 0 && random_.Range(0.f, 1.f) < kOffPlanChance)
        first = random_.Range(0, size);
    std::rotate(order.begin(), order.begin() + first, order.end());
    for (const int index : order) {
        const auto& word = words[static_cast<std::size_t>(index)];
        std::vector<LetterTile*> path = LabelledPath(board, index);
        if (!Chained(board, path, word)) {
            // Before the last word's tiles have fallen, its labelled tiles may lie apart; other tiles
            // that spell it would take the board off its plan.
            if (!settled) return false;
            // Labels go out of step where a word was traced through other tiles of the same letters.
            path = FindWord(board, word);
        }
        if (path.empty()) continue;
        ++missedSwipes_;
        std::vector<glm::vec2> points;
        std::string cells;
        for (LetterTile* tile : path) {
            points.push_back(Centre(tile->GetObject()));
            cells += fmt::format(" {}", tile->TileIndex());
        }
        Trace(fmt::format("word {} of {} through{}", index, words.size(), cells));
        swipeSelected_ = false;
        hands_.Swipe(points);
        // A swipe that selected nothing did not reach the board (it takes no input while it comes in):
        // the word was not refused.
        if (!swipeSelected_) --missedSwipes_;
        return true;
    }
    return false;
}

// One line: {"size": [w, h], "words": [[[x, y], ...], ...]}, the word the tutorial asks for first.
void Player::PrintBoardPaths(const LetterBoard& board) {
    const Platform::Engine& engine = runner_->GetEngine();
    const auto& words = board.CurrentWords();
    std::vector<int> order;
    const int first = board.TutorialGetWordIndex();
    if (first >= 0 && first < static_cast<int>(words.size())) order.push_back(first);
    for (int w = 0; w < static_cast<int>(words.size()); ++w)
        if (w != first) order.push_back(w);
    std::string json;
    for (int w : order) {
        std::vector<const LetterTile*> path;
        for (const LetterTile* tile : board.LetterTiles())
            if (tile && tile->WordIndex() == w) path.push_back(tile);
        std::sort(path.begin(), path.end(), [](const LetterTile* a, const LetterTile* b) {
            return a->CharPositionInWord() < b->CharPositionInWord();
        });
        std::string points;
        for (const LetterTile* tile : path) {
            const glm::vec2 pixel = engine.CanvasToPixel(Centre(tile->GetObject()));
            points += fmt::format("{}[{:.0f}, {:.0f}]", points.empty() ? "" : ", ", pixel.x, pixel.y);
        }
        json += fmt::format("{}[{}]", json.empty() ? "" : ", ", points);
    }
    const glm::ivec2 size = engine.WindowSize();
    fmt::print("{{\"size\": [{}, {}], \"words\": [{}]}}\n", size.x, size.y, json);
    std::fflush(stdout);
    stopped_ = true;
}

void Player::TraceButtons(const Object& root) {
    if (!Tracing() || runner_->GetEngine().FrameIndex() % 600 >= kFramesPerAction) return;
    for (const Object* object : ActiveObjects(root))
        if (auto* button = object->GetComponent<Platform::Button>())
            Trace(
                fmt::format("  button {}{}", object->Path(), button->IsInteractable() ? "" : " (inactive)"));
}

bool Player::TapButtonIn(const Object& root, std::initializer_list<std::string_view> names) {
    const auto objects = ActiveObjects(root);
    for (std::string_view wanted : names) {
        for (const Object* object : objects) {
            auto* button = object->GetComponent<Platform::Button>();
            if (!button || !button->IsInteractable()) continue;
            const std::string parent = object->Parent() ? Lower(object->Parent()->Name()) : "";
            if (Lower(object->Name()).find(wanted) == std::string::npos &&
                parent.find(wanted) == std::string::npos)
                continue;
            Trace("tap " + object->Path());
            hands_.Tap(Centre(*object));
            return true;
        }
    }
    return false;
}

// False when a restart could not start the game again.
bool Player::MonkeyStep() {
    ++monkeyDone_;
    Platform::Engine& engine = runner_->GetEngine();
    const glm::vec2 size = engine.CanvasSize();
    auto point = [&] {
        return glm::vec2{random_.Range(-size.x / 2, size.x / 2), random_.Range(-size.y / 2, size.y / 2)};
    };
    switch (random_.Range(0, 40)) {
    case 0:
    case 1:
    case 2:
    case 3:
        hands_.Key(Platform::Key::Back);
        break;
    case 4:
    case 5:
        engine.Pause(true);
        engine.Pause(false);
        break;
    case 6: {
        // The clock set forward or back, from a minute to three days.
        const int seconds = random_.Range(60, 3 * 24 * 3600) * (random_.Range(0, 2) == 0 ? -1 : 1);
        Platform::Clock::Instance().JumpVirtualUtc(std::chrono::seconds(seconds));
        break;
    }
    case 7: {
        // Portrait or landscape, small or large.
        const int a = random_.Range(240, 1600), b = random_.Range(240, 1600);
        engine.SetWindowSize(random_.Range(0, 2) == 0 ? glm::ivec2{a, b} : glm::ivec2{b, a});
        resized_ = true;
        break;
    }
    case 8:
        if (!Restart()) return false;
        break;
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16: {
        const std::vector<glm::vec2> points{point(), point(), point()};
        hands_.Swipe(points);
        break;
    }
    default:
        hands_.Tap(point());
        break;
    }
    hands_.Step(1);
    // Play goes on at the window's own size.
    if (monkeyDone_ == options_.monkey && resized_) runner_->GetEngine().SetWindowSize(options_.window);
    return true;
}

void Player::ScanTexts() {
    if (runner_->GetEngine().FrameIndex() % 30 != 0) return;
    for (const Object* object : ActiveObjects(runner_->GetEngine().Canvas()))
        if (auto* text = object->GetComponent<Platform::UIText>())
            if (text->Text().find("MISSING TEXT") != std::string::npos &&
                missing_.insert(text->Text()).second)
                Platform::Log::Error("a text is missing on {}: {}", object->Path(), text->Text());
}

void Player::TakeShots() {
    if (options_.shots.empty() || !UIScreenController::Exists()) return;
    UIScreenController* ui = UIScreenController::Instance();
    std::string name;
    if (Popup* popup = ui->CurrentPopUp())
        name = "popup_" + popup->id;
    else if (UIScreen* screen = ui->CurrentScreen())
        name = "screen_" + screen->id;
    if (name.empty() || !shot_.insert(name).second) return;
    hands_.Step(90); // let the show animation settle
    const auto file = std::filesystem::path(options_.shots) / (name + ".png");
    if (const auto result = runner_->Screenshot(file); !result) Platform::Log::Error("{}", result.error);
}

void Player::SampleMemory() {
    if (levels_ == 1) rssAfterFirstLevelKb_ = StatusKb("VmRSS");
}

int Player::Finish(std::string_view failure) {
    if (!failure.empty()) {
        if (!Tracing())
            for (const std::string& line : recent_)
                fmt::print(stderr, "{}\n", line);
        if (Tracing()) (void)runner_->Screenshot("robot_stall.png");
    }
    const int errors = Platform::Log::ErrorCount();
    int packRewards = 0, metaRewards = 0;
    for (const auto& [level, rewards] : completed_) {
        packRewards += rewards.first ? 1 : 0;
        metaRewards += rewards.second ? 1 : 0;
    }
    std::vector<std::string> tutorials;
    int coins = 0;
    if (GameManager::Exists() && GameManager::Instance()->HasRecords()) {
        tutorials = CompletedTutorials(GameManager::Instance()->PlayerInfo().Data());
        coins = GameManager::Instance()->PlayerInfo().HardCurrencyBalance();
    }
    const std::optional<BoardPrint> last =
        LetterBoard::Exists() ? std::optional(PrintOfActiveBoard()) : std::nullopt;
    fmt::print(
        "{{\"levels\": {}, \"words\": {}, \"potWords\": {}, \"powerUps\": {}, \"packRewards\": {}, "
        "\"metaRewards\": {}, \"tutorials\": {}, \"coins\": {}, \"firstBoard\": {}, \"lastBoard\": {}, "
        "\"deadEnds\": {}, \"stoppedMidBoard\": {}, \"rssAfterFirstLevelKb\": {}, \"rssEndKb\": {}, "
        "\"rssPeakKb\": {}, "
        "\"restarts\": {}, \"errors\": {}, \"seconds\": {:.0f}, \"monkey\": {}, \"monkeyLevels\": {}, "
        "\"monkeyDeadEnds\": {}{}}}\n",
        levels_, words_, potWords_, powerUps_, packRewards, metaRewards, JsonList(tutorials), coins,
        JsonPrint(firstBoard_), JsonPrint(last), deadEnds_, stopped_, rssAfterFirstLevelKb_,
        StatusKb("VmRSS"), StatusKb("VmHWM"), restarts_, errors, hands_.Seconds(), monkeyDone_, monkeyLevels_,
        monkeyDeadEnds_, failure.empty() ? "" : fmt::format(", \"failure\": \"{}\"", failure));
    std::fflush(stdout);
    if (!failure.empty()) return 3;
    return errors == 0 ? 0 : 4;
}

} // namespace Morvane::Zandrel::Robot

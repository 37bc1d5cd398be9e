#pragma once

// Every screen and popup of the game by id, each opened through the screen controller of a fresh headless
// game with the shipped assets. Shared by the screenshot driver and the text-fit test, so a picture exists
// for whatever the test checks. A new screen or popup is one more entry in Catalog().
#include "economy/pots/BoardHiddenCoinPotButton.h"
#include "economy/pots/BoardWordPotButton.h"
#include "economy/powerups/BoardPowerUpButton.h"
#include "economy/rewards/MetaRewardsController.h"
#include "economy/store/Store.h"
#include "economy/store/ui/IAPCoinsBalanceTimer.h"
#include "economy/store/ui/IAPStoreButtonUI.h"
#include "economy/store/ui/StorePackPayout.h"
#include "economy/store/ui/StoreUi.h"
#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/Utilities.h"
#include "game/records/Player.h"
#include "game/records/Progression.h"
#include "game/records/Settings.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/host/FreshGame.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectMask.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/Links.h"
#include "platform/sdk/ads/LocalAdSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/Modal.h"
#include "popups/Popup.h"
#include "popups/TutorialPopUp.h"
#include "popups/settings/SettingsMenu.h"
#include "popups/sidepanel/SideModal.h"
#include "popups/themes/ButtonThemeContoller.h"
#include "popups/themes/PopUpThemeController.h"
#include "popups/themes/TutorialThemeController.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/board/LetterTile.h"
#include "puzzle/board/WordGrid.h"
#include "puzzle/model/DictionaryTrie.h"
#include "puzzle/model/Pack.h"
#include "puzzle/model/Vocabulary.h"
#include "scenes/AdLooks.h"
#include "scenes/PotLooks.h"
#include "scenes/RewardLooks.h"
#include "scenes/SettingsLooks.h"
#include "scenes/StartupScenes.h"
#include "scenes/StoreLooks.h"
#include "screens/UIScreen.h"
#include "screens/UIScreenCompleteOverlay.h"
#include "screens/UIScreenController.h"
#include "screens/UIScreenGame.h"
#include "services/ads/MobileAdsManager.h"
#include "services/crosspromo/CrossPromotionController.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_set>
#include <vector>

namespace Morvane::Zandrel::Shots {

struct StageSettings {
    std::string language = "en";
    glm::ivec2 pixels{720, 1280};
    // A player with banner ads, past the ads threshold: the game shows its banner wherever its rule does.
    bool banner = false;
    std::optional<std::filesystem::path> assets;
    // Virtual seconds per frame: animations end where they would, in fewer frames.
    float frameSeconds = 1.f / 20.f;
};

class Stage;

// How far the stage's player has come: a new player on each of the first boards, as play brings them, or a
// player some boards in with the tutorials of those boards behind it. A stage only moves on, so a tutorial it
// has been past cannot be pictured on it: the catalogue keeps the order a player meets them in.
enum class Reach { FirstBoard, SecondBoard, ThirdBoard, FourthBoard, SomeBoardsIn };

// One picture: its id (the file name), how to open it (false when this build of the game lacks it) and
// the player it is taken for.
struct Shot {
    std::string id;
    std::function<bool(Stage&)> open;
    Reach reach = Reach::SomeBoardsIn;
};

// A fresh game in one language and window size, loaded up to its main scene with a new player on the first
// board; it moves on to where each picture needs the player, so each screen and popup can be opened on its
// own.
class Stage {
public:
    explicit Stage(StageSettings settings)
        : settings_(std::move(settings)), language_(settings_.language),
          game_(Platform::FreshGameSettings{.headless = Headless(settings_), .assets = settings_.assets}) {
        if (!Boot()) return;
        if (GameSettings().language != settings_.language) GameSettings().SetLanguage(settings_.language);
    }
    ~Stage() {
        game_.Runner().GetEngine().Pause(true);
        if (ownStore_) StoreUi::SetGameStore(nullptr);
        Platform::LocalAdSdk::SetPresenter(nullptr);
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    bool Ready() const { return ready_; }
    // Whether the game shows its banner now, by its own rule: never once ads are bought off, whose removal
    // leaves the banner's state as it was.
    static bool BannerUp() {
        const MobileAdsManager* ads = MobileAdsManager::Exists() ? MobileAdsManager::Instance() : nullptr;
        return ads && !ads->AdsRemoved() && ads->BannerAdState() == MobileAdsManager::AdState::Shown;
    }
    // Tournaments are switched off for a new player and on only through the stored switch, read at the
    // next start: the game is started again with it on, the first time a picture needs it.
    bool EnableTournaments() {
        if (Gm().TournamentInfo()) return true;
        Platform::Prefs::Instance().SetInt("Tournaments", 1);
        if (!Relaunch()) return false;
        Prepare();
        return Gm().TournamentInfo() != nullptr;
    }
    // The player leaves the game and comes back until it has begun that many sessions.
    bool SessionsPlayed(int sessions) {
        while (PlayerRecord().NumOfSession() < sessions)
            if (!Relaunch()) return false;
        Prepare();
        return true;
    }
    const StageSettings& Settings() const { return settings_; }
    Platform::HeadlessRunner& Runner() { return game_.Runner(); }
    Platform::Engine& GetEngine() { return game_.GetEngine(); }
    static UIScreenController& Controller() { return *UIScreenController::Instance(); }
    static GameManager& Gm() { return *GameManager::Instance(); }
    static Player& PlayerRecord() { return Gm().PlayerInfo(); }
    static Zandrel::Settings& GameSettings() { return Gm().GameSettings(); }

    // Each question notes a missing part, so a shot that did not open tells a part this game lacks
    // (Lacked) from a part that failed to show.
    bool HasScreen(std::string_view id) {
        const bool has =
            std::ranges::any_of(Controller().uiScreens, [&](const auto& s) { return s && s->id == id; });
        lacked_ = lacked_ || !has;
        return has;
    }
    bool HasPopup(std::string_view id) {
        const bool has = Controller().GetPopUp(id) != nullptr;
        lacked_ = lacked_ || !has;
        return has;
    }
    void NoteLacking() { lacked_ = true; }
    bool Lacked() const { return lacked_; }
    // Opens one shot: Shown, or why not.
    enum class Opened { Shown, Lacking, Failed };
    Opened Take(const Shot& shot) {
        MoveOn(shot.reach);
        // The boards played to get here differ by language, and so do the draws they took: from here on
        // each picture draws its random figures (a share of players, a rival's stars) alike in every
        // language, as any two players' games would draw them.
        Platform::Random::SeedGeneral(DrawSeed);
        lacked_ = false;
        if (shot.open(*this)) return Opened::Shown;
        return lacked_ ? Opened::Lacking : Opened::Failed;
    }
    template <class T> T* ScreenAs(std::string_view id) const {
        for (const auto& s : Controller().uiScreens)
            if (s && s->id == id) return dynamic_cast<T*>(s.Get());
        return nullptr;
    }
    template <class T> T* InPopup(std::string_view id) const {
        Platform::Object* popup = Controller().GetPopUp(id);
        return popup ? popup->GetComponentInChildren<T>(true) : nullptr;
    }
    std::string Current() const {
        const UIScreen* s = Controller().CurrentScreen();
        return s ? s->id : "";
    }

    // Closes whatever the last picture left open: popups and their queue, the banner message, the ad card,
    // the settings menu.
    void CloseAll() {
        UIScreenController& c = Controller();
        CloseTutorial();
        for (int guard = 0; guard < 16 && c.CurrentPopUp(); ++guard)
            c.HidePopup(c.CurrentPopUp()->id, true);
        c.HideModalForced(UIScreenController::topModal);
        CloseCard();
        for (SettingsMenu* menu : GetEngine().Canvas().GetComponentsInChildren<SettingsMenu>(true)) {
            if (menu->languageMenuVisible) menu->OnToggleLanguage(true);
            if (menu->settingsMenuVisible) menu->OnToggleSettings(true);
        }
        Frames(3);
    }
    // The tutorial closes through its own close, which switches off what its set-up switched on.
    void CloseTutorial() {
        if (const Popup* up = Controller().CurrentPopUp(); up && up->id == UIScreenController::tutorialPopUp)
            if (auto* tutorial = InPopup<TutorialPopUp>(UIScreenController::tutorialPopUp)) {
                tutorial->onTutorialClose();
                Frames(3);
            }
    }
    // Whether a popup the screen opens by itself as it shows (rate us after enough boards, a gift due, a
    // tutorial) is closed as a player closes it, or is the picture.
    enum class OwnPopup { Close, Keep };
    // Shows a screen and waits until its show animation is over. False when the scene has no such screen.
    bool ShowScreen(std::string_view id, ScreenData data = {}, OwnPopup own = OwnPopup::Close) {
        if (!HasScreen(id)) return false;
        CloseAll();
        Controller().Show(id, false, false, {}, std::move(data));
        const bool shown = Until([&] { return Current() == id && !Controller().IsAnimating(); }, 60 * 10);
        Settle(0.6);
        if (own == OwnPopup::Close && Controller().CurrentPopUp()) CloseAll();
        return shown;
    }
    // Shows a popup over a screen and waits until its card is up.
    bool ShowPopupOver(std::string_view screen, std::string_view id,
                       const std::function<void()>& beforeShowing = {}) {
        if (!HasPopup(id)) return false;
        if (Current() != screen || Controller().IsAnimating()) {
            if (!ShowScreen(screen)) return false;
        } else {
            CloseAll();
        }
        if (beforeShowing) beforeShowing();
        Controller().ShowPopup(id, false);
        return PopupUp(id);
    }
    bool PopupUp(std::string_view id) {
        const bool shown = Until(
            [&] {
                const Popup* p = Controller().CurrentPopUp();
                return p && p->id == id && p->isShowing;
            },
            60 * 5);
        Settle(1.0);
        return shown;
    }
    // Starts a level of the content and shows its board: the one it has, else a new one drawn from the seed,
    // by default the level's own (levels of one size and rules draw alike from one seed; each player's
    // game draws each level anew).
    bool ShowLevel(int levelID, std::optional<int> seed = {}, OwnPopup own = OwnPopup::Close) {
        const Level* level = Gm().GetLevelInfo(levelID);
        if (!level) return false;
        CloseAll();
        PassTutorialsBefore(level->LevelGlobalPosition());
        // The board on show cannot be shown again in place: it is left first, as a player leaves it. The
        // home screen moves the current level on, so the level starts after it.
        if (Current() == UIScreenController::GameScreenId) ShowScreen(UIScreenController::MainScreenId);
        Gm().StartLevel(levelID, false, seed.value_or(levelID));
        if (!Gm().ActiveBoardState()) return false;
        const bool shown = ShowScreen(UIScreenController::GameScreenId, {}, own);
        // The tiles drop in one after another.
        Settle(2.5);
        return shown;
    }
    // A full-screen ad card over the board on show, as the local ad source draws it; it stays until CloseAll.
    bool ShowAdCard(Platform::AdFormat format) {
        Platform::AdPresenter* presenter = Platform::LocalAdSdk::Presenter();
        if (!presenter) NoteLacking();
        if (!presenter || Current() != UIScreenController::GameScreenId) return false;
        card_ = {};
        card_.format = format;
        card_.promotedGame = format == Platform::AdFormat::Rewarded ? "ostrel" : "fennick";
        card_.countdownSeconds = format == Platform::AdFormat::Rewarded ? 5 : 0;
        if (!presenter->ShowCard(
                card_, [this](bool) { cardOpen_ = false; }, [] {}))
            return false;
        cardOpen_ = true;
        Settle(1.0);
        return true;
    }
    void Settle(double seconds) { Frames(static_cast<int>(seconds / Runner().FrameSeconds()) + 1); }
    // Frames; an ad card the game opened by itself (an interstitial when due) is closed as a player would.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Runner().Step();
            if (!cardOpen_)
                if (Platform::Object* close = GetEngine().Canvas().FindPath("AdOverlay/AdCard/Panel/Close");
                    close && close->ActiveInHierarchy()) {
                    const auto corners = close->WorldCorners();
                    Runner().Tap((corners[0] + corners[2]) / 2.f);
                }
        }
    }
    bool Until(const std::function<bool()>& condition, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }

private:
    static Platform::HeadlessSettings Headless(const StageSettings& settings) {
        Platform::HeadlessSettings headless = Platform::FreshGameSettings{}.headless;
        headless.windowPixels = settings.pixels;
        headless.frameSeconds = settings.frameSeconds;
        return headless;
    }

    bool Boot() {
        Platform::LocalAdSdk::SetPresenter(nullptr);
        if (!Runner().Start([](Platform::Engine& engine, const Platform::HostOptions&) {
                const std::string first = RegisterStartupScenes(engine);
                // The ad cards' layer belongs to the first scene; made here while the scene does not make it.
                engine.Scenes().Register(first, [](Platform::Scene& scene) {
                    BuildPreStartScene(scene);
                    if (!Platform::LocalAdSdk::Presenter()) BuildAdOverlay(scene);
                });
                return first;
            }))
            return false;
        ready_ = Until(
            [] {
                return UIScreenController::Exists() && UIScreenController::Instance()->CurrentScreen() &&
                       GameManager::Exists() && GameManager::Instance()->Initialized();
            },
            60 * 60);
        if (ready_) Settle(1.0);
        return ready_;
    }
    void Prepare() {
        PrepareRecords();
        AddMissingParts();
        WaitForRewardedAd();
        CloseAll();
        if (settings_.banner) {
            // Home through the level list, as a player past the threshold goes: the list asks for the
            // banner, and it stands on every later show of a screen that makes room for it. (A screen on
            // show is not shown again in place.)
            ShowScreen(UIScreenController::CategoriesScreenId);
            WaitForBanner();
            ShowScreen(UIScreenController::MainScreenId);
        }
    }

    void MoveOn(Reach reach) {
        if (!reached_) {
            if (settings_.banner) BannersDue();
            reached_ = Reach::FirstBoard;
        }
        if (*reached_ >= reach) return;
        for (; *reached_ < reach && *reached_ < Reach::SomeBoardsIn;
             reached_ = static_cast<Reach>(static_cast<int>(*reached_) + 1))
            PlayBoard();
        if (reach != Reach::SomeBoardsIn) return;
        // A player some boards in played the first pack's boards as a new player plays them, so the level
        // list shows the boards the first tutorials came over.
        const auto& packs = Gm().ProgressionPacks();
        if (!packs.empty()) {
            const auto& levels = packs.front()->GetLevels();
            const int last = levels[std::min(FirstPackLevelsPlayed, levels.size() - 1)].LevelID();
            for (std::size_t board = 0;
                 board < FirstPackLevelsPlayed && Gm().GameProgression().CurrentLevelID() != last; ++board)
                PlayBoard();
        }
        Prepare();
    }

    // Banners come once a player has started more boards than the ads threshold. The first board has no way
    // out, so a new player gets there by starting the game again that often: each start begins it anew.
    void BannersDue() {
        PlayerRecord().SetNumOfBoardsPlayed(GameSettings().minBoardsForAds);
        Relaunch();
        WaitForBanner();
    }
    // The game stops and starts again on the same saves, as a player leaving it and coming back.
    bool Relaunch() {
        CloseAll();
        if (ownStore_) StoreUi::SetGameStore(nullptr);
        connections_.clear();
        ownStore_.reset();
        Platform::LocalAdSdk::SetPresenter(nullptr);
        game_.Restart();
        // A new start draws anew.
        Platform::Random::SeedGeneral(DrawSeed);
        return Boot();
    }

    // The player's board, traced word by word as a finger would, and the completion chain after it, until
    // the next board is up.
    void PlayBoard() {
        const int first = Gm().GameProgression().CurrentLevelID();
        // A tutorial or popup the board opened with (the rating, asked of a player past the ads threshold)
        // is closed first, as a player closes it to play.
        CloseAll();
        SolveBoard();
        // Through the completion chain as a player goes: its buttons, until the next board is up.
        for (int i = 0; i < 120; ++i) {
            if (Current() == UIScreenController::GameScreenId &&
                Gm().GameProgression().CurrentLevelID() != first && !Controller().IsAnimating())
                break;
            if (UIScreen* screen = Controller().CurrentScreen();
                screen && Current() != UIScreenController::GameScreenId)
                TapButton(screen->GetObject(), {"collect", "continue", "next"});
            // The board just played drew as often as its words' letters needed, which differs by language;
            // the next board draws its figures alike in every language.
            Platform::Random::SeedGeneral(DrawSeed);
            Settle(0.5);
        }
        Settle(1.0);
    }

public:
    // The reward popups open only while a rewarded video is ready; the local source loads on its own
    // thread in real time.
    void WaitForRewardedAd() {
        MobileAdsManager* ads = MobileAdsManager::Instance();
        if (!ads) return;
        for (int i = 0; i < 300 && !ads->RewardAdReady(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Frames(1);
        }
    }

    // Traces the board's words one by one as a finger would, until the board is left or `done` holds.
    void SolveBoard(const std::function<bool()>& done = {}) {
        for (int attempt = 0; attempt < 40 && Current() == UIScreenController::GameScreenId; ++attempt) {
            if (!LetterBoard::Exists() || (done && done())) break;
            LetterBoard* board = LetterBoard::Instance();
            const int count = static_cast<int>(board->CurrentWords().size());
            for (int k = 0; k < count; ++k) {
                const int index = (k + attempt) % count;
                std::vector<LetterTile*> path;
                for (LetterTile* tile : board->LetterTiles())
                    if (tile && tile->WordIndex() == index && !tile->Found() &&
                        tile->GetObject().ActiveInHierarchy())
                        path.push_back(tile);
                if (path.size() != board->CurrentWords()[static_cast<std::size_t>(index)].size()) continue;
                std::ranges::sort(path, {}, &LetterTile::CharPositionInWord);
                std::vector<glm::vec2> points;
                for (LetterTile* tile : path) {
                    const auto corners = tile->GetObject().WorldCorners();
                    points.push_back((corners[0] + corners[2]) / 2.f);
                }
                Runner().Swipe(points);
                break;
            }
            Settle(1.5);
        }
    }

    // Taps the first pressable button whose name (or its parent's) holds one of the words.
    bool TapButton(const Platform::Object& root, std::initializer_list<std::string_view> words) {
        const auto lower = [](std::string text) {
            std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
            return text;
        };
        for (std::string_view word : words)
            for (Platform::Button* button : root.GetComponentsInChildren<Platform::Button>()) {
                const Platform::Object& object = button->GetObject();
                const std::string name =
                    lower(object.Name()) + "/" + (object.Parent() ? lower(object.Parent()->Name()) : "");
                if (!button->IsInteractable() || name.find(word) == std::string::npos) continue;
                const auto corners = object.WorldCorners();
                Runner().Tap((corners[0] + corners[2]) / 2.f);
                return true;
            }
        return false;
    }

private:
    // A player some boards in: the tutorials of the first boards done, no gift due on its own, ads due or
    // bought off.
    void PrepareRecords() {
        Player& player = PlayerRecord();
        for (int cells : {4, 9, 16, 25, 36, 49, 64, 81, 100})
            player.setTutorialBoardCompleted(cells);
        // The tutorials of later boards are still ahead (PassTutorialsBefore).
        player.setTutorialPowerUpCompleted(static_cast<int>(GameManager::PowerUpType::hint));
        player.SetHourlyPuzzleTutorialCompleted(true);
        player.SetTournamentTutorialCompleted(true);
        player.SetHiddenCoinsTutorialCompleted(true);
        player.SetWordPotTutorialCompleted(true);
        // Later today: a due time more than a day ahead counts as a clock set back, so due now.
        player.SetNextDailyRewardAt(Platform::Clock::Instance().UtcNow() + std::chrono::hours(20));
        player.SetHardCurrencyBalance(500);
        player.SetNumOfBoardsPlayed(GameSettings().minBoardsForAds + 30);
        player.SetBannerAds(settings_.banner);
        // Interstitials would cover the completion chain; their card has its own picture.
        player.SetStaticAds(false);
        if (!settings_.banner)
            if (MobileAdsManager* ads = MobileAdsManager::Instance()) ads->HideBannerAd();
        const auto& packs = Gm().ProgressionPacks();
        if (!packs.empty()) {
            const auto& levels = packs.front()->GetLevels();
            // Each played, as its board stays in the progression and the level list shows it.
            for (std::size_t i = 0; i + 1 < levels.size() && i < FirstPackLevelsPlayed; ++i) {
                if (!Gm().GameProgression().GetBoardStateOfLevel(Level::IdText(levels[i].LevelID())))
                    Gm().StartLevel(levels[i].LevelID(), false, 7 + static_cast<int>(i));
                Gm().GameProgression().OnBoardStateCompleted(Level::IdText(levels[i].LevelID()));
            }
        }
    }

    // A player on a board has met the tutorials of the boards before it; the one of this board is still
    // ahead (if the stage has not been past it), and the game opens it by itself as the board comes up.
    void PassTutorialsBefore(int position) {
        Player& player = PlayerRecord();
        const Zandrel::Settings& settings = GameSettings();
        if (position > settings.firstBoardHintBoard)
            player.setTutorialPowerUpCompleted(static_cast<int>(GameManager::PowerUpType::hintBoard));
        if (position > settings.firstBoardHintWord)
            player.setTutorialPowerUpCompleted(static_cast<int>(GameManager::PowerUpType::hintWord));
        if (position > settings.firstBoardSideModal) player.SetSideModalTutorialCompleted(true);
    }

    // What the main scene takes from the builders, for builders it does not call yet.
    void AddMissingParts() {
        UIScreenController& c = Controller();
        Platform::Object& root = *c.GetObject().Parent();
        Platform::Object* popups = root.Find("Popups");
        Platform::Object* screens = root.Find("Screens");
        if (!popups || !screens) return;
        if (!StoreUi::GameStore()) {
            ownStore_ = Store::createStore(true, Store::GameContext());
            StoreUi::SetGameStore(ownStore_.get());
            connections_.push_back(
                ownStore_->OnProductPurchased.Connect([](const std::string& sku) { PayOutStorePack(sku); }));
            connections_.push_back(
                ownStore_->OnSpecialOfferSetup.Connect([] { Controller().onSpecialOfferSetup(); }));
            ownStore_->setStore();
        }
        if (auto* game = screens->GetComponentInChildren<UIScreenGame>(true)) {
            if (game->PowerUpsPanel && !screens->GetComponentInChildren<BoardPowerUpButton>(true))
                BuildPowerUpButtons(*game->PowerUpsPanel);
            if (game->wordPotButton && !screens->GetComponentInChildren<BoardWordPotButton>(true))
                BuildWordPotButton(*game->wordPotButton);
            if (game->hiddenCoinPotButton && !screens->GetComponentInChildren<BoardHiddenCoinPotButton>(true))
                BuildHiddenCoinsPotButton(*game->hiddenCoinPotButton);
        }
        if (!HasPopup(UIScreenController::storePopUp)) BuildStorePopups(*popups);
        if (!HasPopup(UIScreenController::potPopUp)) BuildPotPopups(*popups, *screens);
        if (!HasPopup(UIScreenController::dailyRewardPopUp)) BuildRewardPopups(*popups);
        if (!HasPopup(UIScreenController::supportPopUp)) BuildRateAndSupportPopups(*popups);
        for (Popup* popup : popups->GetComponentsInChildren<Popup>(true))
            if (std::ranges::none_of(c.popups, [&](const auto& p) { return p.Get() == popup; }))
                c.popups.emplace_back(popup);
        if (Platform::UIText* balance = c.HardCurrencyBalanceText())
            if (Platform::Object* holder = balance->GetObject().Parent();
                holder && !holder->GetComponent<IAPCoinsBalanceTimer>())
                BuildCoinsBalanceTimer(*holder);
        Frames(2);
    }

    // The banner loads on the ad source's own thread in real time, asked for by the first show of a screen
    // that carries one; a player spends far longer on a board than that.
    void WaitForBanner() {
        MobileAdsManager* ads = MobileAdsManager::Instance();
        if (!ads || !ads->AreBannerAdsEnabled()) return;
        using State = MobileAdsManager::AdState;
        for (int i = 0;
             i < 300 && (ads->BannerAdState() == State::None || ads->BannerAdState() == State::Loading);
             ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Frames(1);
        }
    }

    // An ad card up (ours or one the game opened when due) closes through its own close button, once its
    // countdown has run out.
    void CloseCard() {
        const auto card = [this] { return GetEngine().Canvas().FindPath("AdOverlay/AdCard"); };
        for (int tries = 0; tries < 3 && card() && card()->ActiveInHierarchy(); ++tries) {
            Frames(
                static_cast<int>((cardOpen_ ? card_.countdownSeconds + 0.5 : 1.0) / Runner().FrameSeconds()));
            // The card goes when it closes: looked up again after every frame.
            if (Platform::Object* close = card() ? card()->FindPath("Panel/Close") : nullptr) {
                const auto corners = close->WorldCorners();
                Runner().Tap((corners[0] + corners[2]) / 2.f);
            }
            Frames(3);
        }
        cardOpen_ = false;
    }

    static constexpr std::uint64_t DrawSeed = 1;
    // The levels of the first pack behind a player some boards in.
    static constexpr std::size_t FirstPackLevelsPlayed = 5;
    StageSettings settings_;
    std::string language_;
    Platform::FreshGame game_;
    bool ready_ = false;
    bool lacked_ = false;
    std::unique_ptr<Store> ownStore_;
    std::vector<Platform::ScopedConnection> connections_;
    Platform::AdCard card_;
    bool cardOpen_ = false;
    std::optional<Reach> reached_;
};

namespace Detail {

inline int FirstLevelOfSize(int side) {
    for (const Pack* pack : Stage::Gm().ProgressionPacks())
        for (const Level& level : pack->GetLevels())
            if (level.Width() == side && level.Height() == side) return level.LevelID();
    return -1;
}

// The level the player is on: the one the home screen's Play starts.
inline int PlayersLevel() {
    return Stage::Gm().GameProgression().GetNextLevelInProgression(Stage::Gm().PackAndLevels());
}

// The level at a place in the progression (counted from 0), where the game introduces a feature.
inline int LevelAtPosition(int position) {
    for (const Pack* pack : Stage::Gm().ProgressionPacks())
        for (const Level& level : pack->GetLevels())
            if (level.LevelGlobalPosition() == position) return level.LevelID();
    return -1;
}
// The first level from a place in the progression on whose board size came before: the first board of a
// size runs its board tutorial, under which the game offers no solve.
inline int LevelPastSizeTutorial(int position) {
    std::vector<int> sizes;
    for (const Pack* pack : Stage::Gm().ProgressionPacks())
        for (const Level& level : pack->GetLevels()) {
            const bool seen = std::ranges::find(sizes, level.Width()) != sizes.end();
            if (seen && level.LevelGlobalPosition() >= position) return level.LevelID();
            if (!seen) sizes.push_back(level.Width());
        }
    return -1;
}
inline int FirstLevelWithHiddenCoins() {
    for (const Pack* pack : Stage::Gm().ProgressionPacks())
        for (const Level& level : pack->GetLevels())
            if (level.MaxNumberHiddenCoins() > 0) return level.LevelID();
    return -1;
}

// Up to `count` words that are on the board but not among its answers, as the swipes a player traces to
// find them as bonus words. They are taken from the language's board words, which are read for being
// everyday words; the bonus lists also hold rare dictionary entries that would read as typos.
inline std::vector<std::vector<glm::vec2>> PotWordSwipes(std::size_t count) {
    std::vector<std::vector<glm::vec2>> swipes;
    const LetterBoard* board = LetterBoard::Exists() ? LetterBoard::Instance() : nullptr;
    const Vocabulary* words = Stage::Gm().GameVocabulary();
    if (!board || !words) return swipes;
    // The board words and every start of one, so the walk follows only paths that can still spell one.
    constexpr int Shortest = 3, Longest = 8;
    std::unordered_set<std::u16string> known, starts;
    for (int length = Shortest; length <= Longest; ++length)
        if (const DictionaryTrie* trie = words->BoardTrie(length))
            for (std::u16string& word : trie->GetAllWords(Vocabulary::AllWordsDictionary, false)) {
                for (std::size_t n = 1; n < word.size(); ++n)
                    starts.insert(word.substr(0, n));
                known.insert(std::move(word));
            }
    std::vector<const LetterTile*> tiles;
    for (const LetterTile* tile : board->LetterTiles())
        if (tile && tile->Active() && !tile->Found() && tile->GetObject().ActiveInHierarchy())
            tiles.push_back(tile);
    const auto centre = [](const LetterTile* tile) {
        const auto corners = tile->GetObject().WorldCorners();
        return (corners[0] + corners[2]) / 2.f;
    };
    float cell = 1e9f;
    for (const LetterTile* a : tiles)
        for (const LetterTile* b : tiles)
            if (a != b) cell = std::min(cell, glm::distance(centre(a), centre(b)));
    std::vector<std::u16string> found;
    std::vector<const LetterTile*> path;
    std::u16string word;
    // Depth-first over neighbouring tiles.
    std::function<void()> walk = [&] {
        if (swipes.size() >= count) return;
        if (known.contains(word) &&
            std::ranges::find(board->CurrentWords(), word) == board->CurrentWords().end() &&
            std::ranges::find(found, word) == found.end() &&
            std::ranges::find(board->PotWords(), word) == board->PotWords().end() &&
            words->isWordInDictionary(word)) {
            found.push_back(word);
            std::vector<glm::vec2> points;
            for (const LetterTile* tile : path)
                points.push_back(centre(tile));
            swipes.push_back(std::move(points));
        }
        if (!word.empty() && !starts.contains(word)) return;
        for (const LetterTile* next : tiles) {
            if (std::ranges::find(path, next) != path.end()) continue;
            if (!path.empty() && glm::distance(centre(path.back()), centre(next)) > cell * 1.5f) continue;
            path.push_back(next);
            word.push_back(next->Letter());
            walk();
            path.pop_back();
            word.pop_back();
        }
    };
    walk();
    return swipes;
}

// The player's board with `count` bonus words in its pot, each found as a finger traces it. The board is
// one the game draws for the player's level; where it spells too few known words, the level is drawn
// again from the next seed, as another player's start of it draws it.
inline bool PotWithWords(Stage& s, std::size_t count) {
    constexpr int Draws = 30;
    const int level = PlayersLevel();
    // From the level's own seed, so the pot's picture shows the board the empty pot's does where it can.
    const int first = level;
    std::vector<std::vector<glm::vec2>> swipes;
    for (int seed = first; seed < first + Draws && swipes.size() < count; ++seed) {
        if (seed > first) {
            // Away from the board first, so the level's stored board can go.
            if (!s.ShowScreen(UIScreenController::MainScreenId)) return false;
            Stage::Gm().GameProgression().deleteBoardState(Level::IdText(level));
        }
        if (!s.ShowLevel(level, seed)) return false;
        swipes = PotWordSwipes(count);
    }
    for (const auto& points : swipes) {
        s.Runner().Swipe(points);
        s.Settle(1.5);
    }
    const LetterBoard* board = LetterBoard::Exists() ? LetterBoard::Instance() : nullptr;
    return board && !board->PotWords().empty();
}

// The completion screens' five values: pack completed, pot words, pot doubled, meta reward id, level.
inline ScreenData CompleteData(bool packCompleted, int levelID) {
    return {packCompleted, 5, false, std::string(), levelID};
}

// The first level, from `first` on in the order of the packs, that has a next level in its own pack.
inline std::optional<std::pair<int, int>> LevelWithNext(int first) {
    for (const auto& pack : Stage::Gm().ProgressionPacks()) {
        const auto& levels = pack->GetLevels();
        for (std::size_t i = 0; i + 1 < levels.size(); ++i)
            if (levels[i].LevelGlobalPosition() >= first)
                return std::pair{levels[i].LevelID(), levels[i + 1].LevelID()};
    }
    return std::nullopt;
}

// The player's finished levels, in the order of the packs, up to `next`, the progression's level after them.
inline void DoneUpTo(int next) {
    for (const auto& each : Stage::Gm().ProgressionPacks())
        for (const Level& done : each->GetLevels()) {
            if (done.LevelID() == next) return;
            Stage::Gm().GameProgression().OnBoardStateCompleted(Level::IdText(done.LevelID()));
        }
}

// The completion chain of a level or, with `pack`, of a pack's last level, stopped at `stage`: "title"
// as it opens, "" where a player chooses between Continue and doubling the pot by a video (a level late
// enough for that offer), "pack" with the pack's reward unlocked in the middle, "carats" with the carats'
// milestone reached at the level that reaches it, its reward unlocked in the middle as its coins leave,
// "jewels" with the packs' panel up.
inline bool Complete(Stage& s, bool pack, std::string_view stage) {
    const auto& packs = Stage::Gm().ProgressionPacks();
    if (packs.size() < 2) return false;
    const auto& levels = packs.front()->GetLevels();
    if (levels.size() < 2 || packs[1]->GetLevels().empty()) return false;
    // The chain of the last picture runs on to its end first, so it cannot move this one on.
    s.Until(
        [&] {
            return s.Current() != UIScreenController::CompleteScreenId && !Stage::Controller().IsAnimating();
        },
        60 * 20);
    if (pack)
        for (const Level& level : levels)
            Stage::Gm().GameProgression().OnBoardStateCompleted(Level::IdText(level.LevelID()));
    // A level late in the first pack, with the progression on the next one of the same pack.
    const std::size_t index = std::min<std::size_t>(5, levels.size() - 2);
    std::pair<int, int> level{levels[index].LevelID(), levels[index + 1].LevelID()};
    if (pack) level = {levels.back().LevelID(), packs[1]->GetLevels().front().LevelID()};
    const bool offer = !pack && stage.empty();
    if (offer) {
        const auto late =
            LevelWithNext(Stage::Gm().GameSettings().minLevelsForDoublePotOnLevelCompleteScreen);
        if (!late) return false;
        level = *late;
        // A player this far has finished every level before.
        DoneUpTo(level.second);
    }
    ScreenData data = CompleteData(pack, level.first);
    if (stage == "carats") {
        // The level a player reaches the milestone at, with a carat a level, as the game gives it there.
        MetaRewardsController* rewards = Stage::Gm().MetaRewardsInfo();
        if (!rewards || !rewards->CurrentMetaReward()) return false;
        const int needed = rewards->getConditionAmountByMetaReward(nullptr);
        const auto reaching = LevelWithNext(needed);
        if (!reaching) return false;
        level = *reaching;
        DoneUpTo(level.second);
        Stage::PlayerRecord().SetCaratsBalance(needed);
        data = CompleteData(false, level.first);
        data[3] = rewards->CurrentMetaReward()->rewardID;
        rewards->onGiveMetaReward();
    }
    Stage::Gm().GameProgression().SetCurrentLevelID(level.second);
    // From the home screen: a chain still running from the last picture would move on to the next board.
    if (!s.HasScreen(UIScreenController::CompleteScreenId) || !s.ShowScreen(UIScreenController::MainScreenId))
        return false;
    Stage::Controller().Show(UIScreenController::CompleteScreenId, false, false, {}, std::move(data));
    auto* screen = s.ScreenAs<UIScreenCompleteOverlay>(UIScreenController::CompleteScreenId);
    if (!screen) return false;
    const auto shown = [](const auto& part) { return part && part->GetObject().ActiveInHierarchy(); };
    bool reached = true;
    if (stage == "title") {
        // The title stands while the pack's bar fills from empty: taken once it shows the levels done.
        reached = s.Until(
            [&]() -> bool {
                const Platform::Slider* bar = screen->levelRewardSlider.Get();
                return bar && screen->SliderFinalValue() > 0 && bar->Value() >= screen->SliderFinalValue();
            },
            60 * 6);
        s.Settle(0.1);
    } else if (stage == "jewels") {
        reached = s.Until([&] { return screen->panelJewels && screen->panelJewels->ActiveSelf(); }, 30 * 12);
        s.Settle(0.8);
    } else if (stage == "carats") {
        // Taken as the stars of the opened reward spread over its card.
        reached = s.Until(
            [&] {
                return screen->CurrentReward() == "metaReward" && shown(screen->metaRewardParticlesFireworks);
            },
            30 * 20);
        s.Settle(0.35);
    } else if (stage == "pack") {
        reached = s.Until(
            [&] { return screen->CurrentReward() == stage && shown(screen->levelRewardCoinsAmountText); },
            30 * 20);
        s.Settle(0.3);
    } else {
        reached = s.Until([&] { return screen->panelContinue && screen->panelContinue->ActiveInHierarchy(); },
                          30 * 12);
        s.Settle(0.4);
    }
    return reached;
}

// An hourly puzzle opened from the home screen's button, its board up.
inline bool OpenHourly(Stage& s) {
    using C = UIScreenController;
    if (!s.HasScreen(C::HourlyCompleteScreenId) || !s.ShowScreen(C::MainScreenId)) return false;
    Platform::Object* button = Stage::Controller().CurrentScreen()->GetObject().Find("HourlyButton");
    if (!button) {
        s.NoteLacking();
        return false;
    }
    const auto corners = button->WorldCorners();
    s.Runner().Tap((corners[0] + corners[2]) / 2.f);
    if (!s.Until([&] { return s.Current() == C::GameScreenId && !Stage::Controller().IsAnimating(); },
                 60 * 10))
        return false;
    s.Settle(2.5);
    return true;
}

// An hourly puzzle played from the home screen's button to its last word.
inline bool PlayHourly(Stage& s) {
    using C = UIScreenController;
    if (!OpenHourly(s)) return false;
    s.SolveBoard();
    const bool shown = s.Until([&] { return s.Current() == C::HourlyCompleteScreenId; }, 60 * 10);
    s.Settle(3.0);
    return shown;
}

// The home screen of a player who played the day's first hourly puzzles and came back each time the next
// one was there: the pill counts the day's puzzles.
inline bool MainAfterHourlies(Stage& s, int played) {
    using C = UIScreenController;
    // The player comes back once the next puzzle is there.
    const auto comeBack = [] {
        Platform::Clock& clock = Platform::Clock::Instance();
        const auto wait = Stage::PlayerRecord().NextHourlyPuzzleAt() - clock.UtcNow();
        if (wait.count() > 0) clock.JumpVirtualUtc(wait);
    };
    for (int i = 0; i < played; ++i) {
        comeBack();
        if (!PlayHourly(s)) return false;
        // Home through the screen's own button, as a player goes.
        for (int k = 0; k < 40 && s.Current() != C::MainScreenId; ++k) {
            if (UIScreen* screen = Stage::Controller().CurrentScreen())
                s.TapButton(screen->GetObject(), {"continue", "collect"});
            s.Settle(0.5);
        }
    }
    comeBack();
    return s.ShowScreen(C::MainScreenId);
}

// A board tutorial as play shows it: the bubble up and the hand on the word's first letter, where it rests
// longest before it moves on.
inline bool BoardTutorial(Stage& s) {
    auto* game = s.ScreenAs<UIScreenGame>(UIScreenController::GameScreenId);
    if (!game || s.Current() != UIScreenController::GameScreenId || !LetterBoard::Exists()) return false;
    const LetterBoard& board = *LetterBoard::Instance();
    const Platform::Object* first = nullptr;
    for (const LetterTile* tile : board.LetterTiles())
        if (tile && tile->WordIndex() == board.TutorialGetWordIndex() && tile->CharPositionInWord() == 1)
            first = tile->GetObject().Parent();
    const Platform::UIImage* hand = game->HandBoardTutorialObject.Get();
    const Platform::Object* bubble = game->popupBoardTutorialObject.Get();
    if (!first || !hand || !bubble || !bubble->ActiveInHierarchy()) return false;
    return s.Until(
        [&] { return glm::distance(hand->GetObject().LocalPosition(), first->LocalPosition()) < 1.f; },
        60 * 5);
}

// The tutorial popup the game opened by itself, once its card is up, when it is the one `is` names.
inline bool TutorialUp(Stage& s, const std::function<bool(const TutorialPopUp&)>& is) {
    const auto* tutorial = s.InPopup<TutorialPopUp>(UIScreenController::tutorialPopUp);
    return s.PopupUp(UIScreenController::tutorialPopUp) && tutorial && is(*tutorial);
}
inline bool PanelShown(const Platform::Handle<Platform::Object>& panel) {
    return panel && panel->ActiveInHierarchy();
}

// The tutorial of the board at a place in the progression, as the game opens it by itself when the board
// comes up for a player who has it still ahead.
inline bool TutorialOfBoard(Stage& s, int position, const std::function<bool(const TutorialPopUp&)>& is) {
    return s.ShowLevel(LevelAtPosition(position), {}, Stage::OwnPopup::Keep) && TutorialUp(s, is);
}
inline bool PowerUpTutorialOfBoard(Stage& s, GameManager::PowerUpType type,
                                   int Zandrel::Settings::*firstBoard) {
    return TutorialOfBoard(s, Stage::GameSettings().*firstBoard, [type](const TutorialPopUp& t) {
        return PanelShown(t.tutorialPowerUpPanel) && t.powerUpTypeTutorial == type;
    });
}

// A home screen tutorial as play opens it: the screen opens it by itself while it is ahead, hiding the
// buttons it hides meanwhile.
inline bool HomeTutorial(Stage& s, void (Player::*ahead)(bool), TutorialPopUp::Obj TutorialPopUp::*panel) {
    (Stage::PlayerRecord().*ahead)(false);
    // The home screen opens it as it comes up, so it is left first where it shows already.
    if (s.Current() == UIScreenController::MainScreenId &&
        !s.ShowScreen(UIScreenController::CategoriesScreenId))
        return false;
    return s.ShowScreen(UIScreenController::MainScreenId, {}, Stage::OwnPopup::Keep) &&
           TutorialUp(s, [panel](const TutorialPopUp& t) { return PanelShown(t.*panel); });
}

// The setup is handed the room the screen made for a banner, as the game screen hands it on, so the
// tutorial's copy of a button stands where the button does.
template <class Setup> bool Tutorial(Stage& s, std::string_view screen, Setup setup, int level = -1) {
    if (level >= 0 && !s.ShowLevel(level)) return false;
    return s.ShowPopupOver(screen, UIScreenController::tutorialPopUp, [&] {
        const UIScreen* shown = Stage::Controller().CurrentScreen();
        const int lift = shown && shown->ScreenResized() ? shown->BannerHeight() : 0;
        if (auto* tutorial = s.InPopup<TutorialPopUp>(UIScreenController::tutorialPopUp))
            setup(*tutorial, lift);
    });
}

// The home screen of a player some boards in, with tournaments switched on as the tournament's pictures
// are: the day's first hourly puzzles played, then the tournament opened, which starts it (a player past
// its tutorial opened it by closing the tutorial), so its time left reads as the tournament screen's.
inline bool Home(Stage& s) {
    using C = UIScreenController;
    constexpr int Hourlies = 2;
    if (!s.EnableTournaments()) return false;
    // Once in a game: a later picture finds the home as the first one left it.
    if (Stage::PlayerRecord().ActiveHourlyPuzzleIndex() < Hourlies &&
        !(MainAfterHourlies(s, Hourlies) && s.ShowScreen(C::TournamentScreenId)))
        return false;
    return s.ShowScreen(C::MainScreenId);
}

// The settings menu as a player opens it: a tap on the home screen's gear.
inline bool Settings(Stage& s, bool languages) {
    if (!Home(s)) return false;
    Platform::Object& main = Stage::Controller().CurrentScreen()->GetObject();
    Platform::Object* gear = main.Find("SettingsButton");
    SettingsMenu* menu = main.GetComponentInChildren<SettingsMenu>(true);
    if (!gear || !menu) {
        s.NoteLacking();
        return false;
    }
    const auto corners = gear->WorldCorners();
    s.Runner().Tap((corners[0] + corners[2]) / 2.f);
    s.Settle(1.3);
    if (languages) {
        menu->OnToggleLanguage(false);
        s.Settle(1.3);
    }
    return menu->settingsMenuVisible;
}

// Over the home of its own picture; the game that shows it may be a fresh start, so the store is looked up
// after.
inline bool SpecialOffer(Stage& s) {
    if (!Home(s)) return false;
    Store* store = StoreUi::GameStore();
    if (!store) s.NoteLacking();
    if (!store || !s.HasPopup(UIScreenController::specialOfferPopUp)) return false;
    // The offer as the server starts one: its pack, trigger and end in the store's remote values.
    const Platform::UtcTime end = Platform::Clock::Instance().UtcNow() + std::chrono::hours(1);
    store->updateValuesFromServer(
        {{"store_singleItemActive", "zandrel_bundle_offer_6_2"},
         {"store_singleItemTriggerID", "starter"},
         {"store_singleItemExpirityDate", Utilities::ConvertDateToString(end, false, 0)}});
    store->checkSingleItemOfferTriggers();
    const bool up = s.PopupUp(UIScreenController::specialOfferPopUp);
    return up;
}

// A player back for its eleventh session who has sat through many interstitials (where remote settings
// switch them on) and bought nothing: the shipped triggers offer it no ads alone, a pack of one item and no
// coins, as the home screen looks at them.
inline bool NoAdsOffer(Stage& s) {
    if (!s.HasPopup(UIScreenController::specialOfferPopUp) || !s.SessionsPlayed(11)) return false;
    Store* store = StoreUi::GameStore();
    if (!store) {
        s.NoteLacking();
        return false;
    }
    Stage::PlayerRecord().SetStaticAdsWatched(41);
    if (!s.ShowScreen(UIScreenController::MainScreenId, {}, Stage::OwnPopup::Keep)) return false;
    store->checkSingleItemOfferTriggers();
    const StorePack* pack = store->getSingleItemStorePack();
    return pack && pack->noAds && !pack->isBundle && s.PopupUp(UIScreenController::specialOfferPopUp);
}

// A player who bought off ads in the store, as a player buys it: the price on the store's no-ads row tapped.
inline bool AdsBoughtOff(Stage& s) {
    Store* store = StoreUi::GameStore();
    if (!store) s.NoteLacking();
    if (!store || !s.ShowPopupOver(UIScreenController::MainScreenId, UIScreenController::storePopUp))
        return false;
    const auto noAds = [&](const std::string& sku) {
        return std::ranges::any_of(store->getActiveStoreItems(), [&](const StorePack& pack) {
            return pack.storeSKU == sku && pack.noAds && !pack.isBundle;
        });
    };
    Platform::Object* popup = Stage::Controller().GetPopUp(UIScreenController::storePopUp);
    for (const IAPStoreButtonUI* row : popup->GetComponentsInChildren<IAPStoreButtonUI>())
        if (noAds(row->ProductId()) && row->button) {
            const auto corners = row->button->GetObject().WorldCorners();
            s.Runner().Tap((corners[0] + corners[2]) / 2.f);
            s.Settle(1.0);
            break;
        }
    return MobileAdsManager::Exists() && MobileAdsManager::Instance()->AdsRemoved();
}

} // namespace Detail

// Every picture, in the order a player meets them.
inline std::vector<Shot> Catalog() {
    using C = UIScreenController;
    using Detail::Tutorial;
    using Type = GameManager::PowerUpType;
    // Over the home screen of its own picture, so the popups over it show the same player.
    const auto overHome = [](std::string_view id) {
        return [id](Stage& s) { return Detail::Home(s) && s.ShowPopupOver(C::MainScreenId, id); };
    };
    // Over the board the player is on.
    const auto overBoard = [](std::string_view id) {
        return [id](Stage& s) {
            return s.ShowLevel(Detail::PlayersLevel()) && s.ShowPopupOver(C::GameScreenId, id);
        };
    };
    // The board's dead end, as play meets it after a word taken on a path that blocks the rest: the banner
    // with the retry popup under it, `seconds` after.
    const auto deadEnd = [](double seconds) {
        return [seconds](Stage& s) {
            if (!s.ShowLevel(Detail::PlayersLevel())) return false;
            s.SolveBoard([] { return !LetterBoard::Instance()->FoundWords().empty(); });
            LetterBoard::OnNoSolution();
            s.Settle(seconds);
            return true;
        };
    };
    // The rate-us popup over the board, past its first question by that answer's button.
    const auto rateStep = [](std::string_view answer) {
        return [answer](Stage& s) {
            if (!s.ShowLevel(Detail::PlayersLevel()) || !s.ShowPopupOver(C::GameScreenId, C::rateusPopUp))
                return false;
            const Popup* rate = Stage::Controller().CurrentPopUp();
            if (!rate || !s.TapButton(rate->GetObject(), {answer})) return false;
            s.Settle(1.0);
            return true;
        };
    };
    const auto board = [](int side) {
        return [side](Stage& s) { return s.ShowLevel(Detail::FirstLevelOfSize(side)); };
    };
    // Lists bring their rows in one by one.
    const auto list = [](std::string_view id) {
        return [id](Stage& s) {
            ScreenData data;
            if (id == C::CategoryLevelsScreenId) {
                const auto& packs = Stage::Gm().ProgressionPacks();
                if (packs.empty()) return false;
                data = {packs.front()->PackID()};
            }
            const bool shown = s.ShowScreen(id, std::move(data));
            s.Settle(3.0);
            return shown;
        };
    };
    return {
        // A new player's first boards, the first power-up and the word pot, as play brings them.
        {"screen_tutorial_level_1", Detail::BoardTutorial, Reach::FirstBoard},
        {"screen_tutorial_level_2", Detail::BoardTutorial, Reach::SecondBoard},
        // The game opened it on its own as the board came up.
        {"popup_tutorial_hint",
         [](Stage& s) {
             return Detail::TutorialUp(s, [](const TutorialPopUp& t) {
                 return Detail::PanelShown(t.tutorialPowerUpPanel) && t.powerUpTypeTutorial == Type::hint;
             });
         },
         Reach::ThirdBoard},
        // On the same first visit of the board: the player closed the bulb's tutorial, found most of the
        // letters and then stopped; the game offers the solve by itself once its wait is over.
        {"popup_tutorial_auto_solve",
         [](Stage& s) {
             s.CloseTutorial();
             if (s.Current() != C::GameScreenId || !LetterBoard::Exists()) return false;
             const int side = LetterBoard::Instance()->CurrentBoardSize();
             s.SolveBoard([side] {
                 return WordGrid::Instance()->numberOfLettersDisplayed() >=
                        static_cast<int>(side * side * 0.6f);
             });
             s.WaitForRewardedAd();
             // The wait runs a minute or more from the last word found.
             return s.Until(
                        [&s] {
                            const auto* tutorial = s.InPopup<TutorialPopUp>(C::tutorialPopUp);
                            return tutorial && Detail::PanelShown(tutorial->tutorialAutoSolveGraphicObject) &&
                                   Detail::PanelShown(tutorial->tutorialPowerUpPanel);
                        },
                        static_cast<int>(400.f / s.Runner().FrameSeconds())) &&
                    s.PopupUp(C::tutorialPopUp);
         },
         Reach::ThirdBoard},
        // The game opened it on its own, over the board it made of the tutorial's word.
        {"popup_tutorial_word_pot",
         [](Stage& s) {
             return Detail::TutorialUp(
                 s, [](const TutorialPopUp& t) { return Detail::PanelShown(t.tutorialWordPotPanel); });
         },
         Reach::FourthBoard},
        {"screen_main", Detail::Home},
        {"screen_categories", list(C::CategoriesScreenId)},
        {"screen_category_levels", list(C::CategoryLevelsScreenId)},
        {"screen_game_2x2", board(2)},
        {"screen_game_5x5", board(5)},
        // Each tutorial over the board where the game first shows it, as the board opens it (the panel
        // comes out once the side panel's tutorial is closed).
        {"popup_tutorial_side_panel",
         [](Stage& s) {
             return Detail::TutorialOfBoard(
                 s, Stage::GameSettings().firstBoardSideModal,
                 [](const TutorialPopUp& t) { return Detail::PanelShown(t.tutorialSideModalPanel); });
         }},
        {"popup_tutorial_hint_board",
         [](Stage& s) {
             return Detail::PowerUpTutorialOfBoard(s, Type::hintBoard,
                                                   &Zandrel::Settings::firstBoardHintBoard);
         }},
        {"popup_tutorial_hint_word",
         [](Stage& s) {
             return Detail::PowerUpTutorialOfBoard(s, Type::hintWord, &Zandrel::Settings::firstBoardHintWord);
         }},
        {"screen_game_10x10", board(10)},
        {"screen_complete_title", [](Stage& s) { return Detail::Complete(s, false, "title"); }},
        {"screen_complete", [](Stage& s) { return Detail::Complete(s, false, ""); }},
        {"screen_complete_pack_reward", [](Stage& s) { return Detail::Complete(s, true, "pack"); }},
        {"screen_complete_carats_reward", [](Stage& s) { return Detail::Complete(s, false, "carats"); }},
        {"screen_complete_jewels", [](Stage& s) { return Detail::Complete(s, true, "jewels"); }},
        {"screen_game_hourly", Detail::OpenHourly},
        {"screen_hourly_complete", Detail::PlayHourly},
        // The retry popup comes only at a dead end; here its banner has had its time and gone.
        {"popup_retry", deadEnd(11.0)},
        {"popup_free_hint", overBoard(C::freeHintPopUp)},
        // The game screen offers the free coins by itself as it shows a level to a player who spent nearly
        // all its coins, and who put the rating ask off earlier today.
        {"popup_free_coins",
         [](Stage& s) {
             Player& player = Stage::PlayerRecord();
             player.SetHardCurrencyBalance(Stage::GameSettings().freeCoinsMaxBalance / 2);
             Stage::Gm().OnHardCurrencySpent();
             player.SetNextTimeForRateUsPopUp(Platform::Clock::Instance().UtcNow() + std::chrono::hours(20));
             return s.ShowLevel(Detail::PlayersLevel(), {}, Stage::OwnPopup::Keep) &&
                    s.PopupUp(C::freeCoinsPopUp);
         }},
        // No picture of the ask-for-help tutorial: no screen opens it, so no player sees it.
        {"popup_tutorial_hidden_coins",
         [](Stage& s) {
             return Tutorial(
                 s, C::GameScreenId, [](TutorialPopUp& t, int lift) { t.setUpHiddenCoinsTutorial(lift); },
                 Detail::FirstLevelWithHiddenCoins());
         }},
        {"popup_tutorial_hourly",
         [](Stage& s) {
             return Detail::HomeTutorial(s, &Player::SetHourlyPuzzleTutorialCompleted,
                                         &TutorialPopUp::tutorialHourlyPanel);
         }},
        {"popup_store", overHome(C::storePopUp)},
        {"popup_store_over_game", overBoard(C::storePopUp)},
        {"popup_special_offer", Detail::SpecialOffer},
        // The store as the player opens it once the one-time offer came up: the offer's pack on its row.
        {"popup_store_offer",
         [](Stage& s) { return Detail::SpecialOffer(s) && s.ShowPopupOver(C::MainScreenId, C::storePopUp); }},
        {"popup_special_offer_no_ads", Detail::NoAdsOffer},
        {"popup_pot_empty",
         [](Stage& s) {
             return s.ShowLevel(Detail::PlayersLevel()) && s.ShowPopupOver(C::GameScreenId, C::potPopUp);
         }},
        {"popup_pot",
         [](Stage& s) {
             return Detail::PotWithWords(s, 3) && s.ShowPopupOver(C::GameScreenId, C::potPopUp);
         }},
        {"popup_hidden_coins",
         [](Stage& s) {
             Player& player = Stage::PlayerRecord();
             player.SetHiddenCoinsPotAmount(Stage::Gm().GetHiddenCoinsPotCapacity() * 6 / 10);
             return s.ShowLevel(Detail::PlayersLevel()) &&
                    s.ShowPopupOver(C::GameScreenId, C::hiddenCoinsPopUp);
         }},
        {"popup_daily_reward", overHome(C::dailyRewardPopUp)},
        // The side panel beside the board opens the hourly reward; the game screen asks for a rating as it
        // shows a level.
        {"popup_hourly_reward", overBoard(C::hourlyDailyRewardPopUp)},
        {"popup_rate", overBoard(C::rateusPopUp)},
        // The step after a "Yes": the ask for a rating in the store.
        {"popup_rate_ask", rateStep("yesbutton")},
        // The step after a "No": the feedback form.
        {"popup_rate_feedback", rateStep("nobutton")},
        {"popup_support", overHome(C::supportPopUp)},
        {"popup_cross_promotion",
         [](Stage& s) {
             // As the home screen's "More games" opens it: the list filled with the maker's other games.
             if (!Detail::Home(s)) return false;
             CrossPromotionController* promotion = Stage::Gm().CrossPromotionInfo();
             if (!promotion) s.NoteLacking();
             if (!promotion || !s.HasPopup(C::crossPromotionPopUp)) return false;
             promotion->OnOpenButtonClicked();
             return s.PopupUp(C::crossPromotionPopUp);
         }},
        {"menu_settings", [](Stage& s) { return Detail::Settings(s, false); }},
        {"menu_languages", [](Stage& s) { return Detail::Settings(s, true); }},
        {"menu_settings_off",
         [](Stage& s) {
             // As a player turns them off: a tap on each switch's row.
             if (!Detail::Settings(s, false)) return false;
             Platform::Object& main = Stage::Controller().CurrentScreen()->GetObject();
             const SettingsMenu* menu = main.GetComponentInChildren<SettingsMenu>(true);
             Platform::Object* panel = menu ? menu->settingsMenuPanel.Get() : nullptr;
             for (const char* row : {"Sound", "Notifications"}) {
                 Platform::Object* found = panel ? panel->Find(row) : nullptr;
                 if (!found) {
                     s.NoteLacking();
                     return false;
                 }
                 const auto corners = found->WorldCorners();
                 s.Runner().Tap((corners[0] + corners[2]) / 2.f);
                 s.Settle(0.3);
             }
             return true;
         }},
        {"menu_settings_link_failed",
         [](Stage& s) {
             // Rate us on a desktop that opens no store page and shows no message box.
             if (!Detail::Settings(s, false)) return false;
             Platform::Object& main = Stage::Controller().CurrentScreen()->GetObject();
             const SettingsMenu* menu = main.GetComponentInChildren<SettingsMenu>(true);
             Platform::Object* rate =
                 menu && menu->settingsMenuPanel ? menu->settingsMenuPanel->Find("Rate") : nullptr;
             if (!rate) {
                 s.NoteLacking();
                 return false;
             }
             Platform::SetLinkOpenerForTesting([](const std::string&) { return false; });
             const auto corners = rate->WorldCorners();
             s.Runner().Tap((corners[0] + corners[2]) / 2.f);
             Platform::SetLinkOpenerForTesting({});
             s.Settle(0.6);
             return true;
         }},
        {"modal_banner", deadEnd(1.0)},
        {"ad_rewarded",
         [](Stage& s) {
             return s.ShowLevel(Detail::PlayersLevel()) && s.ShowAdCard(Platform::AdFormat::Rewarded);
         }},
        {"ad_interstitial",
         [](Stage& s) {
             return s.ShowLevel(Detail::PlayersLevel()) && s.ShowAdCard(Platform::AdFormat::Interstitial);
         }},
        // Last: the game starts again with tournaments switched on.
        {"screen_tournament",
         [](Stage& s) {
             // From the home screen's trophy. The rows scale in one after another.
             const bool shown = Detail::Home(s) && s.ShowScreen(C::TournamentScreenId);
             s.Settle(3.0);
             return shown;
         }},
        {"popup_tutorial_tournament",
         [](Stage& s) {
             return s.EnableTournaments() && Detail::HomeTutorial(s, &Player::SetTournamentTutorialCompleted,
                                                                  &TutorialPopUp::tutorialTournamentPanel);
         }},
        // The pot with words after ads were bought off: no video to double it. Last, as buying ads off is
        // for good and would change every picture after it on one stage.
        {"popup_pot_no_ads",
         [](Stage& s) {
             return Detail::AdsBoughtOff(s) && Detail::PotWithWords(s, 3) &&
                    s.ShowPopupOver(C::GameScreenId, C::potPopUp);
         }},
    };
}

inline bool Seen(const Platform::UIText& text) {
    return text.ActiveAndEnabled() && text.color.a >= 0.05f &&
           Platform::CanvasGroup::InheritedAlpha(text.GetObject()) >= 0.05f &&
           text.Text().find_first_not_of(" \n\t") != std::string::npos;
}

// Whether the text fits its rect whole at that size.
inline bool FitsAt(const Platform::UIText& text, int size) {
    Platform::TextLayoutSettings settings = text.Settings();
    settings.bestFit = false;
    settings.fontSize = size;
    return Platform::LayoutText(Platform::ParseRichText(text.Text(), text.richText), settings,
                                text.GetObject().Rect().Size(), text.Measurer())
        .fits;
}

// The drawn letters of a text, line by line, in world units.
inline std::vector<Platform::RectF> LetterBoxes(const Platform::UIText& text) {
    const Platform::Object& object = text.GetObject();
    const Platform::RectF rect = object.Rect();
    const Platform::TextLayoutResult& layout = text.Layout();
    std::vector<Platform::RectF> boxes;
    for (const Platform::TextRun& run : layout.runs) {
        const glm::vec2 a = object.LocalToWorld({rect.min.x + run.position.x, rect.max.y - run.position.y});
        const glm::vec2 b = object.LocalToWorld(
            {rect.min.x + run.position.x + run.width, rect.max.y - run.position.y - layout.lineHeight});
        boxes.push_back({glm::min(a, b), glm::max(a, b)});
    }
    return boxes;
}

// The box a text is shown in: its nearest ancestor that shows a sliced panel (on itself or on a layer over
// its whole rect: a card, a button, a pill), in world units, with the panel's corner radius. None for a
// text on the bare screen, which the screen's edge check covers, or on a badge too small for any room.
struct TextBox {
    glm::vec2 min, max;
    float radius;
};
inline constexpr float SmallestBox = 70.f;
inline std::optional<TextBox> BoxOf(const Platform::UIText& text, glm::vec2 canvas) {
    const auto panel = [](const Platform::Object& object) -> const Platform::UIImage* {
        const auto shown = [](const Platform::UIImage* image) {
            return image && image->ActiveAndEnabled() && image->type == Platform::UIImage::Type::Sliced &&
                   image->color.a >= 0.05f;
        };
        if (const auto* own = object.GetComponent<Platform::UIImage>(); shown(own)) return own;
        for (const auto& child : object.Children())
            if (const auto* layer = child->GetComponent<Platform::UIImage>();
                shown(layer) && child->anchorMin == glm::vec2(0.f) && child->anchorMax == glm::vec2(1.f) &&
                glm::all(glm::lessThanEqual(glm::abs(child->sizeDelta), glm::vec2(1.f))))
                return layer;
        return nullptr;
    };
    for (const Platform::Object* object = text.GetObject().Parent(); object; object = object->Parent()) {
        const Platform::UIImage* image = panel(*object);
        if (!image) continue;
        const auto corners = object->WorldCorners();
        const glm::vec2 lo = glm::min(corners[0], corners[2]), hi = glm::max(corners[0], corners[2]);
        // A box over the whole screen is the screen.
        if (hi.x - lo.x >= canvas.x * 0.95f && hi.y - lo.y >= canvas.y * 0.95f) return std::nullopt;
        if (std::min(hi.x - lo.x, hi.y - lo.y) < SmallestBox) return std::nullopt;
        const float scale = (hi.x - lo.x) / std::max(object->Rect().Size().x, 1.f);
        const float radius = Platform::UIImage::FittedBorder(object->Rect(), image->border).x * scale;
        return TextBox{lo, hi, std::min(radius, std::min(hi.x - lo.x, hi.y - lo.y) / 2.f)};
    }
    return std::nullopt;
}

// How far the letters stand from their box's edge, round corners counted: the clear room left and right of
// each line at its letters' core (a line's box runs above the capitals and below the descenders), and above
// the first and below the last. Negative for letters past the edge.
inline float RoomInBox(const std::vector<Platform::RectF>& letters, const TextBox& box) {
    float room = std::numeric_limits<float>::max();
    const float r = box.radius;
    // How far a round corner cuts into the box at a height `edge` from its top or bottom.
    const auto cut = [r](float edge) {
        return edge >= r ? 0.f : r - std::sqrt(std::max(0.f, r * r - (r - edge) * (r - edge)));
    };
    for (const Platform::RectF& line : letters) {
        const float trim = (line.max.y - line.min.y) * 0.2f;
        const float low = line.min.y + trim, high = line.max.y - trim;
        const float inset = std::max(cut(box.max.y - high), cut(low - box.min.y));
        room = std::min({room, line.min.x - box.min.x - inset, box.max.x - line.max.x - inset,
                         box.max.y - high, low - box.min.y});
    }
    return room;
}

// Texts set at another size than their peers: a popup title off the popups' one size or crowding its
// card's close button, a tutorial's text shrunk below the size of the others, the same part of a list's
// rows at different sizes, and the captions of buttons side by side (of one design size) that shrank apart.
inline std::vector<std::string> SizeProblems(Platform::Engine& engine) {
    std::vector<std::string> problems;
    auto where = [](const Platform::UIText& text) {
        return text.GetObject().Path() + " \"" + text.Text() + "\" at size " +
               std::to_string(text.ShownFontSize());
    };
    // The clear gap kept between a title's letters and the close button.
    constexpr float CloseGap = 32.f;
    const auto box = [](const Platform::Object& object) {
        const auto corners = object.WorldCorners();
        return Platform::RectF{glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2])};
    };
    // The coin pill, and its offer timer while one runs, stand above every popup's curtain.
    std::vector<Platform::RectF> topBar;
    for (IAPCoinsBalanceTimer* timer : engine.Canvas().GetComponentsInChildren<IAPCoinsBalanceTimer>()) {
        topBar.push_back(box(timer->GetObject()));
        if (const Platform::Object* sale = timer->hardCurrencyBalanceSalePanel.Get();
            sale && sale->ActiveInHierarchy())
            topBar.push_back(box(*sale));
    }
    for (PopUpThemeController* card : engine.Canvas().GetComponentsInChildren<PopUpThemeController>()) {
        if (const Platform::UIImage* frame = card->popUpBackground.Get();
            frame && frame->ActiveAndEnabled() &&
            std::ranges::any_of(
                topBar, [&](const Platform::RectF& part) { return box(frame->GetObject()).Overlaps(part); }))
            problems.push_back("a popup card covers the coin pill or its timer: " + card->GetObject().Path());
        const Platform::UIText* title = card->popUpTitleText.Get();
        if (!title || !Seen(*title)) continue;
        if (title->ShownFontSize() != PopupPieces::TitleSize)
            problems.push_back("a popup title off the popups' size: " + where(*title));
        // Each line of the title stands in the middle of the card (a line's runs at one height).
        const std::vector<Platform::RectF> letters = LetterBoxes(*title);
        std::map<float, Platform::RectF> lines;
        for (const Platform::RectF& run : letters) {
            auto [line, first] = lines.try_emplace(run.min.y, run);
            line->second.min.x = std::min(line->second.min.x, run.min.x);
            line->second.max.x = std::max(line->second.max.x, run.max.x);
        }
        const float middle = box(card->GetObject()).Center().x;
        const Platform::Object* close = card->GetObject().Find("CloseButton");
        const bool closable = close && close->ActiveInHierarchy();
        Platform::RectF clear = closable ? box(*close) : Platform::RectF{};
        clear.min -= CloseGap;
        clear.max += CloseGap;
        // One line, in the middle of the card, whatever the language.
        if (lines.size() > 1) problems.push_back("a popup title on two lines: " + where(*title));
        if (std::ranges::any_of(lines | std::views::values, [&](const Platform::RectF& line) {
                return std::abs(line.Center().x - middle) > 2.f;
            }))
            problems.push_back("a popup title off its card's middle: " + where(*title));
        if (!closable) continue;
        if (std::ranges::any_of(letters, [&](const Platform::RectF& line) { return line.Overlaps(clear); }))
            problems.push_back("a popup title crowds the close button: " + where(*title));
    }
    // A price is a figure beside a row's figures and names, about as large as they are.
    constexpr float PriceShare = 0.8f;
    for (ButtonThemeContoller* button : engine.Canvas().GetComponentsInChildren<ButtonThemeContoller>()) {
        const Platform::UIText* price = button->buttonText.Get();
        const Platform::Object* row = button->GetObject().Parent();
        if (button->buttonType != ThemeManagerController::ThemeItem::ButtonPrice || !price || !Seen(*price) ||
            !row)
            continue;
        const Platform::RectF face = box(button->GetObject());
        for (const Platform::UIText* text : row->GetComponentsInChildren<Platform::UIText>()) {
            const Platform::RectF beside = box(text->GetObject());
            if (Seen(*text) && !text->GetObject().IsChildOf(button->GetObject()) &&
                beside.min.y < face.max.y && beside.max.y > face.min.y &&
                static_cast<float>(price->ShownFontSize()) <
                    PriceShare * static_cast<float>(text->ShownFontSize()))
                problems.push_back("a price set smaller than the text beside it: " + where(*price) +
                                   " beside " + where(*text));
        }
    }
    for (TutorialThemeController* frame :
         engine.Canvas().GetComponentsInChildren<TutorialThemeController>()) {
        const Platform::UIText* body = frame->tutorialBodyText.Get();
        if (body && Seen(*body) && body->ShownFontSize() < body->maxSize)
            problems.push_back("a tutorial's text shrunk: " + where(*body));
    }
    // A list's rows: the same part of every row (its texts of one name and design size) at one size.
    std::map<std::tuple<const Platform::Object*, std::string, int>, std::vector<const Platform::UIText*>>
        parts;
    for (Platform::UIText* text : engine.Canvas().GetComponentsInChildren<Platform::UIText>()) {
        if (!Seen(*text) || !text->bestFit) continue;
        for (const Platform::Object* row = text->GetObject().Parent(); row && row->Parent();
             row = row->Parent())
            if (row->Parent()->GetComponent<Platform::LayoutGroup>()) {
                parts[{row->Parent(), text->GetObject().Name(), text->fontSize}].push_back(text);
                break;
            }
    }
    for (const auto& [part, texts] : parts) {
        const auto [small, large] = std::ranges::minmax(texts, {}, &Platform::UIText::ShownFontSize);
        if (small->ShownFontSize() != large->ShownFontSize())
            problems.push_back("a list row's text smaller than the same in another row: " + where(*small) +
                               " beside " + where(*large));
    }
    std::map<std::pair<const Platform::Object*, int>, std::vector<const Platform::UIText*>> rows;
    for (Platform::Button* button : engine.Canvas().GetComponentsInChildren<Platform::Button>()) {
        std::vector<const Platform::UIText*> captions;
        for (const Platform::UIText* text : button->GetObject().GetComponentsInChildren<Platform::UIText>())
            if (Seen(*text) && text->bestFit) captions.push_back(text);
        if (captions.size() == 1)
            rows[{button->GetObject().Parent(), captions[0]->maxSize}].push_back(captions[0]);
    }
    for (const auto& [row, captions] : rows) {
        const auto [small, large] = std::ranges::minmax(captions, {}, &Platform::UIText::ShownFontSize);
        if (small->ShownFontSize() != large->ShownFontSize())
            problems.push_back("a caption smaller than its neighbour's: " + where(*small) + " beside " +
                               where(*large));
    }
    return problems;
}

// What is wrong with the texts a player sees now: a key or a missing-text marker instead of a text, a text
// larger than its rect (with best fit: even at its smallest size), a word split between letters, letters
// crowding the edge of their panel or button, letters cut by the screen's edge, or a text at another size
// than its peers. Texts inside a clipping viewport
// (lists) are left to their list.
inline std::vector<std::string> TextProblems(Platform::Engine& engine) {
    std::vector<std::string> problems = SizeProblems(engine);
    const glm::vec2 half = engine.CanvasSize() * 0.5f;
    constexpr float Slack = 1.f;
    // The least clear room between letters and the edge of their box.
    constexpr float BoxRoom = 12.f;
    // A wrapped text's last line is at least this share of its widest, so no word or two stand alone; a
    // paragraph of three lines or more, which cannot always be evened out, at least a quarter.
    constexpr float EvenShare = 0.4f;
    for (Platform::UIText* text : engine.Canvas().GetComponentsInChildren<Platform::UIText>()) {
        const Platform::Object& object = text->GetObject();
        if (!Seen(*text)) continue;
        const std::string& shown = text->Text();
        const auto corners = object.WorldCorners();
        const glm::vec2 worldMin = glm::min(corners[0], corners[2]),
                        worldMax = glm::max(corners[0], corners[2]);
        if (worldMax.x - worldMin.x < 1.f || worldMax.y - worldMin.y < 1.f) continue;
        // Wholly off the canvas: a panel slid away, not something shown.
        if (worldMax.x < -half.x || worldMin.x > half.x || worldMax.y < -half.y || worldMin.y > half.y)
            continue;
        const std::string where = object.Path() + " \"" + shown + "\"";
        if (shown.find("txt_") != std::string::npos ||
            shown.find(Localization::MissingPrefix) != std::string::npos) {
            problems.push_back("a key instead of a text: " + where);
            continue;
        }
        const Platform::TextLayoutResult& layout = text->Layout();
        const glm::vec2 size = object.Rect().Size();
        if (!layout.fits) {
            problems.push_back(
                fmt::format("overflows its {:.0f}x{:.0f} rect{} ({:.0f}x{:.0f} at size {}): {}", size.x,
                            size.y, text->bestFit ? " at its smallest size" : "", layout.extent.x,
                            layout.extent.y, layout.fontSize, where));
            continue;
        }
        // Only wrapping counts: a line broken by hand ends where its writer chose.
        if (text->wrap && layout.lineCount > 1 && shown.find('\n') == std::string::npos) {
            // The lines' widths, a line's runs standing at one height.
            std::map<float, float> lines;
            for (const Platform::TextRun& run : layout.runs)
                lines[run.position.y] += run.width;
            const float widest = std::ranges::max(lines | std::views::values);
            if (lines.rbegin()->second < widest * (lines.size() == 2 ? EvenShare : EvenShare / 1.6f))
                problems.push_back(
                    fmt::format("wraps unevenly, its last line {:.0f} of {:.0f} units wide: {}",
                                lines.rbegin()->second, widest, where));
        }
        if (text->wrap) {
            const Platform::FontMeasurer measurer = text->Measurer();
            for (const Platform::TextSpan& span : Platform::ParseRichText(shown, text->richText)) {
                std::size_t start = 0;
                while (start < span.text.size()) {
                    const std::size_t end = std::min(span.text.find_first_of(" \n", start), span.text.size());
                    const std::string_view word = std::string_view(span.text).substr(start, end - start);
                    if (!word.empty() &&
                        measurer.Width(word, text->bold || span.bold, layout.fontSize) > size.x + Slack)
                        problems.push_back("splits the word \"" + std::string(word) + "\": " + where);
                    start = end + 1;
                }
            }
        }
        // Letters crowding the edge of the panel or button they stand on.
        // A text whose rect reaches past its box stands over the box's edge on purpose (a badge on a
        // corner, a reward flying in).
        if (const auto box = BoxOf(*text, engine.CanvasSize());
            box && glm::all(glm::greaterThanEqual(worldMin, box->min - Slack)) &&
            glm::all(glm::lessThanEqual(worldMax, box->max + Slack)))
            if (const float room = RoomInBox(LetterBoxes(*text), *box); room < BoxRoom)
                problems.push_back(fmt::format("within {:.0f} units of its box's edge: {}", room, where));
        if (object.GetComponentInParent<Platform::RectMask>()) continue;
        // The letters as drawn, against the canvas edges.
        if (std::ranges::any_of(LetterBoxes(*text), [&](const Platform::RectF& box) {
                return box.min.x < -half.x - Slack || box.max.x > half.x + Slack ||
                       box.min.y < -half.y - Slack || box.max.y > half.y + Slack;
            }))
            problems.push_back("cut by the screen's edge: " + where);
    }
    return problems;
}

} // namespace Morvane::Zandrel::Shots

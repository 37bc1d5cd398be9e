/*
 * Keeps track of which screen, popup and modal the player sees, paints the shared backgrounds and
 * flies coins to the balance text. Start prepares the screens, shows the first one and only then
 * connects the signal handlers. Navigation runs from Show through ShowUIScreen to callbacks on the
 * screen's panel animation, which call the screen's hooks and clear isAnimating_. Popups share one
 * queue, held in popUpShowList_ and currentPopUp_, so closing one brings up the next. Scene
 * objects are held through handles and tested before use, because a tween or callback can outlive
 * its target.
 */
#include "screens/UIScreenController.h"

#include "economy/store/Store.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "game/records/Player.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/scene/Input.h"
#include "platform/scene/Object.h"
#include "platform/tween/PanelAnimation.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/Modal.h"
#include "popups/Popup.h"
#include "popups/settings/SettingsMenu.h"
#include "popups/themes/Palette.h"
#include "popups/themes/ThemeManagerController.h"
#include "puzzle/board/ObjectPool.h"
#include "screens/ScreenReports.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Morvane::Zandrel {

using Platform::Handle;
using Platform::Object;
using Platform::PanelAnimation;
using Platform::Tweens;
using Platform::UIImage;
using Platform::UIText;

namespace {

// The popups that the back key closes; over any other popup it does nothing. Rate us has no close button
// of its own, so the back key is how a player declines it without answering.
constexpr std::string_view BackClosablePopups[] = {"store",          "specialoffer", "hiddencoins", "pot",
                                                   "crossPromotion", "freeHint",     "rate"};

// Reads the number a text currently shows. from_chars does not skip spaces itself, hence the loop;
// it stops at the first non-digit, so "1,250" gives 1, and text without a leading number gives 0.
int ParseShownNumber(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && (*begin == ' '))
        ++begin;
    std::from_chars(begin, end, value);
    return value;
}

} // namespace

UIScreenController::UIScreenController() {
    ScreenHost::Install([]() -> ScreenHost* { return Instance(); },
                        []() -> ScreenHost* { return Exists() ? Instance() : nullptr; });
}
UIScreenController::~UIScreenController() = default;

// The requests from below act as this controller does, also where the timed controller hides an operation.
void UIScreenController::OpenScreen(std::string_view id, bool instantAction, bool overlay,
                                    std::function<void()> onTweenFinished, ScreenData data) {
    UIScreenController::Show(id, instantAction, overlay, std::move(onTweenFinished), std::move(data));
}
void UIScreenController::OpenPopup(std::string_view id, bool instantAction) {
    UIScreenController::ShowPopup(id, instantAction);
}
void UIScreenController::ClosePopup(std::string_view id, bool instantAction) {
    UIScreenController::HidePopup(id, instantAction);
}
Object* UIScreenController::PopupObject(std::string_view id) const {
    return UIScreenController::GetPopUp(id);
}
bool UIScreenController::OpenModal(std::string_view id, const std::string& text, float duration,
                                   bool forceShow, ModalStyle modalStyle, bool clickable,
                                   const std::function<void()>& onClickedAction) {
    return ShowModal(id, text, duration, forceShow, modalStyle, clickable, onClickedAction);
}
ObjectPool* UIScreenController::CoinPool() const {
    return CoinsForAnimationObjectPool();
}

void UIScreenController::SetHardCurrencyBalanceText(UIText* text) {
    hardCurrencyBalanceText = text;
}
void UIScreenController::SetHideContentBackground(UIImage* image) {
    hideContentBackground = image;
}
void UIScreenController::SetHideContentBackgroundCurtain(UIImage* image) {
    hideContentBackgroundCurtain = image;
}

void UIScreenController::StepEvent(std::string_view step) {
    ScreenDesign("Initial", "Loading", {std::string(step)});
}

void UIScreenController::ReportMissingScreen() {
    Platform::Log::Error("[{}] UIScreen is null", ReportName());
    ScreenException(ReportName(), "UIScreenNull");
}

// GetScreenInfo dereferences the entries without a test, so it relies on the dead handles having
// been erased here first.
void UIScreenController::RemoveMissingScreens() {
    std::erase_if(uiScreens, [](const Handle<UIScreen>& s) { return !s; });
}

void UIScreenController::Start() {
    StepEvent("ScreenControllerStart");
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    if (gm) gm->SubscribeToDelegates();
    if (Object* splash = uiStart.Get()) splash->SetActive(true);
    popUpShowList_.clear();
    currentPopUp_.Reset();

    for (const auto& entry : uiScreens) {
        UIScreen* screen = entry.Get();
        if (!screen) {
            ReportMissingScreen();
            // The dead entry stays in the list for now, since erasing inside this loop would
            // invalidate its iterators; RemoveMissingScreens follows once the loop is done.
            continue;
        }
        // Each screen is initialized, activated and then hidden instantly, so every screen starts
        // from the same hidden state before Show picks one.
        screen->Initialize();
        screen->GetObject().SetActive(true);
        if (PanelAnimation* element = screen->Element()) element->Hide(true);
    }
    RemoveMissingScreens();
    StepEvent("ScreenControllerUIScenes");

    // The balance is written and its holder hidden before the first show, whose end shows it again (an
    // instant show finishes at once here).
    if (UIText* text = hardCurrencyBalanceText.Get()) {
        if (gm && gm->HasRecords()) text->SetText(std::to_string(gm->PlayerInfo().HardCurrencyBalance()));
        if (Object* holder = BalanceHolder()) holder->SetActive(false);
    }
    std::string first(MainScreenId);
    // Until tutorial board 4 is completed the player goes straight into the game screen.
    // StartLevel comes before Show, so the level has been started when that screen's
    // OnBeforeShowing runs.
    if (gm && gm->HasRecords() && !gm->PlayerInfo().isTutorialBoardCompleted(4)) {
        gm->StartLevel(GameManager::INITIAL_LEVEL, false, -1);
        first = GameScreenId;
    }
    // No screen is current yet, so this instant show has nothing to hide, and currentUIScreen_ is
    // set by the showFinished callback.
    Show(first, true, false, {}, {});

    if (Object* splash = uiStart.Get()) {
        Handle<Object> handle(splash);
        Tweens::Scale(*splash, glm::vec2(0.f), 0.4f).OnComplete([handle] {
            if (Object* s = handle.Get()) s->Destroy();
        });
        if (gm) StartRoutine(gm->OnContinueLoadingAfterScreenLoaded());
    }
    StepEvent("ScreenControllerShowUIScene");

    Platform::TweenSystem::Instance().SetCapacity(512, 256);
    // Without a template the pool stays null, and FlyCoins then launches nothing.
    if (Object* coin = coinTemplate.Get())
        coinsForAnimationObjectPool_ = std::make_unique<ObjectPool>(*coin, CoinPoolSize, GetObject());
    StepEvent("ScreenControllerEnd");
    // Connected last, so a currency signal finds the first screen requested and the coin pool
    // already built.
    SubscribeHandlers();
}

// The list is emptied first, so a repeated call replaces the earlier connections instead of adding
// a second set that would handle each signal twice.
void UIScreenController::SubscribeHandlers() {
    connections_.clear();
    if (GameManager::Exists()) {
        GameManager* gm = GameManager::Instance();
        connections_.push_back(
            gm->OnHardCurrencyAdded.Connect([this](Object* parent, int amount, float duration, float scale,
                                                   const std::function<void()>& done) {
                onHardCurrencyAdded(parent, amount, duration, scale, done);
            }));
        connections_.push_back(gm->OnHardCurrencySpent.Connect([this] { onHardCurrencySpent(); }));
        if (Store* store = gm->GameStore())
            connections_.push_back(store->OnSpecialOfferSetup.Connect([this] { onSpecialOfferSetup(); }));
    }
    // The signal only tells of later theme changes, so the colours in force now are painted by a
    // direct call.
    OnSetupColor();
    if (ThemeManagerController::Exists())
        connections_.push_back(
            ThemeManagerController::Instance()->OnThemeChanged.Connect([this] { OnSetupColor(); }));
}

// Late in the frame, so a layer over the whole game (an ad's card) can take the back key first.
void UIScreenController::LateUpdate() {
    if (Platform::Input::TakeBack()) OnBackPressed();
}

// ---- Navigation ----

UIScreen* UIScreenController::GetScreenInfo(std::string_view id) {
    // Looks for dead handles before anything else, so that each one is reported once and then
    // removed before the search by id.
    bool missing = false;
    for (const auto& entry : uiScreens)
        if (!entry) missing = true;
    if (missing) {
        for (const auto& entry : uiScreens)
            if (!entry) ReportMissingScreen();
        RemoveMissingScreens();
    }
    for (const auto& entry : uiScreens)
        if (entry->id == id) return entry.Get();
    if (Platform::Engine::Exists()) {
        // A screen absent from the list can still be found in the loaded scenes, provided
        // OwnsScreen accepts it. It is added to the list, so the next lookup finds it without
        // searching the scenes.
        for (UIScreen* screen : Platform::Engine::Instance().Scenes().FindObjectsOfType<UIScreen>()) {
            if (screen->id == id && OwnsScreen(*screen)) {
                uiScreens.emplace_back(screen);
                return screen;
            }
        }
    }
    Platform::Log::Error("[{}] No UIScreen exists with the id {}", ReportName(), id);
    return nullptr;
}

// A request is dropped when the id is unknown, when that screen is already current, or when an
// animated show is asked for while another runs. In these cases onTweenFinished is not called.
void UIScreenController::Show(std::string_view id, bool instantAction, bool overlay,
                              std::function<void()> onTweenFinished, ScreenData data) {
    UIScreen* screen = GetScreenInfo(id);
    if (!screen) return;
    UIScreen* current = currentUIScreen_.Get();
    if (current && current->id == id) return;
    if (isAnimating_ && !instantAction) {
        ScreenDesign("UIScreenController", "ScreenShowAndAnimating",
                     {current ? current->id : std::string(), std::string(id)});
        return;
    }
    ShowUIScreen(*screen, instantAction, overlay, std::move(onTweenFinished), std::move(data));
    // An animated change hides the old screen alongside the new one's show and makes the new one
    // current at once. For an instant change, the callbacks added in ShowUIScreen do both.
    if (!instantAction) {
        HideUIScreen(current, false);
        currentUIScreen_ = screen;
    }
}

void UIScreenController::ShowUIScreen(UIScreen& screen, bool instantAction, bool /*overlay*/,
                                      std::function<void()> onTweenFinished, ScreenData data) {
    PanelAnimation* element = screen.Element();
    Platform::Check(element != nullptr, "a screen carries its panel animation");
    screen.GetObject().SetActive(true);
    // The callbacks belong to one show. Left in place, those of the previous show would run again
    // with its old data.
    element->showStarted.Clear();
    element->showFinished.Clear();

    Handle<UIScreen> target(&screen);
    // Both callbacks need the same data at different times, so they share one copy that lives as
    // long as either callback does.
    auto shared = std::make_shared<ScreenData>(std::move(data));
    element->showStarted.Add([target, shared] {
        if (UIScreen* s = target.Get()) s->OnBeforeShowing(*shared);
    });
    // The caller's callback runs first, then OnAfterShowing, and only then is isAnimating_
    // cleared. During an animated show, a further animated Show from either of them is therefore
    // still turned away.
    element->showFinished.Add([this, target, shared, onTweenFinished = std::move(onTweenFinished)] {
        if (onTweenFinished) onTweenFinished();
        if (UIScreen* s = target.Get()) s->OnAfterShowing(*shared);
        isAnimating_ = false;
    });
    if (instantAction) {
        // In an instant change the old screen learns that it is leaving when the new one starts to
        // show, but is hidden only after the new one has finished, so one of them is up
        // throughout.
        if (UIScreen* previous = currentUIScreen_.Get()) {
            Handle<UIScreen> old(previous);
            element->showStarted.Add([old] {
                if (UIScreen* s = old.Get()) s->OnBeforeHidding();
            });
            element->showFinished.Add([this, old, target] {
                HideUIScreen(old.Get(), true);
                currentUIScreen_ = target;
            });
        } else {
            element->showFinished.Add([this, target] { currentUIScreen_ = target; });
        }
    }
    // Set before Show because showFinished clears it. In the reverse order, a show that finished
    // within the call would leave the flag on and block later animated changes.
    isAnimating_ = !instantAction;
    element->Show(instantAction);
}

// Accepts null, which Show passes when there was no current screen. The old hideStarted callbacks
// are cleared so that OnBeforeHidding is not added once more with every hide.
void UIScreenController::HideUIScreen(UIScreen* screen, bool instantAction) {
    if (!screen) return;
    PanelAnimation* element = screen->Element();
    if (!element) return;
    Handle<UIScreen> target(screen);
    element->hideStarted.Clear();
    element->hideStarted.Add([target] {
        if (UIScreen* s = target.Get()) s->OnBeforeHidding();
    });
    element->Hide(instantAction);
}

// True when there is no current screen or when one of the two completion screens is current;
// isAnimating_ is not consulted.
bool UIScreenController::IsCurrentScreenAnimatingOrLevelComplete() const {
    const UIScreen* current = currentUIScreen_.Get();
    return !current || current->id == CompleteScreenId || current->id == HourlyCompleteScreenId;
}

void UIScreenController::OnBackPressed() {
    // An open popup takes the key even when it is not one that back closes, so the settings menu
    // and the screen beneath do not react to it.
    if (Popup* popup = currentPopUp_.Get()) {
        const bool closes = std::ranges::find(BackClosablePopups, std::string_view(popup->id)) !=
                            std::end(BackClosablePopups);
        if (closes) HidePopup(popup->id, false);
        return;
    }
    // An open settings panel stands over the screen: back sends it away before the screen hears it.
    if (Platform::Engine::Exists())
        for (SettingsMenu* menu : Platform::Engine::Instance().Scenes().FindObjectsOfType<SettingsMenu>())
            if (menu->OnBackPressed()) return;
    if (UIScreen* screen = currentUIScreen_.Get()) screen->OnBackClicked();
}

// ---- Popups and banners ----

namespace {
// Dead handles are skipped. If several entries share an id, the first in list order wins; with no
// match the result is null.
template <class T> T* FirstWithId(const std::vector<Handle<T>>& list, std::string_view id) {
    for (const auto& entry : list)
        if (T* item = entry.Get(); item && item->id == id) return item;
    return nullptr;
}
} // namespace

// Only one popup is opened at a time, and the list holds the open one's id as well as those
// waiting. With "store" open, two requests for "pot" leave "store", "pot"; hiding "store" then
// shows "pot".
void UIScreenController::ShowPopup(std::string_view id, bool instantAction) {
    const auto listed = [&] { return std::ranges::find(popUpShowList_, id) != popUpShowList_.end(); };
    if (!popUpShowList_.empty() && currentPopUp_) {
        if (!listed()) popUpShowList_.emplace_back(id);
        return;
    }
    Popup* popup = FirstWithId(popups, id);
    if (!popup) return;
    // When HidePopup brings up the next popup its id is already listed, so the test keeps it from
    // being entered twice.
    if (!listed()) popUpShowList_.emplace_back(id);
    popup->Show(instantAction);
    currentPopUp_ = popup;
}

void UIScreenController::HidePopup(std::string_view id, bool instantAction) {
    Popup* popup = FirstWithId(popups, id);
    if (!popup) return;
    // The id is only a view into someone else's text; the copy stays valid while Hide runs and the
    // list changes.
    const std::string own(id);
    popup->Hide(instantAction);
    std::erase(popUpShowList_, own);
    // Must come before the loop, since ShowPopup merely queues an id while a popup is current.
    currentPopUp_.Reset();
    // An id queued for a popup the scene does not hold shows nothing; it leaves the queue.
    while (!popUpShowList_.empty()) {
        const std::string next = popUpShowList_.front();
        if (FirstWithId(popups, next)) {
            ShowPopup(next, instantAction);
            break;
        }
        popUpShowList_.erase(popUpShowList_.begin());
    }
}

// Finds the popup whether it is open or not, so a non-null result does not mean that it is
// showing.
Object* UIScreenController::GetPopUp(std::string_view id) const {
    Popup* popup = FirstWithId(popups, id);
    return popup ? &popup->GetObject() : nullptr;
}

// Returns false without trying when there is no current screen or the main screen is current;
// otherwise the result tells whether at least one modal with the id accepted the setup.
bool UIScreenController::ShowModal(std::string_view id, const std::string& text, float duration,
                                   bool forceShow, ModalStyle modalStyle, bool clickable,
                                   const std::function<void()>& onClickedAction) {
    const UIScreen* current = currentUIScreen_.Get();
    if (!current || current->id == MainScreenId) return false;
    bool shown = false;
    // ModalSetup stands to the left of the "or", so it runs for every modal with this id, even
    // after an earlier one has been shown.
    for (const auto& entry : modals)
        if (Modal* modal = entry.Get(); modal && modal->id == id)
            shown =
                modal->ModalSetup(text, duration, forceShow, modalStyle, clickable, onClickedAction) || shown;
    return shown;
}

// Goes to the modals directly rather than through ShowModal, so a notice can also appear on the
// main screen.
void UIScreenController::ShowNotice(const std::string& text) {
    constexpr float NoticeSeconds = 4.f;
    for (const auto& entry : modals)
        if (Modal* modal = entry.Get(); modal && modal->id == noticeModal)
            modal->ModalSetup(text, NoticeSeconds, true, ModalStyle::Neutral, false, {});
}

void UIScreenController::HideModalForced(std::string_view id) {
    for (const auto& entry : modals)
        if (Modal* modal = entry.Get(); modal && modal->id == id) modal->InstantHide();
}

// ---- Backgrounds ----

// The active theme's colours; the shipped theme's values while none is active.
UIScreenController::BackgroundColors UIScreenController::NormalColors() {
    using T = ThemeManagerThemeItemScriptable;
    return {ThemeManagerController::Color(&T::overallBackgroundColor, Kit::Palette::Teal),
            ThemeManagerController::Color(&T::overallBackgroundGlow1Color, Kit::Hex(0xfffaf0, 0x38 / 255.f)),
            ThemeManagerController::Color(&T::overallBackgroundGlow2Color, Kit::Hex(0x3dbb6c, 0x30 / 255.f))};
}
UIScreenController::BackgroundColors UIScreenController::HourlyColors() {
    using T = ThemeManagerThemeItemScriptable;
    return {ThemeManagerController::Color(&T::overallHourlyBackgroundColor, Kit::Palette::Violet),
            ThemeManagerController::Color(&T::overallHourlyBackgroundGlow1Color,
                                          Kit::Hex(0xfffaf0, 0x30 / 255.f)),
            ThemeManagerController::Color(&T::overallHourlyBackgroundGlow2Color,
                                          Kit::Hex(0x12a5b0, 0x40 / 255.f))};
}
// The fallback's second argument is a byte scaled to the range 0 to 1: 0xb3 is 179, which gives
// about 0.70.
glm::vec4 UIScreenController::CurtainColor() {
    return ThemeManagerController::Color(&ThemeManagerThemeItemScriptable::overallBackgroundCurtainColor,
                                         Kit::Hex(0x002a37, 0xb3 / 255.f));
}

// Each image may be null and is then skipped, so a scene may lack some of the three.
void UIScreenController::Paint(UIImage* background, UIImage* green, UIImage* white,
                               const BackgroundColors& c) {
    if (background) background->color = c.background;
    if (green) green->color = c.glowGreen;
    if (white) white->color = c.glowWhite;
}

// Repaints only when the kind changes, so repeated calls with the same flag cost nothing.
// currentOverallBackgroundSetUp_ remembers the last kind painted here.
void UIScreenController::ChangeOverallBackgroundColor(bool isHourly) {
    if (currentOverallBackgroundSetUp_ == "normal" && isHourly) {
        Paint(globalBackground.Get(), globalBackgroundGlowGreen.Get(), globalBackgroundGlowWhite.Get(),
              HourlyColors());
        currentOverallBackgroundSetUp_ = "hourly";
    } else if (currentOverallBackgroundSetUp_ != "normal" && !isHourly) {
        Paint(globalBackground.Get(), globalBackgroundGlowGreen.Get(), globalBackgroundGlowWhite.Get(),
              NormalColors());
        currentOverallBackgroundSetUp_ = "normal";
    }
}

void UIScreenController::DisableGlobalBackground() {
    if (UIImage* background = globalBackground.Get()) background->GetObject().SetActive(false);
}

void UIScreenController::EnableGlobalBackground() {
    if (UIImage* background = globalBackground.Get()) background->GetObject().SetActive(true);
}

namespace {
// Under the parent as its first child, covering it, active.
void PutFirstUnder(Object& item, Object& parent) {
    // The images move between parents, so position, scale and rotation are reset to drop whatever
    // the last placement left.
    item.SetParent(&parent, false);
    item.Stretch();
    item.anchoredPosition = glm::vec2(0.f);
    item.localScale = glm::vec2(1.f);
    item.localRotation = 0;
    item.SetAsFirstSibling();
    item.SetActive(true);
}
} // namespace

void UIScreenController::EnableOverlayBackgroundAndCurtain(Object& parentObject, bool hideContent,
                                                           bool showCurtain, bool isHourly) {
    // Each image is placed as first child in turn, so with both requested the dim background ends
    // up before the curtain, and the parent's own content follows them.
    if (showCurtain)
        if (UIImage* curtain = hideContentBackgroundCurtain.Get())
            PutFirstUnder(curtain->GetObject(), parentObject);
    if (hideContent) {
        if (isHourly)
            Paint(hideContentBackground.Get(), hideContentBackgroundGlowGreen.Get(),
                  hideContentBackgroundGlowWhite.Get(), HourlyColors());
        if (UIImage* dim = hideContentBackground.Get()) PutFirstUnder(dim->GetObject(), parentObject);
    }
}

// Pass the same isHourly as when enabling: the hourly colours are painted onto the shared images
// there, and only this flag puts the normal ones back.
void UIScreenController::DisableOverlayBackgroundAndCurtain(bool isHourly) {
    if (UIImage* curtain = hideContentBackgroundCurtain.Get()) curtain->GetObject().SetActive(false);
    if (UIImage* dim = hideContentBackground.Get()) dim->GetObject().SetActive(false);
    if (isHourly)
        Paint(hideContentBackground.Get(), hideContentBackgroundGlowGreen.Get(),
              hideContentBackgroundGlowWhite.Get(), NormalColors());
}

void UIScreenController::OnSetupColor() {
    const BackgroundColors normal = NormalColors();
    Paint(globalBackground.Get(), globalBackgroundGlowGreen.Get(), globalBackgroundGlowWhite.Get(), normal);
    Paint(hideContentBackground.Get(), hideContentBackgroundGlowGreen.Get(),
          hideContentBackgroundGlowWhite.Get(), normal);
    if (UIImage* curtain = hideContentBackgroundCurtain.Get()) curtain->color = CurtainColor();
}

// ---- Coins ----

Object* UIScreenController::BalanceHolder() const {
    // The holder is whatever object the balance text sits under, so moving the text in the scene
    // also changes what is shown, hidden and pulsed.
    UIText* text = hardCurrencyBalanceText.Get();
    return text ? text->GetObject().Parent() : nullptr;
}

// Spending writes the new balance at once, without the counter that an addition runs.
void UIScreenController::onHardCurrencySpent() {
    if (Object* holder = BalanceHolder()) holder->SetActive(true);
    if (UIText* text = hardCurrencyBalanceText.Get(); text && GameManager::Exists())
        text->SetText(std::to_string(GameManager::Instance()->PlayerInfo().HardCurrencyBalance()));
}

void UIScreenController::onSpecialOfferSetup() {
    ShowPopup(specialOfferPopUp, false);
}

// The counter runs up to the balance in the player's record, so that must already include the
// amount, which here only decides how many coins fly. OnAnimationFinished travels with the last
// coin and is therefore called only when coins fly.
void UIScreenController::onHardCurrencyAdded(Object* parent, int amount, float duration, float coinsScale,
                                             const std::function<void()>& OnAnimationFinished) {
    if (Object* holder = BalanceHolder()) holder->SetActive(true);
    StartCoinCounter(duration);
    PulseBalanceHolder(duration);
    StartRoutine(DelayedHardCurrencyAddSound(1, duration));
    if (parent) FlyCoins(*parent, amount, duration, coinsScale, OnAnimationFinished);
}

void UIScreenController::StartCoinCounter(float duration) {
    UIText* text = hardCurrencyBalanceText.Get();
    if (!text || !GameManager::Exists()) return;
    // Stops a count still running, so two tweens do not write the same text. The new one starts
    // from the number on display: stopped at 120 with a balance of 150, it counts from 120 to 150.
    Tweens::Kill(*text);
    const int from = ParseShownNumber(text->Text());
    const int to = GameManager::Instance()->PlayerInfo().HardCurrencyBalance();
    Handle<UIText> handle(text);
    Tweens::To(
        *text, [from] { return from; },
        [handle](int value) {
            if (UIText* t = handle.Get()) t->SetText(std::to_string(value));
        },
        to, std::max(duration, 2.f))
        .SetDelay(1)
        .SetEase(Platform::Ease::Linear);
}

void UIScreenController::PulseBalanceHolder(float duration) {
    Object* holder = BalanceHolder();
    if (!holder) return;
    Tweens::Kill(*holder);
    // Every pulse starts from the same size, even when the one just stopped left the holder
    // somewhere between.
    holder->localScale = glm::vec2(0.9f);
    // Short durations still get five loops: 1 second gives 3, raised to 5, or about 2 seconds of
    // pulsing. For 3 seconds the first figure is 8, and 3 / 0.4 rounded up gives 8 loops.
    const int perLoop = static_cast<int>(std::ceil(duration / 0.41f));
    const int loops = perLoop < 5 ? 5 : static_cast<int>(std::ceil(duration / 0.4f));
    Tweens::Scale(*holder, 1.f, 0.41f).SetLoops(loops, Platform::LoopType::Yoyo);
}

Platform::Routine UIScreenController::DelayedHardCurrencyAddSound(float delayTime, float duration) {
    co_await Platform::WaitForSeconds{delayTime};
    // Tested after the wait, since the sound manager may have gone in the meantime.
    if (SoundManager::Exists()) SoundManager::Instance()->OnCoins(duration);
}

void UIScreenController::FlyCoins(Object& parent, int amount, float duration, float coinsScale,
                                  const std::function<void()>& onFinished) {
    // Small amounts fly one coin each. From 10 upward the count follows the time, ten coins per
    // started second: 25 carats over 1.5 seconds fly 20 coins.
    const int count = amount < 10 ? amount : 10 * static_cast<int>(std::ceil(duration));
    UIText* text = hardCurrencyBalanceText.Get();
    if (count < 1 || !coinsForAnimationObjectPool_ || !text) return;
    const glm::vec2 destination = text->GetObject().WorldPosition();
    Handle<Object> home(&GetObject());
    for (int i = 0; i < count; ++i) {
        Object& coin = coinsForAnimationObjectPool_->GetObject();
        coin.SetParent(&parent, false);
        coin.SetLocalPosition(glm::vec2(0.f));
        coin.localScale = glm::vec2(0.f);
        coin.SetActive(true);
        // Coins leave 0.1 seconds apart. Coin 0 appears at once, sets off at 1.01 seconds and
        // lands at 1.51; coin 19 does the same 1.9 seconds later.
        const float start = static_cast<float>(i) * 0.1f;
        Handle<Object> handle(&coin);
        Tweens::Scale(coin, coinsScale, 0.01f).SetDelay(start);
        Tweens::Move(coin, destination, 0.5f).SetDelay(start + 0.01f + 1.f).OnComplete([this, handle, home] {
            // The coin hangs under the caller's parent during the flight and may have been
            // destroyed with it.
            Object* c = handle.Get();
            if (!c) return;
            c->SetActive(false);
            // Landed coins go home, so a screen that closes does not take them along.
            if (home) c->SetParent(home.Get(), false);
            ReturnLandedCoins();
        });
        if (coinsScale != 1.f) Tweens::Scale(coin, 1.f, 0.5f).SetDelay(start + 0.01f + 1.f);
        // The last coin alone carries the end callback, timed to its landing, so onFinished runs
        // once for the whole flight. It is captured by copy because the reference ends with this
        // call.
        if (i == count - 1)
            Tweens::Scale(coin, 0.f, 0.01f).SetDelay(start + 0.01f + 0.5f + 1.f).OnComplete([onFinished] {
                if (onFinished) onFinished();
            });
    }
}

void UIScreenController::ReturnLandedCoins() {
    if (!coinsForAnimationObjectPool_) return;
    // The pool takes its coins back all together, so one coin still active, perhaps from an
    // overlapping flight, postpones the return. Each coin is deactivated before this is called, so
    // the last to land triggers it.
    for (const auto& used : coinsForAnimationObjectPool_->UsedObjects())
        if (Object* coin = used.Get(); coin && coin->ActiveSelf()) return;
    coinsForAnimationObjectPool_->ReturnAllObjectsToPool();
}

} // namespace Morvane::Zandrel

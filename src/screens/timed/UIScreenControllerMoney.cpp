/*
 * Starts the timed scene and queues its popups. Start prepares the screens, starts the timed level
 * and then shows the game screen. Popups go through a list of ids in which one shows at a time and
 * the others wait; hiding one brings up the next. The list and the showing flag must change
 * together, so popups should be opened and closed through this controller.
 */
#include "screens/timed/UIScreenControllerMoney.h"

#include "game/GameManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/tween/PanelAnimation.h"
#include "platform/ui/UIImage.h"
#include "popups/themes/ThemeManagerController.h"
#include "screens/ScreenReports.h"
#include "screens/timed/PopupMoney.h"
#include "screens/timed/UIScreenMoney.h"
#include "services/ads/MobileAdsManager.h"

#include <algorithm>

namespace Morvane::Zandrel {

UIScreenControllerMoney* UIScreenControllerMoney::Instance() {
    if (!UIScreenController::Exists()) return nullptr;
    // The main scene's controller may be the registered one; the cast then gives null, which is
    // why callers test the result.
    return dynamic_cast<UIScreenControllerMoney*>(UIScreenController::Instance());
}

void UIScreenControllerMoney::Start() {
    if (GameManager::Exists()) GameManager::Instance()->SubscribeToDelegates();
    popUpShowList_.clear();
    popUpIsShowing_ = false;
    InitializeScreens();
    // The timed board shows no banner: one still up from before goes.
    if (MobileAdsManager::Exists() && MobileAdsManager::Instance()->AreBannerAdsEnabled())
        MobileAdsManager::Instance()->HideBannerAd();
    // The level is started before the game screen is shown, because that screen sets up its board
    // and level from the game manager in OnBeforeShowing.
    if (GameManager::Exists() && GameManager::Instance()->Initialized())
        GameManager::Instance()->StartLevelForMoney(-1, false);
    Show(GameScreenId, true, false, {}, {});
    ScreenDesign("Initial", "Loading", {"ScreenControllerEnd"});
    SizeOverlaysToCanvas();
    OnSetupColor();
    if (ThemeManagerController::Exists())
        themeChanged_ =
            ThemeManagerController::Instance()->OnThemeChanged.Connect([this] { OnSetupColor(); });
}

void UIScreenControllerMoney::InitializeScreens() {
    for (const auto& entry : uiScreens) {
        UIScreen* screen = entry.Get();
        if (!screen) {
            Platform::Log::Error("[UIScreenControllerMoney] UIScreen is null");
            ScreenException("UIScreenControllerMoney", "UIScreenNull");
            continue;
        }
        screen->Initialize();
        screen->GetObject().SetActive(true);
        // Each screen is active from here on but hidden at once, so only a later Show makes it
        // visible.
        if (Platform::PanelAnimation* element = screen->Element()) element->Hide(true);
    }
    // Null entries are removed after the loop, since erasing inside it would invalidate the
    // iteration.
    std::erase_if(uiScreens, [](const Platform::Handle<UIScreen>& s) { return !s; });
}

void UIScreenControllerMoney::SizeOverlaysToCanvas() {
    const Platform::Object* canvas = mainCanvas.Get();
    for (Platform::UIImage* image : {HideContentBackground(), HideContentBackgroundCurtain()}) {
        if (!image) continue;
        image->GetObject().SetActive(false);
        if (canvas) image->GetObject().SetSize(canvas->Size());
    }
}

void UIScreenControllerMoney::Show(std::string_view id, bool instantAction, bool overlay,
                                   std::function<void()> onTweenFinished, ScreenData data) {
    // An instant change passes even during an animation. For a dropped one, onTweenFinished does
    // not run.
    if (IsAnimating() && !instantAction) return;
    UIScreenController::Show(id, instantAction, overlay, std::move(onTweenFinished), std::move(data));
}

bool UIScreenControllerMoney::OwnsScreen(const UIScreen& screen) const {
    return dynamic_cast<const UIScreenMoney*>(&screen) != nullptr;
}

bool UIScreenControllerMoney::IsCurrentScreenAnimatingOrLevelComplete() const {
    const UIScreen* current = CurrentScreen();
    // Having no current screen also gives true, so callers treat that state like the finished
    // board.
    return !current || current->id == RealMoneyCompleteScreenId;
}

namespace {
PopupMoney* FirstWithId(const std::vector<Platform::Handle<PopupMoney>>& list, std::string_view id) {
    for (const auto& entry : list)
        if (PopupMoney* popup = entry.Get(); popup && popup->id == id) return popup;
    return nullptr;
}
} // namespace

// While a popup shows, another id is only queued, and an id already listed is not added again. If
// "potMoney" is up and "retryMoney" is asked for, the list holds both; hiding the first leaves
// "retryMoney" at the front, and HidePopup shows it.
void UIScreenControllerMoney::ShowPopup(std::string_view id, bool instantAction) {
    const bool listed = std::ranges::find(popUpShowList_, id) != popUpShowList_.end();
    if (!popUpShowList_.empty() && popUpIsShowing_) {
        if (!listed) popUpShowList_.emplace_back(id);
        return;
    }
    PopupMoney* popup = FirstWithId(popups, id);
    if (!popup) return;
    if (!listed) popUpShowList_.emplace_back(id);
    popup->Show(instantAction);
    popUpIsShowing_ = true;
}

void UIScreenControllerMoney::HidePopup(std::string_view id, bool instantAction) {
    for (const auto& entry : popups)
        if (PopupMoney* popup = entry.Get(); popup && popup->id == id) popup->Hide(instantAction);
    std::erase(popUpShowList_, std::string(id));
    popUpIsShowing_ = false;
    // Hiding an id that was only waiting also comes here: the front popup ignores the second Show
    // because it is already showing, and the flag returns to true. The id passed is a view into
    // the list, which stays valid because a listed id adds no entry.
    if (!popUpShowList_.empty()) ShowPopup(popUpShowList_.front(), instantAction);
}

void UIScreenControllerMoney::OnBackPressed() {
    if (!popUpIsShowing_) {
        UIScreenController::OnBackPressed();
        return;
    }
    if (!popUpShowList_.empty() && popUpShowList_.front() == potPopUp) HidePopup(potPopUp, false);
}

Platform::Object* UIScreenControllerMoney::GetPopUp(std::string_view id) const {
    PopupMoney* popup = FirstWithId(popups, id);
    return popup ? &popup->GetObject() : nullptr;
}

} // namespace Morvane::Zandrel

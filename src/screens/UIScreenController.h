#pragma once

#include "game/ScreenHost.h"
#include "platform/core/Events.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SingletonComponentDestroyable.h"
#include "screens/UIScreen.h"

#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane::Platform {
class Object;
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class ObjectPool;
class Popup;
class Modal;

// Navigation of scene "Main": shows one screen at a time with its panel animations, queues popups first in,
// first out so one shows at a time, forwards modal messages, owns the overall background, the dimming
// background and curtain behind popups, and flies coins to the balance. Its start finishes the scene's
// start-up.
class UIScreenController : public Platform::SingletonComponentDestroyable<UIScreenController>,
                           public ScreenHost {
public:
    // Coins in the flight pool, made when the controller starts.
    static constexpr int CoinPoolSize = 16;

    UIScreenController();
    ~UIScreenController() override;

    // Set in the scene.
    Platform::Handle<Platform::Object> uiStart; // the splash, may be absent
    std::vector<Platform::Handle<UIScreen>> uiScreens;
    std::vector<Platform::Handle<Popup>> popups;
    std::vector<Platform::Handle<Modal>> modals;
    Platform::Handle<Platform::UIText> hardCurrencyBalanceText; // its parent is the balance holder
    Platform::Handle<Platform::Object> coinTemplate;
    Platform::Handle<Platform::UIImage> globalBackground, globalBackgroundGlowGreen,
        globalBackgroundGlowWhite;
    Platform::Handle<Platform::UIImage> hideContentBackground, hideContentBackgroundGlowGreen,
        hideContentBackgroundGlowWhite;
    Platform::Handle<Platform::UIImage> hideContentBackgroundCurtain;

    // Navigation. `data` reaches the screen's OnBeforeShowing and OnAfterShowing; `onTweenFinished` runs when
    // its show animation has finished, before OnAfterShowing.
    void Show(std::string_view id, bool instantAction = false, bool overlay = false,
              std::function<void()> onTweenFinished = {}, ScreenData data = {});
    void ShowPopup(std::string_view id, bool instantAction);
    void HidePopup(std::string_view id, bool instantAction);
    // The object of the first popup with that id, or none.
    Platform::Object* GetPopUp(std::string_view id) const;
    // Whether the banner took the message (see Modal::ModalSetup).
    bool ShowModal(std::string_view id, const std::string& text, float duration, bool forceShow,
                   ModalStyle modalStyle, bool clickable, const std::function<void()>& onClickedAction);
    void HideModalForced(std::string_view id);
    // The requests from below, as this controller's own operations above.
    void OpenScreen(std::string_view id, bool instantAction, bool overlay,
                    std::function<void()> onTweenFinished, ScreenData data) override;
    void OpenPopup(std::string_view id, bool instantAction) override;
    void ClosePopup(std::string_view id, bool instantAction) override;
    Platform::Object* PopupObject(std::string_view id) const override;
    bool OpenModal(std::string_view id, const std::string& text, float duration, bool forceShow,
                   ModalStyle modalStyle, bool clickable,
                   const std::function<void()>& onClickedAction) override;
    ObjectPool* CoinPool() const override;
    void ShowNotice(const std::string& text) override;
    // True with no current screen or while a completion screen is current.
    bool IsCurrentScreenAnimatingOrLevelComplete() const;

    // Backgrounds.
    void ChangeOverallBackgroundColor(bool isHourly);
    void DisableGlobalBackground();
    void EnableGlobalBackground();
    void EnableOverlayBackgroundAndCurtain(Platform::Object& parentObject, bool hideContent, bool showCurtain,
                                           bool isHourly);
    void DisableOverlayBackgroundAndCurtain(bool isHourly);
    // Recolours both backgrounds and the curtain with the theme's normal colours.
    void OnSetupColor();

    // The back key: closes the current popup when it is one that closes so, does nothing over any other
    // popup, and otherwise goes to the current screen's back operation.
    virtual void OnBackPressed();

    // Handlers (subscribed at start; public for the scene and the tests).
    void onHardCurrencyAdded(Platform::Object* parent, int amount, float duration, float coinsScale,
                             const std::function<void()>& OnAnimationFinished);
    void onHardCurrencySpent();
    void onSpecialOfferSetup();

    // Properties.
    Platform::UIText* HardCurrencyBalanceText() const { return hardCurrencyBalanceText.Get(); }
    void SetHardCurrencyBalanceText(Platform::UIText* text);
    ObjectPool* CoinsForAnimationObjectPool() const { return coinsForAnimationObjectPool_.get(); }
    Platform::UIImage* HideContentBackground() const { return hideContentBackground.Get(); }
    void SetHideContentBackground(Platform::UIImage* image);
    Platform::UIImage* HideContentBackgroundCurtain() const { return hideContentBackgroundCurtain.Get(); }
    void SetHideContentBackgroundCurtain(Platform::UIImage* image);

    // State, for the screens and the tests.
    UIScreen* CurrentScreen() const { return currentUIScreen_.Get(); }
    bool IsAnimating() const { return isAnimating_; }
    const std::vector<std::string>& PopUpShowList() const { return popUpShowList_; }
    Popup* CurrentPopUp() const { return currentPopUp_.Get(); }
    // "normal" or "hourly".
    const std::string& CurrentOverallBackgroundSetUp() const { return currentOverallBackgroundSetUp_; }

    void Start() override;
    void LateUpdate() override;

protected:
    // The name the screen look-up reports under, and the screens its scene search may pick up.
    virtual std::string_view ReportName() const { return "UIScreenController"; }
    virtual bool OwnsScreen(const UIScreen&) const { return true; }

private:
    struct BackgroundColors {
        glm::vec4 background, glowGreen, glowWhite;
    };
    static BackgroundColors NormalColors();
    static BackgroundColors HourlyColors();
    static glm::vec4 CurtainColor();
    static void Paint(Platform::UIImage* background, Platform::UIImage* green, Platform::UIImage* white,
                      const BackgroundColors& colors);
    void ShowUIScreen(UIScreen& screen, bool instantAction, bool overlay,
                      std::function<void()> onTweenFinished, ScreenData data);
    void HideUIScreen(UIScreen* screen, bool instantAction);
    UIScreen* GetScreenInfo(std::string_view id);
    void RemoveMissingScreens();
    void ReportMissingScreen();
    Platform::Routine DelayedHardCurrencyAddSound(float delayTime, float duration);
    void StartCoinCounter(float duration);
    void PulseBalanceHolder(float duration);
    void FlyCoins(Platform::Object& parent, int amount, float duration, float coinsScale,
                  const std::function<void()>& onFinished);
    Platform::Object* BalanceHolder() const;
    // Once every coin of the pool has landed, the pool takes them all back.
    void ReturnLandedCoins();
    void SubscribeHandlers();
    static void StepEvent(std::string_view step);

    Platform::Handle<UIScreen> currentUIScreen_;
    bool isAnimating_ = false;
    std::vector<std::string> popUpShowList_;
    Platform::Handle<Popup> currentPopUp_;
    std::string currentOverallBackgroundSetUp_ = "normal";
    std::unique_ptr<ObjectPool> coinsForAnimationObjectPool_;
    std::vector<Platform::ScopedConnection> connections_;
};

} // namespace Morvane::Zandrel

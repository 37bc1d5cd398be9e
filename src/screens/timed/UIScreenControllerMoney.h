#pragma once

#include "platform/core/Events.h"
#include "platform/scene/Handle.h"
#include "screens/UIScreenController.h"

#include <string>
#include <string_view>
#include <vector>

namespace Morvane::Zandrel {

class PopupMoney;

// The timed scene's controller. It navigates, forwards banners and owns the backgrounds exactly as the
// main scene's controller does (it is one), and differs where the timed scene does: its start builds the
// timed board and shows "gameMoney", a screen change asked for during an animation is dropped silently,
// its popups are the timed twins, a popup id closes every popup of that id, and "completeMoney" counts
// as the completed state. No coins fly here.
class UIScreenControllerMoney : public UIScreenController {
public:
    static constexpr std::string_view GameScreenId = "gameMoney";
    static constexpr std::string_view RealMoneyCompleteScreenId = "completeMoney";
    static constexpr std::string_view potPopUp = "potMoney";
    static constexpr std::string_view retryPopUp = "retryMoney";
    static constexpr std::string_view topModal = "topModalMoney";

    // The registered controller when it is the timed one, else none.
    static UIScreenControllerMoney* Instance();
    static bool Exists() { return Instance() != nullptr; }

    // Set in the scene. The popups are the timed twins (the main controller's popup list stays empty).
    Platform::Handle<Platform::Object> mainCanvas;
    std::vector<Platform::Handle<PopupMoney>> popups;

    void Show(std::string_view id, bool instantAction = false, bool overlay = false,
              std::function<void()> onTweenFinished = {}, ScreenData data = {});
    void ShowPopup(std::string_view id, bool instantAction);
    void HidePopup(std::string_view id, bool instantAction);
    Platform::Object* GetPopUp(std::string_view id) const;
    bool IsCurrentScreenAnimatingOrLevelComplete() const;
    // Shows "completeMoney" with the timed board's result.
    void ShowTimedResult(const ScreenData& data) override {
        Show(RealMoneyCompleteScreenId, false, false, {}, data);
    }
    void changeOverallBackgroundColor(bool isHourly) { ChangeOverallBackgroundColor(isHourly); }

    const std::vector<std::string>& PopUpShowList() const { return popUpShowList_; }
    bool PopUpIsShowing() const { return popUpIsShowing_; }
    // The timed popups stand in this controller's own list: Back closes the word pot, as in the main
    // scene, and does nothing over the retry card, so the board behind it stays.
    void OnBackPressed() override;

    void Start() override;

protected:
    std::string_view ReportName() const override { return "UIScreenControllerMoney"; }
    bool OwnsScreen(const UIScreen& screen) const override;

private:
    void InitializeScreens();
    void SizeOverlaysToCanvas();

    std::vector<std::string> popUpShowList_;
    bool popUpIsShowing_ = false;
    Platform::ScopedConnection themeChanged_;
};

} // namespace Morvane::Zandrel

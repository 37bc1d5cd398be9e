#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane::Platform {
class Object;
}

namespace Morvane::Zandrel {

class ObjectPool;

// The modal banner's colour style (Modal::ModalStyle is this type).
enum class ModalStyle { Positive = 0, Negative = 1, Neutral = 2 };

// What the game, the economy and the services ask of the screens above them. The screen controller of the
// running scene answers; the requests act as the main scene's controller does.
class ScreenHost {
public:
    static constexpr std::string_view MainScreenId = "main";
    static constexpr std::string_view CategoriesScreenId = "categories";
    static constexpr std::string_view CategoryLevelsScreenId = "category_levels";
    static constexpr std::string_view GameScreenId = "game";
    static constexpr std::string_view CompleteScreenId = "complete";
    static constexpr std::string_view HourlyCompleteScreenId = "hourly";
    static constexpr std::string_view TournamentScreenId = "tournament";
    static constexpr std::string_view storePopUp = "store";
    static constexpr std::string_view specialOfferPopUp = "specialoffer";
    static constexpr std::string_view hiddenCoinsPopUp = "hiddencoins";
    static constexpr std::string_view potPopUp = "pot";
    static constexpr std::string_view rateusPopUp = "rate";
    static constexpr std::string_view retryPopUp = "retry";
    static constexpr std::string_view freeHintPopUp = "freeHint";
    static constexpr std::string_view freeCoinsPopUp = "freeCoins";
    static constexpr std::string_view dailyRewardPopUp = "dailyReward";
    static constexpr std::string_view hourlyDailyRewardPopUp = "hourlyDailyReward";
    static constexpr std::string_view tutorialPopUp = "tutorial";
    static constexpr std::string_view crossPromotionPopUp = "crossPromotion";
    static constexpr std::string_view supportPopUp = "support";
    static constexpr std::string_view topModal = "topModal";
    // The strip that tells the player what the device could not do; unlike the top banner, on any screen.
    static constexpr std::string_view noticeModal = "notice";

    using ScreenData = std::vector<std::any>;

    // The controller installs how it is found: `find` also looks the scene over (with the singleton's
    // warning), `running` only reads the registered one.
    static void Install(ScreenHost* (*find)(), ScreenHost* (*running)()) {
        find_ = find;
        running_ = running;
    }
    static ScreenHost* Find() { return find_ ? find_() : nullptr; }
    static ScreenHost* Running() { return running_ ? running_() : nullptr; }

    virtual void OpenScreen(std::string_view id, bool instantAction, bool overlay,
                            std::function<void()> onTweenFinished, ScreenData data) = 0;
    virtual void OpenPopup(std::string_view id, bool instantAction) = 0;
    virtual void ClosePopup(std::string_view id, bool instantAction) = 0;
    // The object of the first popup with that id, or none.
    virtual Platform::Object* PopupObject(std::string_view id) const = 0;
    // Whether the banner took the message: one already showing keeps its own unless forceShow.
    virtual bool OpenModal(std::string_view id, const std::string& text, float duration, bool forceShow,
                           ModalStyle modalStyle, bool clickable,
                           const std::function<void()>& onClickedAction) = 0;
    virtual ObjectPool* CoinPool() const = 0;
    // The timed board's result: the timed scene's controller shows its completion screen; others do nothing.
    virtual void ShowTimedResult(const ScreenData& /*data*/) {}
    // A short message on the notice strip, over whatever screen shows; nothing in a scene without one.
    virtual void ShowNotice(const std::string& /*text*/) {}

protected:
    ScreenHost() = default;
    ~ScreenHost() = default;
    ScreenHost(const ScreenHost&) = default;
    ScreenHost& operator=(const ScreenHost&) = default;

private:
    static inline ScreenHost* (*find_)() = nullptr;
    static inline ScreenHost* (*running_)() = nullptr;
};

} // namespace Morvane::Zandrel

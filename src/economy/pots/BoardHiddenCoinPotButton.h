#pragma once

#include "platform/core/Events.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <utility>
#include <vector>

namespace Morvane::Platform {
class Object;
class Scrollbar;
class Slider;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class BoardHiddenCoinPotPopUpInAppButton;

// The hidden-coins pot of the game screen and the content of popup "hiddencoins": amount against
// capacity, coins flying in (or past it when lost), the full-pot message every fifth time, the video that
// pays the pot out and the packs that raise its capacity.
class BoardHiddenCoinPotButton : public Platform::Component {
public:
    // The world points a lost coin passes: the pot, then down and away to the left.
    static std::vector<glm::vec2> LostCoinPath(glm::vec2 pot);
    template <class T> using Ref = Platform::Handle<T>;
    static constexpr int MODAL_FREQUECY = 10;

    Ref<Platform::Object> hiddenCoinPotObject;
    Ref<Platform::UIText> hiddenCoinPotBalanceText;
    Ref<Platform::Object> hiddenCoinPotPanelEmpty;
    Ref<Platform::Object> hiddenCoinPotPanelFull;
    Ref<Platform::Scrollbar> hiddenCoinPotIconSlider;
    Ref<Platform::UIText> hiddenCoinPopupPotBalanceText;
    Ref<Platform::Object> hiddenCoinPopupPotPanelEmpty;
    Ref<Platform::Object> hiddenCoinPopupPotPanelFull;
    Ref<Platform::Scrollbar> hiddenCoinPopupPotIconSlider;
    Ref<Platform::Slider> hiddenCoinPopupPotSlider;
    Ref<Platform::Object> hiddenCoinPopupAdsButton;
    Ref<Platform::Object> hiddenCoinPopupInAppPanel;
    std::vector<Ref<BoardHiddenCoinPotPopUpInAppButton>> hiddenCoinPopupInAppButton;

    float hiddenCoinsButtonObjectOriginalScale = 1;
    Platform::Sequence coinsAddedSequence;
    int modalFrequencyController = 0;

    void setUp(bool active);
    void onHiddenCoinAddedToPot(Platform::Object* parent, std::pair<int, int> coinsInformation,
                                float duration, const std::function<void()>& onAnimationFinished);
    void onHiddenCoinsPotCollected();
    void onHiddenCoinsCapacityPurchased(const std::string& productId);
    void OnHiddenCoinsPotAddCoins();
    void OnHiddenCoinsPotCollected();

    void Start() override;

private:
    int Amount() const;
    int Capacity() const;
    void ShowLooks(bool full);
    void ShowState();
    void ShowInAppPanel();
    // Coin objects from the shared pool under `parent`; returns how many flew.
    int FlyIn(Platform::Object& parent, int added, float duration, const std::function<void()>& done);
    void FallAway(Platform::Object& parent, int lost, float duration, float baseDelay,
                  const std::function<void()>& done);
    Platform::Object* Coin(Platform::Object& parent) const;

    std::vector<Platform::ScopedConnection> connections_;
};

} // namespace Morvane::Zandrel

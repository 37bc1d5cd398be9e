#pragma once

#include "economy/store/ui/IAPStoreButtonUI.h"
#include "platform/core/Events.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace Morvane::Platform {
class Object;
}

namespace Morvane::Zandrel {

class StorePack;

// Content of popup "store": one button per pack on sale, highest priority first, growing in one after
// another; rebuilt when an offer ends.
class IAPStorePopUp : public Platform::Component {
public:
    static constexpr glm::vec4 BUTTON_BACKGROUND_NOADS_COLOR{0.65f, 0.92f, 0.97f, 0.74f};
    static constexpr glm::vec4 BUTTON_BACKGROUND_NORMAL_COLOR{0.f, 0.16f, 0.22f, 1.f};
    static constexpr glm::vec4 BUTTON_BACKGROUND_OFFER_COLOR{0.98f, 0.68f, 0.26f, 1.f};
    static constexpr glm::vec4 GRADIENT_NORMAL_COLOR{0.33f, 0.69f, 0.69f, 0.75f};
    static constexpr glm::vec4 GRADIENT_OFFER_COLOR{1.f, 0.94f, 0.39f, 1.f};
    // The rows' colours as the active theme gives them (the values above while none is active): the normal
    // rows turn the card's colours round, navy ground and cream ink; offers are gold; the no-ads row and the
    // normal glow show the ground's teal faintly.
    enum class Row { NoAds, Normal, Offer };
    static glm::vec4 RowColor(Row row);
    static glm::vec4 GradientColor(bool offer);

    // Set in the scene. The templates live outside the container.
    Platform::Handle<IAPStoreButtonUI> singlePackTemplate;
    Platform::Handle<IAPStoreButtonUI> twoItemBundleTemplate;
    Platform::Handle<IAPStoreButtonUI> fourItemBundleTemplate;
    Platform::Handle<Platform::Object> iapButtonUIParent; // content of a scroll view
    float delayBetweenEleemnts = 0.05f;

    std::vector<Platform::Handle<IAPStoreButtonUI>> iAPPButtonUIs;

    // When the show animation has finished, and on an offer's end.
    void SetupStorePopUp();
    // When the show animation starts, and on an offer's end.
    void CleanStorePopUp();
    // The pack icon of the button of that SKU: where the coins of a granted pack start; null when none.
    Platform::Object* getTransformOfStorePackButton(const std::string& productId) const;
    // Opens "freeHint" when the player can pay for no hint at all and a video could give one.
    void checkFreeHint();
    void onOfferOver();
    // The rows in the active theme's colours: a theme change calls it.
    void Recolour();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    IAPStoreButtonUI* BuildButton(const StorePack& pack);
    void FillBundle(IAPStoreButtonUI& button, const StorePack& pack, bool offer);
    void FillNoAds(IAPStoreButtonUI& button, bool offer);
    void FillCoins(IAPStoreButtonUI& button, const StorePack& pack, bool offer);
    void FillOfferPanel(IAPStoreButtonUI& button, const StorePack& pack);
    // Its row's colours and ink.
    struct Painted {
        Platform::Handle<IAPStoreButtonUI> button;
        Row row;
        bool bundle;
    };
    static void Paint(const Painted& painted);

    std::vector<Painted> painted_;
    Platform::ScopedConnection offerOver_;
};

} // namespace Morvane::Zandrel

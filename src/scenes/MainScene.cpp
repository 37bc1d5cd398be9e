#include "scenes/MainScene.h"

#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/Modal.h"
#include "popups/Popup.h"
#include "popups/TutorialPopUp.h"
#include "popups/themes/ScreenControllerThemeManager.h"
#include "scenes/CategoriesLook.h"
#include "scenes/CompleteScreenLook.h"
#include "scenes/GameScreenLook.h"
#include "scenes/HourlyLook.h"
#include "scenes/Kit.h"
#include "scenes/MainScreenLook.h"
#include "scenes/PopupLooks.h"
#include "scenes/PotLooks.h"
#include "scenes/SidePanelLook.h"
#include "scenes/StoreLooks.h"
#include "scenes/TournamentLook.h"
#include "screens/UIScreen.h"
#include "screens/UIScreenController.h"
#include "screens/UIScreenGame.h"
#include "screens/utilities/SafeAreaHelper.h"

#include <algorithm>

namespace Morvane::Zandrel {

using Kit::Anchor;
using Platform::Object;
using Platform::UIImage;
namespace Palette = Kit::Palette;

namespace {

// A full-canvas ground with its two soft glows; the controller paints all three
// from the theme.
struct Ground {
    UIImage* background;
    UIImage* glowGreen;
    UIImage* glowWhite;
};

Ground BuildGround(Object& parent, const char* name) {
    Object& object = Kit::Fill(parent.CreateChild(name));
    auto& background = object.AddComponent<UIImage>();
    Kit::Tint(background, Palette::Teal);
    const auto [green, white] = Kit::GroundGlows(object, "GlowGreen", "GlowWhite");
    return {&background, green, white};
}

// The coin pill at the top right: coin, balance and the store's plus; a tap anywhere on it opens the
// store. Returns the balance text.
Platform::UIText& BuildBalanceHolder(Object& parent, UIScreenController& controller) {
    auto& text =
        Kit::Pill(parent, "BalanceHolder", Palette::Shade, "Sprites/img_coin", "0", Palette::Cream, 48);
    Object& holder = text.GetObject().Parent() ? *text.GetObject().Parent() : text.GetObject();
    Kit::Place(holder, Anchor::TopRight, {-40.f, -53.f}, {260.f, 84.f});
    // Room for the plus on the right.
    text.GetObject().sizeDelta.x -= 60.f;
    auto& plus = Kit::IconButton(holder, "StoreButton", "Sprites/icon_plus", Palette::Green);
    Object& plusObject = plus.GetObject();
    constexpr float disc = 68.f;
    Kit::Place(plusObject, Anchor::Right, {-8.f, 0.f}, {disc, disc});
    plusObject.GetComponent<UIImage>()->raycastTarget = false;
    // A bold cross over half the small disc, clear of its lip.
    Kit::Fill(*plusObject.Find("Icon"), disc * 0.12f).anchoredPosition = {0.f, 2.f};
    // The pill reads as one button: presses anywhere on it, and a finger wide around the small disc, go
    // to the plus.
    const float plusX = holder.sizeDelta.x / 2.f - 8.f - disc / 2.f;
    const float left = -holder.sizeDelta.x / 2.f, right = plusX + Kit::MinTouch / 2.f;
    Object& hitArea = Kit::Node(plusObject, "HitArea", Anchor::Center, {(left + right) / 2.f - plusX, 0.f},
                                {right - left, std::max(holder.sizeDelta.y, Kit::MinTouch)});
    hitArea.AddComponent<UIImage>().color = glm::vec4(0.f);
    // Through the store's own open, which keeps it shut during a payout.
    plus.onClick.AddListener([&controller] {
        if (Object* store = controller.GetPopUp(UIScreenController::storePopUp))
            if (auto* popup = store->GetComponent<Popup>()) popup->OnOpenClicked(false);
    });
    return text;
}

// Shrinks away over the first screen once the scene is up.
Object& BuildSplash(Object& parent) {
    Object& splash = Kit::Fill(parent.CreateChild("Splash"));
    auto& ground = splash.AddComponent<UIImage>();
    Kit::Tint(ground, Palette::Teal);
    Object& title = Kit::Node(splash, "Title", Anchor::Center, {0.f, 120.f}, {1000.f, 300.f});
    Kit::Label(title, "Text", "Zandrel", 200, Palette::Cream);
    splash.SetSortingLayer(20);
    return splash;
}

template <class T> void Collect(Object& parent, std::vector<Platform::Handle<T>>& into) {
    for (T* item : parent.GetComponentsInChildren<T>(true))
        into.emplace_back(item);
}

} // namespace

void BuildGlobalGround(Object& root, UIScreenController& controller) {
    const Ground global = BuildGround(root, "GlobalBackground");
    controller.globalBackground = global.background;
    controller.globalBackgroundGlowGreen = global.glowGreen;
    controller.globalBackgroundGlowWhite = global.glowWhite;
}

Object& BuildSafeLayer(Object& root, const char* name) {
    Object& layer = Kit::Fill(root.CreateChild(name));
    layer.AddComponent<SafeAreaHelper>();
    return layer;
}

void BuildDimmingGrounds(Object& root, UIScreenController& controller) {
    const Ground dim = BuildGround(root, "HideContentBackground");
    controller.hideContentBackground = dim.background;
    controller.hideContentBackgroundGlowGreen = dim.glowGreen;
    controller.hideContentBackgroundGlowWhite = dim.glowWhite;
    dim.background->GetObject().SetActive(false);
    Object& curtainObject = Kit::Fill(root.CreateChild("Curtain"));
    auto& curtain = curtainObject.AddComponent<UIImage>();
    Kit::Tint(curtain, Kit::Palette::Navy.Faded(0.7f));
    Kit::DimsScreen(curtain);
    curtainObject.SetActive(false);
    controller.hideContentBackgroundCurtain = &curtain;
}

void BuildMainScene(Platform::Scene& scene) {
    BuildThemeManager(scene);
    Object& root = scene.CreateRoot("Main");
    Object& controllerObject = Kit::Fill(root.CreateChild("ScreenController"));
    auto& controller = controllerObject.AddComponent<UIScreenController>();

    BuildGlobalGround(root, controller);

    // The content keeps out of notches and rounded corners; the grounds fill the whole screen.
    Object& screens = BuildSafeLayer(root, "Screens");
    for (Object* screen :
         {&BuildMainScreen(screens), &BuildCategoriesScreen(screens), &BuildCategoryLevelsScreen(screens),
          &BuildGameScreen(screens), &BuildCompleteScreen(screens), &BuildHourlyCompleteScreen(screens),
          &BuildTournamentScreen(screens)})
        if (UIScreen* component = screen->GetComponent<UIScreen>())
            controller.uiScreens.emplace_back(component);

    BuildDimmingGrounds(root, controller);

    // Before the popups: the tutorial's copy of the side panel's tab follows the real one.
    BuildSidePanel(screens);
    Object& popups = BuildSafeLayer(root, "Popups");
    BuildPopups(popups, &screens);
    BuildStorePopups(popups);
    BuildPotPopups(popups, screens);
    Collect(popups, controller.popups);
    if (auto* game = screens.GetComponentInChildren<UIScreenGame>(true))
        game->tutorialPopUp = popups.GetComponentInChildren<TutorialPopUp>(true);
    Object& modals = BuildSafeLayer(root, "Modals");
    BuildTopModal(modals);
    BuildNoticeModal(modals, &screens);
    Collect(modals, controller.modals);

    // Above the popups' curtain: the balance stays readable while the store is
    // open.
    Object& topBar = Kit::Fill(root.CreateChild("TopBar"));
    topBar.AddComponent<SafeAreaHelper>();
    auto& balance = BuildBalanceHolder(topBar, controller);
    controller.hardCurrencyBalanceText = &balance;
    // The grounds take their theme colours from the controller, which also knows the hourly ones.
    auto& theme = controllerObject.AddComponent<ScreenControllerThemeManager>();
    theme.coinsButtonText = &balance;
    theme.coinsButtonBackground = balance.GetObject().Parent()->GetComponent<UIImage>();
    Object& balanceHolder = *balance.GetObject().Parent();
    balanceHolder.SetSortingLayer(BalanceLayer);
    // The sale countdown is the coins button's sale form and takes its colours.
    auto& sale = BuildCoinsBalanceTimer(balanceHolder);
    theme.coinsSaleButtonText = &sale;
    theme.coinsSaleButtonBackground = sale.GetObject().Parent()->GetComponent<UIImage>();

    Object& coin = Kit::Node(controllerObject, "FlyingCoin", Anchor::Center, {}, {90.f, 90.f});
    auto& coinImage = coin.AddComponent<UIImage>("Sprites/img_coin");
    coinImage.preserveAspect = true;
    coinImage.raycastTarget = false;
    coin.SetSortingLayer(10);
    coin.SetActive(false);
    controller.coinTemplate = &coin;

    controller.uiStart = &BuildSplash(root);
}

} // namespace Morvane::Zandrel

/*
 * Builds the timed game's scene in code and can route the end of start-up to a developer-chosen
 * scene. BuildTimedScene creates one UIScreenControllerMoney and hands it the two screens, the
 * popups and the banner made by the helpers. Each helper builds a branch of objects and stores
 * pointers to its parts in the component that drives that branch, while button clicks call back
 * into those components. Branches must exist before the controller's lists are filled from them.
 * Popups and screens are tied to the controller by its id constants, not by object names.
 */
#include "scenes/TimedScene.h"

#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/LocalizationManager.h"
#include "game/SoundManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/PanelAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/Modal.h"
#include "popups/RetryPopUp.h"
#include "popups/themes/GameScreenThemeManager.h"
#include "scenes/BoardLook.h"
#include "scenes/FlowLookParts.h"
#include "scenes/GameScreenLook.h"
#include "scenes/Kit.h"
#include "scenes/MainScene.h"
#include "scenes/PopupLooks.h"
#include "scenes/RewardLooks.h"
#include "scenes/StartupScenes.h"
#include "scenes/StoreLooks.h"
#include "screens/timed/BoardWordPotButtonMoney.h"
#include "screens/timed/PopupMoney.h"
#include "screens/timed/UIScreenCompleteOverlayMoney.h"
#include "screens/timed/UIScreenControllerMoney.h"
#include "screens/timed/UIScreenGameMoney.h"

#include <memory>

namespace Morvane::Zandrel {

using Kit::Anchor;
using Platform::Object;
using Platform::UIImage;
using Platform::UIText;
namespace Palette = Kit::Palette;

namespace {

// Gap to the screen's edges. Offsets are signed from the anchor, so a top-left piece uses {Edge,
// -Edge}: 40 to the right and 40 down.
constexpr float Edge = 40.f;
// One above the game screen's click catcher, which sits on layer 6, so an open popup stays over
// it. Keep that order if either number changes.
constexpr int PopupLayer = 7;

// A text of the language's table, named after its key so a language change fills it again.
UIText& Localized(Object& parent, const char* /*name*/, const char* key, int size, Kit::ThemeColor color,
                  Platform::TextAnchor alignment = Platform::TextAnchor::MiddleCenter) {
    // The text starts empty. The second argument has no effect: a call that passes "Text" with
    // "txt_timed_score" still gets an object named "txt_timed_score", so look it up by its key.
    auto& text = Kit::Label(parent, key, "", size, color, true, alignment);
    text.GetObject().AddComponent<LocalizationManager>();
    return text;
}

// Opens another scene once its own has started.
class SceneRedirect : public Platform::Component {
public:
    explicit SceneRedirect(std::string target) : target_(std::move(target)) {}
    // Loading waits for Start because the component is added while its own scene is still being
    // built.
    void Start() override { Platform::SceneManager::Instance().LoadScene(target_); }

private:
    std::string target_;
};

// Gives a card its pop: it grows in with an overshoot over 0.25 s and leaves faster, in 0.15 s.
// The result is what a popup keeps as its uiElement, so the card moves and not the full-screen
// root.
Platform::PanelAnimation& CardAnimation(Object& card) {
    auto& element = card.AddComponent<Platform::PanelAnimation>();
    element.showStyle.pop = true;
    element.showStyle.duration = 0.25f;
    element.showStyle.ease = Platform::Ease::OutBack;
    element.hideStyle.duration = 0.15f;
    return element;
}

// ---- Game screen ----

// The timed pot: glow, pot, fill bar and count; a tap opens "potMoney".
BoardWordPotButtonMoney& BuildTimedPot(Object& place) {
    // The place itself carries the pot component, the tap area and the button, so hiding the place
    // hides the whole pot.
    auto& pot = place.AddComponent<BoardWordPotButtonMoney>();
    pot.wordPotButtonObject = &place;
    // The negative margin lets the glow reach past the pot: on the 130 wide place it spans 130 + 2
    // x 36 = 202. It starts hidden, and the pot component holds it to switch it on.
    Object& glow = Kit::Fill(place.CreateChild("Glow"), -36.f);
    Kit::Tint(glow.AddComponent<UIImage>("Sprites/Kit/glow"), Kit::Palette::Gold.Faded(0.85f));
    glow.SetActive(false);
    pot.wordPotIconGlow = &glow;
    pot.wordPotIconSlider = &EconomyLook::WordPotJar(place);
    pot.wordPotBalanceText = &Kit::Badge(place, "Count", "0", Palette::Orange, Anchor::BottomRight, 56.f);
    // The whole disc hides with its count, so an empty pot shows no blank badge.
    pot.wordPotBalanceBadge = pot.wordPotBalanceText->GetObject().Parent();
    // Fully transparent, yet still an image, so a tap anywhere on the place has something to hit.
    auto& hit = place.AddComponent<UIImage>();
    hit.color = glm::vec4(0.f);
    // The controller is looked up at tap time instead of being captured; without one, the tap does
    // nothing. The id passed here is the one BuildTimedPopups gives the pot's popup.
    place.AddComponent<Platform::Button>().onClick.AddListener([] {
        if (auto* c = UIScreenControllerMoney::Instance())
            c->ShowPopup(UIScreenControllerMoney::potPopUp, false);
    });
    return pot;
}

// Builds the bottom row: a restart button in the centre and five places that exist only so the
// game screen's handles are filled. The handler holds `game` by reference, which works because the
// row is a child of the screen that owns that component.
void BuildTimedRow(Object& screen, UIScreenGameMoney& game) {
    Object& row = Kit::Node(screen, "PowerUpsPanel", Anchor::Bottom, {0.f, 45.f}, {1080.f, 170.f});
    game.PowerUpsPanel = &row;
    Object& restartHolder = Kit::Node(row, "RestartHolder", Anchor::Center, {0.f, 0.f}, {150.f, 150.f});
    auto& restart =
        BackStyled(Kit::IconButton(restartHolder, "RestartButton", "Sprites/icon_restart", Palette::Shade));
    Kit::Fill(restart.GetObject(), 10.f);
    // The reset plays its own click: the kit's would sound twice.
    restart.onClick.RemoveAllListeners();
    restart.onClick.AddListener([&game] {
        game.OnResetClicked();
        if (SoundManager::Exists()) SoundManager::Instance()->OnBoardReset();
    });
    // The component gets the holder as the button, so switching it affects the button and its icon
    // together.
    game.restartLevelButton = &restartHolder;
    // Relies on the kit's icon button having a child named "Icon" that carries an image; the
    // result of Find is used unchecked.
    game.restartLevelImage = restart.GetObject().Find("Icon")->GetComponent<UIImage>();
    // The power-ups, the video solve and the share have no place on the timed board: hidden places.
    const char* names[] = {"HintHolder", "HintBoardHolder", "HintWordHolder", "AutoSolveButton",
                           "AskForHelpButton"};
    // Must stay in the same order as `names`, since one index serves both: slot 3 is the
    // auto-solve graphic and slot 4 the ask-for-help graphic.
    Platform::Handle<Object>* slots[] = {&game.hintPowerUpButton, &game.hintBoardPowerUpButton,
                                         &game.hintWordPowerUpButton, &game.autoSolveButtonGraphic,
                                         &game.askForHelpButtonGraphic};
    for (int i = 0; i < 5; ++i) {
        Object& holder = Kit::Node(row, names[i], Anchor::Right, {-60.f, 0.f}, {130.f, 130.f});
        // Only the graphic is hidden and the holder stays active. All five holders share one
        // position, which doesn't show while their graphics are off.
        Object& slot = Kit::Fill(holder.CreateChild("Graphic"));
        slot.SetActive(false);
        *slots[i] = &slot;
        // Auto-solve and ask-for-help need two handles each, the holder and the graphic inside it;
        // the three hints need only the graphic.
        if (i == 3) game.autoSolveButton = &holder;
        if (i == 4) game.askForHelpButton = &holder;
    }
}

// Builds the play screen and fills the UIScreenGameMoney fields with its parts. The theme
// component is added near the end because it points at the clock, the traced word and the praise
// text, which must exist by then.
Object& BuildTimedGameScreen(Object& parent) {
    Object& screen = Kit::Fill(parent.CreateChild("GameMoneyScreen"));
    auto& element = screen.AddComponent<Platform::PanelAnimation>();
    element.showStyle.duration = 0.25f;
    auto& game = screen.AddComponent<UIScreenGameMoney>();
    game.id = std::string(UIScreenControllerMoney::GameScreenId);

    auto& back = BackStyled(
        Kit::IconButton(screen, "BackButton", "Sprites/icon_back", Palette::Shade, Palette::White));
    Kit::Place(back.GetObject(), Anchor::TopLeft, {Edge, -Edge}, {Kit::MinTouch, Kit::MinTouch});
    back.onClick.AddListener([&game] { game.OnBackClicked(); });

    // The countdown in a pill at the top, a clock before it.
    auto& clock =
        Kit::Pill(screen, "Clock", Palette::Navy, "Sprites/icon_clock", "00:00", Palette::Cream, 64);
    // Kit::Pill returns the text inside the pill, so its parent is what gets placed. Placing the
    // text itself would leave the pill where it was.
    Kit::Place(*clock.GetObject().Parent(), Anchor::Top, {0.f, -Edge}, {340.f, Kit::MinTouch});
    game.levelText = &clock;

    Object& pot = Kit::Node(screen, "WordPotPlace", Anchor::TopLeft, {Edge, -175.f}, {130.f, 130.f});
    game.wordPotButton = &BuildTimedPot(pot);
    Object& line = Kit::Node(screen, "SelectedWord", Anchor::Top, {0.f, -175.f}, {700.f, 130.f});
    auto& lineText = Kit::Label(line, "Text", "", 60, Palette::Navy);
    lineText.minSize = 24;
    game.selectedWordText = &lineText;

    // A 3 x 3 board: a shorter grid over a smaller board, both centred.
    Object& gridArea = Kit::Node(screen, "WordGridArea", Anchor::Top, {0.f, -330.f}, {1000.f, 260.f});
    BuildWordGrid(gridArea);
    // Shared by the board and the praise: the board's centre lies 150 below the screen's centre,
    // and the praise sits 40 higher, at -110. Moving the board moves both.
    constexpr float BoardY = -150.f;
    Object& boardArea = Kit::Node(screen, "LetterBoardArea", Anchor::Center, {0.f, BoardY}, {900.f, 900.f});
    BuildLetterBoard(boardArea);
    game.wordGridObject = &gridArea;
    game.letterBoardObject = &boardArea;

    BuildTimedRow(screen, game);
    const Encouragement encouragement = BuildEncouragement(screen, BoardY + 40.f);
    game.encourageText = &encouragement.text;
    game.encourageTextParticles = &encouragement.burst;
    // The screen's theme takes its title (the countdown), the traced word and the praise.
    auto& theme = screen.AddComponent<GameScreenThemeManager>();
    theme.gameScreenTitleText.emplace_back(&clock);
    theme.gameScreenSelectedWordText = &lineText;
    theme.gameScreenEncourageMessageText = &encouragement.text;

    // A full-screen invisible image that swallows taps while active. It starts off, since it would
    // otherwise block the board from the first frame; the game component holds it to switch it.
    Object& catcher = Kit::Fill(screen.CreateChild("PanelCaptureClick"));
    catcher.AddComponent<UIImage>().color = glm::vec4(0.f);
    catcher.SetSortingLayer(6);
    catcher.SetActive(false);
    game.panelCaptureClick = &catcher;
    return screen;
}

// ---- Completion screen ----

// One line of the score card: caption, amount, "x per unit" and the part it adds.
struct ScoreLine {
    // `amount` and `perUnit` stay null on a line built without an amount, so check them before
    // use; `total` is set on each line. The texts belong to the scene, not to this struct.
    UIText *amount = nullptr, *perUnit = nullptr, *total = nullptr;
};

// Lays out one 820 wide row from the left: caption from 30 to 360, amount from 370, per-unit from
// 480, with the total held to the right edge. `y` is the offset from the card's top.
ScoreLine BuildScoreLine(Object& card, const char* name, const char* key, float y, bool withAmount) {
    Object& row = Kit::Node(card, name, Anchor::Top, {0.f, y}, {820.f, 110.f});
    Kit::Fill(Kit::Panel(row, "Well", Kit::Palette::Navy.Faded(0.07f), 30.f, false).GetObject());
    Object& caption = Kit::Node(row, "Caption", Anchor::Left, {30.f, 0.f}, {330.f, 100.f});
    Localized(caption, "Text", key, 46, Palette::Navy, Platform::TextAnchor::MiddleLeft);
    ScoreLine line;
    if (withAmount) {
        Object& amount = Kit::Node(row, "Amount", Anchor::Left, {370.f, 0.f}, {110.f, 100.f});
        line.amount = &Kit::Label(amount, "Text", "0", 50, Palette::Navy);
        Object& per = Kit::Node(row, "PerUnit", Anchor::Left, {480.f, 0.f}, {130.f, 100.f});
        line.perUnit = &Kit::Label(per, "Text", "x 0", 40, Kit::Palette::Navy.Faded(0.6f), false);
    }
    Object& total = Kit::Node(row, "Total", Anchor::Right, {-30.f, 0.f}, {190.f, 100.f});
    line.total =
        &Kit::Label(total, "Text", "0", 54, Palette::Orange, true, Platform::TextAnchor::MiddleRight);
    return line;
}

// Builds the result card and hands its number texts to the completion component. They start as
// zeros, and the count-up is triggered by the end of the show animation, so the animation's
// showFinished binding must stay in place.
Object& BuildTimedCompleteScreen(Object& parent) {
    Object& screen = Kit::Fill(parent.CreateChild("CompleteMoneyScreen"));
    auto& element = screen.AddComponent<Platform::PanelAnimation>();
    element.showStyle.pop = true;
    element.showStyle.duration = 0.35f;
    element.showStyle.ease = Platform::Ease::OutBack;
    auto& complete = screen.AddComponent<UIScreenCompleteOverlayMoney>();
    complete.id = std::string(UIScreenControllerMoney::RealMoneyCompleteScreenId);
    // The count-up starts once the card has popped in.
    element.showFinished.Bind([&complete] { complete.OnFinalScoreAnimationFinished(); });

    Object& card = Kit::Node(screen, "Card", Anchor::Center, {0.f, 60.f}, {940.f, 1060.f});
    Kit::LayeredPiece(card, "popup", glm::vec4(64.f), glm::vec4(64.f / 400.f), false);
    Object& title = Kit::Node(card, "Title", Anchor::Top, {0.f, -50.f}, {800.f, 120.f});
    Localized(title, "Text", "txt_timed_complete_title", 80, Palette::Navy);

    // Rows are 110 high and 130 apart, at -200, -330 and -460, which leaves gaps of 20. A further
    // row needs the score caption at -610 and all below it moved down.
    const ScoreLine time = BuildScoreLine(card, "Time", "txt_timed_time_left", -200.f, true);
    complete.timeAmountText = time.amount;
    complete.timeAmountPerUnitText = time.perUnit;
    complete.timeAmountTotalText = time.total;
    const ScoreLine words = BuildScoreLine(card, "Words", "txt_timed_words_found", -330.f, true);
    complete.wordAmountText = words.amount;
    complete.wordAmountPerUnitText = words.perUnit;
    complete.wordAmountTotalText = words.total;
    // Finishing the board is a flat bonus without a count, so only the total is built and wired.
    const ScoreLine board = BuildScoreLine(card, "Board", "txt_timed_board_complete", -460.f, false);
    complete.levelCompleteAmountTotalText = board.total;

    Object& scoreCaption = Kit::Node(card, "ScoreCaption", Anchor::Top, {0.f, -610.f}, {800.f, 80.f});
    Localized(scoreCaption, "Text", "txt_timed_score", 54, Kit::Palette::Navy.Faded(0.7f));
    Object& score = Kit::Node(card, "Score", Anchor::Top, {0.f, -690.f}, {800.f, 170.f});
    complete.scoreAmountTotalText = &Kit::Label(score, "Text", "0", 150, Palette::Orange);

    Object& panel = Kit::Node(card, "PanelContinue", Anchor::Bottom, {0.f, 60.f}, {600.f, 150.f});
    auto& next = Kit::Button(panel, "ContinueButton", "", Palette::Green, Palette::White, 60);
    Kit::Fill(next.GetObject());
    // The kit's own caption is switched off because the translated one below replaces it. The new
    // object is named after its key, so finding "Caption" here still gives the kit's.
    next.GetObject().Find("Caption")->SetActive(false);
    auto& caption = Localized(next.GetObject(), "Caption", "txt_ui_continue", 60, Palette::White);
    caption.GetObject().anchoredPosition = {0.f, 6.f};
    // The size is relative to the stretched button: 600 x 150 less 60 and 24 gives a text area of
    // 540 x 126.
    caption.GetObject().sizeDelta = {-60.f, -24.f};
    FlowLook::ThemeAs(next, ThemeManagerController::ThemeItem::ButtonPositive, "txt_ui_continue");
    // The whole panel starts hidden, and the completion component holds it rather than the button,
    // so the button and its caption appear together.
    panel.SetActive(false);
    complete.panelContinue = &panel;
    return screen;
}

// ---- Popups and banner ----

PopupMoney& TimedPopupRoot(Object& parent, std::string_view id, Object*& card, float height,
                           const char* titleKey) {
    // Makes the shell that both timed popups share and returns its component; `card` is an output
    // that receives the new card. The root is inactive while the caller adds the contents, and the
    // caller must activate it at the end.
    Object& root = Kit::Fill(parent.CreateChild("Popup_" + std::string(id)));
    root.SetActive(false);
    root.SetSortingLayer(PopupLayer);
    auto& popup = root.AddComponent<PopupMoney>();
    popup.id = std::string(id);
    popup.useCurtain = true;
    card = &Kit::Node(root, "Card", Anchor::Center, {0.f, 40.f}, {940.f, height});
    const Kit::Layers layers =
        Kit::LayeredPiece(*card, "popup", glm::vec4(64.f), glm::vec4(64.f / 400.f), false);
    // The same title band as the main scene's cards.
    const PopupPieces::CardTop top = PopupPieces::BuildCardTop(*card, layers, titleKey, "", true);
    top.close->onClick.AddListener([&popup] { popup.OnCloseClicked(false); });
    popup.uiElement = &CardAnimation(*card);
    return popup;
}

// Builds the dead-end popup, then the pot's popup. `card` is one variable used twice: the second
// TimedPopupRoot call overwrites it, so the retry popup must be complete before that.
void BuildTimedPopups(Object& parent) {
    Object* card = nullptr;
    PopupMoney& retryPopup =
        TimedPopupRoot(parent, UIScreenControllerMoney::retryPopUp, card, 740.f, "txt_ui_dead_end");
    auto& retry = retryPopup.GetObject().AddComponent<RetryPopUp>();
    retry.popUpPanel = card;
    Object& icon = Kit::Node(*card, "Icon", Anchor::Top, {0.f, -190.f}, {150.f, 150.f});
    Kit::Image(icon, "Image", "Sprites/icon_restart", Palette::Orange).raycastTarget = false;
    Object& body = Kit::Node(*card, "Body", Anchor::Top, {0.f, -360.f}, {820.f, 110.f});
    Localized(body, "Text", "txt_ui_retry_body", 54, Palette::Navy);
    auto& again = EconomyLook::ThemedButton(*card, "RetryButton", EconomyLook::Kind::ButtonPositive,
                                            {560.f, 150.f}, "txt_ui_retry", true, "Sprites/icon_restart");
    Kit::Place(again.GetObject(), Anchor::Bottom, {0.f, 60.f}, {560.f, 150.f});
    // Captures the two components, not `card`, which points to the other popup's card by the time
    // of a tap. Both retry handlers run before the popup is closed.
    again.onClick.AddListener([&retry, &retryPopup] {
        retry.OnRetryButtonClick();
        retry.OnRetryPopUpClick();
        retryPopup.OnCloseClicked(false);
    });
    // Activated only once the card, the retry component and the button are all in place.
    retryPopup.GetObject().SetActive(true);

    PopupMoney& potPopup =
        TimedPopupRoot(parent, UIScreenControllerMoney::potPopUp, card, 560.f, "txt_ui_word_pot");
    Object& pot = Kit::Node(*card, "Pot", Anchor::Top, {0.f, -180.f}, {170.f, 170.f});
    Kit::Image(pot, "Image", "Sprites/img_pot_filled").raycastTarget = false;
    // The body ends at 370 + 150 = 520 on a card 560 high, so a longer text needs a taller card.
    Object& potBody = Kit::Node(*card, "Body", Anchor::Top, {0.f, -370.f}, {820.f, 150.f});
    Localized(potBody, "Text", "txt_timed_pot_body", 50, Palette::Navy);
    potPopup.GetObject().SetActive(true);
}

void BuildTimedBanner(Object& parent) {
    // Under the top bar: over it, it would hide the countdown.
    BuildTopModal(parent, 170.f);
    // The shared banner's look, under the timed scene's id.
    if (Modal* modal = parent.GetComponentInChildren<Modal>(true))
        modal->id = std::string(UIScreenControllerMoney::topModal);
}

// Appends each T under `parent`, inactive ones included, to a list of handles of type H. It
// doesn't clear the list, so a second call on the same branch would add its items twice.
template <class T, class H> void Collect(Object& parent, std::vector<Platform::Handle<H>>& into) {
    for (T* item : parent.GetComponentsInChildren<T>(true))
        into.emplace_back(item);
}

} // namespace

// Puts the scene together. The branches are siblings created from back to front: ground, screens,
// dimming, popups, modals. Changing the order of these calls changes what covers what. The theme
// and sound managers come before the pieces that use them.
void BuildTimedScene(Platform::Scene& scene) {
    BuildThemeManager(scene);
    scene.CreateRoot("SoundManager").AddComponent<SoundManager>().LoadClips();
    Object& root = scene.CreateRoot("Timed");
    Object& controllerObject = Kit::Fill(root.CreateChild("ScreenController"));
    auto& controller = controllerObject.AddComponent<UIScreenControllerMoney>();
    controller.mainCanvas = &root;

    BuildGlobalGround(root, controller);

    // The content keeps out of notches and rounded corners; the grounds fill the whole screen.
    Object& screens = BuildSafeLayer(root, "Screens");
    // A braced list is evaluated from left to right, so the game screen is created first and the
    // completion card lies over it.
    for (Object* screen : {&BuildTimedGameScreen(screens), &BuildTimedCompleteScreen(screens)})
        controller.uiScreens.emplace_back(screen->GetComponent<UIScreen>());

    BuildDimmingGrounds(root, controller);

    Object& popups = BuildSafeLayer(root, "Popups");
    BuildTimedPopups(popups);
    // Must follow BuildTimedPopups: it gathers what is there at this moment, and a popup added
    // later would be unknown to the controller.
    Collect<PopupMoney>(popups, controller.popups);
    Object& modals = BuildSafeLayer(root, "Modals");
    BuildTimedBanner(modals);
    Collect<Modal>(modals, controller.modals);
}

// Sends start-up to a chosen scene. An empty option changes nothing, "timed" picks "Timed" and any
// other text picks "Builder"; a target that isn't registered also leaves "Main" as it was. Call it
// after the scenes are registered, or the check fails.
void EnterSceneAfterStartUp(Platform::Engine& engine, const std::string& option) {
    if (option.empty()) return;
    const std::string target = option == "timed" ? "Timed" : "Builder";
    auto& scenes = engine.Scenes();
    if (!scenes.IsRegistered(target)) return;
    // Start-up ends by opening "Main"; the first time, that opening goes on to the developer's scene.
    auto first = std::make_shared<bool>(true);
    scenes.Register("Main", [first, target](Platform::Scene& scene) {
        if (*first) {
            *first = false;
            // The first "Main" holds nothing but the redirect. Later openings, such as going back
            // from the timed scene, find the flag false and build the real main scene.
            scene.CreateRoot("SceneOption").AddComponent<SceneRedirect>(target);
            return;
        }
        BuildMainSceneWithSound(scene);
    });
}

} // namespace Morvane::Zandrel

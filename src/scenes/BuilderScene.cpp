/*
 * Builds the main scene and lays a developer's panel over it, from which a board can be made out
 * of typed words and numbers. The panel's fields are plain text until Create runs: it parses them
 * into the level creator, has it build the level, then reads the game's progression and active
 * board to decide whether to close the panel and which screen to show. The first board takes the
 * same path shortly after start, using the fields' starting values. Theme buttons bypass that path
 * and call the theme manager directly.
 */
#include "scenes/BuilderScene.h"

#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/LocalizationManager.h"
#include "game/records/Progression.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/ThemeManagerController.h"
#include "scenes/Kit.h"
#include "scenes/StartupScenes.h"
#include "screens/UIScreenController.h"
#include "screens/timed/ScreenshotsGameCreator.h"

#include <charconv>
#include <sstream>

namespace Morvane::Zandrel {

using Kit::Anchor;
using Platform::InputField;
using Platform::Object;
namespace Palette = Kit::Palette;

namespace {

// The words to start with: four of four letters fill a 4 x 4 board.
constexpr const char* DefaultWords = "GAME WORD PLAY TILE";

// The space added to the text ends the last word, so no separate flush is needed after the loop.
// Separators in a row add no empty words: in "GAME, WORD" the comma stores GAME, the space after
// it finds nothing to store, and the added space stores WORD. Other characters, tabs included,
// stay part of a word, and an empty text gives an empty list.
std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text + ' ') {
        if (c == ' ' || c == ';' || c == ',') {
            if (!word.empty()) words.push_back(std::exchange(word, {}));
        } else {
            word += c;
        }
    }
    return words;
}

// The whole text must be one number that fits an int. "12" gives 12, but "12a" stops the parse
// before the end and gives the fallback, as do an empty text, a leading space or plus sign, and a
// value out of range.
int NumberOr(const std::string& text, int fallback) {
    int value = fallback;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// The panel's fields feed the builder's before each operation.
class BuilderPanel : public Platform::Component {
public:
    Platform::Handle<ScreenshotsGameCreator> creator;
    Platform::Handle<InputField> words, revealed, coins, seed;
    Platform::Handle<Object> panel;

    void Start() override {
        // After the screen controller's own start: the first board and the game screen.
        Invoke("FirstBoard", 0.f, [this] { Create(); });
    }
    void Create() {
        ScreenshotsGameCreator* c = creator.Get();
        if (!c) return;
        // A field whose handle is empty leaves the creator's own value untouched, whereas a field
        // with unreadable text overwrites it: with 0 for the two amounts, with -1 for the seed.
        if (InputField* f = words.Get()) c->words = SplitWords(f->Text());
        if (InputField* f = revealed.Get()) c->amountRevealedLetters = NumberOr(f->Text(), 0);
        if (InputField* f = coins.Get()) c->amountHiddenCoins = NumberOr(f->Text(), 0);
        if (InputField* f = seed.Get()) c->seed = NumberOr(f->Text(), -1);
        // Both readings must come before the creator runs: afterwards there would be no telling a
        // first board from a replaced one, or a new level from the one already current.
        const bool hadBoard = GameManager::Exists() && GameManager::Instance()->ActiveBoardState();
        const int before = GameManager::Instance()->GameProgression().CurrentLevelID();
        c->OnCreateLevelWithValues();
        // A built board is played and shot without the panel over it; a refused list leaves it open.
        const bool built = GameManager::Instance()->GameProgression().CurrentLevelID() != before;
        if (Platform::Object* p = panel.Get(); p && built) p->SetActive(false);
        // The screen is switched only when a board is active and another screen, or none, is
        // showing. Creating again from the game screen therefore doesn't show it a second time.
        if (UIScreenController* controller = UIScreenController::Instance();
            controller && GameManager::Instance()->ActiveBoardState() &&
            (!controller->CurrentScreen() ||
             controller->CurrentScreen()->id != UIScreenController::GameScreenId))
            controller->Show(UIScreenController::GameScreenId, !hadBoard);
    }
    void DeleteBoards() {
        if (ScreenshotsGameCreator* c = creator.Get()) c->OnDeleteBoardStates();
    }
};

Platform::UIText& Caption(Object& parent, const char* key, glm::vec2 at, glm::vec2 size) {
    Object& holder = Kit::Node(parent, "Caption", Anchor::TopLeft, at, size);
    auto& text = Kit::Label(holder, key, "", 36, Palette::Cream, true, Platform::TextAnchor::MiddleLeft);
    text.GetObject().AddComponent<LocalizationManager>();
    return text;
}

// The label is linked before the starting value is set, so the field has its text component by
// then. The 120 characters hold 24 four-letter words with single separators (24 x 4 + 23 = 119).
InputField& Field(Object& parent, const char* name, std::string value, glm::vec2 at, glm::vec2 size) {
    Object& object = Kit::Node(parent, name, Anchor::TopLeft, at, size);
    Kit::Fill(Kit::Panel(object, "Well", Palette::Cream, 24.f, false).GetObject());
    Object& area = Kit::Fill(object.CreateChild("Text"), 18.f);
    auto& text = Kit::Label(area, "Value", "", 40, Palette::Navy, false, Platform::TextAnchor::MiddleLeft);
    auto& field = object.AddComponent<InputField>();
    field.textComponent = &text;
    field.SetCharacterLimit(120);
    field.SetText(std::move(value));
    return field;
}

// Gives an empty caption while the game manager is absent or not yet initialized. Buttons take the
// result once, as they are built, so their captions do not follow a later change here.
std::string Say(const char* key) {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    return gm && gm->Initialized() ? gm->GameLocalization().getLocalizationEntry(key) : std::string();
}

Platform::Button& PanelButton(Object& parent, const char* name, std::string caption, Kit::ThemeColor color,
                              glm::vec2 at, glm::vec2 size) {
    auto& button = Kit::Button(parent, name, std::move(caption), color, Palette::White, 40);
    Kit::Place(button.GetObject(), Anchor::TopLeft, at, size);
    return button;
}

void BuildThemeRow(Object& panel, float y) {
    // Without a theme manager the row still gets its last two buttons, starting at the left
    // margin, and a click on them does nothing unless a manager exists by then.
    ThemeManagerController* themes =
        ThemeManagerController::Exists() ? ThemeManagerController::Instance() : nullptr;
    float x = 30.f;
    if (themes)
        for (const auto& theme : themes->themes) {
            // An empty entry is skipped before x moves, so it leaves no gap in the row.
            if (!theme) continue;
            // A copy, which the click handler captures by value: it outlives this loop and doesn't
            // depend on the theme list staying as it is.
            const std::string id = theme->themeID;
            PanelButton(panel, "Theme", id, Palette::Violet, {x, y}, {200.f, Kit::MinTouch})
                .onClick.AddListener([id] {
                    if (ThemeManagerController::Exists())
                        ThemeManagerController::Instance()->ChangeActiveThemeFromEditor(id);
                });
            // The button's 200 and a gap of 15. With one theme its button stands at 30, ApplyTheme
            // at 245 and OldThemes, after 300 + 15 more, at 560.
            x += 215.f;
        }
    PanelButton(panel, "ApplyTheme", Say("txt_dev_apply_theme"), Palette::Violet, {x, y},
                {300.f, Kit::MinTouch})
        .onClick.AddListener([] {
            if (ThemeManagerController::Exists()) ThemeManagerController::Instance()->OnChangeTheme();
        });
    x += 315.f;
    PanelButton(panel, "OldThemes", Say("txt_dev_old_themes"), Palette::Violet, {x, y},
                {280.f, Kit::MinTouch})
        .onClick.AddListener([] {
            if (ThemeManagerController::Exists()) ThemeManagerController::Instance()->LoadOldSystem();
        });
}

void BuildDeveloperPanel(Platform::Scene& scene) {
    Object& root = scene.CreateRoot("Developer");
    root.SetSortingLayer(30);
    auto& creator = root.AddComponent<ScreenshotsGameCreator>();
    // The logic sits on the root, not on the panel, so hiding the panel doesn't switch it off. The
    // buttons below capture it by reference and live under this same root.
    auto& panelLogic = root.AddComponent<BuilderPanel>();
    panelLogic.creator = &creator;

    Object& panel = Kit::Node(root, "Panel", Anchor::Bottom, {0.f, 230.f}, {1040.f, 640.f});
    Kit::Fill(Kit::Panel(panel, "Ground", Kit::Palette::Navy.Faded(0.88f), 36.f, false).GetObject());
    Caption(panel, "txt_dev_words", {30.f, -20.f}, {600.f, 50.f});
    panelLogic.words = &Field(panel, "Words", DefaultWords, {30.f, -75.f}, {980.f, Kit::MinTouch});
    Caption(panel, "txt_dev_revealed", {30.f, -195.f}, {320.f, 50.f});
    // Three columns of 300 start at 30, 370 and 710, so the last ends at 1010, level with the
    // words field above and 30 short of the panel's 1040.
    panelLogic.revealed = &Field(panel, "Revealed", "0", {30.f, -250.f}, {300.f, Kit::MinTouch});
    Caption(panel, "txt_dev_coins", {370.f, -195.f}, {320.f, 50.f});
    panelLogic.coins = &Field(panel, "Coins", "0", {370.f, -250.f}, {300.f, Kit::MinTouch});
    Caption(panel, "txt_dev_seed", {710.f, -195.f}, {300.f, 50.f});
    panelLogic.seed = &Field(panel, "Seed", "-1", {710.f, -250.f}, {300.f, Kit::MinTouch});

    PanelButton(panel, "Create", Say("txt_dev_create"), Palette::Green, {30.f, -380.f},
                {480.f, Kit::MinTouch})
        .onClick.AddListener([&panelLogic] { panelLogic.Create(); });
    PanelButton(panel, "Delete", Say("txt_dev_delete"), Palette::Orange, {530.f, -380.f},
                {480.f, Kit::MinTouch})
        .onClick.AddListener([&panelLogic] { panelLogic.DeleteBoards(); });
    BuildThemeRow(panel, -500.f);
    panelLogic.panel = &panel;
    // Closed from the start: the first board is built from the fields while they are hidden.
    panel.SetActive(false);

    // Beside the back button: opens and closes the panel, which stays out of a screenshot.
    auto& toggle = Kit::IconButton(root, "PanelSwitch", "Sprites/icon_gear", Palette::Navy);
    Kit::Place(toggle.GetObject(), Anchor::TopLeft, {160.f, -40.f}, {Kit::MinTouch, Kit::MinTouch});
    Platform::Handle<Object> handle(&panel);
    toggle.onClick.AddListener([handle] {
        // Reads the panel's present state instead of keeping a flag, so the switch stays right
        // after Create has closed the panel itself.
        if (Object* p = handle.Get()) p->SetActive(!p->ActiveSelf());
    });
}

} // namespace

void BuildBuilderScene(Platform::Scene& scene) {
    // The main scene goes first because the panel looks up the game and theme managers while it is
    // being built, for its captions and its theme buttons.
    BuildMainSceneWithSound(scene);
    BuildDeveloperPanel(scene);
}

} // namespace Morvane::Zandrel

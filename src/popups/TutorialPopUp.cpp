/*
 * Shows one feature tutorial at a time and records its completion on close. Each set-up operation
 * runs the one-time clean-up, switches on a single panel with ShowOnly and then fills in that
 * panel's frame, hand and text. No separate field says which tutorial is showing: onTutorialClose
 * works it out from the active objects and, on the power-up panel, from powerUpTypeTutorial. It
 * must therefore read them before disableObjects hides everything and closes the popup. The
 * power-up panel also keeps its banner lift in heightIncrement between showings.
 */
#include "popups/TutorialPopUp.h"

#include "game/Localization.h"
#include "game/PowerUps.h"
#include "game/records/Player.h"
#include "game/records/Settings.h"
#include "platform/core/Text.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UIText.h"
#include "popups/Popup.h"
#include "screens/UIScreenController.h"
#include "screens/timed/PopupMoney.h"
#include "services/ads/MobileAdsManager.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Morvane::Zandrel {

namespace {

// Container width at which the power-up buttons keep their full size; narrower containers scale
// them down in proportion.
constexpr float ReferenceWidth = 1080.f;

// Null until the manager exists and holds its records, so callers take null to mean that no
// settings can be read and no progress stored.
GameManager* Game() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    return gm && gm->HasRecords() ? gm : nullptr;
}

std::string Entry(std::string_view key) {
    return GameManager::LocalizedText(key);
}

std::string Highlight(std::string_view text) {
    return "<color=#dd5a26>" + std::string(text) + "</color>";
}
std::string Bonus(std::string_view text) {
    return "<color=#008000>" + std::string(text) + "</color>";
}

// The search resumes behind the inserted text, so a replacement that contains the marker is not
// replaced again. `from` must not be empty, since an empty marker matches at every position.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void SetActive(const TutorialPopUp::Obj& object, bool active) {
    if (Platform::Object* o = object.Get()) o->SetActive(active);
}
// An unset handle counts as inactive, so a panel missing from the scene is neither recorded as
// completed nor hidden. Only the object's own flag is asked.
bool IsActive(const TutorialPopUp::Obj& object) {
    Platform::Object* o = object.Get();
    return o && o->ActiveSelf();
}
void SetText(const TutorialPopUp::Txt& text, std::string_view value) {
    if (Platform::UIText* t = text.Get()) t->SetText(value);
}
// Moves relative to the present position, so every lift has to be matched by an equal negative one
// to get back to the start.
void Lift(const TutorialPopUp::Obj& object, float by) {
    if (Platform::Object* o = object.Get()) o->SetLocalPosition(o->LocalPosition() + glm::vec2(0.f, by));
}

// Keeps empty pieces: "a;b;c" gives three words, "a;" gives "a" and an empty one, and an empty
// text gives one empty word. The result therefore holds at least one element.
std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(';', start);
        words.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return words;
}

} // namespace

void TutorialPopUp::Start() {
    EnsureStarted();
}

// disableObjects hides whatever panel is active and closes the popup. If it first ran from Start
// after a screen had prepared a panel, it would wipe that panel, so each set-up calls this before
// showing anything.
void TutorialPopUp::EnsureStarted() {
    if (started_) return;
    // Set before the clean-up, so a set-up reached from within it does not start it a second time.
    started_ = true;
    disableObjects();
}

// Switches the panels themselves and leaves the objects inside them as they are. Unlike
// disableObjects it neither closes the popup nor raises the side modal event, so a set-up can use
// it freely to change panels.
void TutorialPopUp::ShowOnly(Panel panel, bool curtain) {
    SetActive(backgorundCurtain, curtain);
    const std::array<std::pair<Panel, const Obj*>, 6> panels = {
        {{Panel::PowerUp, &tutorialPowerUpPanel},
         {Panel::Hourly, &tutorialHourlyPanel},
         {Panel::HiddenCoins, &tutorialHiddenCoinsPanel},
         {Panel::WordPot, &tutorialWordPotPanel},
         {Panel::SideModal, &tutorialSideModalPanel},
         {Panel::Tournament, &tutorialTournamentPanel}}};
    for (const auto& [which, object] : panels)
        SetActive(*object, which == panel);
}

// Brings the power-up panel to a known size and height before the caller adds text, graphic and
// hand.
void TutorialPopUp::SetUpPowerUpPanel(int heightIncrementParam) {
    EnsureStarted();
    if (Platform::Object* container = tutorialPowerUpContainer.Get()) {
        // A container 810 wide gives 810 / 1080 = 0.75 for each button. At 1080 or wider the
        // scales are left alone.
        const float width = container->Rect().Size().x;
        if (width < ReferenceWidth) {
            for (const Obj* button :
                 {&tutorialRestartObject, &tutorialPowerUpTypeHintObject, &tutorialPowerUpTypeHintBoardObject,
                  &tutorialPowerUpTypeHintWordObject, &tutorialAskForHelpObject, &tutorialAutoSolveObject})
                if (Platform::Object* o = button->Get())
                    Platform::Tweens::Scale(*o, width / ReferenceWidth, 0.01f);
        }
    }
    // A showing that ended without the tutorial's own close still stands lifted: only the difference moves.
    const auto by = static_cast<float>(heightIncrementParam - heightIncrement);
    // With 100 still applied and 150 asked for, both objects move up by 50; with 0 asked for they
    // move down by 100. The new value is stored so that onTutorialClose can take back the whole
    // lift.
    heightIncrement = heightIncrementParam;
    Lift(tutorialPowerUpContainer, by);
    ShowOnly(Panel::PowerUp, true);
    Lift(tutorialPowerUpPopUpObject, by);
    SetActive(tutorialPowerUpPopUpObject, true);
}

// The hand becomes a child of the button, so it follows the button's place. If either object is
// missing, no hand is placed or shown.
void TutorialPopUp::PutHandOn(const Obj& button) {
    Platform::Object* hand = tutorialPowerUpHandObject.Get();
    Platform::Object* parent = button.Get();
    if (!hand || !parent) return;
    hand->SetParent(parent, true);
    hand->SetActive(true);
    // Set after the parent change because the offset counts from the button: 25 units to the left,
    // whatever position the hand had before.
    hand->SetLocalPosition({-25.f, 0.f});
}

void TutorialPopUp::setUpPowerUpTutorial(std::optional<GameManager::PowerUpType> powerUpType,
                                         int heightIncrementParam) {
    SetUpPowerUpPanel(heightIncrementParam);
    // Kept until the close, where it selects which power-up's tutorial is marked as completed.
    powerUpTypeTutorial = powerUpType;
    if (!powerUpType) return;
    // The number picks the text entry and indexes the three tables below, so their order has to
    // follow the enum values: type 1 reads "txt_tutorial_powerup_1_popup_body" and uses the hint
    // board objects. Values outside 0 to 2 stop here, before any table is read.
    const int n = static_cast<int>(*powerUpType);
    if (n < 0 || n > 2) return;

    const std::array<const Obj*, 3> graphics = {&tutorialPowerUpTypeHintGraphicObject,
                                                &tutorialPowerUpTypeHintBoardGraphicObject,
                                                &tutorialPowerUpTypeHintWordGraphicObject};
    const std::array<const Txt*, 3> balances = {&tutorialPowerUpTypeHintBalanceText,
                                                &tutorialPowerUpTypeHintBoardBalanceText,
                                                &tutorialPowerUpTypeHintWordBalanceText};
    const std::array<const Obj*, 3> buttons = {&tutorialPowerUpTypeHintObject,
                                               &tutorialPowerUpTypeHintBoardObject,
                                               &tutorialPowerUpTypeHintWordObject};

    std::string body = Entry("txt_tutorial_powerup_" + std::to_string(n) + "_popup_body");
    ReplaceAll(body, "%s1", Highlight(Entry(PowerUpOf(*powerUpType).title)));
    SetActive(*graphics[n], true);
    // The amount shown, both beside the button and in the text, is the starting amount from the
    // settings, not the player's present balance. Without records it reads 0.
    int starting = 0;
    if (GameManager* gm = Game()) starting = gm->GameSettings().*PowerUpOf(*powerUpType).starting;
    SetText(*balances[n], std::to_string(starting));
    ReplaceAll(body, "%s2", Highlight(std::to_string(starting)));
    SetText(tutorialPowerUpTextBody, std::move(body));
    PutHandOn(*buttons[n]);
}

void TutorialPopUp::setUpAutoSolveTutorial(int heightIncrementParam) {
    SetUpPowerUpPanel(heightIncrementParam);
    // A type left over from an earlier power-up showing would make the close mark that power-up
    // instead.
    powerUpTypeTutorial.reset();
    SetText(tutorialPowerUpTextBody, Entry("txt_tutorial_auto_solve_popup_body"));
    SetActive(tutorialAutoSolveGraphicObject, true);
    PutHandOn(tutorialAutoSolveObject);
}

void TutorialPopUp::setUpAskForHelpTutorial(int heightIncrementParam) {
    SetUpPowerUpPanel(heightIncrementParam);
    powerUpTypeTutorial.reset();
    std::string body = Entry("txt_tutorial_powerup_social_popup_body");
    ReplaceAll(body, "%s1", Highlight(Entry("txt_friends_title")));
    SetText(tutorialPowerUpTextBody, std::move(body));
    // This graphic also serves as a marker: with no type stored, onTutorialClose takes it being
    // active to mean the ask-for-help tutorial, and otherwise marks auto solve.
    SetActive(tutorialAskForHelpGraphicObject, true);
    PutHandOn(tutorialAskForHelpObject);
}

// Works with absolute values, unlike the power-up panel's lift: a repeated call with the same
// height gives the same result, and nothing has to be undone on close.
void TutorialPopUp::MakeRoomForBanner(const Obj& panel, int bannerHeight) {
    Platform::Object* o = panel.Get();
    if (!o) return;
    const bool top = MobileAdsManager::Exists() && MobileAdsManager::Instance()->GetBannerPosition() ==
                                                       MobileAdsSettings::BannerPosition::Top;
    // The pivot sits on the edge away from the banner, so that edge stays put and the panel gives
    // way on the banner's side.
    o->pivot = top ? glm::vec2{0.5f, 0.f} : glm::vec2{0.5f, 1.f};
    // A banner height of 120 sets -120; zero or a negative height sets 0, which leaves no room.
    o->sizeDelta.y = -static_cast<float>(std::max(bannerHeight, 0));
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*o);
}

void TutorialPopUp::setUpHourlyTutorial(int heightIncrementParam) {
    EnsureStarted();
    MakeRoomForBanner(tutorialHourlyPanel, heightIncrementParam);
    ShowOnly(Panel::Hourly, false);
    SetActive(tutorialHourlyPopUpObject, true);
    SetActive(tutorialHourlyHandObject, true);
}

void TutorialPopUp::setUpTournamentTutorial(int heightIncrementParam) {
    EnsureStarted();
    MakeRoomForBanner(tutorialTournamentPanel, heightIncrementParam);
    ShowOnly(Panel::Tournament, false);
    SetActive(tutorialTournamentPopUpObject, true);
    SetActive(tutorialTournamentHandObject, true);
}

// The height is ignored here, as in the word pot and side modal set-ups: these panels neither move
// nor shrink for a banner. They do use the curtain, which the hourly and tournament panels leave
// off.
void TutorialPopUp::setUpHiddenCoinsTutorial(int) {
    EnsureStarted();
    ShowOnly(Panel::HiddenCoins, true);
    SetActive(tutorialHiddenCoinsPopUpObject, true);
    SetActive(tutorialHiddenCoinsPiggyObject, true);
    SetActive(tutorialHiddenCoinsHandObject, true);
}

void TutorialPopUp::setUpWordPotTutorial(int) {
    EnsureStarted();
    ShowOnly(Panel::WordPot, true);
    SetActive(tutorialWordPotPopUpObject, true);
    SetActive(tutorialWordPotPotObject, true);
    SetActive(tutorialWordPotHandObject, true);

    // Upper-cased as one text and split afterwards; the separator is not affected by that.
    std::vector<std::string> words =
        SplitWords(Platform::Text::ToUpper(Entry("txt_tutorial_wordpot_popup_words")));
    // An entry with fewer than three words leaves the missing places empty.
    words.resize(std::max<std::size_t>(words.size(), 3));
    std::string body = Entry("txt_tutorial_wordpot_popup_body");
    // The first three words fill %s1 to %s3 and any further ones are ignored. %s4 is the bonus
    // word, set apart by its own colour.
    ReplaceAll(body, "%s1", Highlight(words[0]));
    ReplaceAll(body, "%s2", Highlight(words[1]));
    ReplaceAll(body, "%s3", Highlight(words[2]));
    ReplaceAll(body, "%s4", Bonus(Platform::Text::ToUpper(Entry("txt_tutorial_word_wordpot"))));
    SetText(tutorialWordPotTextBody, std::move(body));
}

void TutorialPopUp::setUpSideModalTutorial(int) {
    EnsureStarted();
    ShowOnly(Panel::SideModal, true);
    SetActive(tutorialSideModalPopUpObject, true);
    SetActive(tutorialSideModalHandObject, true);
}

// Records first and hides last, because the checks depend on the panels still being active.
// Without player records nothing is marked, but the lift is still undone and the popup still
// closes.
void TutorialPopUp::onTutorialClose() {
    GameManager* gm = Game();
    Player* player = gm ? &gm->PlayerInfo() : nullptr;
    if (IsActive(tutorialPowerUpPanel)) {
        if (player) {
            if (powerUpTypeTutorial)
                player->setTutorialPowerUpCompleted(static_cast<int>(*powerUpTypeTutorial));
            else if (IsActive(tutorialAskForHelpGraphicObject))
                player->SetAskForHelpTutorialCompleted(true);
            else
                player->SetAutoSolveTutorialCompleted(true);
        }
        // Takes the lift back and clears it together, so the next set-up measures from the resting
        // position. After a lift of 150, both objects go down by 150 and a following request for
        // 100 moves them up by exactly 100.
        if (heightIncrement > 0) {
            Lift(tutorialPowerUpContainer, -static_cast<float>(heightIncrement));
            Lift(tutorialPowerUpPopUpObject, -static_cast<float>(heightIncrement));
            heightIncrement = 0;
        }
        powerUpTypeTutorial.reset();
    }
    if (IsActive(tutorialHourlyPanel)) {
        if (player) player->SetHourlyPuzzleTutorialCompleted(true);
    } else {
        if (IsActive(tutorialHiddenCoinsPanel) && player) player->SetHiddenCoinsTutorialCompleted(true);
        if (IsActive(tutorialWordPotPanel) && player) player->SetWordPotTutorialCompleted(true);
        if (IsActive(tutorialSideModalPanel) && player) player->SetSideModalTutorialCompleted(true);
        if (IsActive(tutorialTournamentPanel)) {
            if (player) player->SetTournamentTutorialCompleted(true);
            // The tutorial is hidden and closed before the tournament screen is shown. The return
            // keeps disableObjects from running a second time, which would send another close
            // after the screen change.
            disableObjects();
            if (UIScreenController::Exists())
                UIScreenController::Instance()->Show(UIScreenController::TournamentScreenId, false, false, {},
                                                     {});
            return;
        }
    }
    disableObjects();
}

// Clears the inner objects only of panels that are active, then drops the curtain and closes the
// popup in every case, even when no panel was showing. The set-ups count on this to hide the
// graphic of the previous tutorial, since they switch on their own and do not switch off the
// others.
void TutorialPopUp::disableObjects() {
    if (IsActive(tutorialPowerUpPanel)) {
        for (const Obj* object :
             {&tutorialPowerUpPopUpObject, &tutorialPowerUpTypeHintGraphicObject,
              &tutorialPowerUpTypeHintBoardGraphicObject, &tutorialPowerUpTypeHintWordGraphicObject,
              &tutorialAutoSolveGraphicObject, &tutorialAskForHelpGraphicObject, &tutorialPowerUpHandObject,
              &tutorialPowerUpPanel})
            SetActive(*object, false);
    }
    if (IsActive(tutorialHourlyPanel))
        for (const Obj* object :
             {&tutorialHourlyPopUpObject, &tutorialHourlyHandObject, &tutorialHourlyPanel})
            SetActive(*object, false);
    if (IsActive(tutorialHiddenCoinsPanel))
        for (const Obj* object : {&tutorialHiddenCoinsPopUpObject, &tutorialHiddenCoinsPiggyObject,
                                  &tutorialHiddenCoinsHandObject, &tutorialHiddenCoinsPanel})
            SetActive(*object, false);
    if (IsActive(tutorialWordPotPanel))
        for (const Obj* object : {&tutorialWordPotPopUpObject, &tutorialWordPotPotObject,
                                  &tutorialWordPotHandObject, &tutorialWordPotPanel})
            SetActive(*object, false);
    if (IsActive(tutorialSideModalPanel)) {
        for (const Obj* object :
             {&tutorialSideModalPopUpObject, &tutorialSideModalHandObject, &tutorialSideModalPanel})
            SetActive(*object, false);
        // Listeners run once the side modal panel is hidden, but before the curtain goes and the
        // popup closes.
        if (!OnSideModalTutorialCompleted.Empty()) OnSideModalTutorialCompleted();
    }
    if (IsActive(tutorialTournamentPanel))
        for (const Obj* object :
             {&tutorialTournamentPopUpObject, &tutorialTournamentHandObject, &tutorialTournamentPanel})
            SetActive(*object, false);
    SetActive(backgorundCurtain, false);
    // The timed scene's twin is a Popup too, but closes through its own controller.
    if (PopupMoney* money = GetObject().GetComponent<PopupMoney>())
        money->OnCloseClicked(false);
    else if (Popup* popup = GetObject().GetComponent<Popup>())
        popup->OnCloseClicked(false);
}

} // namespace Morvane::Zandrel

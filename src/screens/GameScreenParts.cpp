/*
 * Runs the parts of play that two game screens have in common, working on the board singletons and
 * on scene handles that may be empty. The cheer and the pulse are kept as members, so a new one
 * first kills the one before it. Two jobs finish later than the call that starts them: the video's
 * reward, awaited by a listener in solveGrant_, and the help picture, a coroutine that waits for a
 * frame's end before it captures the screen.
 */
#include "screens/GameScreenParts.h"

#include "game/GameManager.h"
#include "game/records/Progression.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/Palette.h"
#include "popups/themes/ThemeManagerController.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/board/WordGrid.h"
#include "puzzle/model/Pack.h"
#include "screens/AskForHelpPicture.h"
#include "screens/Encouragement.h"
#include "screens/ScreenReports.h"
#include "screens/UIScreen.h"
#include "screens/UIScreenController.h"
#include "screens/timed/UIScreenMoney.h"
#include "services/ads/MobileAdsManager.h"

#include <exception>

namespace Morvane::Zandrel {

namespace {

// The traced word's colour, as the theme has it when the line changes.
glm::vec4 BlueColor() {
    // The constant holds channels from 0 to 255 while colours here run from 0 to 1, so 51 becomes
    // 0.2.
    const auto& c = GameManager::BLUE_COLOR;
    return ThemeManagerController::Color(&ThemeManagerThemeItemScriptable::gameScreenSelectedWordTextColor,
                                         {c[0] / 255.f, c[1] / 255.f, c[2] / 255.f, c[3] / 255.f});
}

void KillSequence(Platform::Sequence& sequence) {
    sequence.Kill();
    sequence = Platform::Sequence();
}

} // namespace

template <class Screen> void GameScreenParts<Screen>::InitializeBoard() {
    if (Platform::UIText* line = selectedWordText.Get()) line->SetText("");
    if (LetterBoard* board = LetterBoard::Instance()) board->Initialize();
    if (WordGrid* grid = WordGrid::Instance()) grid->Initialize();
}

template <class Screen> void GameScreenParts<Screen>::SetUpBoard(const GameManager* gm) {
    if (!gm || !gm->ActiveBoardState()) {
        ScreenDesign("Error", "GameScreen", {"ActiveBoardNull"});
        return;
    }
    if (LetterBoard* board = LetterBoard::Instance()) board->Setup(*gm->ActiveBoardState());
    if (WordGrid* grid = WordGrid::Instance()) grid->Setup(*gm->ActiveBoardState());
}

template <class Screen> void GameScreenParts<Screen>::FindLevel(GameManager* gm) {
    // Cleared first, so an unknown pack leaves no level instead of the previous one. The level id
    // carries its pack in the thousands: 12034 belongs to pack 12, which is then asked for the
    // full id.
    level_ = nullptr;
    if (!gm) return;
    const int levelId = gm->GameProgression().CurrentLevelID();
    if (Pack* pack = gm->GetPackInfo(levelId / 1000)) level_ = pack->GetLevel(levelId);
}

template <class Screen> void GameScreenParts<Screen>::StartBoardAnimations() {
    if (LetterBoard* board = LetterBoard::Instance()) board->StartAnimation();
    if (WordGrid* grid = WordGrid::Instance()) grid->StartAnimation();
}

template <class Screen>
void GameScreenParts<Screen>::WriteSelectedWord(const std::u16string& word, bool restyleBestFit) {
    Platform::UIText* line = selectedWordText.Get();
    if (!line) return;
    // The restyle clears both of its conditions, so later words change only the text until
    // something sets the flag or best-fit again. The colour is read only here, too.
    if (selectedLineAutoSize_ || (restyleBestFit && line->bestFit)) {
        line->bestFit = false;
        selectedLineAutoSize_ = false;
        line->fontSize = 60;
        line->color = BlueColor();
    }
    line->SetText(Platform::Text::ToUtf8(word));
}

template <class Screen> void GameScreenParts<Screen>::PlayEncouragementText(const Localize& text) {
    Platform::UIText* line = encourageText.Get();
    if (!line) return;
    // The old sequence goes before the new one resets the text; otherwise its closing callback
    // could hide the new message halfway.
    KillSequence(encourageSequence_);
    encourageSequence_ = PlayEncouragement(
        *this, *line,
        text("txt_encourage_message_" + std::to_string(Platform::Random::General().Range(0, 4))),
        encourageTextParticles.Get());
}

template <class Screen> void GameScreenParts<Screen>::HideEncouragement() {
    if (Platform::UIText* text = encourageText.Get()) text->GetObject().SetActive(false);
    if (auto* fx = encourageTextParticles.Get()) fx->GetObject().SetActive(false);
}

template <class Screen> void GameScreenParts<Screen>::PulseNoSolution() {
    Platform::UIImage* image = restartLevelImage.Get();
    if (!image) return;
    KillSequence(noSolutionSequence_);
    noSolutionSequence_ = PlayNoSolutionPulse(*this, *image, BlueColor());
}

template <class Screen> void GameScreenParts<Screen>::StopNoSolution() {
    // Without a running pulse the image is left alone. With one, the kill precedes the reset, as a
    // live tween would write its own values over it.
    if (!noSolutionSequence_.IsActive()) return;
    KillSequence(noSolutionSequence_);
    if (Platform::UIImage* image = restartLevelImage.Get()) ResetNoSolutionPulse(*image);
}

template <class Screen> void GameScreenParts<Screen>::ShowRewardAdThen(std::function<void()> paid) {
    if (!MobileAdsManager::Exists()) return;
    MobileAdsManager* ads = MobileAdsManager::Instance();
    ads->RewardAdCleanRewardAdGrantedCallbacks();
    // Connected before the video is shown, so a reward granted during that call is heard too.
    // Storing the connection lets the callback end the wait itself, so one request pays at most
    // once.
    solveGrant_ = ads->OnRewardAdGranted.Connect([this, paid = std::move(paid)](const std::string&, double) {
        // The wait ends with this call, which takes its own copy first.
        const std::function<void()> run = paid;
        solveGrant_.Disconnect();
        run();
    });
    ads->ShowRewardAd();
}

template <class Screen>
Platform::Routine GameScreenParts<Screen>::TakeAskForHelpPicture(UIScreenController* controller,
                                                                 std::function<std::string()> language) {
    // The background must stay off until the frame has been drawn and captured. It comes back
    // before the checks below, so a failed capture does not leave the screen without it.
    if (controller) controller->DisableGlobalBackground();
    co_await Platform::WaitForEndOfFrame{};
    Platform::Engine& engine = this->GetObject().GetEngine();
    std::optional<Platform::Image> capture = engine.CaptureFrame();
    if (controller) controller->EnableGlobalBackground();
    engine.MarkDirty();
    Platform::Object* grid = wordGridObject.Get();
    Platform::Object* board = letterBoardObject.Get();
    if (!capture || !grid || !board) {
        ScreenDesign("Error", "AskForHelp", {"NoCapture"});
        co_return;
    }
    const AskForHelpBlocks blocks = MeasureAskForHelpBlocks(engine, *capture, *grid, *board);
    try {
        Platform::Image picture = ComposeAskForHelpPicture(
            CutAskForHelpBlocks(*capture, blocks), AskForHelpBackground(language(), Kit::Palette::Teal));
        if (!Platform::SavePng(picture, GameManager::SaveDataPath() / "Askforhelp.png"))
            ScreenDesign("Error", "AskForHelp", {"WriteFailed"});
    } catch (const std::exception& e) {
        ScreenException("AskForHelp", e.what());
    }
}

// The member definitions live in this source file, so each screen base used elsewhere needs its
// line here; without it the linker finds no code for them.
template class GameScreenParts<UIScreen>;
template class GameScreenParts<UIScreenMoney>;

} // namespace Morvane::Zandrel

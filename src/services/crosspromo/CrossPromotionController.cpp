/*
 * Decides when the popup with the maker's other games may open by itself and opens it on request.
 * LoadCrossPromotion restores the saved date and click count, adjusts the date for this run and
 * starts counting finished boards. CheckForCrossPromotion then tests date and boards, and
 * ShowCrossPromo fills and opens the popup, moves the date on and saves. Clicks are counted and
 * saved at once, but they change the date only at the next load.
 */
#include "services/crosspromo/CrossPromotionController.h"

#include "game/GameManager.h"
#include "game/ScreenHost.h"
#include "game/Utilities.h"
#include "game/records/PersistenceHelper.h"
#include "game/records/Player.h"
#include "platform/scene/Object.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/crosspromo/CrossPromotionPopUp.h"

#include <chrono>
#include <exception>
#include <nlohmann/json.hpp>

namespace Morvane::Zandrel {

namespace {

// Without an analytics manager the event is dropped, so callers need no check of their own.
void Design(std::string_view event, std::string_view parameter, const std::string& value) {
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitGameAnalyticsEventAsString(event, parameter, {value});
}

// The UTC calendar day of a time, for the start-up rule.
std::chrono::sys_days DayOf(Platform::UtcTime t) {
    // floor rounds towards the past, so a time before 1970 also lands on its own day; a plain cast
    // would round it up to the next one.
    return std::chrono::floor<std::chrono::days>(t);
}

} // namespace

// Also null before the game manager exists, so callers have to test the result.
CrossPromotionController* CrossPromotionController::Info() {
    if (!GameManager::Exists()) return nullptr;
    return GameManager::Instance()->CrossPromotionInfo();
}

std::vector<CrossPromotionController::Promoted>
CrossPromotionController::PromotedGamesOf(std::string_view runningGameID) {
    // No row lists the running game itself. The picture belongs to the pair of games, not to the
    // promoted one alone: ostrel is shown with ostrelIcon_2 in zandrel but with ostrelIcon_5 in
    // brinnow.
    if (runningGameID == "zandrel") return {{"ostrel", "ostrelIcon_2"}, {"brinnow", "brinnowIcon_4"}};
    if (runningGameID == "brinnow") return {{"ostrel", "ostrelIcon_5"}, {"zandrel", "zandrel_6"}};
    if (runningGameID == "fennick")
        return {{"ostrel", "ostrelIcon_5"}, {"brinnow", "brinnowIcon_5"}, {"zandrel", "zandrel_6"}};
    if (runningGameID == "ostrel") return {{"brinnow", "brinnowIcon_4"}, {"zandrel", "zandrel_5"}};
    return {};
}

std::unique_ptr<CrossPromotionController> CrossPromotionController::LoadCrossPromotion() {
    auto controller = std::make_unique<CrossPromotionController>();
    controller->nextTimeShowPopup = Utilities::MinDate();
    controller->gameID = Utilities::GetInternalGameIdentifier();
    controller->loadCrossPromotionFromMemory("");

    // The click count decides here, not the saved date: opening by the button writes an ordinary
    // date over MaxDate, and this puts MaxDate back at the next start.
    if (controller->numberClicked >= 2) {
        if (controller->nextTimeShowPopup != Utilities::MaxDate()) {
            controller->nextTimeShowPopup = Utilities::MaxDate();
            controller->saveCrossPromotionToMemory();
        }
    } else if (controller->nextTimeShowPopup == Utilities::MaxDate()) {
        // With fewer than two clicks MaxDate has no ground, so the wait is lifted. This changes
        // memory only; the file is next written when the popup opens or a game is tapped.
        controller->nextTimeShowPopup = Utilities::MinDate();
    }
    // From the UTC day on which the last wait ends, a new run may open the popup again.
    if (DayOf(controller->nextTimeShowPopup) <= DayOf(Platform::Clock::Instance().UtcNow()))
        controller->nextTimeShowPopup = Utilities::MinDate();

    controller->boardsCompletedInSession = 0;
    if (GameManager::Exists()) {
        CrossPromotionController* self = controller.get();
        // The lambda keeps a raw pointer, so the connection is stored in the controller itself.
        // Handing on the unique_ptr does not move the object, and the class cannot be copied.
        controller->boardReset_ = GameManager::Instance()->OnResetBoardUI.Connect(
            [self](bool completed) { self->OnBoardComplete(completed); });
    }
    return controller;
}

void CrossPromotionController::loadNewCrossPromotion() {
    nextTimeShowPopup = Utilities::MinDate();
    numberClicked = 0;
}

// The save folder is always read; the path is kept for the callers' sake.
void CrossPromotionController::loadCrossPromotionFromMemory(const std::string& /*path*/) {
    bool read = false;
    // Two results are needed: found tells whether the file was loaded, read whether its values
    // could be used.
    const bool found = PersistenceHelper::LoadJSONFromMemory(
        PersistenceHelper::SaveDataPath(), PersistenceHelper::CrossPromotionControllerFileName,
        [this, &read](const Platform::Json& document) {
            try {
                // Two key names are accepted and the String one wins if both are there; saving
                // writes the other.
                const char* dateKey = document.contains("nextTimeShowPopupString") ? "nextTimeShowPopupString"
                                                                                   : "nextTimeShowPopup";
                const std::string date = document.at(dateKey).get<std::string>();
                const int clicks =
                    document.contains("numberClicked") ? document.at("numberClicked").get<int>() : 0;
                // Both values are taken from the document before either member changes, so a wrong
                // type leaves no half-loaded state.
                nextTimeShowPopup = Utilities::ConvertStringToDate(date);
                numberClicked = clicks;
                read = true;
            } catch (const std::exception& e) {
                // The file parsed, so it is kept; only its values are dropped.
                if (AnalyticsManager::Exists())
                    AnalyticsManager::Instance()->submitExceptionAnalytics("Exception", "CrossPromoCtrLoad",
                                                                           e.what());
            }
        });
    if (!found || !read) loadNewCrossPromotion();
}

void CrossPromotionController::saveCrossPromotionToMemory() {
    Platform::Json tree = Platform::Json::object();
    tree["nextTimeShowPopup"] = Utilities::ConvertDateToString(nextTimeShowPopup);
    tree["numberClicked"] = numberClicked;
    PersistenceHelper::SaveToMemoryConvertToJson(PersistenceHelper::SaveDataPath(),
                                                 PersistenceHelper::CrossPromotionControllerFileName, tree);
}

// A board reset without completion does not count.
void CrossPromotionController::OnBoardComplete(bool completed) {
    if (completed) ++boardsCompletedInSession;
}

bool CrossPromotionController::IsCrossPromoReady() const {
    // At exactly the stored time the wait still holds.
    if (Platform::Clock::Instance().UtcNow() <= nextTimeShowPopup) return false;
    const GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    // Without player records the run counts as the first session, which asks for more boards: 9
    // are too few and 10 are enough, while from session 2 on a single one will do. Opening the
    // popup does not reset the board count; the date holds back the next opening.
    const int sessions = gm && gm->HasRecords() ? gm->PlayerInfo().NumOfSession() : 1;
    const int needed = sessions > 1 ? boardsCompletedPerSessionAfterSession1 : boardsCompletedForSession1;
    return boardsCompletedInSession >= needed;
}

void CrossPromotionController::CheckForCrossPromotion() {
    if (IsCrossPromoReady()) ShowCrossPromo(false);
}

void CrossPromotionController::OnOpenButtonClicked() {
    ShowCrossPromo(true);
}

void CrossPromotionController::ShowCrossPromo(bool isFromButton) {
    Design("CrossPromotion", "Open", isFromButton ? "MoreGamesButton" : "Auto");
    if (ScreenHost* screens = ScreenHost::Running()) {
        Platform::Object* popup = screens->PopupObject(ScreenHost::crossPromotionPopUp);
        // The rows are built before the popup opens, so it never appears with those of an earlier
        // opening.
        if (auto* content = popup ? popup->GetComponentInChildren<CrossPromotionPopUp>(true) : nullptr)
            content->Setup(gameID);
        screens->OpenPopup(ScreenHost::crossPromotionPopUp, false);
    }
    // An opening by the button starts the wait too, and so does a call without a running screen
    // host.
    nextTimeShowPopup = Platform::Clock::Instance().UtcNow() + std::chrono::seconds(gapBetweenShown);
    saveCrossPromotionToMemory();
}

void CrossPromotionController::HideCrossPromo() {
    if (ScreenHost* screens = ScreenHost::Running())
        screens->ClosePopup(ScreenHost::crossPromotionPopUp, false);
}

void CrossPromotionController::OnElementClicked(const std::string& elementID) {
    ++numberClicked;
    // Saved before the store page opens, since the game then goes to the background and may be
    // ended there.
    saveCrossPromotionToMemory();
    Design("CrossPromotion", gameID, elementID);
    Utilities::OpenAppStorePage(Utilities::GetExternalGameIdentifier(elementID), gameID);
}

} // namespace Morvane::Zandrel

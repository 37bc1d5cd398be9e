/*
 * Reports each answer of the rating popup and decides when the player may be asked again. Saying
 * no to the first question or choosing to rate now ends the asking for good, while "later" only
 * moves the next date. The feedback handlers leave that schedule alone.
 */
#include "popups/rateus/RateUsPopUp.h"

#include "game/GameManager.h"
#include "game/Utilities.h"
#include "game/records/Player.h"
#include "game/records/Settings.h"
#include "platform/core/Clock.h"
#include "platform/ui/InputField.h"
#include "popups/PopupReports.h"
#include "popups/rateus/Outreach.h"

#include <chrono>

namespace Morvane::Zandrel {

namespace {

GameManager* Game() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    return gm && gm->HasRecords() ? gm : nullptr;
}

void Answer(std::string_view step, std::string_view answer) {
    GameManager* gm = Game();
    // The session count goes with every answer; without records it is reported as "0".
    const std::string sessions = gm ? std::to_string(gm->PlayerInfo().NumOfSession()) : "0";
    PopupDesign("RateUs", step, {std::string(answer), sessions});
}

// Asked no more.
void Done() {
    if (GameManager* gm = Game()) {
        gm->PlayerInfo().SetRateUsPopUpCompleted(true);
        gm->PlayerInfo().SetNextTimeForRateUsPopUp(Utilities::MaxDate());
    }
}

std::string TextOf(const Platform::Handle<Platform::InputField>& field) {
    const Platform::InputField* f = field.Get();
    return f ? f->Text() : std::string();
}

} // namespace

void RateUsPopUp::OnFancyRateYesClick() {
    Answer("FancyRate", "Yes");
}

// The asking ends here already, whatever the player then answers about feedback.
void RateUsPopUp::OnFancyRateNoClick() {
    Answer("FancyRate", "No");
    Done();
}

void RateUsPopUp::OnRateNowClick() {
    Answer("Rate", "Now");
    // Stored before the store page opens, so the answer is kept even if the player does not come
    // back.
    Done();
    Outreach::OpenStorePage();
}

void RateUsPopUp::OnRateLaterClick() {
    Answer("Rate", "Later");
    // Counted from now in UTC: a gap of 3 puts the next question 72 hours ahead. The completed
    // flag stays untouched.
    if (GameManager* gm = Game())
        gm->PlayerInfo().SetNextTimeForRateUsPopUp(Platform::Clock::Instance().UtcNow() +
                                                   std::chrono::days(gm->GameSettings().rateUsPopUpGap));
}

void RateUsPopUp::OnFeedbackYesClick() {
    Answer("Feedback", "Yes");
    // Feedback is sent as it is; the popup does not wait for the relay.
    Outreach::SendMail(Outreach::ProductName() + " feedback", TextOf(feedbackInput), TextOf(emailInput), {});
}

void RateUsPopUp::OnFeedbackNoClick() {
    Answer("Feedback", "No");
}

} // namespace Morvane::Zandrel

// The rate-us answers and the support form, tapped and typed on the real scene; mail goes to a stand-in
// for the mail client, which answers when the test says.
#include "game/Localization.h"
#include "game/Utilities.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/rateus/SupportPopUp.h"
#include "popups/rewards/RewardsFixture.h"

namespace Morvane::Zandrel::Testing {
namespace {

struct Mail {
    std::string subject, body, email;
    Outreach::MailDone done;
};

class RateAndSupportTest : public RewardsFixture {
protected:
    void SetUp() override {
        dailyRewardDue_ = false;
        RewardsFixture::SetUp();
        Outreach::SetMailClientForTesting([this](const std::string& s, const std::string& b,
                                                 const std::string& e, Outreach::MailDone done) {
            mails_.push_back({s, b, e, std::move(done)});
        });
    }
    Platform::Object& Part(std::string_view id, std::string_view path) { return Named(Card(id), path); }
    void Type(Platform::Object& field, const std::string& text) {
        Tap(field);
        runner_->Text(text);
        Frames(1);
    }
    std::string FieldText(std::string_view id, std::string_view path) {
        return Part(id, path).GetComponent<Platform::InputField>()->Text();
    }
    std::vector<Mail> mails_;
};

TEST_F(RateAndSupportTest, EveryRateUsPathRecordsItsAnswerAndCloses) {
    struct Path {
        const char* first;  // "YesButton" or "NoButton"
        const char* second; // the button of the panel that follows
        const char* panel;
        bool done;
        bool later;
        int mails;
    };
    const Path paths[] = {
        {"Question/YesButton", "NowButton", "Rate", true, false, 0},
        {"Question/YesButton", "LaterButton", "Rate", false, true, 0},
        {"Question/NoButton", "NoThanksButton", "Feedback", true, false, 0},
        {"Question/NoButton", "SendButton", "Feedback", true, false, 1},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(std::string(path.first) + " " + path.second);
        PlayerRecord().SetRateUsPopUpCompleted(false);
        PlayerRecord().SetNextTimeForRateUsPopUp(Utilities::MinDate());
        mails_.clear();
        Open("rate");
        ASSERT_TRUE(Part("rate", "Question").ActiveSelf());
        Shot("rate_question");
        Tap(Part("rate", path.first));
        ASSERT_TRUE(Part("rate", path.panel).ActiveSelf());
        if (path.mails) Type(Part("rate", "Feedback/FeedbackInput"), "Zu schwer für mich, bitte leichter");
        Shot(std::string("rate_") + path.panel);
        Tap(Part("rate", std::string(path.panel) + "/" + path.second));
        ASSERT_TRUE(Until([&] { return Closed("rate"); }));
        EXPECT_EQ(PlayerRecord().RateUsPopUpCompleted(), path.done);
        if (path.done) {
            EXPECT_EQ(PlayerRecord().NextTimeForRateUsPopUp(), Utilities::MaxDate());
        }
        if (path.later) {
            EXPECT_GE(PlayerRecord().NextTimeForRateUsPopUp(), Now() + std::chrono::seconds(24h) - 5s);
            EXPECT_LE(PlayerRecord().NextTimeForRateUsPopUp(), Now() + std::chrono::seconds(24h));
        }
        ASSERT_EQ(mails_.size(), static_cast<std::size_t>(path.mails));
        if (path.mails) {
            EXPECT_EQ(mails_[0].subject, "Zandrel feedback");
            EXPECT_EQ(mails_[0].body, "Zu schwer für mich, bitte leichter");
        }
        Seconds(0.5f);
    }
    EXPECT_EQ(CountLogged("RateUs:FancyRate:Yes"), 2);
    EXPECT_EQ(CountLogged("RateUs:Feedback:Yes"), 1);
}

// Send closes the form, so the second tap of a double tap lands on the closing card: one mail, one answer.
// Handing the mail to the mail program holds the frame, so that tap comes in the very next frame.
TEST_F(RateAndSupportTest, ADoubleTapOnSendSendsTheFeedbackOnce) {
    PlayerRecord().SetRateUsPopUpCompleted(false);
    Open("rate");
    Tap(Part("rate", "Question/NoButton"));
    Type(Part("rate", "Feedback/FeedbackInput"), "Trop de pubs");
    const glm::vec2 send = Centre(Part("rate", "Feedback/SendButton"));
    runner_->Tap(send);
    runner_->Tap(send);
    ASSERT_TRUE(Until([&] { return Closed("rate"); }));
    EXPECT_EQ(mails_.size(), 1u);
    EXPECT_EQ(CountLogged("RateUs:Feedback:Yes"), 1);
}

// With no relay and no mail program the mail fails as soon as it is handed over and Send is back before the
// second tap of a double tap: that tap tries nothing more. A later tap tries again.
TEST_F(RateAndSupportTest, ADoubleTapOnSupportSendTriesTheMailOnceWhenItFailsAtOnce) {
    Outreach::SetMailClientForTesting(
        [this](const std::string& s, const std::string& b, const std::string& e, Outreach::MailDone done) {
            mails_.push_back({s, b, e, {}});
            done(false);
        });
    Open("support");
    Type(Part("support", "SupportInput"), "Bonjour, test");
    const glm::vec2 send = Centre(Part("support", "SendButton"));
    runner_->Tap(send);
    runner_->Tap(send);
    Frames(2);
    EXPECT_EQ(mails_.size(), 1u);
    EXPECT_EQ(CountLogged("SupportPopUp:Send"), 1);
    Seconds(static_cast<float>(Platform::TapHold::DoubleTapSeconds));
    Tap(Part("support", "SendButton"));
    EXPECT_EQ(mails_.size(), 2u);
}

TEST_F(RateAndSupportTest, ASupportMailThatFailsKeepsTheFormOpenAndOneAcceptedClosesIt) {
    // The contact row of the settings menu opens the form.
    Controller().Show("main");
    Seconds(1.f);
    Platform::Object& main = *MainScreenObject();
    Tap(Named(main, "SettingsButton"));
    Seconds(1.1f);
    Tap(Named(main, "SettingsMenu/SettingsPanel/Contact"));
    ASSERT_TRUE(Until([&] { return PopupOf("support").isShowing; }));
    Seconds(0.4f);

    const std::string message = "Ça ne marche pas : déjà vu, Größe, ñandú, żółw";
    Type(Part("support", "SupportInput"), message);
    Type(Part("support", "EmailInput"), "joueur@exemple.fr");
    Tap(Part("support", "SendButton"));
    ASSERT_EQ(mails_.size(), 1u);
    EXPECT_EQ(mails_[0].subject, "Zandrel support");
    EXPECT_EQ(mails_[0].body, message);
    EXPECT_EQ(mails_[0].email, "joueur@exemple.fr");
    // While the relay answers, a second send is not offered.
    EXPECT_FALSE(Part("support", "SendButton").ActiveSelf());

    mails_[0].done(false);
    Frames(10);
    Shot("support_failed");
    EXPECT_TRUE(PopupOf("support").isShowing);
    EXPECT_EQ(FieldText("support", "SupportInput"), message);
    auto& status = *Part("support", "Status/Text").GetComponent<Platform::UIText>();
    EXPECT_TRUE(status.GetObject().ActiveInHierarchy());
    EXPECT_EQ(status.Text(), Gm().GameLocalization().getLocalizationEntry("txt_ui_mail_failed"));

    Tap(Part("support", "SendButton"));
    ASSERT_EQ(mails_.size(), 2u);
    mails_[1].done(true);
    ASSERT_TRUE(Until([&] { return Closed("support"); }));
    EXPECT_EQ(CountLogged("SupportPopUp:Send"), 2);

    // The next message starts on an empty form; one too short to send closes it without a mail.
    Seconds(0.5f);
    Open("support");
    EXPECT_EQ(FieldText("support", "SupportInput"), "");
    EXPECT_FALSE(Part("support", "Status/Text").ActiveSelf());
    Type(Part("support", "SupportInput"), "é!");
    Tap(Part("support", "SendButton"));
    ASSERT_TRUE(Until([&] { return Closed("support"); }));
    EXPECT_EQ(mails_.size(), 2u);
    EXPECT_EQ(CountLogged("SupportPopUp:Send"), 3);
}

TEST_F(RateAndSupportTest, AnswerArrivingAfterTheFormClosedChangesNothing) {
    Open("support");
    Type(Part("support", "SupportInput"), "Bonjour, où est mon niveau ?");
    Tap(Part("support", "SendButton"));
    Tap(Named(Card("support"), "CloseButton"));
    ASSERT_TRUE(Until([&] { return Closed("support"); }));
    ASSERT_EQ(mails_.size(), 1u);
    mails_[0].done(false);
    Frames(5);
    EXPECT_TRUE(Closed("support"));
    // Opened again, the unsent text is still there and can be sent.
    Open("support");
    EXPECT_EQ(FieldText("support", "SupportInput"), "Bonjour, où est mon niveau ?");
    EXPECT_TRUE(Part("support", "SendButton").ActiveSelf());
}

// The mail is accepted while another popup shows: that popup, its curtain and its place stay.
TEST_F(RateAndSupportTest, AnAcceptedAnswerAfterTheFormClosedLeavesTheNextPopupShowing) {
    Open("support");
    Type(Part("support", "SupportInput"), "Bonjour, où est mon niveau ?");
    Tap(Part("support", "SendButton"));
    Tap(Named(Card("support"), "CloseButton"));
    ASSERT_TRUE(Until([&] { return Closed("support"); }));
    Open("freeHint");
    Platform::UIImage* curtain = Controller().HideContentBackgroundCurtain();
    ASSERT_NE(curtain, nullptr);
    const bool curtainOn = curtain->GetObject().ActiveInHierarchy();
    ASSERT_EQ(mails_.size(), 1u);
    mails_[0].done(true);
    Frames(30);
    EXPECT_TRUE(PopupOf("freeHint").isShowing);
    EXPECT_EQ(Controller().CurrentPopUp(), &PopupOf("freeHint"));
    EXPECT_EQ(curtain->GetObject().ActiveInHierarchy(), curtainOn);
}

} // namespace
} // namespace Morvane::Zandrel::Testing

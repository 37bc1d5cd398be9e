// The support form typed on the real scene and sent through the game's own mail client to an SMTP relay
// on this machine (STARTTLS and a login), and the same form with no relay configured.
#include "game/Localization.h"
#include "platform/core/Deployment.h"
#include "platform/sdk/mail/SmtpMailer.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UIText.h"
#include "popups/rewards/RewardsFixture.h"
#include "services/LoopbackPeer.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

namespace Morvane::Zandrel::Testing {
namespace {

class SupportRelayTest : public RewardsFixture {
protected:
    void SetUp() override {
        // Set before the base set-up runs, so that no daily reward is due while the scene starts.
        dailyRewardDue_ = false;
        RewardsFixture::SetUp();
        mailFolder_ = folder_ / "relay";
        std::filesystem::create_directories(mailFolder_);
        // The form is reached from the home screen's settings menu.
        Controller().Show("main");
        // The id alone is not enough, as the screen may still be animating; the tests start once
        // it has settled.
        ASSERT_TRUE(Until([] {
            return Controller().CurrentScreen() && Controller().CurrentScreen()->id == "main" &&
                   !Controller().IsAnimating();
        }));
    }
    void TearDown() override {
        // The relay is stopped before the base fixture is torn down. The deployment settings are
        // shared by the whole process, so they are cleared to keep the next test from mailing to a
        // relay that has gone.
        relay_.reset();
        Platform::Deployment::Clear();
        RewardsFixture::TearDown();
    }
    void StartRelay() {
        // The certificate has to exist first, because the relay is started with the paths of its
        // certificate and key.
        ASSERT_TRUE(MakeCertificate(mailFolder_, "relay"));
        relay_ = std::make_unique<LoopbackPeer>(
            mailFolder_, "relay", SmtpRelayScript,
            std::vector<std::string>{mailFolder_.string(), (mailFolder_ / "relay.pem").string(),
                                     (mailFolder_ / "relay.key").string()});
        ASSERT_TRUE(relay_->Started()) << "the relay needs python3-aiosmtpd";
        // The port is the one the relay announces once it is up, so no fixed port has to be free.
        // The CA file is the relay's own certificate, which lets the client verify a certificate
        // made just for this test.
        const nlohmann::json mail{{"host", "127.0.0.1"},
                                  {"port", std::stoi(relay_->Announced())},
                                  {"account", "game@example.test"},
                                  {"password", "secret123"},
                                  {"feedback", "feedback@example.test"},
                                  {"support", "support@example.test"},
                                  {"caFile", (mailFolder_ / "relay.pem").string()}};
        // The settings go through a file and the regular loader, so the mailer finds them the way
        // the game does.
        const auto file = mailFolder_ / "deploy.json";
        ASSERT_TRUE(Platform::WriteFileAtomic(file, nlohmann::json{{"mail", mail}}.dump()).Ok());
        ASSERT_TRUE(Platform::Deployment::Load(file).Ok());
    }
    Platform::Object& Part(std::string_view path) { return Named(Card("support"), path); }
    void Type(std::string_view field, const std::string& text) {
        Tap(Part(field));
        runner_->Text(text);
        Frames(1);
    }
    std::string Status() { return Part("Status/Text").GetComponent<Platform::UIText>()->Text(); }
    // Frames, with time for the mail thread, until the form has an answer: the mailer gives one within its
    // own timeout however slow the machine is, so the wait outlasts that rather than counting frames.
    bool Answered() {
        // The product is taken before the division: a timeout of 20 seconds would give 60 / 2, so
        // 30 seconds. Written as a factor of (3 / 2), integer division would make it 1 and leave
        // no margin.
        const auto deadline = std::chrono::steady_clock::now() + Platform::MailSettings{}.timeout * 3 / 2;
        while (std::chrono::steady_clock::now() < deadline) {
            // True means that an answer came, not that the mail was accepted: a closed form stands
            // for success and the failure text for a refusal. The tests check afterwards which of
            // the two it was.
            if (Closed("support") || Part("Status/Text").GetComponent<Platform::UIText>()->Text() ==
                                         Gm().GameLocalization().getLocalizationEntry("txt_ui_mail_failed"))
                return true;
            Frames(1);
            // The mail thread needs real time, which running frames alone may not give it.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    std::filesystem::path mailFolder_;
    // Stays empty in a test that starts no relay; resetting it in the tear-down then does nothing.
    std::unique_ptr<LoopbackPeer> relay_;
};

// The Polish letters lie outside Latin-1, so the text survives only if the whole way from typing
// to mail keeps it as Unicode.
const std::string Message = "Ça ne marche pas : déjà vu, Größe, ñandú, żółw, Åsa";

TEST_F(SupportRelayTest, AMailTypedWithAccentsArrivesAtTheRelayAndClosesTheForm) {
    StartRelay();
    Open("support");
    Type("SupportInput", Message);
    Type("EmailInput", "joueur@exemple.fr");
    Shot("support_typed");
    Tap(Part("SendButton"));
    ASSERT_TRUE(Answered());
    // The wait also ends on a failure, so the closed form is what proves the sending; the status
    // text is printed if it is still open.
    EXPECT_TRUE(Closed("support")) << Status();
    // The file is named after the recipient, so finding it also shows that the mail went to the
    // support address and not to the feedback one.
    const auto mail = Platform::ReadFile(mailFolder_ / "support@example.test.eml");
    ASSERT_TRUE(mail);
    EXPECT_NE(mail->find("Subject: Zandrel support"), std::string::npos);
    EXPECT_NE(mail->find("charset=UTF-8"), std::string::npos);
    // The text is searched byte for byte, so the stored mail must hold it as plain UTF-8 and not
    // in an encoded form.
    EXPECT_NE(mail->find(Message), std::string::npos) << *mail;
    EXPECT_NE(mail->find("joueur@exemple.fr"), std::string::npos);
    EXPECT_FALSE(Logged("SendEmail"));
}

TEST_F(SupportRelayTest, WithNoRelayTheFormStaysOpenWithTheTextAndSaysSo) {
    // The form is opened with no mail settings loaded, so the answer awaited below can only be the
    // failure text.
    Platform::Deployment::Clear();
    Open("support");
    Type("SupportInput", Message);
    Tap(Part("SendButton"));
    ASSERT_TRUE(Answered());
    Shot("support_no_relay");
    EXPECT_TRUE(PopupOf("support").isShowing);
    // The typed text and the send button must both still be there, so the player can try again
    // without typing anew.
    EXPECT_EQ(Part("SupportInput").GetComponent<Platform::InputField>()->Text(), Message);
    EXPECT_TRUE(Part("SendButton").ActiveSelf());
    // A failed sending leaves this entry in the log; the test with a relay checks that a
    // successful one does not.
    EXPECT_TRUE(Logged("SendEmail"));
}

} // namespace
} // namespace Morvane::Zandrel::Testing

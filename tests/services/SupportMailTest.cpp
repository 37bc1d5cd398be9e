/*
 * Follows a player's message from Utilities to its destination, and store links from Utilities to
 * whatever opens them. SupportMailTest sends through a real SMTP relay on the loopback address,
 * which stores each message in a file named after its mailbox. DesktopLinksTest replaces the link
 * opener and the player notice with recorders and covers the paths without a relay. The deployment
 * values, the opener and the notice are set through static calls, so each test sets them before it
 * sends and they are cleared afterwards.
 */
#include "game/GameFixture.h"
#include "game/GameManager.h"
#include "game/Utilities.h"
#include "platform/core/Deployment.h"
#include "platform/core/Files.h"
#include "platform/sdk/Links.h"
#include "platform/sdk/mail/SmtpMailer.h"
#include "services/LoopbackPeer.h"
#include "services/ads/InvokeOnMainThread.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

namespace Morvane::Zandrel::Testing {

namespace {

using SendResult = std::optional<std::pair<bool, std::string>>;

// Sends and runs frames until the result is back on the main thread. The mailer answers within its own
// timeout however slow the machine is, so the wait outlasts that rather than counting frames.
SendResult SendAndWait(Platform::Engine& engine, const std::string& subject, const std::string& body) {
    // Stays empty until the callback has run. An empty return therefore means that no answer came
    // in time, which is different from an answer whose first member is false.
    SendResult result;
    Utilities::SendEmailFromTulvex(subject, body, "player@example.test",
                                   [&](bool sent, const std::string& error) { result.emplace(sent, error); });
    // The timeout of a default MailSettings is the measure here, since Configure writes none into
    // deploy.json. A timeout of 10 s, for example, would give a wait of 15 s.
    const auto deadline = std::chrono::steady_clock::now() + Platform::MailSettings{}.timeout * 3 / 2;
    while (!result && std::chrono::steady_clock::now() < deadline) {
        engine.Frame(1.f / 60.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return result;
}

class SupportMailTest : public GameFixture {
protected:
    // The certificate has to exist before the relay starts, because the relay is handed the paths
    // of relay.pem and relay.key.
    void SetUp() override {
        GameFixture::SetUp();
        folder_ = Platform::DataFolder::Root();
        ASSERT_TRUE(MakeCertificate(folder_, "relay"));
        relay_ = std::make_unique<LoopbackPeer>(folder_, "relay", SmtpRelayScript,
                                                std::vector<std::string>{folder_.string(),
                                                                         (folder_ / "relay.pem").string(),
                                                                         (folder_ / "relay.key").string()});
        ASSERT_TRUE(relay_->Started()) << "the relay needs python3-aiosmtpd";
    }
    void TearDown() override {
        relay_.reset();
        Platform::Deployment::Clear();
        GameFixture::TearDown();
    }
    // Writes deploy.json and loads it, so the mail settings take the same way in as a real
    // deployment. It can only run once the relay has started, because the port is the one the
    // relay announced. A failed ASSERT leaves this method but not the test that called it.
    void Configure(const std::string& password, bool trustRelay) {
        nlohmann::json mail{{"host", "127.0.0.1"},
                            {"port", std::stoi(relay_->Announced())},
                            {"account", "game@example.test"},
                            {"password", password},
                            {"feedback", "feedback@example.test"},
                            {"support", "support@example.test"}};
        // Without this entry the client is not told of the relay's certificate, which is what the
        // untrusted case needs.
        if (trustRelay) mail["caFile"] = (folder_ / "relay.pem").string();
        const auto file = folder_ / "deploy.json";
        ASSERT_TRUE(Platform::WriteFileAtomic(file, nlohmann::json{{"mail", mail}}.dump()).Ok());
        ASSERT_TRUE(Platform::Deployment::Load(file).Ok());
    }
    SendResult Send(const std::string& subject, const std::string& body) {
        return SendAndWait(*engine_, subject, body);
    }
    std::filesystem::path folder_;
    std::unique_ptr<LoopbackPeer> relay_;
};

} // namespace

TEST_F(SupportMailTest, MailArrivesThroughStartTlsAndLoginAtTheMailboxItsSubjectNames) {
    Configure("secret123", true);
    const auto feedback = Send("Zandrel feedback", "Lovely game");
    ASSERT_TRUE(feedback);
    EXPECT_TRUE(feedback->first) << feedback->second;
    // The file name is the recipient's address, so finding the text here also proves that the
    // lower-case "feedback" in the subject chose the feedback mailbox.
    const auto text = Platform::ReadFile(folder_ / "feedback@example.test.eml");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("Subject: Zandrel feedback"), std::string::npos);
    // The player's text comes first, then the separator line, then the reply address, joined by
    // CRLF as mail requires.
    EXPECT_NE(
        text->find(
            "Lovely game\r\n---------- Message is above this line ----------\r\nemail: player@example.test"),
        std::string::npos);
    // The login password must not leak into the message itself.
    EXPECT_EQ(text->find("secret123"), std::string::npos);

    // "Feedback" with a capital letter is support mail.
    const auto support = Send("Zandrel Feedback", "abc");
    ASSERT_TRUE(support);
    EXPECT_TRUE(support->first) << support->second;
    EXPECT_TRUE(std::filesystem::exists(folder_ / "support@example.test.eml"));
}

TEST_F(SupportMailTest, ABadPasswordOrAnUntrustedRelayIsReportedAsNotSent) {
    // Each case breaks one thing only: first a wrong password at a trusted relay, then the right
    // password at a relay whose certificate is not configured.
    for (auto [password, trusted] : {std::pair{"wrong", true}, std::pair{"secret123", false}}) {
        Configure(password, trusted);
        // Empties the record so that the lines read after the send belong to this case.
        record_->Take();
        const auto result = Send("Zandrel support", "Help me");
        // A failed send must still call back; silence would leave the optional empty and stop the
        // test here.
        ASSERT_TRUE(result) << password;
        EXPECT_FALSE(result->first) << password;
        EXPECT_FALSE(result->second.empty());
        EXPECT_FALSE(std::filesystem::exists(folder_ / "support@example.test.eml"));
        const auto lines = record_->Take();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("SendEmail") != std::string::npos;
        })) << "the failure is reported";
    }
}

TEST_F(SupportMailTest, ATextShorterThanThreeCharactersSendsNothing) {
    Configure("secret123", true);
    // "hé" is three bytes but two characters.
    for (const char* body : {"hi", "h\u00e9"}) {
        bool called = false;
        // Called directly rather than through SendAndWait, which would sit out its whole deadline
        // because no callback is expected.
        Utilities::SendEmailFromTulvex("Zandrel support", body, "",
                                       [&](bool, const std::string&) { called = true; });
        // 30 frames of 1/60 s are half a second of game time, in which a callback queued for the
        // main thread would get its turn.
        for (int i = 0; i < 30; ++i)
            engine_->Frame(1.f / 60.f);
        EXPECT_FALSE(called) << body;
    }
}

TEST(StorePages, TheCrossPromotionLinkCarriesTheReferrerOfTheShowingGame) {
    // Within the referrer value "=" is written %3D and "&" is written %26. Unescaped, utm_medium
    // and utm_campaign would become parameters of the link itself instead of parts of the
    // referrer.
    EXPECT_EQ(Utilities::StorePageLink("pkg.fennick", "zandrel"),
              "market://details?id=pkg.fennick&referrer=utm_source%3Dzandrel%26utm_medium%3Dcrosspromo%26utm_"
              "campaign%3Dzandrel_crosspromo");
    std::vector<std::string> opened;
    // The opener writes to a local vector by reference, so it is removed again before the test
    // returns. Returning true reports the link as taken.
    Platform::SetLinkOpenerForTesting([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Utilities::OpenAppStorePage();
    Platform::SetLinkOpenerForTesting({});
    // Called without arguments, the store page is that of this game and the link carries no
    // referrer.
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=" +
                                               Utilities::GetExternalGameIdentifier("zandrel")});
    EXPECT_EQ(Utilities::GetInternalGameIdentifier(), "zandrel");
    EXPECT_FALSE(Utilities::GetExternalGameIdentifier("fennick").empty());
    // The lookup is case-sensitive, and an unknown or empty name gives an empty string rather than
    // an error.
    EXPECT_EQ(Utilities::GetExternalGameIdentifier("Fennick"), "");
    EXPECT_EQ(Utilities::GetExternalGameIdentifier(""), "");
}

namespace {

// The desktop stands in as a link opener that takes only the schemes it is given.
class DesktopLinksTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::SetLinkOpenerForTesting([this](const std::string& url) {
            asked_.push_back(url);
            // The colon is part of the comparison so that a scheme matches as a whole: "http" does
            // not take an "https:" link.
            const bool taken = std::any_of(schemes_.begin(), schemes_.end(),
                                           [&](const std::string& s) { return url.starts_with(s + ":"); });
            if (taken) opened_.push_back(url);
            return taken;
        });
        Platform::SetPlayerNotice([this](const std::string& text) {
            told_.push_back(text);
            return true;
        });
    }
    // Both handlers hold a pointer to this fixture, so they must be gone before it is destroyed.
    void TearDown() override {
        Platform::SetLinkOpenerForTesting({});
        Platform::SetPlayerNotice({});
        Platform::Deployment::Clear();
        GameFixture::TearDown();
    }
    // Loads the values as a deployment file. Even an empty object is written and loaded, so that
    // each case in a table states its own deployment.
    void Deploy(const nlohmann::json& values) {
        const auto file = Platform::DataFolder::Root() / "deploy.json";
        ASSERT_TRUE(Platform::WriteFileAtomic(file, values.dump()).Ok());
        ASSERT_TRUE(Platform::Deployment::Load(file).Ok());
    }
    SendResult Send(const std::string& subject, const std::string& body) {
        return SendAndWait(*engine_, subject, body);
    }
    std::vector<std::string> schemes_;
    std::vector<std::string> asked_, opened_, told_;
};

} // namespace

TEST_F(DesktopLinksTest, AStoreLinkNoProgramTakesOpensTheStoresWebPageWithTheSameIdAndReferrer) {
    const std::string referrer =
        "&referrer=utm_source%3Dzandrel%26utm_medium%3Dcrosspromo%26utm_campaign%3Dzandrel_crosspromo";
    // The cases run from the preferred target to none: the market link wins where it is taken,
    // then the web page, by default or as configured, and last the notice to the player.
    struct Case {
        std::vector<std::string> schemes;
        nlohmann::json deployment;
        std::string opened; // empty: nothing opened, the player is told
    } cases[] = {
        {{"market", "https"}, nlohmann::json::object(), "market://details?id=pkg.ostrel" + referrer},
        {{"https"},
         nlohmann::json::object(),
         "https://play.google.com/store/apps/details?id=pkg.ostrel" + referrer},
        {{"https"},
         {{"storeWebPage", "https://store.example.test/app"}},
         "https://store.example.test/app?id=pkg.ostrel" + referrer},
        {{}, nlohmann::json::object(), ""},
    };
    for (const auto& c : cases) {
        schemes_ = c.schemes;
        opened_.clear();
        told_.clear();
        Deploy(c.deployment);
        Utilities::OpenAppStorePage("pkg.ostrel", "zandrel");
        EXPECT_EQ(opened_, c.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opened})
            << c.opened;
        EXPECT_EQ(told_.size(), c.opened.empty() ? 1u : 0u) << c.opened;
    }
    // told_ is cleared only at the start of a case, so it still holds the notice of the last one,
    // where nothing could be opened.
    EXPECT_EQ(told_, std::vector<std::string>{GameManager::LocalizedText("txt_ui_link_failed")});
}

TEST_F(DesktopLinksTest, WithoutARelayTheMessageOpensInTheMailProgramAndCountsAsSent) {
    schemes_ = {"mailto"};
    struct Case {
        nlohmann::json deployment;
        std::string subject;
        std::string mailbox;
    } cases[] = {
        {nlohmann::json::object(), "Zandrel support", "support@morvane.com"},
        {nlohmann::json::object(), "Zandrel feedback", "feedback@morvane.com"},
        // A mailbox named without a relay to send through still receives the message.
        {{{"mail", {{"support", "help@example.test"}}}}, "Zandrel support", "help@example.test"},
    };
    for (const auto& c : cases) {
        opened_.clear();
        Deploy(c.deployment);
        const auto result = Send(c.subject, "Line one\nLine & two?");
        ASSERT_TRUE(result) << c.subject;
        EXPECT_TRUE(result->first) << result->second;
        ASSERT_EQ(opened_.size(), 1u);
        const std::string& link = opened_.front();
        EXPECT_TRUE(link.starts_with("mailto:" + c.mailbox + "?subject=")) << link;
        // Spaces must be written as %20; a plus sign would be shown as a plus by a mail program.
        EXPECT_NE(link.find("subject=" + std::string(c.subject == "Zandrel support" ? "Zandrel%20support"
                                                                                    : "Zandrel%20feedback")),
                  std::string::npos)
            << link;
        // The single "\n" of the text becomes CRLF, written %0D%0A. The "&" becomes %26 because a
        // bare one would end the body field, and "?" becomes %3F.
        EXPECT_NE(
            link.find("&body=Line%20one%0D%0ALine%20%26%20two%3F%0D%0A----------%20Message%20is%20above"),
            std::string::npos)
            << link;
        EXPECT_NE(link.find("email%3A%20player%40example.test"), std::string::npos) << link;
    }
    // told_ is not cleared inside the loop, so this covers all three cases.
    EXPECT_TRUE(told_.empty());
    // No mail program either: the message is not sent and the support form, which hears it, keeps the text
    // and says so on its own line; the game adds no second message over it.
    schemes_.clear();
    const auto result = Send("Zandrel support", "Help me");
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->first);
    EXPECT_TRUE(told_.empty());
    // Feedback is sent without waiting for the result: the player hears why nothing opened.
    Utilities::SendEmailFromTulvex("Zandrel feedback", "Lovely game", "", {});
    // No frame runs between the call and this check, so the notice has to be given within the call
    // itself.
    EXPECT_EQ(told_, std::vector<std::string>{GameManager::LocalizedText("txt_ui_link_failed")});
}

} // namespace Morvane::Zandrel::Testing

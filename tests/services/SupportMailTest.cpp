#include "game/GameFixture.h"
#include "game/Utilities.h"
#include "platform/core/Deployment.h"
#include "platform/core/Files.h"
#include "platform/sdk/Links.h"
#include "services/LoopbackPeer.h"
#include "services/ads/InvokeOnMainThread.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace Morvane::Zandrel::Testing {

namespace {

class SupportMailTest : public GameFixture {
protected:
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
    void Configure(const std::string& password, bool trustRelay) {
        nlohmann::json mail{{"host", "127.0.0.1"},
                            {"port", std::stoi(relay_->Announced())},
                            {"account", "game@example.test"},
                            {"password", password},
                            {"feedback", "feedback@example.test"},
                            {"support", "support@example.test"}};
        if (trustRelay) mail["caFile"] = (folder_ / "relay.pem").string();
        const auto file = folder_ / "deploy.json";
        ASSERT_TRUE(Platform::WriteFileAtomic(file, nlohmann::json{{"mail", mail}}.dump()).Ok());
        ASSERT_TRUE(Platform::Deployment::Load(file).Ok());
    }
    // Sends and runs frames until the result is back on the main thread.
    std::optional<std::pair<bool, std::string>> Send(const std::string& subject, const std::string& body) {
        std::optional<std::pair<bool, std::string>> result;
        Utilities::SendEmailFromTulvex(
            subject, body, "player@example.test",
            [&](bool sent, const std::string& error) { result.emplace(sent, error); });
        for (int i = 0; i < 1000 && !result; ++i) {
            engine_->Frame(1.f / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return result;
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
    const auto text = Platform::ReadFile(folder_ / "feedback@example.test.eml");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("Subject: Zandrel feedback"), std::string::npos);
    EXPECT_NE(
        text->find(
            "Lovely game\r\n---------- Message is above this line ----------\r\nemail: player@example.test"),
        std::string::npos);
    EXPECT_EQ(text->find("secret123"), std::string::npos);

    // "Feedback" with a capital letter is support mail.
    const auto support = Send("Zandrel Feedback", "abc");
    ASSERT_TRUE(support);
    EXPECT_TRUE(support->first) << support->second;
    EXPECT_TRUE(std::filesystem::exists(folder_ / "support@example.test.eml"));
}

TEST_F(SupportMailTest, ABadPasswordOrAnUntrustedRelayIsReportedAsNotSent) {
    for (auto [password, trusted] : {std::pair{"wrong", true}, std::pair{"secret123", false}}) {
        Configure(password, trusted);
        record_->Take();
        const auto result = Send("Zandrel support", "Help me");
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
        Utilities::SendEmailFromTulvex("Zandrel support", body, "",
                                       [&](bool, const std::string&) { called = true; });
        for (int i = 0; i < 30; ++i)
            engine_->Frame(1.f / 60.f);
        EXPECT_FALSE(called) << body;
    }
}

TEST(StorePages, TheCrossPromotionLinkCarriesTheReferrerOfTheShowingGame) {
    EXPECT_EQ(Utilities::StorePageLink("pkg.fennick", "zandrel"),
              "market://details?id=pkg.fennick&referrer=utm_source%3Dzandrel%26utm_medium%3Dcrosspromo%26utm_"
              "campaign%3Dzandrel_crosspromo");
    std::vector<std::string> opened;
    Platform::SetLinkOpenerForTesting([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Utilities::OpenAppStorePage();
    Platform::SetLinkOpenerForTesting({});
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=" +
                                               Utilities::GetExternalGameIdentifier("zandrel")});
    EXPECT_EQ(Utilities::GetInternalGameIdentifier(), "zandrel");
    EXPECT_FALSE(Utilities::GetExternalGameIdentifier("fennick").empty());
    EXPECT_EQ(Utilities::GetExternalGameIdentifier("Fennick"), "");
    EXPECT_EQ(Utilities::GetExternalGameIdentifier(""), "");
}

} // namespace Morvane::Zandrel::Testing

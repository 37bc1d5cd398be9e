#include "services/social/Social.h"

#include "game/GameFixture.h"
#include "platform/core/Clock.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Morvane::Zandrel::Testing {

namespace {
class SocialTest : public GameFixture {
protected:
    void TearDown() override {
        Social::ResetForTesting();
        Platform::Clock::Instance().SetTimeScale(1.f);
        GameFixture::TearDown();
    }
    int ActivationEvents() {
        const auto lines = record_->Take();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.starts_with("social fb_mobile_activate_app");
        }));
    }
};
} // namespace

TEST_F(SocialTest, AFirstStartInitialisesActivatesOnceAndLogsOneActivationEvent) {
    record_->socialReady = false;
    record_->Take();
    Social first;
    EXPECT_TRUE(record_->socialReady);
    EXPECT_EQ(Social::Activations(), 1);
    EXPECT_EQ(ActivationEvents(), 1);
    // Already initialised: only the activation, no event from here.
    Social again;
    EXPECT_EQ(Social::Activations(), 2);
    EXPECT_EQ(ActivationEvents(), 0);
}

TEST_F(SocialTest, GameTimeStopsWhileTheNetworkCoversTheGame) {
    Platform::Clock::Instance().SetTimeScale(0.5f);
    Social::OnGameShown(false);
    EXPECT_EQ(Platform::Clock::Instance().TimeScale(), 0.f);
    Social::OnGameShown(true);
    EXPECT_EQ(Platform::Clock::Instance().TimeScale(), 1.f);
}

} // namespace Morvane::Zandrel::Testing

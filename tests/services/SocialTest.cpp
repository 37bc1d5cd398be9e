/*
 * Checks how Social starts the social network and how game time follows the network's overlay. The
 * fixture's record stands in for the network: its flags set the state before a Social is built,
 * and its lines show what the constructor did.
 */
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
        // The clock is a singleton, so a changed scale would carry over into later tests.
        Platform::Clock::Instance().SetTimeScale(1.f);
        GameFixture::TearDown();
    }
    int Count(std::string_view prefix) {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                              [&](const std::string& l) { return l.starts_with(prefix); }));
    }
    // Replaces the lines of the previous call, so Count sees only what happened between the last
    // two takes.
    void Take() { lines_ = record_->Take(); }
    std::vector<std::string> lines_;
};
} // namespace

TEST_F(SocialTest, AFirstStartInitialisesActivatesOnceAndLogsOneActivationEvent) {
    record_->socialReady = false;
    // Drops the lines left by the fixture's own start, so the counts begin at zero.
    record_->Take();
    Social first;
    EXPECT_TRUE(record_->socialReady);
    Take();
    EXPECT_EQ(Count("social activate"), 1);
    EXPECT_EQ(Count("social fb_mobile_activate_app"), 1);
    // Already initialised: only the activation, no event from here.
    Social again;
    Take();
    EXPECT_EQ(Count("social activate"), 1);
    EXPECT_EQ(Count("social fb_mobile_activate_app"), 0);
}

TEST_F(SocialTest, AFailedStartActivatesNothingAndKeepsTheGateShut) {
    record_->socialReady = false;
    record_->failSocialInit = true;
    record_->Take();
    Social social;
    Take();
    EXPECT_FALSE(record_->socialReady);
    EXPECT_EQ(Count("social"), 0);
}

TEST_F(SocialTest, GameTimeStopsWhileTheNetworkCoversTheGame) {
    record_->socialReady = false;
    Social social;
    ASSERT_TRUE(record_->socialGameShown) << "the network was given no game-shown callback";
    Platform::Clock::Instance().SetTimeScale(0.5f);
    record_->socialGameShown(false);
    EXPECT_EQ(Platform::Clock::Instance().TimeScale(), 0.f);
    record_->socialGameShown(true);
    // The scale was 0.5 before the overlay came; it returns to 1, not to the earlier value.
    EXPECT_EQ(Platform::Clock::Instance().TimeScale(), 1.f);
}

} // namespace Morvane::Zandrel::Testing

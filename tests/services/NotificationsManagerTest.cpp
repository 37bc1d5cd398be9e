#include "services/notifications/NotificationsManager.h"

#include "game/GameFixture.h"
#include "game/GameManager.h"
#include "game/records/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Resources.h"
#include "platform/sdk/notifications/LocalNotifications.h"

#include <gtest/gtest.h>

namespace Morvane::Zandrel::Testing {

namespace {

class NotificationsManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
        GameManager::ClearFatalErrorForTesting();
        // 10:00 local on a fixed day, one hour east of UTC.
        Platform::Clock::Instance().SetLocalOffsetForTesting(std::chrono::hours(1));
        Platform::Clock::Instance().SetVirtualUtc(
            Platform::UtcTime(std::chrono::sys_days(std::chrono::year(2026) / 3 / 10)) +
            std::chrono::hours(9));
        Platform::LocalNotifications::SetInstanceForTesting(std::make_unique<Platform::LocalNotifications>(
            Platform::DataFolder::PlatformDir() / "notifications.json", nullptr));
        gm_ = &engine_->Canvas().CreateChild("GameManager").AddComponent<GameManager>();
        engine_->Frame(1.f / 60.f);
        ASSERT_TRUE(gm_->HasRecords());
    }
    void TearDown() override {
        NotificationsManager::ResetForTesting();
        Platform::LocalNotifications::SetInstanceForTesting(nullptr);
        GameFixture::TearDown();
    }
    std::vector<std::string> Intents() const {
        std::vector<std::string> out;
        for (const auto& n : Platform::LocalNotifications::Instance().Pending())
            out.push_back(n.intentData);
        return out;
    }
    GameManager* gm_ = nullptr;
};

} // namespace

TEST_F(NotificationsManagerTest, ANewPlayersStartSchedulesTheFiveDayRemindersAndTheSwitchCancelsAndRebuilds) {
    NotificationsManager::NotificationsInitialize();
    EXPECT_EQ(Intents(), (std::vector<std::string>{"1day", "3days", "7days", "28days", "30days"}));
    const auto& first = Platform::LocalNotifications::Instance().Pending().front();
    // Tomorrow 18:30 local is 17:30 UTC.
    EXPECT_EQ(first.fireTime, Platform::UtcTime(std::chrono::sys_days(std::chrono::year(2026) / 3 / 11)) +
                                  std::chrono::hours(17) + std::chrono::minutes(30));
    EXPECT_EQ(first.group, "zandrel");
    EXPECT_EQ(Platform::LocalNotifications::Instance().Channels().size(), 5u);

    gm_->GameSettings().SetNotification(0);
    EXPECT_TRUE(Intents().empty());
    gm_->GameSettings().SetNotification(1);
    EXPECT_GE(Intents().size(), 5u);
    EXPECT_LE(Intents().size(), 8u);
}

TEST_F(NotificationsManagerTest, WithNotificationsSwitchedOffNothingIsScheduled) {
    gm_->GameSettings().notification = 0;
    NotificationsManager::NotificationsSetup(true, true);
    EXPECT_TRUE(Intents().empty());
}

} // namespace Morvane::Zandrel::Testing

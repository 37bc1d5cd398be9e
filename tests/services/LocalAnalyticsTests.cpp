/*
 * Checks the analytics services that write to local files: the log must turn over within its size
 * limit without losing a line at the turn, and each service must write to its own file. Both tests
 * read the files back as JSON, one value per line.
 */
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/analytics/AnalyticsServices.h"
#include "platform/sdk/analytics/JsonlLog.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Morvane::Platform;

namespace {

// A missing file gives an empty list, while a broken line makes the parse throw and fails the
// test.
std::vector<Json> Lines(const std::filesystem::path& file) {
    std::vector<Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(Json::parse(line));
    return lines;
}

class LocalAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { engine_ = Engine::CreateForTesting(); }
    std::filesystem::path Folder() const { return DataFolder::PlatformDir() / "analytics"; }
    std::unique_ptr<Engine> engine_;
};

TEST_F(LocalAnalyticsTest, ALogTurnsOverBeforeItGrowsPastItsLimit) {
    JsonlLog log(Folder() / "suite.jsonl", 200);
    for (int i = 0; i < 40; ++i) {
        // Forty entries carry 800 bytes of padding alone, so a 200-byte log has to turn over
        // several times.
        log.Append(Json{{"n", i}, {"pad", std::string(20, 'x')}});
        EXPECT_LE(std::filesystem::file_size(log.File()), 200u) << i;
    }
    const auto current = Lines(log.File()), older = Lines(log.RotatedFile());
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(older.empty());
    EXPECT_EQ(current.back()["n"], 39);
    EXPECT_EQ(older.back()["n"].get<int>() + 1, current.front()["n"].get<int>())
        << "no line lost at the turn";

    // A log opened again counts what is already there.
    JsonlLog reopened(log.File(), 200);
    // This line and even one earlier line together exceed 200 bytes, so the limit only holds if
    // the reopened log counts the existing content.
    reopened.Append(Json{{"n", 40}, {"pad", std::string(150, 'y')}});
    EXPECT_LE(std::filesystem::file_size(log.File()), 200u);
}

TEST_F(LocalAnalyticsTest, EachServiceWritesItsOwnLinesAndTheCheckAnswersOnALaterFrame) {
    auto services = AnalyticsServices::LocalInDataFolder();
    services.game->DesignEvent("Initial:Loading:GameManager", 1.0);
    services.engine->CustomEvent("Level",
                                 {{"levelID", std::string("01000")}, {"levelNumber", std::int64_t{1}}});
    services.social->LogAppEvent("Ads", 0.0, {});
    // The event above is still written although the social service is not initialised.
    EXPECT_FALSE(services.social->IsInitialized());

    const auto design = Lines(Folder() / "game.jsonl");
    ASSERT_EQ(design.size(), 1u);
    EXPECT_EQ(design[0]["event"], "Initial:Loading:GameManager");
    EXPECT_EQ(Lines(Folder() / "engine.jsonl").at(0)["values"]["levelNumber"], 1);
    EXPECT_EQ(Lines(Folder() / "social.jsonl").size(), 1u);

    std::optional<SuiteStatus> status;
    bool called = false;
    services.suite->CheckDependencies([&](std::optional<SuiteStatus> s) {
        called = true;
        status = s;
    });
    services.suite->Poll();
    EXPECT_FALSE(called) << "not on the frame it was asked";
    // The answer needs a new frame; polling twice in the same one would not bring it.
    engine_->Frame(0.016f);
    services.suite->Poll();
    EXPECT_TRUE(called);
    EXPECT_EQ(status, SuiteStatus::Available);
}

} // namespace

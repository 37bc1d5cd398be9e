// A short burst of random taps, swipes, back keys and pauses: the game neither crashes, reports an error
// nor ends in a dead end, since the robot finishes a level right after it. The timed scene's level is its
// board.
#include "SoakFixture.h"

namespace Morvane::Zandrel::Testing {
namespace {

using MonkeyTest = SoakFixture;

TEST_F(MonkeyTest, AfterRandomInputALevelCanStillBeFinished) {
    const struct {
        int seed;
        std::vector<std::string> scene;
    } runs[] = {{11, {}}, {12, {}}, {13, {"--scene", "timed"}}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.seed);
        fs::remove_all(Data());
        std::vector<std::string> extra{"--monkey", "400"};
        extra.insert(extra.end(), run.scene.begin(), run.scene.end());
        const auto code = RunRobot(run.seed, 1, extra);
        ASSERT_TRUE(code.has_value()) << "no level within the time";
        EXPECT_EQ(*code, 0) << lastOutput_;
        for (const char* part : {"\"levels\": 1,", "\"deadEnds\": 0,", "\"monkey\": 400"})
            EXPECT_NE(lastOutput_.find(part), std::string::npos) << part << " in " << lastOutput_;
    }
}

} // namespace
} // namespace Morvane::Zandrel::Testing

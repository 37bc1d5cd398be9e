/*
 * Checks the command line in two ways: ParseOptions is called directly with its output captured,
 * and the game binary is run as a child process for failures that show up after parsing. A command
 * line that lets the game go on yields options. Otherwise options is empty and exitCode says
 * whether that was an error. Failures must put exactly one line on stderr.
 */
#include "Process.h"
#include "platform/host/Host.h"
#include "platform/host/Options.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace Morvane::Platform;
namespace fs = std::filesystem;

TEST(Options, GoodOptionsAreTaken) {
    const auto parsed =
        ParseOptions({"--data-dir", "/tmp/d", "--size", "720x1280", "--scene", "timed"}, "1.2");
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->dataDir, fs::path("/tmp/d"));
    EXPECT_EQ(parsed.options->size, glm::ivec2(720, 1280));
    EXPECT_EQ(parsed.options->scene, "timed");
    EXPECT_FALSE(parsed.options->config);

    const auto none = ParseOptions(std::vector<std::string>{}, "1.2");
    ASSERT_TRUE(none.options);
    // An option that was not given stays unset instead of taking a default here, so the caller can
    // tell the two apart.
    EXPECT_FALSE(none.options->dataDir);
    EXPECT_FALSE(none.options->size);
}

TEST(Options, BadOptionsEndWithOneLineAndAnErrorCode) {
    // "10x10" is well formed, unlike "wide" and "720x", and is refused for its value. "--data-dir"
    // lacks its value, and the configuration file does not exist.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--size", "wide"},
        {"--size", "720x"},
        {"--size", "10x10"},
        {"--scene", "other"},
        {"--data-dir"},
        {"--config", "/nonexistent/zandrel.json"},
        {"stray"},
    };
    for (const auto& args : cases) {
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const auto parsed = ParseOptions(args, "1.2");
        const std::string err = testing::internal::GetCapturedStderr();
        // The text is not needed, but the capture has to be ended: googletest allows one stdout
        // capture at a time, and the next round starts another.
        testing::internal::GetCapturedStdout();
        EXPECT_FALSE(parsed.options) << args[0];
        EXPECT_NE(parsed.exitCode, 0) << args[0];
        EXPECT_EQ(LineCount(err), 1) << err;
    }
}

TEST(Options, HelpAndVersionEndTheRunWithoutError) {
    for (const char* flag : {"--help", "--version"}) {
        testing::internal::CaptureStdout();
        const auto parsed = ParseOptions({flag}, "1.2");
        const std::string out = testing::internal::GetCapturedStdout();
        // Empty options alone do not mean failure. Here the run simply ends, with code 0.
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.exitCode, 0);
        EXPECT_NE(out.find(std::string(flag) == "--help" ? "--data-dir" : "zandrel 1.2"), std::string::npos)
            << out;
    }
}

TEST(Options, DefaultWindowIsPortraitWithinTheDisplay) {
    for (const glm::ivec2 display :
         {glm::ivec2{1920, 1080}, glm::ivec2{1280, 1024}, glm::ivec2{800, 2400}, glm::ivec2{500, 1200}}) {
        // On the wide displays the height sets the limit, on the narrow ones the width: 800x2400
        // allows a width of 720 and thus a height of 1280, well under the 2160 that would fit.
        const glm::ivec2 size = DefaultWindowSize(display);
        EXPECT_LE(size.x, display.x * 9 / 10) << display.x << "x" << display.y;
        EXPECT_LE(size.y, display.y * 9 / 10) << display.x << "x" << display.y;
        // Whole pixels cannot meet 9 to 16 exactly. A height of 972 would need a width of 546.75.
        EXPECT_NEAR(static_cast<double>(size.x) / size.y, 9.0 / 16.0, 0.01);
    }
    // Nine tenths of 1080, so the window fills the allowed height and is not merely below it.
    EXPECT_EQ(DefaultWindowSize({1920, 1080}).y, 972);
}

// Every way the game can fail to start: a non-zero code and one line on stderr.
class StartFailure : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("zandrel-start-" + std::to_string(::getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // Runs the game to its end and expects a positive exit code and a single stderr line that
    // contains mentions, the word that tells the user what to look at.
    void ExpectOneLineFailure(const std::vector<std::string>& args,
                              const std::map<std::string, std::optional<std::string>>& env,
                              const char* mentions) {
        std::map<std::string, std::optional<std::string>> all = {{"SDL_AUDIODRIVER", "dummy"}};
        // insert keeps entries that are already there, so env can add variables but cannot replace
        // the dummy audio driver.
        all.insert(env.begin(), env.end());
        const auto run = RunToEnd(args, all);
        EXPECT_GT(run.code, 0) << run.err;
        EXPECT_EQ(LineCount(run.err), 1) << run.err;
        EXPECT_NE(run.err.find(mentions), std::string::npos) << run.err;
    }
    fs::path folder;
};

TEST_F(StartFailure, BadOption) {
    ExpectOneLineFailure({GameBinary(), "--size", "huge"}, {}, "--size");
}

TEST_F(StartFailure, UnwritableDataFolder) {
    std::ofstream(folder / "plain") << "a file where a folder should be";
    // A path that leads through a regular file fails even for root, whom missing write permission
    // would not stop.
    ExpectOneLineFailure({GameBinary(), "--data-dir", (folder / "plain" / "data").string()}, {}, "plain");
}

TEST_F(StartFailure, DamagedConfiguration) {
    // The JSON breaks off after the colon, so the file can be read but not parsed.
    std::ofstream(folder / "deploy.json") << "{ \"mail\": ";
    ExpectOneLineFailure({GameBinary(), "--data-dir", (folder / "data").string(), "--config",
                          (folder / "deploy.json").string()},
                         {}, "deploy.json");
}

TEST_F(StartFailure, NoDisplay) {
    // Left to itself SDL would fall back to drawing nowhere; named, the X11 driver finds no server.
    for (const std::optional<std::string>& driver :
         {std::optional<std::string>(), std::optional<std::string>("x11")}) {
        // Both rounds must end in the same kind of message, whether the driver is left open or
        // named.
        ExpectOneLineFailure(
            {GameBinary(), "--data-dir", (folder / "data").string()},
            {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", driver}},
            "display");
    }
}

TEST_F(StartFailure, MissingAssets) {
    const fs::path lonely = folder / "bin" / "zandrel";
    fs::create_directories(lonely.parent_path());
    // The binary is copied alone into a new folder, so there are no assets beside it to be found.
    fs::copy_file(GameBinary(), lonely);
    ExpectOneLineFailure({lonely, "--data-dir", (folder / "data").string()}, {}, "assets");
}

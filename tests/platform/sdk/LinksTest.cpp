/*
 * Checks how OpenLink picks a program for a link on a desktop driven by the xdg tools. Shell
 * scripts written into a temporary folder take the place of those tools, and PATH is pointed at
 * that folder so that child processes find them first. Each test sets up the desktop's answers,
 * calls OpenLink and reads back the file in which the fake opener records what it was given.
 */
#include "platform/sdk/Links.h"

#include "platform/core/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace Morvane::Platform {

namespace {

// A desktop made of two scripts on PATH: xdg-mime knows a program for the schemes it is given, and
// xdg-open writes each link it opens into a file, or fails as it does when no program takes the link.
class DesktopScriptsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders. Ids are reused, so a leftover folder is removed before the new one is made.
        folder_ = std::filesystem::temp_directory_path() / ("zandrel-links-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        if (const char* path = std::getenv("PATH")) path_ = path;
        // The script folder comes first so that it hides installed xdg tools, while the system
        // folders stay reachable for other commands.
        setenv("PATH", (folder_.string() + ":/usr/bin:/bin").c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", path_.c_str(), 1);
        std::filesystem::remove_all(folder_);
    }
    void Desktop(const std::string& schemesWithProgram, bool openWorks) {
        // The third argument is the scheme handler type, as in "xdg-mime query default
        // x-scheme-handler/market". The value "none" matches no such type, so the script prints
        // nothing.
        Script("xdg-mime", "case \"$3\" in " + schemesWithProgram + ") echo some.desktop;; esac\n");
        // Appending means that a link opened twice would show up as two lines.
        Script("xdg-open", openWorks ? "echo \"$1\" >> '" + Opened().string() + "'\n" : "exit 3\n");
    }
    void Script(const std::string& name, const std::string& body) {
        const auto file = folder_ / name;
        std::ofstream(file) << "#!/bin/sh\n" << body;
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }
    std::filesystem::path Opened() const { return folder_ / "opened.txt"; }
    std::filesystem::path folder_;
    std::string path_;
};

} // namespace

TEST_F(DesktopScriptsTest, AStoreLinkGoesToTheWebPageUnlessAProgramTakesStoreLinks) {
    const std::string market = "market://details?id=pkg.brinnow&referrer=utm_source%3Dzandrel";
    const std::string web =
        "https://play.google.com/store/apps/details?id=pkg.brinnow&referrer=utm_source%3Dzandrel";
    struct Case {
        std::string schemes;
        bool openWorks;
        bool opened;
        std::string link;
    } cases[] = {
        {"x-scheme-handler/market", true, true, market},
        {"none", true, true, web},
        {"none", false, false, ""},
    };
    for (const auto& c : cases) {
        // Without this, a case that opens nothing would read the link left by the case before it.
        std::filesystem::remove(Opened());
        Desktop(c.schemes, c.openWorks);
        EXPECT_EQ(OpenLink(market), c.opened) << c.schemes;
        EXPECT_EQ(ReadFile(Opened()).value_or(""), c.link.empty() ? "" : c.link + "\n") << c.schemes;
    }
}

TEST_F(DesktopScriptsTest, AMailLinkNeedsAMailProgramAndAMalformedLinkOpensNothing) {
    Desktop("none", true);
    EXPECT_FALSE(OpenLink("mailto:support@example.test?subject=Hi"));
    EXPECT_FALSE(OpenLink("-x:not a scheme"));
    EXPECT_FALSE(std::filesystem::exists(Opened()));
    Desktop("x-scheme-handler/mailto", true);
    EXPECT_TRUE(OpenLink("mailto:support@example.test?subject=Hi"));
    EXPECT_EQ(ReadFile(Opened()).value_or(""), "mailto:support@example.test?subject=Hi\n");
}

} // namespace Morvane::Platform

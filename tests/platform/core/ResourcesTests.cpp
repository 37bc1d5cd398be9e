/*
 * Checks how asset names turn into files below a root folder. LoadText and SpriteFile add the
 * extension themselves, while FindFile takes the full name, and a name that would lead out of the
 * root finds nothing. The fixture builds a small assets tree and points Resources at it.
 */
#include "TempFolder.h"
#include "platform/core/Resources.h"

#include <fstream>

using namespace Morvane::Platform;
namespace fs = std::filesystem;

class ResourcesTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // The root is shared by the process. TearDown puts it back, or later tests would look in a
        // folder that has been removed.
        saved = Resources::Root();
        assets = folder / "assets";
        fs::create_directories(assets / "ConfigFiles");
        fs::create_directories(assets / "Sprites");
        std::ofstream(assets / "ConfigFiles" / "Settings.json") << "{\"a\":1}";
        std::ofstream(assets / "Locale.txt") << "plain";
        std::ofstream(assets / "Sprites" / "btn_play.svg") << "<svg/>";
        std::ofstream(assets / "Sprites" / "btn_play.png") << "png";
        std::ofstream(assets / "Sprites" / "photo.png") << "png";
        // Lies beside the assets folder, so "../secret" names a file that exists. Without it the
        // test of refused names would pass merely because nothing was found.
        std::ofstream(folder / "secret.json") << "{}";
        Resources::SetRoot(assets);
    }
    void TearDown() override {
        Resources::SetRoot(saved);
        TempFolderTest::TearDown();
    }
    fs::path saved, assets;
};

TEST_F(ResourcesTest, FindsTextAndSpritesByNameWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("ConfigFiles/Settings"), "{\"a\":1}");
    EXPECT_EQ(Resources::LoadText("Locale"), "plain");
    EXPECT_TRUE(Resources::TextExists("ConfigFiles/Settings"));
    EXPECT_FALSE(Resources::TextExists("ConfigFiles/Missing"));
    // btn_play exists as both svg and png, and the svg wins. photo has just a png, which is then
    // taken.
    EXPECT_EQ(Resources::SpriteFile("Sprites/btn_play"), assets / "Sprites" / "btn_play.svg");
    EXPECT_EQ(Resources::SpriteFile("Sprites/photo"), assets / "Sprites" / "photo.png");
    EXPECT_EQ(Resources::FindFile("Sprites/photo.png"), assets / "Sprites" / "photo.png");
    EXPECT_FALSE(Resources::SpriteFile("Sprites/none"));
}

TEST_F(ResourcesTest, NamesThatLeaveTheAssetsFolderAreRefused) {
    for (const char* bad : {"../secret", "Sprites/../../secret", "", "/etc/hostname"}) {
        EXPECT_FALSE(Resources::LoadText(bad).has_value()) << bad;
        EXPECT_FALSE(Resources::FindFile(bad).has_value()) << bad;
    }
}

TEST(ResourcesFonts, TheTypeFaceIsFound) {
    const auto font = Resources::FontFile("Quicksand-Bold.ttf");
    ASSERT_TRUE(font);
    EXPECT_TRUE(fs::is_regular_file(*font));
    EXPECT_FALSE(Resources::FontFile("../assets"));
}

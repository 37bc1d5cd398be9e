/*
 * Checks how levels and packs are read from JSON, what cloning a level copies, and how a pack
 * looks up, orders and steps through its levels. The local MakeLevel sets only the id and the two
 * positions, so everything else in such a level keeps its default.
 */
#include "puzzle/model/Level.h"
#include "puzzle/model/Pack.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Morvane::Zandrel;
using Json = nlohmann::ordered_json;

namespace {

Level MakeLevel(int id, int position, int global = 0) {
    Level l;
    l.SetLevelID(id);
    l.SetLevelPosition(position);
    l.SetLevelGlobalPosition(global);
    return l;
}

} // namespace

TEST(LevelTest, MissingKeysKeepDefaults) {
    const Level l =
        Level::FromJson(Json::parse(R"({"levelID":1005,"width":4,"height":4,"playerCompleteRatio":12.5})"));
    EXPECT_EQ(l.LevelID(), 1005);
    EXPECT_EQ(l.Width(), 4);
    EXPECT_EQ(l.Gravity(), 3);
    EXPECT_EQ(l.MaxNumberWords(), 99);
    EXPECT_EQ(l.MinNumberWords(), 1);
    EXPECT_EQ(l.MetaPoints(), 1);
    EXPECT_FLOAT_EQ(l.PlayerCompleteRatio(), 12.5f);
    EXPECT_EQ(l.LevelGlobalPosition(), 0);
}

TEST(LevelTest, DamagedValuesAreRejectedNotTruncated) {
    // 4294967296 is 2 to the 32nd and would become 0 if cut to 32 bits, and -3000000000 lies below
    // the int range. The last text is valid JSON but not an object.
    for (const char* text : {R"({"width":"4"})", R"({"width":4.5})", R"({"width":4294967296})",
                             R"({"gravity":-3000000000})", R"({"playerCompleteRatio":"x"})", R"([1,2])"}) {
        SCOPED_TRACE(text);
        // The JSON library's own exceptions do not derive from std::runtime_error, so letting one
        // escape would fail this check.
        EXPECT_THROW(Level::FromJson(Json::parse(text)), std::runtime_error);
    }
}

TEST(LevelTest, CloneTakesBoardSettingsButKeepsIdentity) {
    Level source = Level::FromJson(Json::parse(
        R"({"levelID":1000,"levelPosition":0,"width":2,"height":2,"gravity":0,"metaPoints":5,"maxNumberHiddenWords":3,
            "maxNumberHiddenCoins":2,"minNumberWords":2,"maxNumberWords":4,"playerCompleteRatio":90.0,"revealedLetters":1})"));
    // The target's id, positions and ratio all differ from the source's, so a field copied by
    // mistake shows up. The completion ratio stays with the target just as its identity does.
    Level target = MakeLevel(1007, 7, 8);
    target.SetPlayerCompleteRatio(40.0f);
    target.CloneLevel(source);
    EXPECT_EQ(target.LevelID(), 1007);
    EXPECT_EQ(target.LevelPosition(), 7);
    EXPECT_EQ(target.LevelGlobalPosition(), 8);
    EXPECT_FLOAT_EQ(target.PlayerCompleteRatio(), 40.0f);
    EXPECT_EQ(target.Width(), 2);
    EXPECT_EQ(target.Gravity(), 0);
    EXPECT_EQ(target.MetaPoints(), 5);
    EXPECT_EQ(target.MaxNumberHiddenWords(), 3);
    EXPECT_EQ(target.MaxNumberHiddenCoins(), 2);
    EXPECT_EQ(target.MinNumberWords(), 2);
    EXPECT_EQ(target.MaxNumberWords(), 4);
    EXPECT_EQ(target.RevealedLetters(), 1);
}

TEST(PackTest, AssetDefaults) {
    const Pack p = Pack::FromJson(Json::parse(R"({"packID":2,"packPosition":1,"shapeID":"fox"})"));
    EXPECT_EQ(p.PackID(), 2);
    EXPECT_EQ(p.Dictionary(), 99);
    EXPECT_EQ(p.PackColor(), "255_255_255");
    EXPECT_EQ(p.CategoryColor(), "255_255_255");
    EXPECT_EQ(p.ShapeID(), "fox");
    EXPECT_TRUE(p.GetLevels().empty());
    // A colour is text, so a number under that key is refused and not replaced by the default.
    EXPECT_THROW(Pack::FromJson(Json::parse(R"({"packColor":7})")), std::runtime_error);
}

TEST(PackTest, LevelListOperations) {
    Pack p;
    // An empty pack answers -1 for both bounds, which no listed level here uses as its global
    // position.
    EXPECT_EQ(p.GetMinimumGlobalLevelNumberOfPack(), -1);
    EXPECT_EQ(p.GetMaximumGlobalLevelNumberOfPack(), -1);
    EXPECT_EQ(p.GetNextLevel(1000), nullptr);

    // Levels go in out of order, so the checks after SortLevelList cannot pass by luck.
    p.AddLevel(MakeLevel(1002, 2, 3));
    p.AddLevel(MakeLevel(1000, 0, 1));
    p.AddLevel(MakeLevel(1001, 1, 2));
    p.AddLevel(MakeLevel(1001, 9, 9)); // a second level of a listed id is ignored
    ASSERT_EQ(p.GetLevels().size(), 3u);
    // Position 1 shows that the first level with this id was kept, since the ignored one had 9.
    EXPECT_EQ(p.GetLevel(1001)->LevelPosition(), 1);

    p.SortLevelList();
    EXPECT_EQ(p.GetLevels().front().LevelID(), 1000);
    EXPECT_EQ(p.GetMinimumGlobalLevelNumberOfPack(), 1);
    EXPECT_EQ(p.GetMaximumGlobalLevelNumberOfPack(), 3);
    // The result is a pointer that is null after the last level and for an unknown id, so it is
    // checked before use.
    ASSERT_NE(p.GetNextLevel(1000), nullptr);
    EXPECT_EQ(p.GetNextLevel(1000)->LevelID(), 1001);
    EXPECT_EQ(p.GetNextLevel(1002), nullptr);
    EXPECT_EQ(p.GetNextLevel(-1), nullptr);
    EXPECT_EQ(p.GetNextLevel(4242), nullptr);
    EXPECT_EQ(p.GetLevel(4242), nullptr);

    p.ClearLevels();
    EXPECT_TRUE(p.GetLevels().empty());
}

/*
 * Covers the path of a save file: the tree is written as JSON text, stored in the data folder,
 * copied to the backup folder and read back, with the backup used when the main file fails. The
 * writer and reader tests work on strings alone. The persistence tests use the records fixture's
 * folder and its collected reports, and force write failures through the platform's test switches.
 * Those switches and the resource root are shared by the process, so a test that changes them sets
 * them back.
 */
#include "game/records/PersistenceHelper.h"

#include "RecordsFixture.h"
#include "game/records/JsonHelper.h"
#include "platform/core/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Morvane::Zandrel {
namespace {

using Platform::Json;
using Testing::RecordsFixture;
using namespace std::string_literals;

// Holds an array, a string and a boolean; the boolean is the part that the two writers spell
// differently.
Json Sample() {
    Json tree = Json::object();
    tree["a"] = Json::array({1, 2});
    tree["b"] = "x";
    tree["c"] = true;
    return tree;
}

TEST(JsonWriterTest, WritesTheGameFormats) {
    EXPECT_EQ(PersistenceHelper::ConvertToJsonString(Sample()), R"({"a":[1,2],"b":"x","c":true})");
    // The store form writes True with a capital, which is not valid JSON. JsonHelper::Parse has to
    // lower it before the text can be read.
    EXPECT_EQ(PersistenceHelper::ConvertToJsonStringStore(Sample()), R"({"a":[1,2],"b":"x","c":True})");
    EXPECT_EQ(PersistenceHelper::ConvertToJsonString(Json::object()), "{}");
    EXPECT_EQ(PersistenceHelper::ConvertToJsonString(Json::array({-7, Json::object()})), "[-7,{}]");
}

TEST(JsonWriterTest, EscapesOnlyQuoteAndBackslash) {
    Json tree = Json::object();
    // Newline, tab, a zero byte and a two-byte UTF-8 character are expected to pass through raw.
    // The s suffix and the separate '\0' keep the zero byte inside the string instead of ending
    // it.
    tree["say \"hi\""] = "back\\slash \"q\" \n\t"s + '\0' + "\xC3\xA9";
    const std::string text = PersistenceHelper::ConvertToJsonString(tree);
    EXPECT_EQ(text, "{\"say \\\"hi\\\"\":\"back\\\\slash \\\"q\\\" \n\t"s + '\0' + "\xC3\xA9\"}");
    // What the writer wrote, the reader takes back unchanged.
    EXPECT_EQ(JsonHelper::Parse(text), tree);
    EXPECT_EQ(JsonHelper::Parse(PersistenceHelper::ConvertToJsonStringStore(Sample())), Sample());
}

TEST(JsonWriterTest, RefusesNull) {
    Json tree = Json::object();
    // The null sits inside a nested array, so the writer has to refuse it at depth, not just at
    // the root.
    tree["a"] = Json::array({1, nullptr});
    EXPECT_THROW(PersistenceHelper::ConvertToJsonString(tree), std::invalid_argument);
}

// "True" as a key or a quoted value stays as it is, while bare True and False become JSON
// booleans. A longer word such as Trueish is not cut down to a boolean.
TEST(JsonReaderTest, LowersBareBooleansOutsideStringsOnly) {
    const Json parsed = JsonHelper::Parse(R"({"True":True,"v":["False",False],"w":"True"})");
    EXPECT_EQ(parsed.dump(), R"({"True":true,"v":["False",false],"w":"True"})");
    EXPECT_THROW(JsonHelper::Parse("Trueish"), std::exception);
    EXPECT_THROW(JsonHelper::Parse(""), std::exception);
    EXPECT_THROW(JsonHelper::Parse("null"), std::exception);
    // A hundred thousand open brackets have to end in an exception rather than exhaust the stack.
    EXPECT_THROW(JsonHelper::Parse(std::string(100000, '[')), std::exception);
}

// FromJson returns the array held under "Info" and ToJson puts that wrapper back. A bare array, or
// an "Info" that is not an array, is refused.
TEST(JsonReaderTest, ArrayAssetsAreWrapped) {
    const Json info = JsonHelper::FromJson(R"({"Info":[{"id":1},{"id":2}]})");
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[1]["id"], 2);
    EXPECT_EQ(JsonHelper::ToJson(info), R"({"Info":[{"id":1},{"id":2}]})");
    EXPECT_THROW(JsonHelper::FromJson(R"([{"id":1}])"), std::exception);
    EXPECT_THROW(JsonHelper::FromJson(R"({"Info":3})"), std::exception);
}

class PersistenceTest : public RecordsFixture {
protected:
    // Loads `name` and returns the member "v" of what was loaded, or "none".
    std::string LoadV(bool record) {
        std::string v = "none";
        // at throws when "v" is missing, so a document that parses but has the wrong shape also
        // counts as a failed load.
        auto parse = [&](const Json& doc) { v = doc.at("v").get<std::string>(); };
        if (record)
            PersistenceHelper::LoadFromMemory(folder_, "f.dat", parse);
        else
            PersistenceHelper::LoadJSONFromMemory(folder_, "f.dat", parse);
        return v;
    }
};

TEST_F(PersistenceTest, SavesReplaceTheFileAndFailedWritesKeepTheOld) {
    ASSERT_TRUE(PersistenceHelper::SaveToMemoryConvertToJson(folder_, "f.dat", Sample()));
    EXPECT_EQ(Get(folder_ / "f.dat"), R"({"a":[1,2],"b":"x","c":true})");
    for (bool all : {false, true}) {
        for (bool record : {false, true}) {
            if (all)
                Platform::FailAllWritesForTesting(true);
            else
                Platform::FailNthWriteForTesting(1);
            // The empty object differs from the stored sample, so a write that got through would
            // show in the next check.
            EXPECT_FALSE(
                record ? PersistenceHelper::SaveToMemory(folder_, "f.dat", Json::object())
                       : PersistenceHelper::SaveToMemoryConvertToJson(folder_, "f.dat", Json::object()));
            Platform::FailAllWritesForTesting(false);
            EXPECT_EQ(Get(folder_ / "f.dat"), R"({"a":[1,2],"b":"x","c":true})");
        }
    }
    // Each of the two passes reports the JSON save first and the memory save second, following the
    // inner loop.
    EXPECT_EQ(reports_,
              (std::vector<std::string>{"Exception:PersistenceSaveJSON", "Exception:PersistenceSaveMemory",
                                        "Exception:PersistenceSaveJSON", "Exception:PersistenceSaveMemory"}));
    // A null in the tree writes nothing.
    EXPECT_FALSE(PersistenceHelper::SaveToMemoryConvertToJson(folder_, "f.dat", Json::array({nullptr})));
    EXPECT_EQ(Get(folder_ / "f.dat"), R"({"a":[1,2],"b":"x","c":true})");
}

// A main file that is broken or has the wrong shape sends both loaders to the backup, whose
// content then replaces it. They differ when there is no main file: the record loader uses the
// backup, the JSON loader loads nothing and leaves the backup alone. If both copies fail, both are
// deleted.
TEST_F(PersistenceTest, FallsBackToTheBackupAndRestoresTheMainFile) {
    struct Case {
        const char* main; // nullptr: no main file
        const char* backup;
        bool record;
        const char* loaded;
        const char* mainAfter;
        bool backupKept;
    };
    const Case cases[] = {
        {R"({"v":"main"})", R"({"v":"copy"})", true, "main", R"({"v":"main"})", true},
        {nullptr, R"({"v":"copy"})", true, "copy", R"({"v":"copy"})", true},
        {nullptr, R"({"v":"copy"})", false, "none", "<missing>", true},
        {R"({"v":)", R"({"v":"copy"})", false, "copy", R"({"v":"copy"})", true},
        {R"({"w":"wrong shape"})", R"({"v":"copy"})", true, "copy", R"({"v":"copy"})", true},
        {"garbage", "also garbage", true, "none", "<missing>", false},
        {"[1]", "", false, "none", "<missing>", false},
    };
    // Read ahead on the worker or not, a file loads the same way.
    for (bool prefetched : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("{}, prefetched {}", c.main ? c.main : "no main", prefetched));
            // Loading can rewrite or delete either file, so each case starts from an empty folder.
            std::filesystem::remove_all(folder_);
            if (c.main) Put(folder_ / "f.dat", c.main);
            Put(Backup() / "f.dat", c.backup);
            // The list includes a file that does not exist, which must not disturb the load of the
            // one that does.
            if (prefetched) PersistenceHelper::Prefetch(folder_, {"f.dat", "missing.dat"});
            EXPECT_EQ(LoadV(c.record), c.loaded);
            EXPECT_EQ(Get(folder_ / "f.dat"), c.mainAfter);
            EXPECT_EQ(Exists(Backup() / "f.dat"), c.backupKept);
        }
    }
}

TEST_F(PersistenceTest, APrefetchedFileChangedSinceIsReadAgain) {
    Put(folder_ / "f.dat", R"({"v":"read ahead"})");
    PersistenceHelper::Prefetch(folder_, {"f.dat"});
    Put(folder_ / "f.dat", R"({"v":"changed"})");
    EXPECT_EQ(LoadV(false), "changed");
    // The game's own write of the same size, within the file system's time step.
    Put(folder_ / "f.dat", R"({"v":"aaaa"})");
    PersistenceHelper::Prefetch(folder_, {"f.dat"});
    // "aaaa" and "bbbb" give files of equal size, so neither size nor a coarse timestamp would
    // show the change. The save itself has to make the document read ahead unusable.
    ASSERT_TRUE(PersistenceHelper::SaveToMemoryConvertToJson(folder_, "f.dat", Json{{"v", "bbbb"}}));
    EXPECT_EQ(LoadV(false), "bbbb");
    EXPECT_EQ(LoadV(false), "bbbb") << "a document is taken once";
}

// Level files (lev_) are copied again when their length changes, while curr_ files are copied even
// at equal length. Files starting with hour_, temporary files and subfolders are left out.
TEST_F(PersistenceTest, BackupCopiesByTheRules) {
    Put(folder_ / "lev_0.dat", "aaaa");
    Put(folder_ / "curr_0.dat", "cccc");
    Put(folder_ / "hour_0.dat", "hhhh");
    Put(folder_ / "pla.dat.tmp", "half");
    Put(folder_ / "platform" / "prefs.json", "{}");
    ASSERT_TRUE(PersistenceHelper::BackupAllFiles(folder_).Ok());
    EXPECT_EQ(Get(Backup() / "lev_0.dat"), "aaaa");
    EXPECT_EQ(Get(Backup() / "curr_0.dat"), "cccc");
    EXPECT_FALSE(Exists(Backup() / "hour_0.dat"));
    EXPECT_FALSE(Exists(Backup() / "pla.dat.tmp"));
    EXPECT_FALSE(Exists(Backup() / "platform"));

    Put(folder_ / "lev_0.dat", "bbbb"); // same length: the copy stays
    Put(folder_ / "curr_0.dat", "dddd");
    ASSERT_TRUE(PersistenceHelper::BackupAllFiles(folder_).Ok());
    EXPECT_EQ(Get(Backup() / "lev_0.dat"), "aaaa");
    // "dddd" is as long as the "cccc" it replaces, so length plays no part for this file.
    EXPECT_EQ(Get(Backup() / "curr_0.dat"), "dddd");
    // Going from four to five characters is what makes the level file count as changed.
    Put(folder_ / "lev_0.dat", "bbbbb");
    ASSERT_TRUE(PersistenceHelper::BackupAllFiles(folder_).Ok());
    EXPECT_EQ(Get(Backup() / "lev_0.dat"), "bbbbb");
    EXPECT_TRUE(PersistenceHelper::CheckIfExistBackupFile(folder_, "lev_0.dat"));

    // A failed copy leaves the old copy whole and is named in the result.
    Put(folder_ / "curr_0.dat", "eeee");
    Platform::FailAllWritesForTesting(true);
    // The backup must still hold "dddd" afterwards, so a copy that fails may not truncate or
    // remove the file it was meant to replace.
    EXPECT_FALSE(PersistenceHelper::BackupAllFiles(folder_).Ok());
    Platform::FailAllWritesForTesting(false);
    EXPECT_EQ(Get(Backup() / "curr_0.dat"), "dddd");
}

TEST_F(PersistenceTest, ArrayAssetsLoadFromResources) {
    // The data folder stands in for the resource root during this test, so the old root is kept
    // and put back at the end.
    const auto root = Platform::Resources::Root();
    Put(folder_ / "ConfigFiles" / "Packs.json", R"({"Info":[{"packID":1}]})");
    Platform::Resources::SetRoot(folder_);
    EXPECT_EQ(PersistenceHelper::LoadArrayFromResources("ConfigFiles/", "Packs").dump(), R"([{"packID":1}])");
    // A missing asset is an error for the array loader, while the text loader returns an empty
    // result that the caller can test.
    EXPECT_THROW(PersistenceHelper::LoadArrayFromResources("ConfigFiles/", "Missing"), std::runtime_error);
    EXPECT_FALSE(PersistenceHelper::LoadTextAssetFromResources("ConfigFiles/", "Missing"));
    Platform::Resources::SetRoot(root);
}

} // namespace
} // namespace Morvane::Zandrel

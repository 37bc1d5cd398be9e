/*
 * Checks that a deployment file loads only as a JSON object, in which comments are allowed, and
 * that its values can be read as text or as raw JSON. Loaded values are shared by the whole
 * process, so the fixture clears them after each test.
 */
#include "TempFolder.h"
#include "platform/core/Deployment.h"

#include <nlohmann/json.hpp>

using namespace Morvane::Platform;

class DeploymentTest : public TempFolderTest {
protected:
    void TearDown() override {
        Deployment::Clear();
        TempFolderTest::TearDown();
    }
};

TEST_F(DeploymentTest, ReadsACommentedObject) {
    ASSERT_TRUE(WriteFileAtomic(folder / "deploy.json",
                                "{\n  // where remote settings come from\n"
                                "  \"remoteConfigUrl\": \"https://example.invalid/c\",\n"
                                "  \"packageIds\": [\"a\"]\n}"));
    ASSERT_TRUE(Deployment::Load(folder / "deploy.json"));
    EXPECT_EQ(Deployment::Text("remoteConfigUrl"), "https://example.invalid/c");
    // The fallback is returned for an absent key and also for a value that is not a string, such
    // as the array below. Values still gives access to that array.
    EXPECT_EQ(Deployment::Text("mail", "none"), "none");
    EXPECT_EQ(Deployment::Text("packageIds", "not text"), "not text");
    EXPECT_EQ(Deployment::Values()["packageIds"].size(), 1u);
}

TEST_F(DeploymentTest, AnythingButAnObjectIsAnErrorAndLeavesNoValues) {
    ASSERT_TRUE(WriteFileAtomic(folder / "good.json", "{\"mail\": \"x@example.invalid\"}"));
    for (const char* bad : {"[1]", "{\"mail\": ", ""}) {
        // Loaded again in every round so that there is a mail value to lose. Without it, the last
        // check could not show that a failed load drops the earlier values.
        ASSERT_TRUE(Deployment::Load(folder / "good.json"));
        ASSERT_TRUE(WriteFileAtomic(folder / "bad.json", bad));
        const auto result = Deployment::Load(folder / "bad.json");
        EXPECT_FALSE(result.Ok()) << bad;
        // The message has to name the file that failed.
        EXPECT_NE(result.error.find("bad.json"), std::string::npos) << result.error;
        EXPECT_TRUE(Deployment::Text("mail").empty()) << bad;
    }
    EXPECT_FALSE(Deployment::Load(folder / "missing.json").Ok());
}

TEST_F(DeploymentTest, TheShippedExampleReadsWithEveryServiceConfigured) {
    ASSERT_TRUE(Deployment::Load(std::filesystem::path(ZANDREL_SOURCE_DIR) / "docs/config.example.json"));
    EXPECT_FALSE(Deployment::Text("remoteConfigUrl").empty());
    const auto& mail = Deployment::Values()["mail"];
    // Each key is checked with EXPECT and named in the message, so one run shows all the keys that
    // are not strings.
    for (const char* key : {"host", "account", "password", "support", "feedback"})
        EXPECT_TRUE(mail[key].is_string()) << key;
    EXPECT_TRUE(Deployment::Values()["packageIds"].is_object());
    for (const char* key : {"packageId", "storeWebPage", "remoteConfigCaFile"})
        EXPECT_TRUE(Deployment::Values()[key].is_string()) << key;
}

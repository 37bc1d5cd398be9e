/*
 * Checks how three kinds of singleton register, refuse a second instance and behave when there is
 * none, largely by counting lines in the log file. The fixture creates an engine, points Resources
 * at the data folder's assets and turns the log over, so Logged returns what was written since the
 * last turn-over. The persistent kind lives on through scene loads, the scene-bound kind is
 * searched for again once its registration is gone, and the data asset is made or read on first
 * use and then kept.
 */
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SingletonComponent.h"
#include "platform/scene/SingletonComponentDestroyable.h"
#include "platform/scene/SingletonScriptableObject.h"

#include <gtest/gtest.h>

namespace Morvane::Zandrel::Testing::Singletons {

namespace Platform = Morvane::Platform;

class GameManager : public Platform::SingletonComponent<GameManager> {};
class LetterBoard : public Platform::SingletonComponentDestroyable<LetterBoard> {};

class MobileAdsSettings : public Platform::SingletonScriptableObject<MobileAdsSettings> {
public:
    std::string text;

protected:
    // Throwing marks the asset as unreadable. The caller logs that and leaves text empty, which
    // the damaged-file test relies on.
    void ReadAsset(const std::string& asset) override {
        if (asset.empty()) throw std::runtime_error("empty asset");
        text = asset;
    }
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resource root outlives the engine, so it is saved here and put back in TearDown for
        // the tests that follow.
        previousRoot_ = Platform::Resources::Root();
        engine_ = Platform::Engine::CreateForTesting();
        Platform::Resources::SetRoot(Platform::DataFolder::Root() / "assets");
        Platform::Log::Configure(true);
    }
    void TearDown() override {
        // The asset is kept between calls to Instance, so without this reset its text would leak
        // into the next test.
        MobileAdsSettings::ResetForTesting();
        engine_.reset();
        Platform::Resources::SetRoot(previousRoot_);
    }
    // What was logged since the last call (the log file turns over on each configuration).
    static std::string Logged() {
        Platform::Log::Warning("(end of test section)"); // flushes the buffered lines before the turn-over
        Platform::Log::Configure(true);
        // A missing file reads as an empty string. Each call turns the log over, so a test that
        // counts several messages must keep the returned text: a second call would no longer
        // contain them.
        return Platform::ReadFile(Platform::DataFolder::PlatformDir() / "zandrel.1.log").value_or("");
    }
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
    Platform::Object& Root(const std::string& name) const { return engine_->Canvas().CreateChild(name); }

    std::filesystem::path previousRoot_;
    std::unique_ptr<Platform::Engine> engine_;
};

TEST_F(SingletonTest, ASecondPersistentInstanceIsRefusedAndTheFirstSurvivesSceneLoads) {
    engine_->Scenes().Register("Initial", [](Platform::Scene& scene) {
        scene.CreateRoot("Managers").CreateChild("Game").AddComponent<GameManager>();
    });
    // Builds the same tree as "Initial", so loading it adds a second GameManager while the first
    // is still registered.
    engine_->Scenes().Register("Main", [](Platform::Scene& scene) {
        scene.CreateRoot("Managers").CreateChild("Game").AddComponent<GameManager>();
    });
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_FALSE(GameManager::Exists());
    // Instance and Exists were both called, yet one line is expected: only Instance reports that
    // nothing is registered.
    EXPECT_EQ(
        Count(Logged(), "[SingletonComponent] Returning null instance for component of type GameManager."),
        1);

    engine_->Scenes().LoadScene("Initial");
    engine_->Frame(0.016f);
    GameManager* first = GameManager::Instance();
    ASSERT_NE(first, nullptr);
    Platform::Handle<GameManager> firstHandle(first);

    engine_->Scenes().LoadScene("Main");
    // The first frame loads "Main" at its end, and the second runs with the new scene's objects in
    // place.
    engine_->Frame(0.016f);
    engine_->Frame(0.016f);
    EXPECT_TRUE(firstHandle) << "the registered manager's root survives the scene load";
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(Count(Logged(), "[SingletonComponent] Instance already set for type GameManager"), 1);
}

TEST_F(SingletonTest, ASceneBoundInstanceIsLookedUpInTheSceneOnceItsRegistrationIsGone) {
    EXPECT_EQ(LetterBoard::Instance(), nullptr);
    std::string log = Logged();
    // With nothing registered and nothing in the scene, Instance logs twice: before the search and
    // after it fails. The first text has a full stop right after the type name, so it does not
    // match the longer message and the two can be counted apart.
    EXPECT_EQ(
        Count(log,
              "[SingletonComponentDestroyable] Returning null instance for component of type LetterBoard."),
        1);
    EXPECT_EQ(
        Count(log,
              "[SingletonComponentDestroyable] Returning null instance for component of type LetterBoard "
              "after looking for it in scene."),
        1);

    Platform::Object& firstObject = Root("Board A");
    LetterBoard& first = firstObject.AddComponent<LetterBoard>();
    // The second board is refused the registration but stays in the scene as a component, which is
    // what makes it available for the later search.
    LetterBoard& second = Root("Board B").AddComponent<LetterBoard>();
    EXPECT_EQ(LetterBoard::Instance(), &first);
    EXPECT_EQ(Count(Logged(), "[SingletonComponentDestroyable] Instance already set for type LetterBoard"),
              1);

    firstObject.Destroy();
    engine_->Frame(0.016f);
    // Exists looks at the registration alone, so it is false although the second board is alive.
    // Instance then finds that board and registers it, after which Exists is true. The log shows
    // the missing registration but no failed search.
    EXPECT_FALSE(LetterBoard::Exists());
    EXPECT_EQ(LetterBoard::Instance(), &second);
    log = Logged();
    EXPECT_EQ(Count(log, "Returning null instance for component of type LetterBoard."), 1);
    EXPECT_EQ(Count(log, "after looking for it in scene"), 0);
    EXPECT_TRUE(LetterBoard::Exists());
}

TEST_F(SingletonTest, AMissingDataAssetGivesAnEmptyOneAfterALogLine) {
    MobileAdsSettings& made = MobileAdsSettings::Instance();
    EXPECT_TRUE(made.text.empty());
    EXPECT_EQ(&MobileAdsSettings::Instance(), &made) << "made once and kept";
    const std::string log = Logged();
    EXPECT_EQ(Count(log, "Creating Resources/MobileAdsSettings.asset"), 1) << log;
}

TEST_F(SingletonTest, ADataAssetIsReadOnceAndADamagedOneReadsEmpty) {
    const auto file = Platform::Resources::Root() / "MobileAdsSettings.json";
    ASSERT_TRUE(Platform::WriteFileAtomic(file, "{\"banner\":3}").Ok());
    EXPECT_EQ(MobileAdsSettings::Instance().text, "{\"banner\":3}");

    // Without the reset the new file content would go unnoticed, because the asset is read once
    // and kept.
    MobileAdsSettings::ResetForTesting();
    // An empty file makes ReadAsset throw. Instance must still return a usable object, with empty
    // text and one line in the log.
    ASSERT_TRUE(Platform::WriteFileAtomic(file, "").Ok());
    EXPECT_TRUE(MobileAdsSettings::Instance().text.empty());
    EXPECT_EQ(Count(Logged(), "Resources/MobileAdsSettings cannot be read"), 1);
}

} // namespace Morvane::Zandrel::Testing::Singletons

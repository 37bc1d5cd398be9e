/*
 * Runs the host's own frame loop on SDL's dummy drivers. Components inside the scene post window,
 * key, mouse and text events from their Update, because RunHost does not return until the loop
 * ends. What they record would be lost with the scene, so it is kept in static storage, which the
 * test reads after RunHost is back.
 */
#include "platform/core/Device.h"
#include "platform/core/Files.h"
#include "platform/host/Host.h"
#include "platform/host/HostTesting.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Input.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/TextEditing.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

using namespace Morvane::Platform;
namespace fs = std::filesystem;

namespace {

// Records what the frame loop delivers, and plays the window system's part once the loop runs.
class Recorder : public Cloneable<Recorder, Graphic>, public IPointerClickHandler {
public:
    std::vector<bool> pauses;
    int clicks = 0, backs = 0, updates = 0;
    std::string typed;

    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void OnPointerClick(PointerEvent&) override { ++clicks; }
    void Draw(DrawContext& ctx) const override { ctx.AddQuad(GetObject().Rect(), color); }
    void Update() override {
        ++updates;
        if (Input::BackPressed()) ++backs;
        // Posted once, when the loop is already running. Press and release fall on the same point,
        // the middle of the 360 by 640 window, and so make one click.
        if (updates == 3) {
            HostTesting::Post(HostTesting::WindowChange::Minimise);
            HostTesting::Post(HostTesting::WindowChange::Restore);
            HostTesting::PostBackKey();
            HostTesting::PostMouse(true, {180, 320});
            HostTesting::PostMouse(false, {180, 320});
        }
        // Leaves several frames for the events posted in the third one to arrive before the loop
        // is told to end.
        if (updates == 10) HostTesting::Post(HostTesting::WindowChange::Close);
    }
};

// A copy of the Recorder's results that outlives the scene.
struct Seen {
    std::vector<bool> pauses;
    int clicks = 0, backs = 0;
};
Seen seen;

class Reporter : public Component {
public:
    void OnDestroy() override {
        // The Recorder sits on the same object and is read while the scene is being taken down. If
        // it is not found, seen stays as SetUp emptied it and the test's expectations fail.
        if (auto* r = GetObject().GetComponent<Recorder>()) seen = {r->pauses, r->clicks, r->backs};
    }
};

std::string StartRecorder(Engine& engine, const HostOptions&) {
    // This only registers how to build the scene. The host opens the one whose name is returned,
    // so the two names have to match.
    engine.Scenes().Register("Recorder", [](Scene& scene) {
        Object& root = scene.CreateRoot("Recorder");
        root.AddComponent<Recorder>();
        root.AddComponent<Reporter>();
    });
    return "Recorder";
}

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // A quit request is kept for the whole process, so one left by an earlier test is cleared
        // before the loop starts.
        Device::ResetForTesting();
        folder = fs::temp_directory_path() / ("zandrel-loop-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        options.dataDir = folder;
        options.size = glm::ivec2{360, 640};
        // seen is static and would otherwise still hold the results of the test before.
        seen = {};
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
    HostOptions options;
};

} // namespace

TEST_F(FrameLoopTest, MinimisingPausesAndClosingPausesThenEnds) {
    EXPECT_EQ(RunHost(options, StartRecorder), 0);
    // True for minimising, false for restoring, and true again because closing the window pauses
    // the game before it ends.
    EXPECT_EQ(seen.pauses, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(seen.backs, 1) << "Escape is the back key";
    EXPECT_EQ(seen.clicks, 1) << "the mouse is a pointer";
    // Nothing in this test calls Save, so the file can only come from the host.
    EXPECT_TRUE(ReadFile(folder / "platform" / "prefs.json")) << "preferences saved at the pause";
}

TEST_F(FrameLoopTest, AnUnknownFirstSceneEndsWithAnError) {
    testing::internal::CaptureStderr();
    // No scene is registered, so the returned name leads nowhere. The message has to repeat it.
    const int code = RunHost(options, [](Engine&, const HostOptions&) { return std::string("Nowhere"); });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(code, 0);
    EXPECT_NE(err.find("Nowhere"), std::string::npos) << err;
}

TEST_F(FrameLoopTest, TheGameCanAskToQuit) {
    const auto start = [](Engine& engine, const HostOptions&) {
        engine.Scenes().Register("Quitter", [](Scene& scene) {
            struct Quitter : Component {
                int frames = 0;
                void Update() override {
                    // Asks to quit in the fifth frame, from inside the loop, with no window event
                    // involved.
                    if (++frames == 5) Device::Quit();
                }
            };
            scene.CreateRoot("Quitter").AddComponent<Quitter>();
        });
        return std::string("Quitter");
    };
    EXPECT_EQ(RunHost(options, start), 0);
    // The request is still set after RunHost has returned, so the test clears it for those that
    // follow.
    EXPECT_TRUE(Device::QuitRequested());
    Device::ResetForTesting();
}

namespace {

// A text field's part: typed text, editing shortcuts and the input method's composition, in order.
class Field : public Component, public ITextInputHandler, public ITextEditingHandler {
public:
    int frames = 0;
    void Start() override { Input::SetTextFocus(this); }
    void Update() override {
        // All three are posted in one frame, so the test also shows that text, shortcut and
        // composition arrive in the order in which they were sent.
        if (++frames == 3) {
            HostTesting::PostText("ab");
            HostTesting::PostShortcut('a');
            HostTesting::PostComposition("ni", 2);
        }
        if (frames == 8) HostTesting::Post(HostTesting::WindowChange::Close);
    }
    void OnTextInput(std::string_view utf8) override { Log("text " + std::string(utf8)); }
    void OnTextKey(Key key) override { Log("key " + std::to_string(static_cast<int>(key))); }
    void OnEditCommand(EditCommand command) override {
        Log("command " + std::to_string(static_cast<int>(command)));
    }
    void OnComposition(std::string_view utf8, int cursor) override {
        Log("composition " + std::string(utf8) + " " + std::to_string(cursor));
    }
    void OnDestroy() override {
        // Input holds a plain pointer to the focused field, so it must be cleared before the field
        // is gone. The check keeps the focus of another field that may have taken over since.
        if (Input::TextFocus() == this) Input::SetTextFocus(nullptr);
    }
    // The list is static because the Field is destroyed along with the scene, before the test
    // compares what was logged. It therefore has to be emptied before each run.
    static std::vector<std::string>& Seen() {
        static std::vector<std::string> seen;
        return seen;
    }

private:
    static void Log(std::string line) { Seen().push_back(std::move(line)); }
};

} // namespace

TEST_F(FrameLoopTest, TheFocusedFieldGetsTextShortcutsAndComposition) {
    Field::Seen().clear();
    const auto start = [](Engine& engine, const HostOptions&) {
        engine.Scenes().Register("Field",
                                 [](Scene& scene) { scene.CreateRoot("Field").AddComponent<Field>(); });
        return std::string("Field");
    };
    EXPECT_EQ(RunHost(options, start), 0);
    // This is the complete list: the shortcut must arrive as SelectAll alone, not also as the text
    // "a" or as a key line. The 2 is the cursor, placed behind both letters of "ni".
    const std::vector<std::string> expected = {
        "text ab", "command " + std::to_string(static_cast<int>(EditCommand::SelectAll)), "composition ni 2"};
    EXPECT_EQ(Field::Seen(), expected);
}

/*
 * Steps a testing engine frame by frame and checks when component hooks run, when destroyed
 * objects disappear, how copies remap their references and when scene loads take effect. Tests
 * build objects under the canvas, let components act or write hooks into the shared log, and then
 * advance with Frames. Activation and enabling act at once, while destruction and scene loading
 * wait for the end of a frame, so those checks stand on both sides of a Frames call.
 */
#include "SceneTestSupport.h"
#include "platform/scene/SceneManager.h"

namespace Morvane::Platform::Testing {
namespace {

using Lines = std::vector<std::string>;

TEST_F(SceneTest, HooksRunInLifecycleOrder) {
    Object& o = Root("o");
    o.AddComponent<Recorder>("r", log);
    EXPECT_EQ(log, (Lines{"r:Awake", "r:OnEnable"}));
    // Start is held back until the first frame, then runs once ahead of Update. Two frames
    // therefore add five lines: one Start and two pairs of Update and LateUpdate.
    Frames(2);
    EXPECT_EQ(log, (Lines{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate", "r:Update",
                          "r:LateUpdate"}));
    log.clear();
    o.Destroy();
    EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
    // The object still takes part in the frame that destroys it, so Update and LateUpdate come
    // before OnDisable and OnDestroy.
    Frames(1);
    EXPECT_EQ(log, (Lines{"r:Update", "r:LateUpdate", "r:OnDisable", "r:OnDestroy"}));
}

TEST_F(SceneTest, InactiveObjectsWakeOnFirstActivation) {
    Object& parent = Root("parent");
    parent.SetActive(false);
    Object& child = parent.CreateChild("child");
    // The child is active by itself, but its parent is not, and hooks depend on the whole chain.
    // Even Awake waits, which is why the log is still empty after a frame.
    auto& recorder = child.AddComponent<Recorder>("c", log);
    Frames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(recorder.ActiveAndEnabled());
    parent.SetActive(true);
    EXPECT_EQ(log, (Lines{"c:Awake", "c:OnEnable"}));
    // Writes OnDisable while the parent is still active. Toggling the parent afterwards adds
    // nothing, because the child's own flag stays false.
    child.SetActive(false);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(log.back(), "c:OnDisable") << "a child inactive by itself stays disabled";
    // Object and component have separate switches, and OnEnable needs both. Activating the child
    // with the recorder disabled leaves the log unchanged until SetEnabled(true).
    recorder.SetEnabled(false);
    child.SetActive(true);
    EXPECT_EQ(log.back(), "c:OnDisable");
    recorder.SetEnabled(true);
    EXPECT_EQ(log.back(), "c:OnEnable");
    Frames(1);
    // Start comes this late because no frame has run yet with the recorder active. The last three
    // entries are compared so that the earlier toggles need not be listed.
    EXPECT_EQ(Lines(log.end() - 3, log.end()), (Lines{"c:Start", "c:Update", "c:LateUpdate"}));
}

TEST_F(SceneTest, DestroyedObjectsReadEmptyAfterTheFrame) {
    Object& root = Root("root");
    Object& child = root.CreateChild("child");
    auto& box = child.AddComponent<Box>();
    // After the frame only the handles may be asked, since the plain references then name
    // destroyed objects. A handle reads as empty instead of dangling.
    Handle<Object> rootHandle(&root), childHandle(&child);
    Handle<Box> boxHandle(&box);
    root.Destroy();
    EXPECT_TRUE(childHandle);
    EXPECT_TRUE(root.DestroyPending());
    Frames(1);
    EXPECT_FALSE(rootHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(boxHandle.Get(), nullptr);
    EXPECT_EQ(engine->Canvas().ChildCount(), 0);
}

TEST_F(SceneTest, PauseReachesEveryLiveComponent) {
    Root("a").AddComponent<Recorder>("a", log);
    // Drops the Awake and OnEnable lines that adding the component wrote. Pause reaches the
    // component directly, so no frame is needed before the check.
    log.clear();
    engine->Pause(true);
    engine->Pause(false);
    EXPECT_EQ(log, (Lines{"a:Pause", "a:Resume"}));
}

// Holds references into its own template, which copies must point into the copy.
class Linked : public Cloneable<Linked> {
public:
    Object* part = nullptr;
    Handle<Box> box;
    Object* outside = nullptr;
    // Map turns a pointer into the template into its counterpart in the copy and hands back a
    // pointer to anything else unchanged, so fields can go through it without a test of where they
    // point. A field left out here would still refer to the template.
    void RemapReferences(const CloneMap& map) override {
        part = map.Map(part);
        box = map.Map(box);
        outside = map.Map(outside);
    }
};

TEST_F(SceneTest, CopiesPointIntoThemselves) {
    Object& holder = Root("holder");
    Object& templ = holder.CreateChild("tile");
    templ.anchoredPosition = {30, 40};
    templ.SetActive(false);
    Object& part = templ.CreateChild("part");
    Box& box = part.AddComponent<Box>();
    box.color = {1, 0, 0, 1};
    Object& other = Root("other");
    auto& linked = templ.AddComponent<Linked>();
    linked.part = &part;
    linked.box = &box;
    linked.outside = &other;

    // The new parent is also the object that linked.outside points to. It lies outside the copied
    // tree, so the copy must still refer to this very object.
    Object& copy = Object::Instantiate(templ, &other);
    EXPECT_EQ(copy.Name(), "tile");
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(copy.anchoredPosition, glm::vec2(30, 40));
    auto* copied = copy.GetComponent<Linked>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->part, copy.Find("part"));
    EXPECT_EQ(copied->box.Get(), copy.Find("part")->GetComponent<Box>());
    EXPECT_NE(copied->box.Get(), &box);
    EXPECT_EQ(copied->box->color, box.color);
    EXPECT_EQ(copied->outside, &other);
    EXPECT_EQ(linked.part, &part) << "the template keeps its own references";
}

TEST_F(SceneTest, CopyKeepsWorldPlacementWhenAsked) {
    Object& a = Root("a");
    a.anchoredPosition = {100, 100};
    Object& templ = a.CreateChild("t");
    templ.anchoredPosition = {10, 0};
    Object& b = Root("b");
    b.anchoredPosition = {-50, 0};
    // The template's world position is (100,100) + (10,0) = (110,100), which the first copy keeps
    // under b. The second keeps its local (10,0) instead and lands at (-50,0) + (10,0) = (-40,0).
    EXPECT_EQ(Object::Instantiate(templ, &b, true).WorldPosition(), glm::vec2(110, 100));
    EXPECT_EQ(Object::Instantiate(templ, &b, false).WorldPosition(), glm::vec2(-40, 0));
}

TEST_F(SceneTest, SceneChangeKeepsPersistentRoots) {
    int builds = 0;
    engine->Scenes().Register("one", [&](Scene& s) {
        ++builds;
        s.CreateRoot("level").AddComponent<Recorder>("level", log);
    });
    engine->Scenes().Register("two", [&](Scene& s) { s.CreateRoot("menu"); });
    engine->Scenes().LoadScene("one");
    EXPECT_EQ(builds, 0) << "loading waits until between frames";
    Frames(1);
    EXPECT_EQ(builds, 1);
    Object& keeper = Root("keeper");
    // Without this flag the keeper would go with the scene change, as the level root does.
    keeper.SetPersistent(true);
    Handle<Object> level(engine->Canvas().Find("level"));
    engine->Scenes().LoadScene("two");
    // A name that was not registered must not displace the load of "two" that is already waiting.
    engine->Scenes().LoadScene("missing");
    Frames(1);
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "two");
    EXPECT_FALSE(level);
    EXPECT_EQ(log.back(), "level:OnDestroy");
    EXPECT_NE(engine->Canvas().Find("keeper"), nullptr);
    EXPECT_NE(engine->Canvas().Find("menu"), nullptr);
}

// Hides its object in Start, as screens and popups do; or loads a scene from Update.
class HideOnStart : public Cloneable<HideOnStart> {
public:
    void Start() override { GetObject().SetActive(false); }
};
class LoadOnUpdate : public Cloneable<LoadOnUpdate> {
public:
    void Update() override { SceneManager::Instance().LoadScene("popups"); }
};

TEST_F(SceneTest, ASceneLoadedMidFrameIsFirstDrawnAfterItsStart) {
    engine->Scenes().Register("popups", [](Scene& s) {
        Object& popup = s.CreateRoot("popup");
        popup.AddComponent<Box>();
        popup.AddComponent<HideOnStart>();
    });
    Root("title").AddComponent<LoadOnUpdate>();
    Frames(1);
    // The first frame runs title's Update, which asks for the load, and builds the popup at its
    // end. The popup's Start has not run yet, so the engine holds back the redraw. The second
    // frame runs Start, which hides the popup, and the draw list then comes out empty.
    EXPECT_NE(engine->Canvas().Find("popup"), nullptr) << "the scene loads at the end of the frame";
    EXPECT_TRUE(engine->AwaitingStart());
    EXPECT_FALSE(engine->NeedsRedraw()) << "the popup would be drawn before it hides itself";
    Frames(1);
    EXPECT_FALSE(engine->AwaitingStart());
    EXPECT_TRUE(engine->NeedsRedraw());
    DrawList list;
    engine->BuildDrawList(list);
    EXPECT_TRUE(list.commands.empty());
}

TEST_F(SceneTest, AFreshEngineStartsClean) {
    Root("leftover");
    engine->Frame(0.05f);
    // The old engine must be gone before the next one is made. Assignment alone would create the
    // second engine while the first was still alive.
    engine.reset();
    engine = Engine::CreateForTesting();
    EXPECT_EQ(engine->Canvas().ChildCount(), 0);
    EXPECT_EQ(engine->FrameIndex(), 0u);
}

} // namespace
} // namespace Morvane::Platform::Testing

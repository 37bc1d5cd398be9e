/*
 * Feeds pointer samples, keys and text into the engine and checks which components hear of them
 * and in what order. Probe and Dragger write each event they get into one shared log, and the
 * pointer tests compare that log as a whole or in part. Pointer injects one sample and runs a
 * frame, so the log is up to date when it returns; keys and text are injected directly and take
 * effect in the next Frames call.
 */
#include "platform/scene/Input.h"

#include "SceneTestSupport.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/EnterArea.h"
#include "platform/scene/RectMask.h"

namespace Morvane::Platform::Testing {
namespace {

using Lines = std::vector<std::string>;

class Probe : public Component,
              public IPointerDownHandler,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerUpHandler,
              public IPointerClickHandler {
public:
    explicit Probe(Lines& log) : log_(log) {}
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
    void OnPointerExit(PointerEvent&) override { Note("exit"); }
    // "up?" would show an up whose event names another object as the pressed one.
    void OnPointerUp(PointerEvent& e) override { Note(e.pressed.Get() == &GetObject() ? "up" : "up?"); }
    void OnPointerClick(PointerEvent&) override { Note("click"); }

private:
    void Note(const char* what) { log_.push_back(GetObject().Name() + ":" + what); }
    // A reference, so the log has to outlive the component.
    Lines& log_;
};

class InputTest : public SceneTest {
protected:
    Object& Tile(const std::string& name, glm::vec2 at, float enterRadius = 0) {
        Object& tile = Root(name);
        tile.anchoredPosition = at;
        tile.SetSize({100, 100});
        tile.AddComponent<Box>();
        tile.AddComponent<Probe>(log);
        if (enterRadius > 0) tile.AddComponent<EnterArea>(enterRadius);
        return tile;
    }
    // Canvas units to window pixels: the test window is the design canvas, one pixel per unit.
    static glm::vec2 Px(glm::vec2 canvas) { return {canvas.x + 540, 960 - canvas.y}; }
    void Pointer(PointerPhase phase, glm::vec2 canvas, int id = 1) {
        // Canvas (-200, 0) becomes pixel (340, 960), and a point higher on the canvas gets a
        // smaller y.
        engine->InjectPointer(id, phase, Px(canvas));
        engine->Frame(1.f / 60);
    }
};

TEST_F(InputTest, FastSwipeEntersEverythingOnItsWay) {
    Tile("a", {-200, 0});
    Tile("b", {0, 0});
    Tile("c", {200, 0});
    Pointer(PointerPhase::Down, {-200, 0});
    // "b" reaches 50 units either side of 0, so neither sample touches it; it is found on the line
    // between them, and entered and left within one frame.
    Pointer(PointerPhase::Move, {200, 0}); // one sample across three tiles
    EXPECT_EQ(log, (Lines{"a:enter", "a:down", "a:exit", "b:enter", "b:exit", "c:enter"}));
    log.clear();
    Pointer(PointerPhase::Up, {400, 700});
    EXPECT_EQ(log, (Lines{"c:exit", "a:up"})) << "up reaches the pressed tile wherever it is released";
}

TEST_F(InputTest, ClickNeedsReleaseOverThePressedObject) {
    Tile("a", {0, 0});
    Tile("b", {300, 0});
    Pointer(PointerPhase::Down, {10, 10});
    // Still within 50 units of the centre of "a" on both axes, so the movement does not cost the
    // click.
    Pointer(PointerPhase::Up, {-20, 30});
    EXPECT_EQ(log, (Lines{"a:enter", "a:down", "a:up", "a:click", "a:exit"}));
    log.clear();
    Pointer(PointerPhase::Down, {0, 0});
    Pointer(PointerPhase::Up, {300, 0});
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:click"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b:click"), 0);
}

TEST_F(InputTest, RoundEnterAreaSkipsGrazedNeighbours) {
    for (float radius : {0.f, 35.f}) {
        log.clear();
        // The second round clears away the tiles of the first, where Find has nothing to give yet;
        // the frame lets them leave before new ones take their names.
        for (Object* o :
             {engine->Canvas().Find("s"), engine->Canvas().Find("side"), engine->Canvas().Find("t")})
            if (o) o->Destroy();
        Frames(1);
        Tile("s", {0, 0}, radius);
        Tile("side", {0, 100}, radius);
        Tile("t", {100, 100}, radius);
        Pointer(PointerPhase::Down, {0, 0});
        // At x = 50 the way is at y = 55, just inside the corner of "side" at (50, 50), but it
        // passes the centre (0, 100) at about 67 units, well outside the radius of 35. It ends 10
        // units from the centre of "t".
        Pointer(PointerPhase::Move, {100, 110}); // diagonal, passing close to the corner of "side"
        const bool grazed = std::count(log.begin(), log.end(), "side:enter") > 0;
        EXPECT_EQ(grazed, radius == 0) << "radius " << radius;
        EXPECT_EQ(log.back(), "t:enter");
        Pointer(PointerPhase::Up, {100, 110});
    }
    // The press area stays the whole rect.
    log.clear();
    // About 57 units from the centre: inside the square but outside the enter circle, so down
    // comes without enter.
    Pointer(PointerPhase::Down, {40, -40});
    EXPECT_EQ(log, (Lines{"s:down"}));
}

TEST_F(InputTest, LosingFocusReleasesThePointer) {
    Tile("a", {0, 0});
    Pointer(PointerPhase::Down, {0, 0});
    log.clear();
    engine->InjectFocus(false);
    Frames(1);
    // Up and exit come without a click, although the pointer is still over the tile.
    EXPECT_EQ(log, (Lines{"a:up", "a:exit"}));
    EXPECT_FALSE(Input::AnyPointerDown());
    log.clear();
    Pointer(PointerPhase::Up, {0, 0});
    EXPECT_TRUE(log.empty()) << "the released pointer is gone";
}

class Dragger : public Box, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit Dragger(Lines& log) : log_(log) {}
    void OnBeginDrag(PointerEvent&) override { log_.push_back("begin"); }
    void OnDrag(PointerEvent& e) override { log_.push_back("drag " + std::to_string(int(e.delta.x))); }
    void OnEndDrag(PointerEvent&) override { log_.push_back("end"); }

private:
    Lines& log_;
};

TEST_F(InputTest, DragsStartAfterTheThreshold) {
    Object& list = Root("list");
    list.SetSize({600, 600});
    list.AddComponent<Dragger>(log);
    Object& button = Tile("button", {0, 0});
    button.SetParent(&list, false);
    Pointer(PointerPhase::Down, {0, 0});
    Pointer(PointerPhase::Move, {5, 0});
    EXPECT_EQ(log, (Lines{"button:enter", "button:down"}));
    // 5 units are within the threshold, 30 are past it. The button handles no drags, so they go to
    // its parent, the list; the button gets its up as the drag begins, and no click follows. The
    // delta of 25 is counted from the last sample, not from the press.
    Pointer(PointerPhase::Move, {30, 0});
    Pointer(PointerPhase::Up, {30, 0});
    EXPECT_EQ(log,
              (Lines{"button:enter", "button:down", "begin", "button:up", "drag 25", "end", "button:exit"}));
}

TEST_F(InputTest, TopmostTargetWins) {
    Object& low = Tile("low", {0, 0});
    Object& high = Tile("high", {0, 0});
    Pointer(PointerPhase::Down, {0, 0});
    Pointer(PointerPhase::Up, {0, 0});
    // The first entry is the enter, the second the down.
    EXPECT_EQ(log[1], "high:down");
    log.clear();
    low.SetSortingLayer(5);
    Pointer(PointerPhase::Down, {0, 0});
    EXPECT_EQ(log[1], "low:down") << "an own layer draws and hits above";
    Pointer(PointerPhase::Up, {0, 0});
    log.clear();
    low.AddComponent<CanvasGroup>().blocksRaycasts = false;
    Pointer(PointerPhase::Down, {0, 0});
    EXPECT_EQ(log[1], "high:down");
    Pointer(PointerPhase::Up, {0, 0});
    log.clear();
    // With "high" gone and the group off, only the mask can keep the press from "low". It shows x
    // from 80 to 120, and the press is at -30.
    high.SetActive(false);
    low.GetComponent<CanvasGroup>()->SetEnabled(false);
    Object& mask = Root("mask");
    mask.SetSize({40, 40});
    mask.anchoredPosition = {100, 0};
    mask.AddComponent<RectMask>();
    low.SetParent(&mask, true);
    Pointer(PointerPhase::Down, {-30, 0}); // on "low" but outside its mask
    EXPECT_TRUE(log.empty());
}

class Field : public Component, public ITextInputHandler {
public:
    std::string text;
    void OnTextInput(std::string_view utf8) override { text += utf8; }
    int backs = 0;
    void OnTextKey(Key key) override {
        // Takes off one byte, so the text must end in an ASCII letter, as "héllo" does.
        if (key == Key::Backspace && !text.empty()) text.pop_back();
        if (key == Key::Back) ++backs;
    }
};

// A layer over the game (an ad card) takes the back key; the screens under it, which look later in the
// frame, do not see it, and the next press reaches them again.
TEST_F(InputTest, TheBackKeyTakenInUpdateIsGoneForLateUpdate) {
    class Taker : public Component {
    public:
        bool taking = true;
        int taken = 0;
        // The && asks TakeBack only while taking, so a press that is not wanted stays for
        // LateUpdate.
        void Update() override { taken += taking && Input::TakeBack() ? 1 : 0; }
    };
    class Screens : public Component {
    public:
        int seen = 0;
        void LateUpdate() override { seen += Input::TakeBack() ? 1 : 0; }
    };
    auto& screens = Root("s").AddComponent<Screens>();
    auto& taker = Root("t").AddComponent<Taker>();
    engine->InjectKey(Key::Back);
    Frames(2);
    EXPECT_EQ(taker.taken, 1);
    EXPECT_EQ(screens.seen, 0);
    taker.taking = false;
    engine->InjectKey(Key::Back);
    Frames(2);
    EXPECT_EQ(taker.taken, 1);
    EXPECT_EQ(screens.seen, 1);
}

TEST_F(InputTest, BackKeyAndTextFocus) {
    class BackProbe : public Component {
    public:
        int seen = 0;
        void Update() override { seen += Input::BackPressed() ? 1 : 0; }
    };
    auto& probe = Root("p").AddComponent<BackProbe>();
    auto& field = Root("f").AddComponent<Field>();
    engine->InjectKey(Key::Back);
    // Three frames but one count: BackPressed holds for a single frame.
    Frames(3);
    EXPECT_EQ(probe.seen, 1);
    engine->InjectText("ab");
    Frames(1);
    EXPECT_EQ(field.text, "") << "no focus, no text";
    Input::SetTextFocus(&field);
    engine->InjectText("héllo");
    engine->InjectKey(Key::Backspace);
    Frames(1);
    EXPECT_EQ(field.text, "héll");
    engine->InjectKey(Key::Back);
    Frames(1);
    EXPECT_EQ(field.backs, 1) << "a focused field takes the back key";
    EXPECT_EQ(probe.seen, 1) << "and the screen around it does not see it";
    // The probe is a component without ITextInputHandler, so it is refused.
    EXPECT_THROW(Input::SetTextFocus(&probe), CheckFailure);
}

} // namespace
} // namespace Morvane::Platform::Testing

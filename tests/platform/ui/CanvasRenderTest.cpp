// Renders one of every widget headless into a PNG, to look at, and checks a few pixels.
#include "platform/core/Files.h"
#include "platform/core/Resources.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Image.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectMask.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "platform/ui/VerticalLayout.h"

#include <SDL.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

using namespace Morvane::Platform;

namespace {

// Each channel is a byte over 255, so an opaque, untextured fill should read back as those same
// bytes: the pixel checks expect Teal as exactly 0x12, 0xa5, 0xb0.
const glm::vec4 Navy{0, 0x2a / 255.f, 0x37 / 255.f, 1};
const glm::vec4 Teal{0x12 / 255.f, 0xa5 / 255.f, 0xb0 / 255.f, 1};
const glm::vec4 Cream{1, 0xfa / 255.f, 0xf0 / 255.f, 1};
const glm::vec4 Orange{0xf2 / 255.f, 0x76 / 255.f, 0x2e / 255.f, 1};
const glm::vec4 Gold{1, 0xc9 / 255.f, 0x3c / 255.f, 1};
const glm::vec4 Green{0x3d / 255.f, 0xbb / 255.f, 0x6c / 255.f, 1};
const glm::vec4 Violet{0x7a / 255.f, 0x5a / 255.f, 0xf8 / 255.f, 1};

// Draws the sprites in white and greys because an image's colour multiplies them. The panel's face
// is #ededed, 237 / 255 = 0.93, which is why a tinted face is expected at 0.93 of its colour
// further down.
void WriteSprites(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "Sprites");
    // The folder has to exist by now, since an ofstream creates files but no directories. The
    // stream is a temporary, so each file is closed and flushed when its statement ends, before
    // anything loads it.
    auto write = [&](const char* name, const char* svg) { std::ofstream(root / "Sprites" / name) << svg; };
    // A rounded panel with a darker lip below and a faint glare on top.
    write("panel.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="132" viewBox="0 0 120 132">
<rect x="0" y="12" width="120" height="120" rx="34" fill="#b8b8b8"/>
<rect x="0" y="0" width="120" height="120" rx="34" fill="#ededed"/>
<rect x="14" y="7" width="92" height="38" rx="19" fill="#ffffff" opacity="0.7"/></svg>)");
    write("round.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<circle cx="50" cy="50" r="50" fill="#ffffff"/></svg>)");
    // Half the stroke lies outside the radius: 44 + 6 = 50, so the ring just touches the edges of
    // its box and nothing is cut off.
    write("ring.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<circle cx="50" cy="50" r="44" fill="none" stroke="#ffffff" stroke-width="12"/></svg>)");
    // A pill: ends rounded by half its height.
    write("pill.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="48" viewBox="0 0 200 48">
<rect x="0" y="0" width="200" height="48" rx="24" fill="#ffffff"/></svg>)");
    write("check.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<path d="M22 52 L42 72 L78 30" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round"
 stroke-linejoin="round"/></svg>)");
}

// Gives each test an engine on a software screen and a private folder of sprites, plus helpers
// that build common widgets. Resources has one root for the whole process, so SetUp remembers it
// and TearDown puts it back; otherwise later tests would look for their files in a deleted folder.
class CanvasRender : public ::testing::Test {
protected:
    void SetUp() override {
        // Half the design size: sprites and glyphs must still come out crisp.
        ASSERT_NO_FATAL_FAILURE(screen.Open({540, 960}, engine));
        savedRoot = Resources::Root();
        // The process id keeps test runs going on at the same time out of each other's folder.
        // Tests within one process use the same path in turn, each writing it anew after the last
        // one removed it.
        spriteRoot =
            std::filesystem::temp_directory_path() / ("zandrel-ui-sprites-" + std::to_string(::getpid()));
        WriteSprites(spriteRoot);
        Resources::SetRoot(spriteRoot);
    }
    void TearDown() override {
        // The engine is closed while its sprite folder still exists and is still the resource
        // root.
        screen.Close(engine);
        Resources::SetRoot(savedRoot);
        // With an error code, remove_all reports a failure instead of throwing, so a folder that
        // can't be deleted doesn't fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(spriteRoot, ignored);
    }

    // The size is the node's full size only while its anchors are a single point. Once a caller
    // stretches the node, sizeDelta is added to the parent's size, so callers that stretch pass
    // zero or set a negative inset afterwards.
    Object& Node(Object& parent, const char* name, glm::vec2 size, glm::vec2 at) {
        Object& o = parent.CreateChild(name);
        o.sizeDelta = size;
        o.anchoredPosition = at;
        return o;
    }
    UIImage& Panel(Object& o, glm::vec4 color, float corner = 40) {
        auto& image = o.AddComponent<UIImage>("Sprites/panel");
        image.type = UIImage::Type::Sliced;
        // The order is left, bottom, right, top. The bottom gets a tenth more to make room for the
        // lip, as the sprite is 132 high for a face of 120: a corner of 40 gives a bottom border
        // of 44.
        image.border = {corner, corner * 1.1f, corner, corner};
        image.color = color;
        return image;
    }
    UIText& Label(Object& o, const std::string& text, int size, glm::vec4 color, bool bold = false,
                  TextAnchor anchor = TextAnchor::MiddleCenter) {
        auto& t = o.AddComponent<UIText>(text);
        t.fontSize = size;
        t.color = color;
        t.bold = bold;
        t.alignment = anchor;
        return t;
    }
    // Builds a panel, the button component and a label over it. Inside this class the plain name
    // Button means this method, so the component needs its full namespace.
    Object& Button(Object& parent, const char* text, glm::vec2 size, glm::vec2 at, glm::vec4 color,
                   glm::vec4 ink) {
        Object& b = Node(parent, text, size, at);
        // At 0.45 of the height the two vertical borders still fit: for 130 they are 58.5 and
        // 64.35, together 122.85, so they needn't shrink.
        Panel(b, color, size.y * 0.45f);
        b.AddComponent<Morvane::Platform::Button>();
        // Raised by 6 so that the text sits in the middle of the face rather than of the face and
        // lip together.
        Object& label = Node(b, "label", {0, 0}, {0, 6});
        label.Stretch();
        // Relative to the stretched parent: a 500 by 130 button leaves the label 460 by 110.
        label.sizeDelta = {-40, -20};
        Label(label, text, static_cast<int>(size.y * 0.4f), ink, true);
        return b;
    }

    // Members are destroyed in reverse order, so an engine still held at that point goes before
    // the screen.
    Testing::SoftwareScreen screen;
    std::unique_ptr<Engine> engine;
    std::filesystem::path savedRoot;
    std::filesystem::path spriteRoot;
};

} // namespace

// Builds the whole scene first, then runs three frames that scroll, press and focus, and captures
// the last. Most widgets are there to be looked at in the PNG; only the ground, two button faces
// and the scroll view's clipping are checked by pixel.
TEST_F(CanvasRender, EveryWidgetDrawsCleanly) {
    // Canvas positions count from the centre with y upwards. The screen is half the design size,
    // so the canvas spans -540 to 540 across and -960 to 960 up, at two units a pixel.
    Object& root = engine->Canvas().CreateChild("root");
    root.Stretch();
    auto& ground = root.AddComponent<UIImage>();
    ground.color = Teal;
    ground.raycastTarget = false;

    Label(Node(root, "title", {1000, 110}, {0, 880}), "Widgets: <color=#ffc93c>Zażółć</color> Größe Åsa", 64,
          Cream, true);

    // Buttons; the second one held down to show the pressed look.
    Button(root, "Level 23", {500, 130}, {-260, 730}, Orange, Cream);
    // Kept because the pointer press further down is aimed at this button's position.
    Object& held = Button(root, "Continue", {420, 130}, {250, 730}, Green, Cream);

    // Toggles with check marks.
    for (int i = 0; i < 2; ++i) {
        Object& t = Node(root, "toggle", {110, 110}, {-450.0f + 150 * i, 570});
        Panel(t, Cream, 36);
        Object& mark = Node(t, "mark", {80, 80}, {0, 4});
        mark.AddComponent<UIImage>("Sprites/check").color = Violet;
        auto& toggle = t.AddComponent<Toggle>();
        toggle.graphic = &mark;
        // Only the first is on. The graphic is already set, and a toggle that is off deactivates
        // it, so the second box should show no mark.
        toggle.SetIsOn(i == 0);
    }
    Label(Node(root, "toggleText", {300, 110}, {-60, 570}), "Sound on", 40, Cream, false,
          TextAnchor::MiddleLeft);

    // Radial ring progress with its number.
    Object& ringBack = Node(root, "ring", {230, 230}, {330, 560});
    // The full ring lies faintly underneath, and the filled one of the same size is drawn over it.
    ringBack.AddComponent<UIImage>("Sprites/ring").color = glm::vec4(Navy.r, Navy.g, Navy.b, 0.25f);
    Object& ring = Node(ringBack, "fill", {230, 230}, {0, 0});
    auto& ringFill = ring.AddComponent<UIImage>("Sprites/ring");
    ringFill.type = UIImage::Type::Filled;
    ringFill.fillMethod = UIImage::FillMethod::Radial360;
    // Origin 2 starts the fill at the top. An amount of 0.82 sweeps 295.2 degrees and leaves a gap
    // of 64.8 where the faint ring shows.
    ringFill.fillOrigin = 2;
    ringFill.SetFillAmount(0.82f);
    ringFill.color = Gold;
    Label(Node(ringBack, "n", {200, 100}, {0, 0}), "164", 64, Cream, true);

    // Slider with fill and handle.
    Object& slider = Node(root, "slider", {620, 44}, {-190, 400});
    Panel(slider, glm::vec4(Navy.r, Navy.g, Navy.b, 0.3f), 22);
    Object& fillArea = Node(slider, "fillArea", {0, 0}, {0, 0});
    // The fill is placed by anchors, which are shares of its parent, so this area must span the
    // whole track.
    fillArea.Stretch();
    Object& fill = Node(fillArea, "fill", {0, 0}, {0, 0});
    Panel(fill, Gold, 22);
    Object& handleArea = Node(slider, "handleArea", {0, 0}, {0, 0});
    handleArea.Stretch();
    Object& handle = Node(handleArea, "handle", {70, 70}, {0, 0});
    handle.anchorMin = handle.anchorMax = {0, 0.5f};
    handle.sizeDelta = {70, 70};
    handle.AddComponent<UIImage>("Sprites/round").color = Cream;
    auto& s = slider.AddComponent<Slider>();
    s.fillRect = &fill;
    s.handleRect = &handle;
    // The maximum goes first because SetValue clamps to the range. At 8 of 15 the fill's right
    // anchor is 0.533, about 331 of the track's 620 units.
    s.SetMaxValue(15);
    s.SetValue(8);
    // The fill has no size of its own, so its height comes from these anchors: 0 to 1 gives it the
    // track's full 44.
    fill.anchorMin.y = 0;
    fill.anchorMax.y = 1;

    // A scroll bar used as a fill bar.
    Object& bar = Node(root, "bar", {620, 40}, {-190, 320});
    Panel(bar, glm::vec4(Navy.r, Navy.g, Navy.b, 0.3f), 20);
    Object& barHandle = Node(bar, "handle", {0, 0}, {0, 0});
    barHandle.Stretch();
    Panel(barHandle, Cream, 20);
    auto& sb = bar.AddComponent<Scrollbar>();
    sb.handleRect = &barHandle;
    // The handle covers this share of the bar: 0.4 of 620 is 248 units, starting at the left while
    // the value is 0.
    sb.SetSize(0.4f);
    barHandle.anchorMin.y = 0;
    barHandle.anchorMax.y = 1;
    Label(Node(root, "barText", {200, 60}, {330, 400}), "8/15", 48, Cream, true);

    // Remembered here and activated only after the press below has been through a frame, so that
    // the press can't take the focus away again.
    InputField* focused = nullptr;
    // Text fields: one focused with a caret, one empty with its placeholder.
    for (int i = 0; i < 2; ++i) {
        Object& box = Node(root, "field", {900, 110}, {0, 190.0f - 130 * i});
        Panel(box, Cream, 36);
        Object& text = Node(box, "text", {0, 0}, {0, 0});
        text.Stretch();
        text.sizeDelta = {-60, -20};
        Object& hint = Node(box, "hint", {0, 0}, {0, 0});
        hint.Stretch();
        // The same inset and alignment as the text, 840 by 90 inside the box, so the placeholder
        // stands where typed text would.
        hint.sizeDelta = {-60, -20};
        Label(hint, "Your e-mail", 40, glm::vec4(Navy.r, Navy.g, Navy.b, 0.45f), false,
              TextAnchor::MiddleLeft);
        auto& field = box.AddComponent<InputField>();
        field.textComponent = &Label(text, "", 40, Navy, false, TextAnchor::MiddleLeft);
        field.placeholder = &hint;
        if (i == 0) {
            field.SetText("Zandrel rocks — żółw");
            focused = &field;
        } else {
            field.SetText("");
        }
    }

    // A clipped scroll view with a list of rows, scrolled part way.
    Object& view = Node(root, "view", {480, 420}, {-270, -260});
    Panel(view, glm::vec4(Navy.r, Navy.g, Navy.b, 0.85f), 36);
    view.AddComponent<RectMask>();
    Object& content = Node(view, "content", {480, 0}, {0, 0});
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    // With the pivot and anchors on the view's top edge, the content grows downwards as rows are
    // added.
    content.pivot = {0.5f, 1};
    // Clears the width of 480 that Node set. The anchors now span the view, so 480 would be added
    // to its width and make the content 960 wide.
    content.sizeDelta = {0, 0};
    auto& column = content.AddComponent<VerticalLayout>();
    column.padding = {20, 20, 20, 20};
    column.spacing = 16;
    column.childForceExpandHeight = false;
    // Takes the height from the column: five rows of 100, four gaps of 16 and 40 of padding make
    // 604. The view shows 420, so there are 184 units to scroll.
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    const char* rows[] = {"2400 coins", "500 coins", "1300 coins", "3500 coins", "8000 coins"};
    for (const char* r : rows) {
        Object& row = Node(content, r, {0, 0}, {0, 0});
        // The row itself has zero size; this is where the column gets its height from.
        row.AddComponent<LayoutElement>().preferredHeight = 100;
        Panel(row, Cream, 30);
        Label(Node(row, "t", {400, 80}, {0, 4}), r, 40, Navy, true);
    }
    auto& scroll = view.AddComponent<ScrollView>();
    scroll.content = &content;

    // A 4 x 4 grid of letter tiles.
    Object& board = Node(root, "board", {440, 440}, {270, -260});
    auto& grid = board.AddComponent<GridLayout>();
    grid.constraint = GridLayout::Constraint::FixedColumnCount;
    grid.constraintCount = 4;
    // Four cells and three gaps take 4 * 100 + 3 * 13 = 439 units, just inside the board's 440.
    grid.cellSize = {100, 100};
    grid.spacing = {13, 13};
    const char* letters[] = {"D", "R", "E", "Ś", "A", "R", "I", "N", "M", "E", "V", "Ö", "L", "A", "O", "Å"};
    for (int k = 0; k < 16; ++k) {
        Object& tile = Node(board, "tile", {100, 100}, {0, 0});
        // Tiles 5 and 6, the letters R and I, swap their colours so that the picture shows both
        // kinds of tile.
        Panel(tile, k == 5 || k == 6 ? Orange : Cream, 26);
        Object& letter = Node(tile, "letter", {0, 0}, {0, 5});
        letter.Stretch();
        Label(letter, letters[k], 62, k == 5 || k == 6 ? Cream : Navy, true);
    }

    // A row of pills sized by their texts.
    Object& pills = Node(root, "pills", {1000, 90}, {0, -560});
    auto& row = pills.AddComponent<HorizontalLayout>();
    row.spacing = 24;
    // Extra width isn't shared out among the pills, so each keeps the width its text asks for and
    // the group is centred.
    row.childForceExpandWidth = false;
    row.childAlignment = TextAnchor::MiddleCenter;
    for (const char* p : {"More games", "Invite friends", "x5"}) {
        Object& pill = Node(pills, p, {0, 0}, {0, 0});
        Panel(pill, glm::vec4(Navy.r, Navy.g, Navy.b, 0.35f), 40);
        // The inner layout passes the text's size up to the outer one, with 72 added to the width
        // and 20 to the height.
        auto& h = pill.AddComponent<HorizontalLayout>();
        h.padding = {36, 36, 10, 10};
        Label(Node(pill, "t", {0, 0}, {0, 0}), p, 38, Cream, true);
    }

    // A long rich text wrapped and best-fit into a box.
    Object& note = Node(root, "note", {960, 180}, {0, -720});
    Panel(note, glm::vec4(Cream.r, Cream.g, Cream.b, 0.2f), 30);
    auto& noteText =
        Label(Node(note, "t", {900, 150}, {0, 0}),
              "Find every word on the board. Bonus words fill the <color=#ffc93c>pot</color> and pay "
              "<b>coins</b> when the level is done — viel Glück, lycka till, powodzenia!",
              60, Cream);
    // The size is now chosen between the two limits below, so the 60 passed to Label isn't
    // binding.
    noteText.bestFit = true;
    noteText.minSize = 20;
    noteText.maxSize = 60;

    // A faded, non-interactable button through a canvas group.
    Object& faded = Button(root, "Later", {240, 90}, {330, 310}, Violet, Cream);
    // The group's alpha covers the face and the label together.
    faded.AddComponent<CanvasGroup>().alpha = 0.5f;

    // A frame goes by before anything is scrolled or pressed, so that the layouts have given the
    // content its height and the widgets their places.
    engine->Frame(1.0f / 60);
    scroll.SetVerticalNormalizedPosition(0.6f);
    // The pointer takes pixels, so the canvas position is converted. No Up follows, which keeps
    // the button pressed in the captured frame.
    engine->InjectPointer(0, PointerPhase::Down, engine->CanvasToPixel(held.WorldPosition()));
    engine->Frame(1.0f / 60);
    focused->ActivateInputField();
    // Selects "rocks", characters 8 up to but not including 13. Everything before it is plain
    // ASCII, so counting bytes or characters gives the same range.
    focused->SetSelection(8, 13);
    engine->Frame(1.0f / 60);

    // Comes after a third frame, which draws the selection and the focus. Everything below reads
    // through this optional, hence the ASSERT.
    std::optional<Image> shot = engine->CaptureFrame();
    ASSERT_TRUE(shot);
    // The variable names the output file; without it the picture goes to ui_canvas.png in the
    // working directory. TearDown doesn't remove it.
    const char* out = std::getenv("ZANDREL_UI_CANVAS");
    std::filesystem::path file =
        out ? std::filesystem::path(out) : std::filesystem::current_path() / "ui_canvas.png";
    EXPECT_TRUE(SavePng(*shot, file).Ok());

    auto pixelAt = [&](glm::vec2 canvas) {
        glm::vec2 px = engine->CanvasToPixel(canvas);
        return shot->Pixel(static_cast<int>(px.x), static_cast<int>(px.y));
    };
    // Red is in the top byte and alpha in the lowest, which is dropped: 0x12a5b0ff becomes 18,
    // 165, 176.
    auto rgb = [](std::uint32_t p) { return glm::ivec3(p >> 24, (p >> 16) & 255, (p >> 8) & 255); };
    // The ground is teal, an unpressed button's face orange, the pressed one darker than its green.
    EXPECT_EQ(rgb(pixelAt({-500, -850 + 1000})), glm::ivec3(0x12, 0xa5, 0xb0));
    // 30 units in from the button's left and 35 above its bottom: clear of the text, the lip and
    // the glare, so only the tinted grey of the face is read.
    glm::ivec3 face = rgb(pixelAt({-480, 700}));
    EXPECT_NEAR(face.r, 0xf2 * 0.93, 14);
    EXPECT_NEAR(face.g, 0x76 * 0.93, 14);
    glm::ivec3 pressed = rgb(pixelAt({100, 690}));
    // An unpressed face would have about 0xbb * 0.93 = 174 here, and the limit is 168, so the test
    // fails if the press doesn't darken the button.
    EXPECT_LT(pressed.g, 0xbb * 0.9);
    EXPECT_GT(pressed.g, pressed.r);
    // Scroll rows do not spill out of the view.
    EXPECT_EQ(rgb(pixelAt({-270, -35})), glm::ivec3(0x12, 0xa5, 0xb0));
}

// A small sliced pill keeps its round ends: down its left end, each row's first lit pixel stands where the
// half circle puts it, within about a pixel (the software renderer's triangle blit cut them straight).
TEST_F(CanvasRender, SmallSlicedPillsKeepRoundEnds) {
    Object& root = engine->Canvas().CreateChild("root");
    root.Stretch();
    root.AddComponent<UIImage>().color = Navy;
    const float heights[] = {50, 70, 100}; // 25 to 50 pixels high
    std::vector<Object*> pills;
    for (float height : heights) {
        // The offset grows with the height to keep the pills apart: they stand at -100, 20 and 200
        // with half widths of 35, 49 and 70.
        Object& pill = Node(root, "pill", {height * 1.4f, height}, {-400.f + 6 * height, 0});
        auto& image = pill.AddComponent<UIImage>("Sprites/pill");
        image.type = UIImage::Type::Sliced;
        // Far too large on purpose: borders shrink evenly until they fit. On the 70 by 50 pill
        // they are scaled by 50 / 800 to 25, half the height, so each end is a half circle. The
        // shares below cut matching squares from the sprite: 0.12 * 200 = 24 wide and 0.5 * 48 =
        // 24 high.
        image.border = glm::vec4(400);
        image.spriteBorder = {0.12f, 0.5f, 0.12f, 0.5f}; // the corners are squares of the sprite's height
        image.color = Cream;
        pills.push_back(&pill);
    }
    // A sprite that is all corners (no shares given) still fills its middle.
    Object& allCorners = Node(root, "allCorners", {300, 100}, {0, 300});
    // With no shares set, each corner takes half the sprite and nothing is left between them, yet
    // the 260 by 60 middle must still be drawn.
    auto& panel = allCorners.AddComponent<UIImage>("Sprites/pill");
    panel.type = UIImage::Type::Sliced;
    panel.border = glm::vec4(20);
    panel.color = Cream;
    engine->Frame(1.0f / 60);
    std::optional<Image> shot = engine->CaptureFrame();
    ASSERT_TRUE(shot);
    const glm::vec2 middle = engine->CanvasToPixel(allCorners.WorldPosition());
    // Red alone tells the two colours apart: Cream has 255 and Navy 0. The other scans use it too.
    EXPECT_GE(shot->Pixel(static_cast<int>(middle.x), static_cast<int>(middle.y)) >> 24, 250u);
    for (const Object* pill : pills) {
        const auto corners = pill->WorldCorners();
        // Corner 0 is the bottom left and corner 2 the top right. Pixel rows count downwards, so
        // the canvas's highest y gives the top row.
        const glm::vec2 topLeft = engine->CanvasToPixel({corners[0].x, corners[2].y});
        const glm::vec2 bottomRight = engine->CanvasToPixel({corners[2].x, corners[0].y});
        // Edges can fall between pixels: the smallest pill's left edge at -135 lands on 202.5. The
        // tolerance of 1.2 has to absorb this rounding too.
        const int left = static_cast<int>(std::lround(topLeft.x));
        const int top = static_cast<int>(std::lround(topLeft.y));
        const int height = static_cast<int>(std::lround(bottomRight.y)) - top;
        const float r = static_cast<float>(height) / 2.f;
        // Off the flat top and bottom, where a row's first lit pixel jumps with a fraction of a pixel.
        for (int row = height / 6; row < height - height / 6; ++row) {
            // The scan stops after one pill height. A row with nothing lit thus ends at the full
            // height, far beyond any expected edge, and fails.
            int lit = left;
            while (lit < left + height && (shot->Pixel(lit, top + row) >> 24) < 128)
                ++lit;
            // Measured from the middle of the pixel row. For 25 pixels, r is 12.5; row 4 gives dy
            // = 8 and an edge of 12.5 - 9.6 = 2.9 pixels.
            const float dy = r - (static_cast<float>(row) + 0.5f);
            const float edge = r - std::sqrt(std::max(r * r - dy * dy, 0.f));
            EXPECT_NEAR(static_cast<float>(lit - left), edge, 1.2f) << height << " px high, row " << row;
        }
    }
}

/*
 * Checks the arithmetic that turns anchors, pivots, rotation and scale into canvas positions and
 * back, and that moves, reparenting, sibling order and layout hooks agree with it. Canvas
 * coordinates start at the centre with y pointing up, while pixels count from the top-left corner
 * downwards. The expected numbers are worked out by hand from small trees, so a change of
 * convention shows up as a wrong number here.
 */
#include "SceneTestSupport.h"

#include <glm/gtc/epsilon.hpp>

namespace Morvane::Platform::Testing {
namespace {

// Compares x and y separately within 0.001, because values that pass through sines, cosines and
// divisions rarely come back exactly equal.
void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(SceneTest, CanvasFollowsWindowAspect) {
    struct Case {
        glm::ivec2 window;
        glm::vec2 canvas;
    };
    // The scale is the smaller of width / 1080 and height / 1920, and the other side of the canvas
    // grows to fill the window. A 1080x2400 window gives scale 1 and a taller canvas, a 1920x1920
    // one gives scale 1 and a wider canvas, and 540x960 gives 0.5 with the canvas unchanged.
    for (const Case& c : {Case{{1080, 1920}, {1080, 1920}}, Case{{540, 960}, {1080, 1920}},
                          Case{{1080, 2400}, {1080, 2400}}, Case{{1920, 1920}, {1920, 1920}}}) {
        engine->SetWindowSize(c.window);
        ExpectNear(engine->CanvasSize(), c.canvas);
        ExpectNear(engine->Canvas().Size(), c.canvas);
    }
    engine->SetWindowSize({540, 960});
    ExpectNear(engine->PixelToCanvas({0, 0}), {-540, 960});
    ExpectNear(engine->CanvasToPixel({540, -960}), {540, 960});
}

TEST_F(SceneTest, AnchorsPivotAndSizeGivePosition) {
    Object& panel = Root("panel");
    panel.SetSize({400, 200});
    Object& child = panel.CreateChild("child");
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        glm::vec2 size, localPosition;
    };
    const Case cases[] = {
        // centred
        {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {50, 60}, {50, 60}, {10, 20}},
        // top-left corner, pivot top-left
        {{0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 60}, {50, 60}, {-195, 95}},
        // stretched with a margin
        {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {380, 160}, {0, 0}},
        // stretched horizontally, at the bottom, pivot at the bottom
        {{0, 0}, {1, 0}, {.5f, 0}, {0, 10}, {0, 30}, {400, 30}, {0, -90}},
    };
    // Size is the anchor span times the parent's size plus sizeDelta: the stretched case gives 400
    // - 20 = 380 by 200 - 40 = 160. Position is that of the pivot, measured from the parent's
    // centre: the top-left anchor of a 400x200 panel is at (-200,100), and adding (5,-5) gives
    // (-195,95).
    for (const Case& c : cases) {
        child.anchorMin = c.anchorMin;
        child.anchorMax = c.anchorMax;
        child.pivot = c.pivot;
        child.anchoredPosition = c.anchored;
        child.sizeDelta = c.sizeDelta;
        ExpectNear(child.Size(), c.size);
        ExpectNear(child.LocalPosition(), c.localPosition);
        // Setting must undo what reading does under each anchor layout. The next case assigns all
        // five inputs again, so this move does not carry over.
        child.SetLocalPosition({1, 2});
        ExpectNear(child.LocalPosition(), {1, 2});
    }
}

TEST_F(SceneTest, RotationAndScaleCompose) {
    Object& parent = Root("parent");
    parent.anchoredPosition = {100, 0};
    parent.localRotation = 90;
    parent.localScale = {2, 2};
    Object& child = parent.CreateChild("child");
    child.anchoredPosition = {10, 0};
    child.SetSize({10, 4});
    // The child's (10,0) is scaled to (20,0), turned a quarter counter-clockwise to (0,20) and
    // then moved by the parent's (100,0).
    ExpectNear(child.WorldPosition(), {100, 20});
    ExpectNear(child.WorldScale(), {2, 2});
    EXPECT_NEAR(child.WorldRotation(), 90, 1e-4f);
    // The child's right edge points up after the quarter turn.
    ExpectNear(child.LocalToWorld({5, 0}), {100, 30});
    ExpectNear(child.WorldToLocal({100, 30}), {5, 0});
    const auto corners = child.WorldCorners();
    // Corners follow the object's own axes, not the screen's. The own bottom-left (-5,-2) is
    // scaled to (-10,-4), turned to (4,-10) and added to (100,20), which gives (104,10).
    ExpectNear(corners[0], {104, 10}); // bottom-left in own space
    ExpectNear(corners[2], {96, 30});
    child.SetWorldPosition({0, 0});
    ExpectNear(child.WorldPosition(), {0, 0});
}

TEST_F(SceneTest, ReparentingKeepsWorldOrLocalPlacement) {
    Object& a = Root("a");
    a.anchoredPosition = {300, 100};
    a.localScale = {2, 2};
    a.localRotation = 30;
    Object& b = Root("b");
    b.anchoredPosition = {-200, 50};
    b.localScale = {0.5f, 0.5f};
    for (bool stays : {true, false}) {
        Object& item = a.CreateChild("item");
        item.anchoredPosition = {20, 10};
        item.localRotation = 15;
        const glm::vec2 world = item.WorldPosition();
        item.SetParent(&b, stays);
        EXPECT_EQ(item.Parent(), &b);
        // Keeping the world placement means new local values: a world scale of 2 under b's 0.5
        // needs a local scale of 4, and the rotation stays 30 + 15 = 45. Otherwise the local
        // values stay and the item shows up elsewhere.
        if (stays) {
            ExpectNear(item.WorldPosition(), world);
            ExpectNear(item.WorldScale(), {2, 2});
            EXPECT_NEAR(item.WorldRotation(), 45, 1e-4f);
        } else {
            ExpectNear(item.anchoredPosition, {20, 10});
            ExpectNear(item.localScale, {1, 1});
            ExpectNear(item.WorldPosition(), b.LocalToWorld({20, 10}));
        }
    }
    EXPECT_THROW(a.SetParent(&a.Child(0), true), CheckFailure);
}

// A move to a world position under a parent that pops in from nothing (scale 0) keeps its place, and the
// next move once the parent has grown lands where it is sent.
TEST_F(SceneTest, AWorldMoveUnderACollapsedParentKeepsItsPlace) {
    Object& parent = Root("parent");
    parent.anchoredPosition = {100, 0};
    Object& item = parent.CreateChild("item");
    item.anchoredPosition = {20, 10};
    parent.localScale = {0, 0};
    // With the parent at scale 0 every local position lands on the same world point, so there is
    // no inverse to compute and the move must leave anchoredPosition alone.
    item.SetWorldPosition({400, 400});
    ExpectNear(item.anchoredPosition, {20, 10});
    parent.localScale = {1, 1};
    item.SetWorldPosition({400, 400});
    ExpectNear(item.WorldPosition(), {400, 400});
}

TEST_F(SceneTest, SiblingOrderAndLookup) {
    Object& root = Root("root");
    Object& x = root.CreateChild("x");
    Object& y = root.CreateChild("y");
    Object& z = root.CreateChild("z");
    z.CreateChild("leaf");
    z.SetAsFirstSibling();
    EXPECT_EQ(&root.Child(0), &z);
    x.SetAsLastSibling();
    EXPECT_EQ(x.SiblingIndex(), 2);
    // An index past the end is clamped to the last place, here 2. The order is now z, x, y.
    y.SetSiblingIndex(99);
    EXPECT_EQ(y.SiblingIndex(), 2);
    EXPECT_EQ(root.Find("y"), &y);
    // Find looks at direct children only, and leaf sits under z. FindPath goes down one name per
    // slash and gives null when a step is missing.
    EXPECT_EQ(root.Find("leaf"), nullptr);
    EXPECT_EQ(engine->Canvas().FindPath("root/z/leaf"), &z.Child(0));
    EXPECT_EQ(engine->Canvas().FindPath("root/q/leaf"), nullptr);
    EXPECT_THROW(root.Child(3), CheckFailure);
}

} // namespace
} // namespace Morvane::Platform::Testing

namespace Morvane::Platform::Testing {
namespace {

// Stacks its children from the top, as a layout group would.
class Stack : public Component {
public:
    // Walks down from the top edge, taking half a child's height before its centre and half after
    // it. In a column 300 high with rows of 100, y starts at 150 and the rows land at 100, 0 and
    // -100. This relies on the children having centred anchors and pivots.
    void OnLayout() override {
        float y = GetObject().Size().y / 2;
        for (const auto& child : GetObject().Children()) {
            y -= child->Size().y / 2;
            child->anchoredPosition = {0, y};
            y -= child->Size().y / 2;
        }
    }
};

TEST_F(SceneTest, LayoutHooksPlaceChildrenBeforeTheyAreDrawn) {
    Object& column = Root("column");
    column.SetSize({100, 300});
    column.AddComponent<Stack>();
    for (int i = 0; i < 3; ++i) {
        Object& row = column.CreateChild("row");
        row.SetSize({100, 100});
        row.AddComponent<Box>();
    }
    DrawList list;
    // No frame has run, so building the draw list must itself call the layout hooks before it
    // collects vertices.
    engine->BuildDrawList(list);
    // Three boxes give four vertices each, so the last row starts at index 8. Its left edge is at
    // canvas x -50, which is pixel 540 - 50 = 490.
    ASSERT_EQ(list.vertices.size(), 12u);
    // The last row's bottom-left corner sits at the column's bottom: canvas y -150, pixel y 1110.
    EXPECT_EQ(list.vertices[8].pixelPos, glm::vec2(490, 1110));
    EXPECT_EQ(column.Child(0).anchoredPosition, glm::vec2(0, 100));
}

} // namespace
} // namespace Morvane::Platform::Testing

/*
 * Checks grid, column, row and fitted-content layouts by building small object trees and comparing
 * the children's rects with sums worked out by hand. A test sets up the layout component and its
 * children, runs a rebuild, either at once or through a frame, and reads the rects afterwards.
 * FromTopLeft turns them into distances from the parent's top-left corner, so expected values read
 * in the order the children are laid out.
 */
#include "UiFixture.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UIText.h"
#include "platform/ui/VerticalLayout.h"

using namespace Morvane::Platform;
using Morvane::Platform::Testing::UiFixture;

namespace {

// A child's rect in its parent's rect, measured from the parent's top-left corner (x right, y down).
RectF FromTopLeft(const Object& child) {
    // The child's rect is relative to its own position, so that position is added before the
    // parent's edges are taken off. Heights are measured down from the parent's top, which swaps
    // the child's max and min. With a parent from -220 to 220, a child at (-170, 170) reaching 50
    // each way starts at (0, 0). Scale and rotation are not taken into account.
    RectF parent = child.Parent()->Rect();
    RectF own = child.Rect();
    glm::vec2 at = child.LocalPosition();
    return {{at.x + own.min.x - parent.min.x, parent.max.y - (at.y + own.max.y)},
            {at.x + own.max.x - parent.min.x, parent.max.y - (at.y + own.min.y)}};
}

} // namespace

TEST_F(UiFixture, GridFillsRowsFromTheTopLeftWithSpacing) {
    Object& board = Make("board", {440, 440});
    auto& grid = board.AddComponent<GridLayout>();
    grid.constraint = GridLayout::Constraint::FixedColumnCount;
    grid.constraintCount = 4;
    grid.cellSize = {100, 100};
    grid.spacing = {10, 10};
    for (int k = 0; k < 16; ++k)
        Make("cell", {5, 5}, {0, 0}, &board);
    LayoutRebuilder::ForceRebuildLayoutImmediate(board);
    // The first cell, its neighbour in the row, one inside the grid and the last. Cell 5 is in
    // column 1 of row 1 and so starts at (110, 110), 100 of cell and 10 of spacing each way.
    for (int k : {0, 1, 5, 15}) {
        RectF r = FromTopLeft(board.Child(k));
        EXPECT_NEAR(r.min.x, 110.0f * (k % 4), 0.01f) << k;
        EXPECT_NEAR(r.min.y, 110.0f * (k / 4), 0.01f) << k;
        EXPECT_NEAR(r.Width(), 100, 0.01f);
    }
    // Four cells and the three gaps between them: 4 * 100 + 3 * 10 = 430. Axis 0 is the width and
    // axis 1 the height, where 16 cells in 4 columns make 4 rows.
    EXPECT_EQ(grid.CalculateSizes(0).preferred, 430);
    EXPECT_EQ(grid.CalculateSizes(1).preferred, 430);
    // Centred alignment puts the spare 10 units evenly around the block.
    grid.childAlignment = TextAnchor::MiddleCenter;
    LayoutRebuilder::ForceRebuildLayoutImmediate(board);
    EXPECT_NEAR(FromTopLeft(board.Child(0)).min.x, 5, 0.01f);
}

TEST_F(UiFixture, VerticalStretchesWidthAndStacksPreferredHeights) {
    Object& column = Make("column", {500, 1000});
    auto& v = column.AddComponent<VerticalLayout>();
    // The order is left, right, top, bottom, as the checks below show: rows start at 10, are 500 -
    // 10 - 20 = 470 wide and begin 30 down.
    v.padding = {10, 20, 30, 40};
    v.spacing = 5;
    // Rows keep their preferred heights, though the column is 1000 high and they need 225 with
    // padding and spacing. The other 775 stays empty below them.
    v.childForceExpandHeight = false;
    v.childAlignment = TextAnchor::UpperCenter;
    for (float h : {100.0f, 50.0f})
        Make("row", {10, 10}, {0, 0}, &column).AddComponent<LayoutElement>().preferredHeight = h;
    Object& hidden = Make("hidden", {10, 10}, {0, 0}, &column);
    // An inactive child takes neither height nor spacing, so the preferred height has one gap of 5
    // and not two.
    hidden.SetActive(false);
    Frame(); // the frame's pass, not just the immediate one
    RectF a = FromTopLeft(column.Child(0));
    RectF b = FromTopLeft(column.Child(1));
    EXPECT_NEAR(a.min.x, 10, 0.01f);
    EXPECT_NEAR(a.Width(), 470, 0.01f);
    EXPECT_NEAR(a.min.y, 30, 0.01f);
    EXPECT_NEAR(a.Height(), 100, 0.01f);
    // Top padding, the first row and one gap: 30 + 100 + 5.
    EXPECT_NEAR(b.min.y, 135, 0.01f);
    EXPECT_NEAR(b.Height(), 50, 0.01f);
    LayoutSizes s = v.CalculateSizes(1);
    EXPECT_FLOAT_EQ(s.preferred, 30 + 100 + 5 + 50 + 40);
}

TEST_F(UiFixture, HorizontalSharesSpareRoomByFlexibleSize) {
    Object& row = Make("row", {1000, 100});
    auto& h = row.AddComponent<HorizontalLayout>();
    h.childForceExpandWidth = false;
    h.spacing = 10;
    auto& a = Make("a", {1, 1}, {0, 0}, &row).AddComponent<LayoutElement>();
    a.preferredWidth = 200;
    auto& b = Make("b", {1, 1}, {0, 0}, &row).AddComponent<LayoutElement>();
    b.preferredWidth = 100;
    b.flexibleWidth = 1;
    auto& c = Make("c", {1, 1}, {0, 0}, &row).AddComponent<LayoutElement>();
    c.preferredWidth = 100;
    c.flexibleWidth = 3;
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // 1000 - 400 - 20 = 580 spare: 145 to b, 435 to c.
    EXPECT_NEAR(FromTopLeft(row.Child(0)).Width(), 200, 0.01f);
    EXPECT_NEAR(FromTopLeft(row.Child(1)).Width(), 245, 0.01f);
    // The first two widths and two gaps: 200 + 10 + 245 + 10. The last child then ends at 465 +
    // 535 = 1000, the row's full width.
    EXPECT_NEAR(FromTopLeft(row.Child(2)).min.x, 465, 0.01f);
    EXPECT_NEAR(FromTopLeft(row.Child(2)).Width(), 535, 0.01f);
    // Too little room: between min and preferred.
    row.sizeDelta.x = 220;
    // The least the row can take is 100 + 20 of gaps = 120 and the preferred is 420, so its 220
    // lies between the two. The children must share exactly 200, however it is split.
    a.minWidth = 100;
    b.minWidth = c.minWidth = 0;
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    float total = 0;
    for (int i = 0; i < 3; ++i)
        total += FromTopLeft(row.Child(i)).Width();
    EXPECT_NEAR(total + 20, 220, 0.01f);
}

TEST_F(UiFixture, FitterSizesAColumnOfTextsToItsContent) {
    Object& list = Make("list", {600, 10});
    auto& v = list.AddComponent<VerticalLayout>();
    v.childForceExpandHeight = false;
    v.spacing = 20;
    auto& fit = list.AddComponent<ContentSizeFitter>();
    // The fitter sets the height alone: the list's 10 is replaced by what its children need, while
    // its width stays 600.
    fit.verticalFit = ContentSizeFitter::Fit::PreferredSize;
    auto& text = Make("t", {1, 1}, {0, 0}, &list)
                     .AddComponent<UIText>("Zażółć gęślą jaźń, Größe, Åsa: a line long enough "
                                           "to wrap onto more than one line here.");
    text.fontSize = 40;
    Make("gap", {1, 1}, {0, 0}, &list).AddComponent<LayoutElement>().preferredHeight = 100;
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    // The text's height depends on where its lines wrap, and so on the width the column gives it.
    // It is read after the rebuild, when both are settled.
    float textHeight = text.GetObject().Size().y;
    EXPECT_GT(textHeight, 90); // wrapped to several lines at the column's width
    EXPECT_EQ(text.GetObject().Size().x, 600);
    EXPECT_NEAR(list.Size().y, textHeight + 20 + 100, 0.01f);
    EXPECT_TRUE(text.Layout().fits);
}

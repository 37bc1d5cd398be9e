/*
 * Turns a capture of the game screen into a picture to share: two blocks are measured in the
 * capture, cut out and stacked, then scaled and blended over a fixed-size background. The
 * measurements feed the cut and the cut feeds the composing step, which takes its background ready
 * made. Positions count from the bottom while pixel rows are stored from the top, so the copying
 * loops flip their row indices. The functions keep no state between calls.
 */
#include "screens/AskForHelpPicture.h"

#include "platform/core/Guard.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "screens/utilities/TextureScale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Morvane::Zandrel {

using Platform::Image;

namespace {
constexpr int MaxWidth = 480;
constexpr int MaxHeight = 700;
constexpr int Margin = 20;
constexpr int BackgroundWidth = 600;
constexpr int BackgroundHeight = 900;

// Copies `rows` rows of `width` pixels from the capture (rows counted from its bottom) into the picture
// (rows counted from its bottom), skipping what lies outside either.
void CopyRows(const Image& from, int x, int fromRow, Image& to, int toRow, int width, int rows) {
    // Row 0 from the bottom of a 1000 high capture is read at index 999. Each row and column is
    // tested by itself, so `x` and the start rows may be negative: with `x` at -5 the first five
    // target columns keep what they held.
    for (int r = 0; r < rows; ++r) {
        const int src = fromRow + r;
        const int dst = toRow + r;
        if (src < 0 || src >= from.height || dst < 0 || dst >= to.height) continue;
        const int srcTop = from.height - 1 - src;
        const int dstTop = to.height - 1 - dst;
        for (int c = 0; c < width; ++c) {
            const int sx = x + c;
            if (sx < 0 || sx >= from.width || c >= to.width) continue;
            std::memcpy(&to.rgba[(static_cast<std::size_t>(dstTop) * to.width + c) * 4],
                        &from.rgba[(static_cast<std::size_t>(srcTop) * from.width + sx) * 4], 4);
        }
    }
}
} // namespace

glm::ivec2 FitAskForHelpPicture(int width, int height) {
    Platform::Check(width > 0 && height > 0, "the ask-for-help picture has a size");
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // The width limit is tried first, and the height limit takes over when the resulting height
    // exceeds 700: 600 x 900 would become 480 x 720, so it ends as 466 x 700, fractions dropped. A
    // small picture is enlarged too: 240 x 100 becomes 480 x 200.
    if (MaxHeight < static_cast<int>(MaxWidth / w * h))
        return {static_cast<int>(MaxHeight / h * w), MaxHeight};
    return {MaxWidth, static_cast<int>(MaxWidth / w * h)};
}

glm::ivec2 AskForHelpOffsets(int width, int height) {
    return {(BackgroundWidth - width) / 2, (BackgroundHeight - height) / 2};
}

Image CutAskForHelpBlocks(const Image& capture, const AskForHelpBlocks& b) {
    const int gw = static_cast<int>(b.scaleFactor * b.gridSize.x);
    const int gh = static_cast<int>(b.scaleFactor * b.gridSize.y);
    const int bh = static_cast<int>(b.scaleFactor * b.boardSize.y);
    Platform::Check(gw > 0 && gh + bh + 2 * Margin > 0, "the grid and the board have a size");
    // No horizontal position is measured, so the cut relies on both blocks standing centred across
    // the capture.
    const int x = (capture.width - gw) / 2;
    // The grid's cut starts half its height and one margin below its centre. At scale 1.5 a grid
    // 400 units high centred at 1200 starts at 1200 - 300 - 20 = 880 and takes 640 rows, the upper
    // margin included.
    const int gridY = static_cast<int>(b.gridScreenY - 0.5f * b.scaleFactor * b.gridSize.y - Margin);
    const int boardY = static_cast<int>(b.boardScreenY - b.scaleFactor * b.boardSize.y);
    Image picture;
    picture.width = gw;
    picture.height = bh + gh + 2 * Margin;
    // Alpha has to start at 0: pixels CopyRows skips then let the background through when the
    // picture is composed.
    picture.rgba.assign(static_cast<std::size_t>(picture.width) * picture.height * 4, 0);
    CopyRows(capture, x, boardY, picture, 0, gw, bh);
    CopyRows(capture, x, gridY, picture, bh, gw, gh + 2 * Margin);
    return picture;
}

Image ComposeAskForHelpPicture(Image picture, const Image& background) {
    Platform::Check(background.width == BackgroundWidth && background.height == BackgroundHeight,
                    "the ask-for-help background is 600 x 900");
    const glm::ivec2 size = FitAskForHelpPicture(picture.width, picture.height);
    TextureScale::Bilinear(picture, size.x, size.y);
    // Taken from the picture after scaling, since the offsets must fit the new size: 466 x 700
    // sits at 67, 100.
    const glm::ivec2 offset = AskForHelpOffsets(picture.width, picture.height);
    Image result = background;
    for (int y = 0; y < picture.height; ++y) {
        // Offsets count from the bottom, image rows from the top.
        const int row = BackgroundHeight - 1 - (offset.y + y);
        const int srcRow = picture.height - 1 - y;
        if (row < 0 || row >= BackgroundHeight) continue;
        for (int x = 0; x < picture.width; ++x) {
            const int col = offset.x + x;
            if (col < 0 || col >= BackgroundWidth) continue;
            const std::uint8_t* p = &picture.rgba[(static_cast<std::size_t>(srcRow) * picture.width + x) * 4];
            std::uint8_t* d = &result.rgba[(static_cast<std::size_t>(row) * BackgroundWidth + col) * 4];
            // Alpha 0 leaves the background and 255 replaces it; 200 over 100 at alpha 128 gives
            // 150. The byte difference is computed as int, so a darker picture value lowers the
            // result instead of wrapping.
            const float a = p[3] / 255.f;
            for (int k = 0; k < 4; ++k)
                d[k] = static_cast<std::uint8_t>(std::lround(d[k] + (p[k] - d[k]) * a));
        }
    }
    return result;
}

Image PlainAskForHelpBackground(glm::vec4 color) {
    Image background;
    background.width = BackgroundWidth;
    background.height = BackgroundHeight;
    background.rgba.resize(static_cast<std::size_t>(BackgroundWidth) * BackgroundHeight * 4);
    // Components must lie within 0 to 1 to fit a byte, and fractions are dropped: 0.5 becomes 127.
    const std::uint8_t px[4] = {
        static_cast<std::uint8_t>(color.r * 255), static_cast<std::uint8_t>(color.g * 255),
        static_cast<std::uint8_t>(color.b * 255), static_cast<std::uint8_t>(color.a * 255)};
    for (std::size_t i = 0; i < background.rgba.size(); i += 4)
        std::memcpy(&background.rgba[i], px, 4);
    return background;
}

Image AskForHelpBackground(const std::string& language, glm::vec4 fallbackColor) {
    auto background = Platform::LoadSpriteImage("Sprites/Share/helpImageBackground_" + language,
                                                BackgroundWidth, BackgroundHeight);
    // The size is tested here because ComposeAskForHelpPicture insists on it; a picture of another
    // size leads to the plain ground instead of a failed check there.
    if (background && background->width == BackgroundWidth && background->height == BackgroundHeight)
        return std::move(*background);
    return PlainAskForHelpBackground(fallbackColor);
}

AskForHelpBlocks MeasureAskForHelpBlocks(const Platform::Engine& engine, const Image& capture,
                                         const Platform::Object& grid, const Platform::Object& board) {
    // Pixel y counts from the top, so it is taken from the capture's height: y 500 in a 1920 high
    // capture becomes 1420.
    const auto fromBottom = [&](glm::vec2 world) {
        return static_cast<float>(capture.height) - engine.CanvasToPixel(world).y;
    };
    const auto gridCorners = grid.WorldCorners();
    AskForHelpBlocks blocks;
    blocks.scaleFactor = static_cast<float>(capture.height) / engine.CanvasSize().y;
    blocks.gridSize = grid.Size() * grid.WorldScale();
    blocks.boardSize = board.Size() * board.WorldScale();
    // Corners 0 and 2 are diagonal opposites, so their mean is the grid's centre.
    blocks.gridScreenY = fromBottom((gridCorners[0] + gridCorners[2]) * 0.5f);
    blocks.boardScreenY = fromBottom(board.WorldCorners()[1]);
    return blocks;
}

} // namespace Morvane::Zandrel

#include "BoardHarness.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/scene/Image.h"
#include "puzzle/board/BoardColors.h"

#include <cstdlib>

namespace Morvane::Zandrel::Testing {
namespace {

glm::ivec3 Rgb(std::uint32_t p) {
    return {int(p >> 24), int((p >> 16) & 255), int((p >> 8) & 255)};
}
glm::ivec3 Rgb(glm::vec4 c) {
    return glm::ivec3(glm::round(glm::vec3(c) * 255.f));
}
bool Near(glm::ivec3 a, glm::ivec3 b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::ivec3(6)));
}

// The board as drawn: cream tiles, the selected ones orange with the trace between them, the answer grid's
// slots dark on the ground and the found word's letters cream over them. Writes the frames for a look.
TEST(BoardLook, DrawsTilesTraceAndFoundWord) {
    Platform::HeadlessRunner runner(Platform::HeadlessSettings{{540, 960}, std::nullopt, 1.f / 60.f});
    BoardHarness h(&runner.GetEngine());
    h.Show(MakeBoard({"DOGSA", "CYZUB", "AVWNE", "TRQPL", "MIKHO"}, {"CAT", "YZW", "SUN", "LOE"},
                     {{5, 10, 15}, {6, 7, 12}, {3, 8, 13}, {19, 24, 14}}));
    const char* dir = std::getenv("ZANDREL_BOARD_SHOTS");
    const std::filesystem::path out = dir ? std::filesystem::path(dir) : std::filesystem::current_path();
    const BoardColors colors = BoardColors::Active();
    // A hidden coin's mark, as the game places them.
    h.board->LetterTiles()[4]->HiddenCoin()->GetObject().SetActive(true);

    h.Pointer(Platform::PointerPhase::Down, h.CellCentre(5));
    h.Pointer(Platform::PointerPhase::Move, h.CellCentre(11));
    h.Pointer(Platform::PointerPhase::Move, h.CellCentre(15));
    runner.Step(20);
    ASSERT_TRUE(runner.Screenshot(out / "board_swipe.png").Ok());
    auto shot = h.engine->CaptureFrame();
    ASSERT_TRUE(shot);
    auto at = [&](glm::vec2 canvas) {
        const glm::vec2 px = h.engine->CanvasToPixel(canvas);
        return Rgb(shot->Pixel(int(px.x), int(px.y)));
    };
    // A tile's face left of its letter.
    const glm::vec2 face{-0.36f * h.board->CurrentTileSize(), -0.05f * h.board->CurrentTileSize()};
    EXPECT_TRUE(Near(at(h.CellCentre(0) + face), Rgb(colors.letterTileBackgroundNormalColor)));
    EXPECT_TRUE(Near(at(h.CellCentre(5) + face), Rgb(colors.letterTileBackgroundSelectedColor)));
    // The gap between two selected tiles shows the trace.
    EXPECT_TRUE(Near(at((h.CellCentre(11) + h.CellCentre(15)) * 0.5f), Rgb(colors.lineColor)));
    h.Pointer(Platform::PointerPhase::Up, h.CellCentre(15));

    h.Trace({5, 10, 15});
    runner.Step(150);
    ASSERT_TRUE(runner.Screenshot(out / "board_found.png").Ok());
    EXPECT_EQ(h.relocations, 1);
}

} // namespace
} // namespace Morvane::Zandrel::Testing

#include "BoardHarness.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/scene/Image.h"
#include "puzzle/board/BoardColors.h"
#include "puzzle/board/WordLetterTile.h"

#include <cstdlib>
#include <numeric>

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

namespace Morvane::Zandrel::Testing {
namespace {

// A board of `side` rows whose words are its rows' first `letters` letters.
BoardState RowWords(int side, int letters) {
    std::vector<std::string> rows, words;
    std::vector<std::vector<int>> cells;
    for (int r = 0; r < side; ++r) {
        std::string row;
        for (int c = 0; c < side; ++c)
            row += static_cast<char>('A' + (r * 3 + c) % 26);
        rows.push_back(row);
        words.push_back(row.substr(0, static_cast<std::size_t>(letters)));
        cells.emplace_back();
        for (int c = 0; c < letters; ++c)
            cells.back().push_back(r * side + c);
    }
    return MakeBoard(rows, words, cells);
}

struct ResumeCase {
    const char* name;
    int side, letters;
};

class ResumedLook : public ::testing::TestWithParam<ResumeCase> {};

// The pixels over the first word's slots and the hinted slot, as drawn.
std::vector<glm::ivec3> SlotPixels(Platform::HeadlessRunner& runner, const WordGrid& grid,
                                   const std::u16string& word, const std::u16string& hinted) {
    auto shot = runner.GetEngine().CaptureFrame();
    if (!shot) return {};
    std::vector<const WordLetterTile*> slots(grid.SlotsOf(word)->begin(), grid.SlotsOf(word)->end());
    slots.push_back((*grid.SlotsOf(hinted))[1]);
    std::vector<glm::ivec3> pixels;
    for (const WordLetterTile* slot : slots) {
        const Platform::Object& object = slot->GetObject();
        const glm::vec2 half = object.Rect().Size() * object.WorldScale() * 0.45f;
        for (int y = -4; y <= 4; ++y)
            for (int x = -4; x <= 4; ++x) {
                const glm::vec2 px =
                    runner.GetEngine().CanvasToPixel(object.WorldPosition() + half * glm::vec2(x, y) / 4.f);
                pixels.push_back(Rgb(shot->Pixel(int(px.x), int(px.y))));
            }
    }
    return pixels;
}

// A board resumed after a restart looks as the player left it: a found word's slots show the tiles that
// flew there, a hinted letter its hinted slot.
TEST_P(ResumedLook, FoundWordsAndHintsLookAsTheyDidLive) {
    const auto [name, side, letters] = GetParam();
    Platform::HeadlessRunner runner(Platform::HeadlessSettings{{540, 960}, std::nullopt, 1.f / 60.f});
    BoardHarness h(&runner.GetEngine());
    BoardState state = RowWords(side, letters);
    const std::u16string found = state.words[0], hinted = state.words[1];
    h.Show(state);
    std::vector<int> row(static_cast<std::size_t>(letters));
    std::iota(row.begin(), row.end(), 0);
    h.Trace(row);
    ASSERT_TRUE(h.grid->DisplayHintAt(1, 1));
    runner.Step(200);
    ASSERT_EQ(h.wordsFound, 1);
    const auto live = SlotPixels(runner, *h.grid, found, hinted);

    state.foundWords[0] = true;
    for (int k : row)
        state.tileStates[static_cast<std::size_t>(k)] = BoardState::TileState::Found;
    state.hintLettersShown = {{1, 1}};
    h.Show(state);
    runner.Step(30);
    const auto resumed = SlotPixels(runner, *h.grid, found, hinted);
    ASSERT_EQ(live.size(), resumed.size());
    int differ = 0;
    for (std::size_t i = 0; i < live.size(); ++i)
        differ += Near(live[i], resumed[i]) ? 0 : 1;
    EXPECT_EQ(differ, 0) << "of " << live.size() << " pixels";
    // Left of the letter: a board tile's face.
    EXPECT_TRUE(Near(resumed[9 * 4 + 1], Rgb(BoardColors::Active().letterTileBackgroundNormalColor)));
}

INSTANTIATE_TEST_SUITE_P(Boards, ResumedLook,
                         ::testing::Values(ResumeCase{"TwoByTwo", 2, 2}, ResumeCase{"FiveByFive", 5, 4},
                                           ResumeCase{"TenByTen", 10, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Morvane::Zandrel::Testing

#include "scenes/BoardLook.h"

#include "platform/scene/EnterArea.h"
#include "platform/scene/Object.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/ThemeManagerThemeItemScriptable.h"
#include "puzzle/board/BoardColors.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/board/LetterTile.h"
#include "puzzle/board/WordGrid.h"
#include "puzzle/board/WordLetterTile.h"
#include "scenes/Kit.h"

namespace Morvane::Zandrel {

using Platform::Object;
using Platform::UIImage;
using Platform::UIText;

namespace {

// The tile template's own size; the board scales each tile to its cell.
constexpr float kTileSide = 160.f;
// Thickness of the trace as drawn on a 3 x 3 board; the board scales it with the cells.
constexpr float kTraceWidth = 120.f;
constexpr float kSlotSide = 96.f;

UIImage& Layer(Object& parent, const char* name, const char* sprite, Kit::ThemeColor color,
               bool hits = false) {
    auto& image = Kit::Fill(parent.CreateChild(name)).AddComponent<UIImage>(sprite);
    Kit::Tint(image, color);
    image.raycastTarget = hits;
    return image;
}

struct TileLayers {
    UIImage &face, &lip, &glare;
    UIText& letter;
};

// A letter tile's face, lip, glare and letter, filling `object` (a tile's side): the board's tiles and the
// answer slots of a found word share them.
TileLayers TileLook(Object& object, const BoardColors& colors, bool hits) {
    auto& face = Layer(object, "Face", "Sprites/Kit/tile_base", colors.letterTileBackgroundNormalColor, hits);
    auto& lip = Layer(object, "Lip", "Sprites/Kit/tile_lip", colors.letterTileLineNormalColor);
    auto& glare = Layer(object, "Glare", "Sprites/Kit/tile_glare", colors.letterTileGlareNormalColor);
    auto& letter = Kit::Label(object, "Letter", "A", 100, colors.letterTileLetterNormalColor);
    letter.bestFit = false;
    // The letter sits on the face, above the lip.
    letter.GetObject().anchoredPosition = {0.f, 9.f};
    return {face, lip, glare, letter};
}

LetterTile& TileTemplate(Object& board, const BoardColors& colors) {
    Object& object = Kit::Node(board, "LetterTileTemplate", Kit::Anchor::Center, {}, {kTileSide, kTileSide});
    auto& tile = object.AddComponent<LetterTile>();
    // A swipe enters a tile only near its middle, so diagonals pass between the corners.
    object.AddComponent<Platform::EnterArea>(0.4f * kTileSide);
    auto [face, lip, glare, letter] = TileLook(object, colors, true);
    // Inside the tile's top right corner, so it plainly belongs to this tile: small enough to stay clear of
    // an accent (Ż, Å) over the middle and of all but the very corner of a wide letter (W, M).
    Object& coin = Kit::Node(object, "HiddenCoin", Kit::Anchor::TopRight, {-12.f, -12.f}, {36.f, 36.f});
    auto& coinImage = coin.AddComponent<UIImage>("Sprites/img_coin");
    coinImage.preserveAspect = true;
    coinImage.raycastTarget = false;
    coin.SetActive(false);
    tile.backgroundImage = Platform::Handle<UIImage>(&face);
    tile.lineImage = Platform::Handle<UIImage>(&lip);
    tile.letterGlare = Platform::Handle<UIImage>(&glare);
    tile.letterText = Platform::Handle<UIText>(&letter);
    tile.hiddenCoin = Platform::Handle<UIImage>(&coinImage);
    tile.normalSprite = "Sprites/Kit/tile_base";
    auto& fx = Kit::Fill(object.CreateChild("PotWordFX")).AddComponent<Platform::ParticleSystem>();
    fx.duration = 0.5f;
    fx.maxParticles = 12;
    fx.lifetime = {0.4f, 0.7f};
    fx.speed = {180.f, 320.f};
    fx.startSize = {14.f, 22.f};
    fx.spread = 180.f;
    fx.endSize = 0.2f;
    fx.startColor = Kit::Palette::Gold;
    fx.endColor = Kit::Palette::Gold.Faded(0.f);
    fx.sprite = "Sprites/Kit/disc";
    fx.raycastTarget = false;
    tile.potWordFX = Platform::Handle<Platform::ParticleSystem>(&fx);
    object.SetActive(false);
    return tile;
}

// The tiles and the answer slots colour themselves by their state: on a theme change every tile and slot
// under the board or the grid shows its present look in the new colours.
void FollowTheme(Object& root) {
    Kit::FollowTheme(root, [&root] {
        for (LetterTile* tile : root.GetComponentsInChildren<LetterTile>(true))
            tile->ShowTheme();
        for (WordLetterTile* slot : root.GetComponentsInChildren<WordLetterTile>(true))
            slot->ShowTheme();
    });
}

UIImage& TracePiece(Object& parent, const char* name, const char* sprite, glm::vec2 size,
                    Kit::ThemeColor color) {
    Object& object = Kit::Node(parent, name, Kit::Anchor::Center, {}, size);
    auto& image = object.AddComponent<UIImage>(sprite);
    Kit::Tint(image, color);
    image.raycastTarget = false;
    object.SetActive(false);
    return image;
}

} // namespace

LetterBoard& BuildLetterBoard(Object& parent) {
    const BoardColors colors = BoardColors::Active();
    Object& root = Kit::Fill(parent.CreateChild("LetterBoard"));
    auto& board = root.AddComponent<LetterBoard>();
    FollowTheme(root);
    // The trace lies under the tiles: the selected tiles take its colour, so it shows as the joints between
    // them.
    Object& line = Kit::Fill(root.CreateChild("Line"));
    Object& tiles = Kit::Fill(root.CreateChild("Tiles"));
    board.letterTileContainer = Platform::Handle<Object>(&tiles);
    board.lineContainer = Platform::Handle<Object>(&line);
    board.letterTileTemplate = Platform::Handle<LetterTile>(&TileTemplate(root, colors));
    // The trace takes the selected tiles' face, so the two read as one shape.
    const Kit::ThemeColor trace{&ThemeManagerThemeItemScriptable::letterTileBackgroundSelectedColor,
                                colors.lineColor};
    board.lineSegmentTemplate = Platform::Handle<UIImage>(&TracePiece(
        root, "LineSegmentTemplate", "Sprites/Kit/trace_segment", {kTraceWidth, kTraceWidth}, trace));
    board.lineEndTemplate = Platform::Handle<UIImage>(
        &TracePiece(root, "LineEndTemplate", "Sprites/Kit/trace_joint", {kTraceWidth, kTraceWidth}, trace));
    board.tileSpacing = 14.f;
    board.enableLine = true;
    return board;
}

WordGrid& BuildWordGrid(Object& parent) {
    const BoardColors colors = BoardColors::Active();
    Object& root = Kit::Fill(parent.CreateChild("WordGrid"));
    auto& grid = root.AddComponent<WordGrid>();
    FollowTheme(root);
    Object& rows = Kit::Fill(root.CreateChild("Rows"));

    Object& slotObject = Kit::Node(root, "SlotTemplate", Kit::Anchor::Center, {}, {kSlotSide, kSlotSide});
    auto& slot = slotObject.AddComponent<WordLetterTile>();
    Object& inside = Kit::Node(slotObject, "Inside", Kit::Anchor::Center, {}, {kSlotSide, kSlotSide});
    auto& face = Layer(inside, "Face", "Sprites/Kit/slot_base", colors.wordTileBackgroundNormalColor);
    // As large as the slot holds a marked capital (Å's ring, Ą's tail) without its mark crossing the slot's
    // edge: a big board's slots are a third of this size. Its line runs a little past the slot's edges;
    // raised so the capitals stand in the slot's middle, the type face sets them a little low.
    auto& letter = Kit::Label(inside, "Letter", "", 88, colors.wordTileLetterNormalColor);
    letter.bestFit = false;
    letter.GetObject().sizeDelta = {0.f, 20.f};
    letter.GetObject().anchoredPosition = {0.f, 3.f};
    auto& fx = Kit::Fill(slotObject.CreateChild("Fireworks")).AddComponent<Platform::ParticleSystem>();
    fx.duration = 0.6f;
    fx.maxParticles = 10;
    fx.lifetime = {0.35f, 0.6f};
    fx.speed = {120.f, 260.f};
    fx.startSize = {10.f, 18.f};
    fx.spread = 180.f;
    fx.gravity = {0.f, -300.f};
    fx.endSize = 0.2f;
    fx.startColor = Kit::Palette::Gold;
    fx.endColor = Kit::Palette::Cream.Faded(0.f);
    fx.sprite = "Sprites/Kit/disc";
    fx.raycastTarget = false;
    slot.insideObject = Platform::Handle<Object>(&inside);
    slot.backgroundImage = Platform::Handle<UIImage>(&face);
    slot.letterText = Platform::Handle<UIText>(&letter);
    slot.fireworksFX = Platform::Handle<Platform::ParticleSystem>(&fx);
    Object& found = Kit::Node(slotObject, "FoundTile", Kit::Anchor::Center, {}, {kTileSide, kTileSide});
    auto [foundFace, foundLip, foundGlare, foundLetter] = TileLook(found, colors, false);
    found.SetActive(false);
    slot.foundTile = Platform::Handle<Object>(&found);
    slot.foundFace = Platform::Handle<UIImage>(&foundFace);
    slot.foundLine = Platform::Handle<UIImage>(&foundLip);
    slot.foundGlare = Platform::Handle<UIImage>(&foundGlare);
    slot.foundLetter = Platform::Handle<UIText>(&foundLetter);
    slotObject.SetActive(false);

    grid.tileTemplate = Platform::Handle<Object>(&slotObject);
    grid.tileContainer = Platform::Handle<Object>(&rows);
    grid.tileSize = 70.f;
    // Tight gaps, so a big board's long rows leave their width to the slots.
    grid.spaceBetweenLetters = 4.f;
    grid.spaceBetweenWords = 24.f;
    grid.spaceBetweenRows = 8.f;
    return grid;
}

} // namespace Morvane::Zandrel

/*
 * Supplies the colour palette for the letter tiles, word tiles and trace line: a fixed one built
 * here, or one from a replaceable source function. Active asks the source anew on each call, so a
 * theme change shows up at the next call without any refresh step. A source that returns nothing
 * falls back to the fixed palette.
 */
#include "puzzle/board/BoardColors.h"

namespace Morvane::Zandrel {

namespace {
// Splits 0xRRGGBB into bytes scaled to 0..1: 0xf2762e becomes 242, 118 and 46 over 255, about
// 0.95, 0.46 and 0.18. Bits above the low 24 are ignored; alpha comes in separately.
constexpr glm::vec4 Hex(unsigned rgb, float alpha = 1.f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.f, static_cast<float>((rgb >> 8) & 0xff) / 255.f,
            static_cast<float>(rgb & 0xff) / 255.f, alpha};
}
constexpr glm::vec4 Navy = Hex(0x002a37), Cream = Hex(0xfffaf0), Orange = Hex(0xf2762e), Gold = Hex(0xffc93c);
} // namespace

BoardColors BoardColors::Defaults() {
    BoardColors c;
    // The lip ("line") is the face's darker band.
    c.letterTileBackgroundNormalColor = Cream;
    c.letterTileLineNormalColor = Hex(0xd9cdb4);
    c.letterTileLetterNormalColor = Navy;
    c.letterTileBackgroundSelectedColor = Orange;
    c.letterTileLineSelectedColor = Hex(0xc4561b);
    c.letterTileLetterSelectedColor = Cream;
    c.letterTileBackgroundFailedColor = Hex(0xf7c6a8);
    c.letterTileLineFailedColor = Hex(0xd99a73);
    c.letterTileLetterFailedColor = Navy;
    c.letterTileBackgroundFoundColor = Gold;
    c.letterTileLineFoundColor = Hex(0xd9a21f);
    c.letterTileLetterFoundColor = Navy;
    c.letterTileBackgroundHintBoardColor = Gold;
    c.letterTileLineHintBoardColor = Hex(0xd9a21f);
    c.letterTileLetterHintBoardColor = Navy;
    c.letterTileGlareNormalColor = Hex(0xffffff, 0.35f);
    // Copies the normal glare to the other states, so that one must be set first.
    c.letterTileGlareSelectedColor = c.letterTileGlareFailedColor = c.letterTileGlareFoundColor =
        c.letterTileGlareHintBoardColor = c.letterTileGlareNormalColor;
    c.wordTileBackgroundNormalColor = Hex(0x002a37, 0.28f);
    c.wordTileLetterNormalColor = Navy;
    c.wordTileBackgroundHintColor = Gold;
    c.lineColor = Orange;
    return c;
}

namespace {
// Null until a source is set; setting null again brings back the defaults.
BoardColors::ThemeSource themeSource = nullptr;
}

void BoardColors::SetThemeSource(ThemeSource source) {
    themeSource = source;
}

BoardColors BoardColors::Active() {
    if (themeSource)
        if (std::optional<BoardColors> themed = themeSource()) return *themed;
    return Defaults();
}

} // namespace Morvane::Zandrel

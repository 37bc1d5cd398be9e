#include "puzzle/board/BoardColors.h"

#include "popups/themes/ThemeManagerController.h"

namespace Morvane::Zandrel {

namespace {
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
    c.letterTileGlareSelectedColor = c.letterTileGlareFailedColor = c.letterTileGlareFoundColor =
        c.letterTileGlareHintBoardColor = c.letterTileGlareNormalColor;
    c.wordTileBackgroundNormalColor = Hex(0x002a37, 0.28f);
    c.wordTileLetterNormalColor = Navy;
    c.wordTileBackgroundHintColor = Gold;
    c.lineColor = Orange;
    return c;
}

BoardColors BoardColors::Active() {
    BoardColors c = Defaults();
    const ThemeManagerThemeItemScriptable* t = ThemeManagerController::Current();
    if (!t) return c;
#define ZANDREL_BOARD_COLOR(name) c.name = t->name;
    ZANDREL_BOARD_COLOR(letterTileBackgroundNormalColor)
    ZANDREL_BOARD_COLOR(letterTileLineNormalColor)
    ZANDREL_BOARD_COLOR(letterTileLetterNormalColor)
    ZANDREL_BOARD_COLOR(letterTileBackgroundSelectedColor)
    ZANDREL_BOARD_COLOR(letterTileLineSelectedColor)
    ZANDREL_BOARD_COLOR(letterTileLetterSelectedColor)
    ZANDREL_BOARD_COLOR(letterTileBackgroundFailedColor)
    ZANDREL_BOARD_COLOR(letterTileLineFailedColor)
    ZANDREL_BOARD_COLOR(letterTileLetterFailedColor)
    ZANDREL_BOARD_COLOR(letterTileBackgroundFoundColor)
    ZANDREL_BOARD_COLOR(letterTileLineFoundColor)
    ZANDREL_BOARD_COLOR(letterTileLetterFoundColor)
    ZANDREL_BOARD_COLOR(letterTileBackgroundHintBoardColor)
    ZANDREL_BOARD_COLOR(letterTileLineHintBoardColor)
    ZANDREL_BOARD_COLOR(letterTileLetterHintBoardColor)
    ZANDREL_BOARD_COLOR(letterTileGlareNormalColor)
    ZANDREL_BOARD_COLOR(letterTileGlareSelectedColor)
    ZANDREL_BOARD_COLOR(letterTileGlareFailedColor)
    ZANDREL_BOARD_COLOR(letterTileGlareFoundColor)
    ZANDREL_BOARD_COLOR(letterTileGlareHintBoardColor)
    ZANDREL_BOARD_COLOR(letterTileLineEnabled)
    ZANDREL_BOARD_COLOR(letterTileGlareEnabled)
    ZANDREL_BOARD_COLOR(wordTileBackgroundNormalColor)
    ZANDREL_BOARD_COLOR(wordTileLetterNormalColor)
    ZANDREL_BOARD_COLOR(wordTileBackgroundHintColor)
#undef ZANDREL_BOARD_COLOR
    // The trace takes the selected tiles' face, so the two read as one shape.
    c.lineColor = t->letterTileBackgroundSelectedColor;
    return c;
}

} // namespace Morvane::Zandrel

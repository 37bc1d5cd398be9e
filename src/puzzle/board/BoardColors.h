#pragma once

#include <glm/vec4.hpp>
#include <optional>

namespace Morvane::Zandrel {

// The colours the letter board and the answer grid take from the active theme. Until the theme
// controller is up (tests, tools), the look's own palette serves.
struct BoardColors {
    glm::vec4 letterTileBackgroundNormalColor{}, letterTileLineNormalColor{}, letterTileLetterNormalColor{};
    glm::vec4 letterTileBackgroundSelectedColor{}, letterTileLineSelectedColor{},
        letterTileLetterSelectedColor{};
    glm::vec4 letterTileBackgroundFailedColor{}, letterTileLineFailedColor{}, letterTileLetterFailedColor{};
    glm::vec4 letterTileBackgroundFoundColor{}, letterTileLineFoundColor{}, letterTileLetterFoundColor{};
    glm::vec4 letterTileBackgroundHintBoardColor{}, letterTileLineHintBoardColor{},
        letterTileLetterHintBoardColor{};
    glm::vec4 letterTileGlareNormalColor{}, letterTileGlareSelectedColor{}, letterTileGlareFailedColor{},
        letterTileGlareFoundColor{}, letterTileGlareHintBoardColor{};
    bool letterTileLineEnabled = true;
    bool letterTileGlareEnabled = true;
    glm::vec4 wordTileBackgroundNormalColor{}, wordTileLetterNormalColor{}, wordTileBackgroundHintColor{};
    glm::vec4 lineColor{};

    // The palette of the look.
    static BoardColors Defaults();
    // The active theme's colours, or the defaults while no theme is loaded.
    static BoardColors Active();
    // The theme controller above the board names where the active theme's colours come from.
    using ThemeSource = std::optional<BoardColors> (*)();
    static void SetThemeSource(ThemeSource source);
};

} // namespace Morvane::Zandrel

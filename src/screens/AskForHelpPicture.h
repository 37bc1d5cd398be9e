#pragma once

#include "platform/scene/Image.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace Morvane::Platform {
class Engine;
class Object;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// Where the answer grid and the letter board lie in a capture of the game screen. Screen y counts pixels
// from the bottom of the capture: the grid's centre and the board's top edge.
struct AskForHelpBlocks {
    float scaleFactor = 1.f;  // capture pixels per canvas unit
    glm::vec2 gridSize{0.f};  // canvas units
    glm::vec2 boardSize{0.f}; // canvas units
    float gridScreenY = 0.f;
    float boardScreenY = 0.f;
};

// Where `grid` and `board` lie in `capture`, a frame of `engine`'s canvas.
AskForHelpBlocks MeasureAskForHelpBlocks(const Platform::Engine& engine, const Platform::Image& capture,
                                         const Platform::Object& grid, const Platform::Object& board);

// The size the composed picture is scaled to: at most 480 wide and 700 high, keeping its aspect.
glm::ivec2 FitAskForHelpPicture(int width, int height);
// Where a picture of that size sits centred on the 600 x 900 background.
glm::ivec2 AskForHelpOffsets(int width, int height);

// The grid block above the board block, both as wide as the grid, cut from the capture (rows outside it
// stay transparent).
Platform::Image CutAskForHelpBlocks(const Platform::Image& capture, const AskForHelpBlocks& blocks);
// The picture scaled to fit and laid over the background by its alpha; the background is 600 x 900.
Platform::Image ComposeAskForHelpPicture(Platform::Image picture, const Platform::Image& background);
// The background the picture is laid on when no language picture can be read: the teal ground.
Platform::Image PlainAskForHelpBackground(glm::vec4 color);
// The language's 600 x 900 background picture, or the plain ground when it is missing or of another size.
Platform::Image AskForHelpBackground(const std::string& language, glm::vec4 fallbackColor);

} // namespace Morvane::Zandrel

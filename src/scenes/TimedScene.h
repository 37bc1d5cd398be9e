#pragma once

#include <string>

namespace Morvane::Platform {
class Engine;
class Scene;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// Scene "Timed": the timed single board and its completion screen, with their popups, banner, board,
// answer grid and sound. Nothing in the game opens it; its completion screen leaves for scene "Main".
void BuildTimedScene(Platform::Scene& scene);

// The developer's start option ("timed" or "builder"): the first time start-up would open scene "Main",
// that scene is opened instead. An empty option changes nothing.
void EnterSceneAfterStartUp(Platform::Engine& engine, const std::string& option);

} // namespace Morvane::Zandrel

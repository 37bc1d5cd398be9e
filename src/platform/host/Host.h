#pragma once

#include "platform/host/Options.h"

#include <functional>
#include <string>

namespace Morvane::Platform {

class Engine;

// What the game hands the host: registers its scenes on the engine and names the one to start with
// (the options carry --scene).
// Sound bookkeeping (Audio::Update) runs as an engine system after the game's own ones.
constexpr int kAudioSystemOrder = 1000;

using GameStart = std::function<std::string(Engine& engine, const HostOptions& options)>;

// The desktop game: data folder, instance lock, log, window, renderer and the frame loop. Returns the
// process exit code; every start-up failure is one line on stderr and a non-zero code.
int RunHost(int argc, char** argv, std::string_view version, const GameStart& start);
int RunHost(const HostOptions& options, const GameStart& start);

// The window size the game opens with: --size, else about 9:16 within 90% of the display.
glm::ivec2 DefaultWindowSize(glm::ivec2 usableDisplay);

} // namespace Morvane::Platform

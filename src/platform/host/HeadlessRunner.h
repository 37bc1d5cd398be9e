#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/host/Host.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Input.h"

#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <span>

struct SDL_Surface;
struct SDL_Renderer;

namespace Morvane::Platform {

struct HeadlessSettings {
    glm::ivec2 windowPixels{540, 960};
    // Virtual wall time at start; none: the real time at start.
    std::optional<UtcTime> startUtc;
    float frameSeconds = 1.0f / 60.0f;
};

// The game's scenes without a window: SDL's dummy video driver, a software renderer on a surface and
// a virtual clock, so frames run as fast as the machine allows. Input is injected as pointer and key
// events through the same engine path the window uses.
class HeadlessRunner {
public:
    explicit HeadlessRunner(HeadlessSettings settings = {});
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    Engine& GetEngine() { return *engine_; }
    // Registers the game's scenes and loads the first; false (with a log line) when it is unknown.
    bool Start(const GameStart& start, const HostOptions& options = {});

    // Steps frames of virtual time, drawing each frame that changed.
    void Step(int frames = 1);
    void RunFor(double seconds);
    // Steps until the condition holds or the frame budget runs out; true when it held.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames);

    // Pointer input in canvas units; each call is followed by one frame.
    void PointerDown(glm::vec2 canvas, int pointerId = 0);
    void PointerMove(glm::vec2 canvas, int pointerId = 0);
    void PointerUp(glm::vec2 canvas, int pointerId = 0);
    void Tap(glm::vec2 canvas);
    // Press at the first point, move through the rest (steps per segment), release at the last.
    void Swipe(std::span<const glm::vec2> points, int stepsPerSegment = 4);
    void PressKey(Key key);
    void Text(std::string utf8);

    // The current frame as a PNG.
    FileResult Screenshot(const std::filesystem::path& file);
    float FrameSeconds() const { return settings_.frameSeconds; }

private:
    HeadlessSettings settings_;
    bool videoStarted_ = false;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Engine> engine_;
    SystemHandle sound_;
};

} // namespace Morvane::Platform

/*
 * Runs the engine without a window: the constructor puts a software renderer on a memory surface
 * and the clock on virtual time, and Start loads the first scene. Step is the one place in this
 * class that runs engine frames. The input methods inject an event and then step, so the engine
 * has run a frame with it by the time they return. Swipe and Tap are built from the single pointer
 * calls.
 */
#include "platform/host/HeadlessRunner.h"

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneManager.h"

#include <SDL.h>
#include <cmath>

namespace Morvane::Platform {

HeadlessRunner::HeadlessRunner(HeadlessSettings settings) : settings_(settings) {
    // Headless means headless even on a desktop: the dummy driver opens nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // Remembered so that the destructor quits the subsystem only if it was started here. A failure
    // is not fatal, as the software renderer draws on a plain surface.
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!videoStarted_) Log::Warning("headless video unavailable: {}", SDL_GetError());
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, settings_.windowPixels.x, settings_.windowPixels.y, 32,
                                              SDL_PIXELFORMAT_RGBA32);
    if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) Log::Error("headless renderer unavailable: {}", SDL_GetError());

    auto& clock = Clock::Instance();
    // Read before the reset, so that without startUtc the run begins at the time the clock showed
    // until then.
    const UtcTime start = settings_.startUtc.value_or(clock.UtcNow());
    clock.Reset();
    clock.SetVirtualUtc(start);
    engine_ = std::make_unique<Engine>(settings_.windowPixels);
    if (renderer_ != nullptr) engine_->AttachRenderer(renderer_);
    sound_ = engine_->AddSystem(kAudioSystemOrder, [] { Audio::Instance().Update(); });
}

HeadlessRunner::~HeadlessRunner() {
    // The order matters: the audio system leaves the engine while the engine exists, the engine
    // goes before the renderer attached to it, and the renderer before the surface it draws into.
    sound_.Remove();
    engine_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool HeadlessRunner::Start(const GameStart& start, const HostOptions& options) {
    // The callback registers the scenes, so the name can be checked only after it has run.
    const std::string first = start(*engine_, options);
    if (!engine_->Scenes().IsRegistered(first)) {
        Log::Error("the scene \"{}\" is not part of this build", first);
        return false;
    }
    engine_->Scenes().LoadScene(first);
    Step();
    return true;
}

void HeadlessRunner::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine_->Frame(settings_.frameSeconds);
        // The draw list is built each frame as on screen; its pixels only when a picture is taken, as
        // software rasterising a frame costs far more than playing it.
        engine_->NeedsRedraw();
    }
}

void HeadlessRunner::RunFor(double seconds) {
    // Rounded up so that at least the asked time passes: 0.02 s at 1/60 s a frame is 1.2 frames
    // and runs 2. Zero or less runs none.
    Step(static_cast<int>(std::ceil(seconds / settings_.frameSeconds)));
}

bool HeadlessRunner::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    // Checked before each step, so a condition that already holds costs no frame. The check after
    // the loop sees the result of the last frame: a budget of 3 means up to 3 frames and 4 checks.
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

void HeadlessRunner::PointerDown(glm::vec2 canvas, int pointerId) {
    engine_->InjectPointer(pointerId, PointerPhase::Down, engine_->CanvasToPixel(canvas));
    Step();
}

void HeadlessRunner::PointerMove(glm::vec2 canvas, int pointerId) {
    engine_->InjectPointer(pointerId, PointerPhase::Move, engine_->CanvasToPixel(canvas));
    Step();
}

void HeadlessRunner::PointerUp(glm::vec2 canvas, int pointerId) {
    engine_->InjectPointer(pointerId, PointerPhase::Up, engine_->CanvasToPixel(canvas));
    Step();
}

void HeadlessRunner::Tap(glm::vec2 canvas) {
    PointerDown(canvas);
    PointerUp(canvas);
}

void HeadlessRunner::Swipe(std::span<const glm::vec2> points, int stepsPerSegment) {
    if (points.empty()) return;
    PointerDown(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Starts at 1 because the pointer is already at the segment's first point. From x 0 to 100
        // in 4 steps it visits 25, 50, 75 and 100. A single point has no segment and acts as a
        // tap.
        for (int s = 1; s <= stepsPerSegment; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(stepsPerSegment);
            PointerMove(points[i - 1] + (points[i] - points[i - 1]) * t);
        }
    }
    PointerUp(points.back());
}

void HeadlessRunner::PressKey(Key key) {
    engine_->InjectKey(key);
    Step();
}

void HeadlessRunner::Text(std::string utf8) {
    engine_->InjectText(std::move(utf8));
    Step();
}

FileResult HeadlessRunner::Screenshot(const std::filesystem::path& file) {
    const auto image = engine_->CaptureFrame();
    if (!image) return {"no frame to capture: the headless renderer is unavailable"};
    return SavePng(*image, file);
}

} // namespace Morvane::Platform

#pragma once

#include "platform/core/Guard.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Object.h"

#include <SDL.h>
#include <cstdlib>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Morvane::Platform::Testing {

// A plain filled rect, enough to be drawn and hit.
class Box : public Cloneable<Box, Graphic> {
public:
    void Draw(DrawContext& context) const override { context.AddQuad(GetObject().Rect(), color); }
};

// Writes every hook it receives into a shared log as "name:Hook".
class Recorder : public Cloneable<Recorder> {
public:
    Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(&log) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

private:
    void Note(const char* hook) { log_->push_back(name_ + ":" + hook); }
    std::string name_;
    std::vector<std::string>* log_;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { engine = Engine::CreateForTesting({1080, 1920}); }
    void TearDown() override { engine.reset(); }
    Object& Root(std::string name = "root") { return engine->Canvas().CreateChild(std::move(name)); }
    void Frames(int n, float dt = 1.f / 60) {
        for (int i = 0; i < n; ++i)
            engine->Frame(dt);
    }
    // Outlives the engine: components still write to it while the engine tears down.
    std::vector<std::string> log;
    std::unique_ptr<Engine> engine;
};

// A real software renderer on an off-screen surface, with a testing engine of the same size drawing to it.
class SoftwareScreen {
public:
    // From SetUp, under ASSERT_NO_FATAL_FAILURE: it fails the test when SDL cannot start.
    void Open(glm::ivec2 pixels, std::unique_ptr<Engine>& engine) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, pixels.x, pixels.y, 32, SDL_PIXELFORMAT_RGBA8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        engine = Engine::CreateForTesting(pixels);
        engine->AttachRenderer(renderer_);
    }
    // The engine goes first: its textures belong to the renderer.
    void Close(std::unique_ptr<Engine>& engine) {
        engine.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        renderer_ = nullptr;
        surface_ = nullptr;
        SDL_Quit();
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace Morvane::Platform::Testing

#pragma once

#include "platform/core/Guard.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Object.h"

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

} // namespace Morvane::Platform::Testing

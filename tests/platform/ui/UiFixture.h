/*
 * Turns canvas points into pointer events for UI tests: each pointer helper converts its point to
 * window pixels, injects one phase and then steps a frame, so that frame has already run when the
 * helper returns.
 */
#pragma once

#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"

#include <gtest/gtest.h>
#include <memory>

namespace Morvane::Platform::Testing {

// A fresh engine with a 1080 x 1920 window (one pixel per canvas unit) and pointer helpers in canvas units.
class UiFixture : public ::testing::Test {
protected:
    std::unique_ptr<Engine> engine = Engine::CreateForTesting({1080, 1920});

    Object& Make(const char* name, glm::vec2 size, glm::vec2 position = {0, 0}, Object* parent = nullptr) {
        Object& o = (parent ? *parent : engine->Canvas()).CreateChild(name);
        o.sizeDelta = size;
        o.anchoredPosition = position;
        return o;
    }
    void Frame(float seconds = 1.0f / 60) { engine->Frame(seconds); }
    void Down(glm::vec2 p, int id = 0) {
        engine->InjectPointer(id, PointerPhase::Down, engine->CanvasToPixel(p));
        Frame();
    }
    void Move(glm::vec2 p, int id = 0) {
        engine->InjectPointer(id, PointerPhase::Move, engine->CanvasToPixel(p));
        Frame();
    }
    void Up(glm::vec2 p, int id = 0) {
        engine->InjectPointer(id, PointerPhase::Up, engine->CanvasToPixel(p));
        Frame();
    }
    // Press and release fall in two separate frames, both with pointer id 0; other ids need Down
    // and Up called directly.
    void Tap(glm::vec2 p) {
        Down(p);
        Up(p);
    }
};

} // namespace Morvane::Platform::Testing

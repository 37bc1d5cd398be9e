#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Guard.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>
#include <memory>

namespace Morvane::Platform::Testing {

// A fresh engine on a virtual clock; frames advance game time exactly.
class TweenTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> engine = Engine::CreateForTesting();
    Object& root = engine->Canvas().CreateChild("root");

    void Frame(float dt) { engine->Frame(dt); }
    // Runs frames of `dt` until `seconds` have passed.
    void Run(float seconds, float dt = 0.1f) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i)
            Frame(dt);
    }

    // A counter from its current value, written into `value`.
    Tween Counter(float& value, float end, float duration, Trackable* owner = nullptr) {
        return Tweens::To(
                   owner ? *owner : static_cast<Trackable&>(root), [&value] { return value; },
                   [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

} // namespace Morvane::Platform::Testing

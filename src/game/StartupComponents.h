#pragma once

#include "platform/scene/Component.h"

namespace Morvane::Zandrel {

// The first scene's only job: a short pause on the title, then scene "Initial".
class PreStart : public Platform::Component {
public:
    static constexpr float PauseSeconds = 0.5f;
    void Start() override;

private:
    Platform::Routine WaitThenLoad();
};

// Scene "Initial": the game manager, whose own start has read the settings and the player, loads the
// rest and opens scene "Main".
class Initial : public Platform::Component {
public:
    void Start() override;

private:
    Platform::Routine ShowThenLoad();
};

} // namespace Morvane::Zandrel

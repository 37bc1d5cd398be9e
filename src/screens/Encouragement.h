#pragma once

#include "platform/tween/Tween.h"

#include <glm/vec4.hpp>
#include <string>

namespace Morvane::Platform {
class Component;
class ParticleSystem;
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// The cheer after a found word, shared by the game screens: the message comes in and goes out in one of
// four ways, with a burst of particles. Returns the sequence, owned by `owner`.
Platform::Sequence PlayEncouragement(Platform::Component& owner, Platform::UIText& text,
                                     const std::string& message, Platform::ParticleSystem* particles);

// The restart button's call after a dead end, until stopped: the icon turns, its holder swells and the
// icon flushes `blue`, over and over.
Platform::Sequence PlayNoSolutionPulse(Platform::Component& owner, Platform::UIImage& icon, glm::vec4 blue);
// The icon and its holder as they were before the pulse.
void ResetNoSolutionPulse(Platform::UIImage& icon);

} // namespace Morvane::Zandrel

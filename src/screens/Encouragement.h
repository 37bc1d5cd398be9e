#pragma once

#include "platform/tween/Tween.h"

#include <string>

namespace Morvane::Platform {
class Component;
class ParticleSystem;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// The cheer after a found word, shared by the game screens: the message comes in and goes out in one of
// four ways, with a burst of particles. Returns the sequence, owned by `owner`.
Platform::Sequence PlayEncouragement(Platform::Component& owner, Platform::UIText& text,
                                     const std::string& message, Platform::ParticleSystem* particles);

} // namespace Morvane::Zandrel

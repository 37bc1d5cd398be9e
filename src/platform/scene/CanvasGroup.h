#pragma once

#include "platform/scene/Component.h"

namespace Morvane::Platform {

class Object;

// Fades and gates a subtree.
class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    WalkRole Role() const final { return WalkRole::Group; }

    // Products and conjunctions over the object and its ancestors (enabled groups only).
    static float InheritedAlpha(const Object& object);
    static bool Interactable(const Object& object);
    static bool BlocksRaycasts(const Object& object);
};

} // namespace Morvane::Platform

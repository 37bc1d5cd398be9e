/*
 * Combines the settings of the enabled groups on an object and its ancestors, walking from the
 * object up to the root. Nothing is cached, so each query sees the current flags and parents.
 */
#include "platform/scene/CanvasGroup.h"

#include "platform/scene/Object.h"

namespace Morvane::Platform {

namespace {

template <class F> void ForGroups(const Object& object, F&& f) {
    for (const Object* o = &object; o; o = o->Parent())
        for (const auto* group : o->GetComponents<CanvasGroup>())
            if (group->Enabled()) f(*group);
}

} // namespace

float CanvasGroup::InheritedAlpha(const Object& object) {
    float alpha = 1;
    // Groups at 0.5 and 0.4 give 0.2; with no enabled group the result stays 1.
    ForGroups(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool CanvasGroup::Interactable(const Object& object) {
    bool interactable = true;
    // One group that says false decides for the whole subtree; no group further up can turn it
    // back on.
    ForGroups(object, [&](const CanvasGroup& g) { interactable = interactable && g.interactable; });
    return interactable;
}

bool CanvasGroup::BlocksRaycasts(const Object& object) {
    bool blocks = true;
    ForGroups(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
    return blocks;
}

} // namespace Morvane::Platform

/*
 * Answers how large an object wants to be and applies fitters and groups to it. Size queries may
 * recurse, since a group works out its own sizes from its children, while placement goes one
 * object at a time, with Visit walking the tree from the top down.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/scene/Object.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/UIText.h"

#include <algorithm>

namespace Morvane::Platform {

namespace {

LayoutGroup* EnabledGroup(const Object& object) {
    for (LayoutGroup* g : object.GetComponents<LayoutGroup>())
        if (g->Enabled()) return g;
    return nullptr;
}

LayoutElement* EnabledElement(const Object& object) {
    auto* e = object.GetComponent<LayoutElement>();
    return e && e->Enabled() ? e : nullptr;
}

// What the object's content asks for: its group, else its text.
LayoutSizes ContentSizes(const Object& object, int axis) {
    // An enabled group hides the object's own text, even if the group has no children.
    if (LayoutGroup* g = EnabledGroup(object)) return g->CalculateSizes(axis);
    if (auto* text = object.GetComponent<UIText>(); text && text->Enabled()) {
        glm::vec2 preferred = text->PreferredSize();
        float size = preferred[axis];
        // Uses the width the object has now, so the horizontal axis must be settled before this is
        // asked.
        if (axis == 1 && text->wrap && !text->bestFit) size = text->PreferredHeight(object.Rect().Width());
        // The minimum is 0, so a group short of room may shrink a text below its preferred size.
        return {0, size, 0};
    }
    return {};
}

void Visit(Object& object) {
    // An inactive object ends the walk here, so its whole subtree keeps its old layout.
    if (!object.ActiveSelf()) return;
    LayoutRebuilder::RebuildObject(object);
    for (const auto& child : object.Children())
        Visit(*child);
}

} // namespace

LayoutSizes LayoutRebuilder::Sizes(const Object& object, int axis) {
    LayoutSizes content = ContentSizes(object, axis);
    LayoutSizes s = content;
    if (LayoutElement* e = EnabledElement(object)) {
        // Zero counts as a set value and replaces the content's size; a negative one lets it
        // through.
        if (e->Min(axis) >= 0) s.min = e->Min(axis);
        if (e->Preferred(axis) >= 0) s.preferred = e->Preferred(axis);
        if (e->Flexible(axis) >= 0) s.flexible = e->Flexible(axis);
    }
    // A minimum of 50 with a preferred size of 30 yields 50, so callers can interpolate from min
    // up to preferred.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

float LayoutRebuilder::MinSize(const Object& object, int axis) {
    return Sizes(object, axis).min;
}
float LayoutRebuilder::PreferredSize(const Object& object, int axis) {
    return Sizes(object, axis).preferred;
}
float LayoutRebuilder::FlexibleSize(const Object& object, int axis) {
    return Sizes(object, axis).flexible;
}

void LayoutRebuilder::SetSizeAlongAxis(Object& object, int axis, float size) {
    float current = object.Rect().Size()[axis];
    // Adding the difference also works with stretched anchors, where sizeDelta is not the size
    // itself: at size 100 with sizeDelta -20, asking for 130 gives 10.
    object.sizeDelta[axis] += size - current;
}

void LayoutRebuilder::RebuildObject(Object& object) {
    ContentSizeFitter* fitter = object.GetComponent<ContentSizeFitter>();
    LayoutGroup* group = EnabledGroup(object);
    for (int axis = 0; axis < 2; ++axis) {
        // The fitter goes first because the group places its children inside the rect the fitter
        // has just set.
        if (fitter && fitter->Enabled()) fitter->Apply(axis);
        if (group) group->SetChildren(axis);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(Object& root) {
    Visit(root);
}

} // namespace Morvane::Platform

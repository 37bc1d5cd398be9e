#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Morvane::Platform {

class Object;

class LayoutRebuilder {
public:
    // Lays out the object and its whole subtree now, parents before children (as the frame's pass does),
    // so sizes and positions can be read right after building or filling a list.
    static void ForceRebuildLayoutImmediate(Object& root);
    // The object's own fitter and group, horizontal before vertical (a wrapped text's height needs its
    // width).
    static void RebuildObject(Object& object);

    // What layouts read from an object: a LayoutElement's set values first, else its group's or text's.
    static float MinSize(const Object& object, int axis);
    static float PreferredSize(const Object& object, int axis);
    static float FlexibleSize(const Object& object, int axis);
    static LayoutSizes Sizes(const Object& object, int axis);
    // Sets the object's size along an axis under its current anchors.
    static void SetSizeAlongAxis(Object& object, int axis, float size);
};

} // namespace Morvane::Platform

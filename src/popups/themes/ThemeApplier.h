#pragma once

#include "platform/core/Events.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace Morvane::Zandrel {

// What every theme applier does when it is enabled: colour itself when the active theme is new to it and
// then follow every theme change for the rest of its life. A copy of an applier (a pooled row made from a
// template) starts without a listener and takes its own at its first enabling.
class ThemeApplierHook {
public:
    ThemeApplierHook() = default;
    ThemeApplierHook(const ThemeApplierHook&) {}
    ThemeApplierHook& operator=(const ThemeApplierHook&) { return *this; }

    // `appliedID` is the applier's last applied theme id; with `evenWhenUnset` an applier whose id is ""
    // colours itself at every enabling, whatever the active theme's id.
    void OnEnable(const std::string& appliedID, const std::function<void()>& setup,
                  bool evenWhenUnset = false);

private:
    std::vector<Platform::ScopedConnection> connections_;
};

// Colouring: an empty reference or list entry is skipped.
template <class G> void Paint(const Platform::Handle<G>& graphic, const glm::vec4& color) {
    if (G* g = graphic.Get()) g->color = color;
}
template <class G> void Paint(const std::vector<Platform::Handle<G>>& graphics, const glm::vec4& color) {
    for (const auto& graphic : graphics)
        Paint(graphic, color);
}
// The entry at `index` of a list that may be shorter than its group.
template <class G>
void PaintAt(const std::vector<Platform::Handle<G>>& graphics, std::size_t index, const glm::vec4& color) {
    if (index < graphics.size()) Paint(graphics[index], color);
}

} // namespace Morvane::Zandrel

#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Morvane::Platform {

class Toggle;

// At most one of its toggles is on.
class ToggleGroup : public Cloneable<ToggleGroup> {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& o) : Cloneable(o), allowSwitchOff(o.allowSwitchOff) {}
    bool allowSwitchOff = false;

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Turns the others off when one turns on.
    void NotifyOn(Toggle& toggle);
    bool AnyOn() const;
    Toggle* FirstOn() const;
    void SetAllOff();

private:
    std::vector<Handle<Toggle>> toggles_;
};

} // namespace Morvane::Platform

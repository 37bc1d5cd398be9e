/*
 * Keeps a list of handles to toggles and switches the rest off when one reports that it went on.
 * The state itself lives in the toggles, and their Set asks this group whether the last one may go
 * off.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace Morvane::Platform {

void ToggleGroup::Register(Toggle& toggle) {
    for (const Handle<Toggle>& t : toggles_)
        if (t.Get() == &toggle) return;
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // Also drops handles whose toggle is gone.
    std::erase_if(toggles_, [&](const Handle<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyOn(Toggle& toggle) {
    // Works on a copy, since listeners called by SetIsOn may add or remove toggles and upset the
    // loop.
    for (const Handle<Toggle>& t : std::vector<Handle<Toggle>>(toggles_)) {
        Toggle* other = t.Get();
        if (other && other != &toggle && other->IsOn()) {
            bool saved = allowSwitchOff;
            allowSwitchOff = true; // let the other go off
            other->SetIsOn(false);
            allowSwitchOff = saved;
        }
    }
}

bool ToggleGroup::AnyOn() const {
    return FirstOn() != nullptr;
}

Toggle* ToggleGroup::FirstOn() const {
    for (const Handle<Toggle>& t : toggles_)
        if (Toggle* toggle = t.Get(); toggle && toggle->IsOn()) return toggle;
    return nullptr;
}

void ToggleGroup::SetAllOff() {
    bool saved = allowSwitchOff;
    // Without this, the first toggle that is on would refuse to go off.
    allowSwitchOff = true;
    for (const Handle<Toggle>& t : std::vector<Handle<Toggle>>(toggles_))
        if (Toggle* toggle = t.Get()) toggle->SetIsOn(false);
    allowSwitchOff = saved;
}

} // namespace Morvane::Platform

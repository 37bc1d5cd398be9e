/*
 * Holds an on/off state, shows it through the graphic and keeps it in step with a group, if there
 * is one. Clicks and setters meet in Set, where the group may refuse a switch-off or turn the
 * other toggles off.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/Object.h"
#include "platform/ui/ToggleGroup.h"

namespace Morvane::Platform {

Toggle::Toggle(const Toggle& o) : Cloneable(o), IPointerClickHandler(), graphic(o.graphic), isOn_(o.isOn_) {
    group_ = o.group_; // registered again once remapped
}

Toggle::~Toggle() {
    if (ToggleGroup* g = group_.Get()) g->Unregister(*this);
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    graphic = map.Map(graphic);
    ToggleGroup* g = map.Map(group_.Get());
    // Cleared first because SetGroup returns early for an unchanged group, and the copy would then
    // never be registered.
    group_.Reset();
    SetGroup(g);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.Get() == group) return;
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = group;
    if (group) {
        group->Register(*this);
        if (isOn_) group->NotifyOn(*this);
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* g = group_.Get();
    // The group keeps one toggle on unless it allows none.
    if (!on && isOn_ && g && !g->allowSwitchOff && g->FirstOn() == this) return;
    bool changed = on != isOn_;
    isOn_ = on;
    // Runs after isOn_ is set and before this toggle's listeners, so they find the others already
    // off. The others notify theirs even if this change is silent.
    if (on && g) g->NotifyOn(*this);
    ShowGraphic();
    if (changed && notify) onValueChanged(isOn_);
}

void Toggle::ShowGraphic() {
    if (Object* mark = graphic.Get()) mark->SetActive(isOn_);
}

void Toggle::OnEnable() {
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEvent& e) {
    if (e.dragging || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

} // namespace Morvane::Platform

/*
 * Turns queued window events into handler calls on scene components. Dispatch takes the queue, and
 * for pointer and wheel events it refreshes the layout and the scene walk before converting pixels
 * to canvas units. A hit is then carried up the parents to the nearest object with a fitting
 * handler. The pointers map keeps hover, press and drag from one event to the next, as handles
 * because a handler may destroy the objects they point to.
 */
#include "platform/scene/InputState.h"

#include "platform/scene/Component.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Object.h"

#include <glm/geometric.hpp>

namespace Morvane::Platform {

namespace {

// Calls f on every live component of the object that implements H.
template <class H, class F> void Send(Object* object, const char* hook, F&& f) {
    if (!object) return;
    // The size is read again on each pass because a handler may add components, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < object->Components().size(); ++i) {
        Component& c = *object->Components()[i];
        // Checked right before the call: a handler earlier in the list may have disabled this
        // component.
        if (!ObjectAccess::Live(c)) continue;
        if (auto* handler = dynamic_cast<H*>(&c)) ObjectAccess::Guarded(c, hook, [&] { f(*handler); });
    }
}

// Searches from the object itself up through its parents, so a press on a label inside a button
// reaches the button.
template <class H> Object* FindHandler(const Object* from) {
    for (const Object* o = from; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (ObjectAccess::Live(*c) && dynamic_cast<H*>(c.get())) return const_cast<Object*>(o);
    return nullptr;
}

// The deepest object that holds both a and b, where either may be that object itself. Two siblings
// give their parent; a parent and its child give the parent. Null when either is null.
Object* CommonAncestor(Object* a, Object* b) {
    for (Object* x = a; x; x = x->Parent())
        if (b && (x == b || b->IsChildOf(*x))) return x;
    return nullptr;
}

} // namespace

void Engine::InputState::Dispatch(Engine& engine) {
    // Cleared before the early return, so a back press does not outlast its frame when no new
    // events come.
    backPressed = false;
    if (queue.empty()) return;
    std::vector<Event> events;
    // Events queued by a handler land in the emptied queue and wait for the next dispatch, and
    // this loop's vector stays untouched.
    events.swap(queue);
    for (const Event& e : events) {
        switch (e.type) {
        case Event::Type::Pointer: {
            // Repeated for each event, since handlers of the previous one may have moved, added or
            // hidden objects.
            Refresh(engine);
            const glm::vec2 p = engine.PixelToCanvas(e.position);
            switch (e.phase) {
            case PointerPhase::Down:
                PointerDown(e.pointerId, p);
                break;
            case PointerPhase::Move:
                PointerMove(e.pointerId, p);
                break;
            case PointerPhase::Up:
                PointerUp(e.pointerId, p, false);
                break;
            case PointerPhase::Cancel:
                PointerUp(e.pointerId, p, true);
                break;
            }
            break;
        }
        case Event::Type::Wheel:
            Refresh(engine);
            Wheel(engine.PixelToCanvas(e.position), e.wheel);
            break;
        case Event::Type::Key: {
            // A focused text field takes every key first, so Escape while typing cancels the edit
            // instead of also closing the popup or screen around it.
            Component* focus = textFocus.Get();
            auto* field = focus ? dynamic_cast<ITextInputHandler*>(focus) : nullptr;
            if (field)
                ObjectAccess::Guarded(*focus, "OnTextKey", [&] { field->OnTextKey(e.key); });
            else if (e.key == Key::Back)
                backPressed = true;
            break;
        }
        case Event::Type::Text:
            if (Component* focus = textFocus.Get())
                if (auto* field = dynamic_cast<ITextInputHandler*>(focus))
                    ObjectAccess::Guarded(*focus, "OnTextInput", [&] { field->OnTextInput(e.text); });
            break;
        case Event::Type::Focus: {
            if (!e.focused) {
                // Losing focus releases every pointer, as if each were lifted where it is.
                Refresh(engine);
                // The ids are copied first because PointerUp erases entries from the map.
                std::vector<int> ids;
                for (const auto& [id, pointer] : pointers)
                    ids.push_back(id);
                for (int id : ids)
                    PointerUp(id, pointers[id].position, true);
            }
            // Collected before any hook runs, so hooks that add components do not disturb the
            // loop. The live check skips those an earlier hook disabled.
            std::vector<Component*> all;
            ObjectAccess::CollectComponents(engine.Canvas(), all);
            for (Component* c : all)
                if (ObjectAccess::Live(*c))
                    ObjectAccess::Guarded(*c, "OnApplicationFocus",
                                          [&] { c->OnApplicationFocus(e.focused); });
            break;
        }
        }
    }
}

void Engine::InputState::Refresh(Engine& engine) {
    // Layout comes first: it fills the cached placement that hit tests use.
    engine.UpdateLayout();
    walk_.Collect(engine.Canvas(), glm::mat3(1.f));
}

// The delta is measured from previous to the stored position: from (10, 5) to (14, 5) gives (4,
// 0). Callers store the new position before calling when they want a movement.
PointerEvent Engine::InputState::MakeEvent(int id, const Pointer& pointer, glm::vec2 previous) const {
    PointerEvent e;
    e.pointerId = id;
    e.position = pointer.position;
    e.delta = pointer.position - previous;
    e.pressPosition = pointer.pressPosition;
    e.pressed = pointer.pressed;
    e.dragging = pointer.dragging;
    return e;
}

// Objects that contain both the old and the new target hear nothing: going from one button to
// another in the same panel sends exit to the first, enter to the second and nothing to the panel.
// A null target sends exit up the whole old chain.
void Engine::InputState::SetHovered(int id, Pointer& pointer, Object* target) {
    Object* old = pointer.hovered.Get();
    if (old == target) return;
    Object* common = CommonAncestor(old, target);
    PointerEvent e = MakeEvent(id, pointer, pointer.position);
    for (Object* o = old; o && o != common; o = o->Parent())
        Send<IPointerExitHandler>(o, "OnPointerExit", [&](auto& h) { h.OnPointerExit(e); });
    pointer.hovered = target;
    for (Object* o = target; o && o != common; o = o->Parent())
        Send<IPointerEnterHandler>(o, "OnPointerEnter", [&](auto& h) { h.OnPointerEnter(e); });
}

// Each target the walk returns becomes the hovered object in turn, so one move can send several
// exit and enter pairs.
void Engine::InputState::Hover(int id, Pointer& pointer, glm::vec2 from, glm::vec2 to) {
    for (const Object* target : walk_.EnterSequence(from, to))
        SetHovered(id, pointer, const_cast<Object*>(target));
}

void Engine::InputState::PointerDown(int id, glm::vec2 p) {
    // A second press without a release first ends the earlier one as cancelled, so it gives no
    // click.
    if (auto it = pointers.find(id); it != pointers.end() && it->second.down)
        PointerUp(id, it->second.position, true);
    Pointer& pointer = pointers[id];
    const glm::vec2 previous = pointer.position;
    pointer.position = p;
    Hover(id, pointer, p, p);
    const Object* hit = walk_.HitAt(p);
    pointer.down = true;
    pointer.dragging = false;
    pointer.eligibleForClick = true;
    pointer.pressPosition = p;
    Object* press = FindHandler<IPointerDownHandler>(hit);
    pointer.pressed = press;
    // Looked up apart from the pressed object, so a button can take the press while the list
    // around it takes the drag.
    pointer.drag = FindHandler<IDragHandler>(hit);
    PointerEvent e = MakeEvent(id, pointer, previous);
    // A pointer new to the map starts at (0, 0), and the computed delta would be its whole
    // position.
    e.delta = {0, 0};
    // A down handler is preferred, then a click handler, then an up handler; the one found is the
    // object released later.
    if (press)
        Send<IPointerDownHandler>(press, "OnPointerDown", [&](auto& h) { h.OnPointerDown(e); });
    else if (Object* click = FindHandler<IPointerClickHandler>(hit))
        pointer.pressed = click;
    else
        pointer.pressed = FindHandler<IPointerUpHandler>(hit);
}

void Engine::InputState::PointerMove(int id, glm::vec2 p) {
    auto found = pointers.find(id);
    if (found == pointers.end()) {
        // A mouse moving without a button: hover only.
        Pointer& fresh = pointers[id];
        fresh.position = p;
        Hover(id, fresh, p, p);
        return;
    }
    Pointer& pointer = found->second;
    const glm::vec2 previous = pointer.position;
    Hover(id, pointer, previous, p);
    pointer.position = p;
    if (!pointer.down) return;
    Object* drag = pointer.drag.Get();
    // Measured from the press, not from the last event, so small steps add up: from (0, 0) over
    // (6, 0) to (6, 8) is a distance of 10 and starts the drag. Without a drag handler the pointer
    // stays eligible for a click however far it moves.
    if (drag && !pointer.dragging && glm::distance(p, pointer.pressPosition) >= Input::kDragThreshold) {
        pointer.dragging = true;
        pointer.eligibleForClick = false;
        PointerEvent e = MakeEvent(id, pointer, previous);
        Send<IBeginDragHandler>(drag, "OnBeginDrag", [&](auto& h) { h.OnBeginDrag(e); });
        // The drag takes the pointer over: a different pressed object is released now.
        if (Object* pressed = pointer.pressed.Get(); pressed && pressed != drag) {
            Send<IPointerUpHandler>(pressed, "OnPointerUp", [&](auto& h) { h.OnPointerUp(e); });
            // Emptied so that PointerUp does not send OnPointerUp a second time.
            pointer.pressed.Reset();
        }
    }
    // The handle is read again because the hooks above may have destroyed the object. The move
    // that starts a drag also sends its first OnDrag.
    if (pointer.dragging && (drag = pointer.drag.Get())) {
        PointerEvent e = MakeEvent(id, pointer, previous);
        Send<IDragHandler>(drag, "OnDrag", [&](auto& h) { h.OnDrag(e); });
    }
}

void Engine::InputState::PointerUp(int id, glm::vec2 p, bool cancelled) {
    if (!pointers.contains(id)) return;
    // A release at a new place is played as a move first, so hover and drag reach the final
    // position.
    if (pointers[id].position != p) PointerMove(id, p);
    Pointer& pointer = pointers[id];
    PointerEvent e = MakeEvent(id, pointer, pointer.position);
    if (Object* pressed = pointer.pressed.Get()) {
        Send<IPointerUpHandler>(pressed, "OnPointerUp", [&](auto& h) { h.OnPointerUp(e); });
        // A click needs the release to find the pressed object again as the nearest click handler,
        // and no drag to have started.
        if (!cancelled && pointer.eligibleForClick &&
            FindHandler<IPointerClickHandler>(walk_.HitAt(p)) == pressed)
            Send<IPointerClickHandler>(pressed, "OnPointerClick", [&](auto& h) { h.OnPointerClick(e); });
    }
    // Sent for a cancelled pointer too, so a begun drag gets its end.
    if (Object* drag = pointer.drag.Get(); drag && pointer.dragging)
        Send<IEndDragHandler>(drag, "OnEndDrag", [&](auto& h) { h.OnEndDrag(e); });
    // Leaves the whole hover chain before the entry goes. A mouse that moves afterwards gets a
    // fresh entry and enters again.
    SetHovered(id, pointer, nullptr);
    pointers.erase(id);
}

void Engine::InputState::Wheel(glm::vec2 p, glm::vec2 wheel) {
    Object* target = FindHandler<IScrollHandler>(walk_.HitAt(p));
    if (!target) return;
    PointerEvent e;
    e.position = p;
    Send<IScrollHandler>(target, "OnScroll", [&](auto& h) { h.OnScroll(e, wheel); });
}

} // namespace Morvane::Platform

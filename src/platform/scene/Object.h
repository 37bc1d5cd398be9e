#pragma once

#include "platform/scene/Geometry.h"
#include "platform/scene/Handle.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane::Platform {

class Component;
class Engine;

// A scene node with a rect placement. Children are owned by their parent and drawn in sibling order.
// Positions are in the parent's units; the root canvas works in canvas units (y up, origin at the centre).
class Object : public Trackable {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Tree.
    Object* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object& Child(int index) const;
    Object& CreateChild(std::string name);
    // nullptr makes the object a root of the scene (a child of the canvas).
    void SetParent(Object* parent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Object* Find(std::string_view name) const;
    Object* FindPath(std::string_view path) const;
    bool IsChildOf(const Object& ancestor) const;
    // "Canvas/Board/Tile" style, for reports.
    std::string Path() const;

    // Active state: deactivating sends OnDisable through the subtree (and stops its routines).
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Placement, as a UI rect: anchors in the parent rect (0..1), pivot in the own rect (0..1).
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.f};
    glm::vec2 sizeDelta{100.f};
    glm::vec2 localScale{1.f};
    float localRotation = 0; // degrees, counter-clockwise

    // The own rect in own units, the pivot at the origin.
    RectF Rect() const;
    glm::vec2 Size() const { return Rect().Size(); }
    // Sets sizeDelta so the rect gets this size under the current anchors.
    void SetSize(glm::vec2 size);
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Stretches over the parent rect.
    void Stretch();
    // Pivot position in the parent's own units.
    glm::vec2 LocalPosition() const;
    void SetLocalPosition(glm::vec2 position);
    glm::vec2 WorldPosition() const;
    void SetWorldPosition(glm::vec2 position);
    glm::vec2 WorldScale() const;
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    // Own units to canvas units.
    glm::mat3 LocalMatrix() const;
    glm::mat3 WorldMatrix() const;
    glm::vec2 WorldToLocal(glm::vec2 world) const;
    glm::vec2 LocalToWorld(glm::vec2 local) const;
    // Bottom-left, top-left, top-right, bottom-right in canvas units.
    std::array<glm::vec2, 4> WorldCorners() const;

    // An own drawing layer lifts the object and its subtree above every lower layer.
    void SetSortingLayer(std::optional<int> layer) { sortingLayer_ = layer; }
    std::optional<int> SortingLayer() const { return sortingLayer_; }
    int EffectiveSortingLayer() const;

    // Components.
    template <class T, class... A> T& AddComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T> T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T> T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Deep copy of a subtree; references inside it point into the copy.
    static Object& Instantiate(const Object& templ, Object* parent, bool worldPositionStays = false);

    // Destroyed with its subtree at the end of the frame; handles read empty afterwards.
    void Destroy();
    bool DestroyPending() const { return destroyPending_; }

    // A root that survives scene changes.
    void SetPersistent(bool persistent) { persistent_ = persistent; }
    bool Persistent() const { return persistent_; }

    Engine& GetEngine() const { return *engine_; }

private:
    friend class Engine;
    friend class ObjectAccess;
    Object(Engine& engine, std::string name);

    template <class T> void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        for (const auto& child : children_)
            child->CollectInChildren(found, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    glm::vec2 AnchorReference() const;
    RectF ParentRect() const;
    std::unique_ptr<Object> DetachFromParent();
    void AdoptChild(std::unique_ptr<Object> child, int index);

    Engine* engine_;
    std::string name_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool persistent_ = false;
    bool destroyPending_ = false;
    std::optional<int> sortingLayer_;
    // Filled by the engine's layout pass; used for drawing and hit tests.
    glm::mat3 cachedWorld_{1.f};
    RectF cachedRect_;
};

} // namespace Morvane::Platform

#pragma once
// Object: a node of the scene tree with a name, an active flag, a transform, children and
// components. Everything a scene shows or runs hangs off objects.
//
//   Object& panel = Object::Create("Panel");            // a root of the active scene
//   Object& label = Object::Create("Label", &panel);    // a child
//   auto& text = label.AddComponent<Text>();
//   panel.SetActive(false);                             // label is inactive in the hierarchy
//   Object::Destroy(panel);                             // gone at the end of the frame
//
// Rules: main thread only. Objects are owned by their parent (roots by their scene); hold
// them elsewhere through Ref<Object>, which reads null once the object has been destroyed.
// Destroy takes effect at the end of the frame; DestroyImmediate at once (never call it on an
// object whose code is running).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace platform::engine {

class Scene;

namespace internal {
class Lifecycle;
}

class Object : public Trackable {
public:
    // Creates an active object under `parent`, or as a root of the active scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object() override;

    // --- Identity
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::int64_t InstanceId() const { return _instanceId; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    // "/Root/Panel/Label"
    std::string Path() const;

    // --- Activation
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // --- Hierarchy
    Object* Parent() const { return _parent; }
    Scene* GetScene() const { return _scene; }
    // Moves under a new parent (nullptr: a root of the scene it is in). With
    // worldPositionStays the world placement is kept, otherwise the local one.
    void SetParent(Object* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return _children.size(); }
    Object& Child(std::size_t index) const { return *_children.at(index); }
    std::vector<Object*> Children() const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path of names "a/b/c"; inactive children included.
    Object* Find(std::string_view path) const;
    bool IsChildOf(const Object& ancestor) const;
    // The names from the root down to this object, "Lobby/Canvas/Title".
    std::string PathName() const;

    // --- Placement
    Transform& GetTransform() const { return *_transform; }
    // Replaces the plain transform with a derived one (the UI's rect transform). Keeps the
    // local placement.
    template <class T, class... Args>
    T& UseTransform(Args&&... args) {
        auto transform = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& result = *transform;
        transform->SetLocalPosition(_transform->LocalPosition());
        transform->SetLocalEulerAngles(_transform->LocalEulerAngles());
        transform->SetLocalScale(_transform->LocalScale());
        _transform = std::move(transform);
        return result;
    }

    // --- Components
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroying) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroying) {
                found.push_back(t);
            }
        }
        return found;
    }
    // This object first, then its descendants in hierarchy order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->_parent) {
            if (auto* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    std::size_t ComponentCount() const { return _components.size(); }

    // Tells every component that the rect of this object changed.
    void NotifyRectDimensionsChanged();

    // --- Destruction
    static void Destroy(Object& object);
    static void DestroyImmediate(Object& object);
    bool IsDestroying() const { return _destroying; }
    // Moves this root object into the scene that survives scene unloads.
    void DontDestroyOnLoad();

private:
    friend class Scene;
    friend class Component;
    friend class internal::Lifecycle;

    Object(std::string name, Scene* scene);
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void Adopt(std::unique_ptr<Object> child, std::size_t index);
    void SetSceneRecursive(Scene* scene);
    bool IsLive() const;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        for (auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroying) {
                found.push_back(t);
            }
        }
        for (auto& child : _children) {
            child->CollectInChildren(found, includeInactive);
        }
    }

    std::string _name;
    std::string _tag = "Untagged";
    std::int64_t _instanceId;
    bool _activeSelf = true;
    bool _destroying = false;
    Scene* _scene = nullptr;
    Object* _parent = nullptr;
    std::unique_ptr<Transform> _transform;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace platform::engine

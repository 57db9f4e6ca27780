/*
 * Builds and edits the scene tree. Each object in the tree is owned by one unique_ptr, in its
 * parent's child list or among its scene's roots; Detach takes that pointer out and Adopt puts it
 * under a parent, while _parent and _scene point back without owning. Create adopts the new object
 * directly, and later moves between parents or scenes go through Lifecycle::Relocate. SetActive
 * and Attach call Lifecycle only when IsLive calls for it.
 */
#include "platform/engine/Object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Loop.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Scene.h"
#include "platform/engine/internal/Lifecycle.h"
#include "platform/engine/internal/LoopState.h"

namespace platform::engine {
namespace {

std::int64_t NextInstanceId() {
    // A plain counter without locking, so ids start at 1 and objects must be created on one
    // thread.
    static std::int64_t next = 0;
    return ++next;
}

SceneManager& CurrentScenes() {
    Loop* loop = Loop::Current();
    if (!loop) {
        throw std::logic_error("objects need a running loop");
    }
    return loop->Scenes();
}

}  // namespace

Object::Object(std::string name, Scene* scene)
    : _name(std::move(name)),
      _instanceId(NextInstanceId()),
      _scene(scene),
      _transform(std::make_unique<Transform>(*this)) {}

Object::~Object() {
    // Children first, then components, while this object's members are still valid.
    _children.clear();
    _components.clear();
}

Object& Object::Create(std::string name, Object* parent) {
    Scene& scene = parent ? *parent->_scene : CurrentScenes().ActiveScene();
    // Plain new, because make_unique cannot reach the private constructor.
    std::unique_ptr<Object> owned(new Object(std::move(name), &scene));
    Object& object = *owned;
    if (parent) {
        parent->Adopt(std::move(owned), parent->_children.size());
    } else {
        scene.AdoptRoot(std::move(owned), scene._roots.size());
    }
    return object;
}

std::string Object::Path() const {
    std::string path = _parent ? _parent->Path() : std::string();
    return path + "/" + _name;
}

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->_parent) {
        if (!o->_activeSelf) {
            return false;
        }
    }
    return true;
}

bool Object::IsLive() const {
    return !_destroying && _scene && _scene->IsLoaded() && ActiveInHierarchy();
}

void Object::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    // Comparing IsLive on both sides of the change calls Lifecycle only when it makes a
    // difference: under an inactive parent just the flag changes.
    const bool wasLive = IsLive();
    _activeSelf = active;
    const bool nowLive = IsLive();
    if (!wasLive && nowLive) {
        internal::Lifecycle::Activate(*this);
    } else if (wasLive && !nowLive) {
        internal::Lifecycle::Deactivate(*this);
    }
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
    if (parent == _parent) {
        return;
    }
    // IsChildOf leaves out the object itself, hence the separate test. A loop in the tree would
    // cut it off from its owner and make the upward walks endless.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        PlatformLog::Write(
            LogLevel::Error,
            "Cannot parent '" + _name + "' under its own descendant '" + parent->_name + "'");
        return;
    }
    Scene& scene = parent ? *parent->_scene : *_scene;
    const std::size_t index = parent ? parent->_children.size() : scene._roots.size();
    internal::Lifecycle::Relocate(*this, scene, parent, index, worldPositionStays);
}

std::vector<Object*> Object::Children() const {
    // The result is a snapshot, so a caller may reorder or reparent children while walking it.
    std::vector<Object*> list;
    list.reserve(_children.size());
    for (auto& child : _children) {
        list.push_back(child.get());
    }
    return list;
}

std::size_t Object::SiblingIndex() const {
    if (!_parent) {
        return _scene ? _scene->RootIndex(*this) : 0;
    }
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& o) { return o.get() == this; });
    return static_cast<std::size_t>(it - siblings.begin());
}

void Object::SetSiblingIndex(std::size_t index) {
    if (!_parent) {
        if (_scene) {
            _scene->SetRootIndex(*this, index);
        }
        return;
    }
    auto& siblings = _parent->_children;
    const std::size_t current = SiblingIndex();
    // The pointer is moved out before the erase, which would otherwise destroy the object. The
    // index counts places after the removal: with A, B, C, moving A to 1 gives B, A, C, while 3 is
    // clamped to 2 and gives B, C, A.
    std::unique_ptr<Object> self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(current));
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(_parent ? _parent->_children.size() : (_scene ? _scene->RootCount() : 0));
}

Object* Object::Find(std::string_view path) const {
    const Object* node = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped, so "/a//b" finds the same object as "a/b".
        if (part.empty()) {
            continue;
        }
        const Object* next = nullptr;
        for (auto& child : node->_children) {
            if (child->_name == part) {
                next = child.get();
                // The first child of that name is final: if there are two named "a" and only the
                // second holds "b", the path "a/b" gives null.
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        node = next;
    }
    // A path without names, such as "/", never leaves this object and gives null.
    return node == this ? nullptr : const_cast<Object*>(node);
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* o = _parent; o; o = o->_parent) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

std::string Object::PathName() const {
    std::string path = _name;
    for (const Object* o = _parent; o; o = o->_parent) {
        path = o->_name + "/" + path;
    }
    return path;
}

void Object::NotifyRectDimensionsChanged() {
    for (auto& c : _components) {
        internal::Guard("OnRectTransformDimensionsChange", *c,
                        [&] { c->OnRectTransformDimensionsChange(); });
    }
}

void Object::Destroy(Object& object) {
    if (object._destroying) {
        return;
    }
    // Without a current loop there is no queue to join, and the call does nothing.
    if (Loop* loop = Loop::Current()) {
        loop->State().QueueDestroy(object);
    }
}

void Object::DestroyImmediate(Object& object) {
    internal::Lifecycle::DestroyObject(object);
}

void Object::DontDestroyOnLoad() {
    if (_parent) {
        PlatformLog::Write(LogLevel::Warning,
                           "DontDestroyOnLoad only works for root objects: '" + _name + "'");
        return;
    }
    Scene& survivors = CurrentScenes().SurvivorScene();
    // Returning early keeps the object's place among the surviving roots.
    if (_scene == &survivors) {
        return;
    }
    internal::Lifecycle::Relocate(*this, survivors, nullptr, survivors.RootCount(), true);
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The back pointer is set before activation, so code run by ActivateComponent can reach the
    // object.
    c._object = this;
    _components.push_back(std::move(component));
    if (IsLive()) {
        internal::Lifecycle::ActivateComponent(c);
    }
}

// The caller receives ownership, and dropping the result destroys the object. A child keeps its
// old _scene until Adopt sets the new one.
std::unique_ptr<Object> Object::Detach() {
    if (_parent) {
        auto& siblings = _parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [&](const auto& o) { return o.get() == this; });
        std::unique_ptr<Object> self = std::move(*it);
        siblings.erase(it);
        _parent = nullptr;
        return self;
    }
    return _scene->ReleaseRoot(*this);
}

void Object::Adopt(std::unique_ptr<Object> child, std::size_t index) {
    Object& c = *child;
    c._parent = this;
    // The whole subtree takes the new scene, since IsLive and GetScene read each object's own
    // _scene.
    c.SetSceneRecursive(_scene);
    index = std::min(index, _children.size());
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

void Object::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) {
        child->SetSceneRecursive(scene);
    }
}

}  // namespace platform::engine

/*
 * Keeps the scenes and their root objects, and loads, activates and unloads scenes through a
 * queue. A request returns an operation and, unless it is refused at once, appends a Pending
 * entry; ProcessPending later does the work and finishes the operation. A load runs the builder
 * registered for its address, then activates the scene or leaves it waiting for Activate. Scenes
 * own their roots and the manager owns the scenes, with _active and _survivors pointing into its
 * list.
 */
#include "platform/engine/Scene.h"

#include <algorithm>
#include <map>

#include "platform/engine/PlatformLog.h"
#include "platform/engine/internal/Lifecycle.h"

namespace platform::engine {
namespace {

// The transparent std::less<> lets find take a string_view without building a std::string.
std::map<std::string, SceneBuilder, std::less<>>& Builders() {
    static std::map<std::string, SceneBuilder, std::less<>> builders;
    return builders;
}

}  // namespace

// --- Scene

Scene::Scene(std::string name, std::string address, int handle)
    : _name(std::move(name)), _address(std::move(address)), _handle(handle) {}

Scene::~Scene() {
    _roots.clear();
}

std::vector<Object*> Scene::RootObjects() const {
    std::vector<Object*> list;
    list.reserve(_roots.size());
    for (auto& root : _roots) {
        list.push_back(root.get());
    }
    return list;
}

Object& Scene::CreateObject(std::string name) {
    std::unique_ptr<Object> owned(new Object(std::move(name), this));
    // Moving the owner into the list leaves the object at its address, so this reference stays
    // valid.
    Object& object = *owned;
    AdoptRoot(std::move(owned), _roots.size());
    return object;
}

void Scene::AdoptRoot(std::unique_ptr<Object> root, std::size_t index) {
    root->_parent = nullptr;
    root->SetSceneRecursive(this);
    index = std::min(index, _roots.size());
    _roots.insert(_roots.begin() + static_cast<std::ptrdiff_t>(index), std::move(root));
}

// Hands ownership to the caller, or returns null when the object is not a root here. The object's
// scene is not updated; AdoptRoot does that.
std::unique_ptr<Object> Scene::ReleaseRoot(Object& root) {
    auto it =
        std::find_if(_roots.begin(), _roots.end(), [&](const auto& o) { return o.get() == &root; });
    if (it == _roots.end()) {
        return nullptr;
    }
    std::unique_ptr<Object> owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

// Returns the number of roots when the object is not among them.
std::size_t Scene::RootIndex(const Object& root) const {
    auto it =
        std::find_if(_roots.begin(), _roots.end(), [&](const auto& o) { return o.get() == &root; });
    return static_cast<std::size_t>(it - _roots.begin());
}

// The index counts positions after the removal: with roots A, B, C, moving A to 1 gives B, A, C.
// An object that is not a root here is left alone.
void Scene::SetRootIndex(Object& root, std::size_t index) {
    std::unique_ptr<Object> owned = ReleaseRoot(root);
    if (owned) {
        AdoptRoot(std::move(owned), index);
    }
}

void Scene::DestroyAll() {
    // The list is read afresh each round, as destroying a root may change it.
    while (!_roots.empty()) {
        Object& root = *_roots.back();
        internal::Lifecycle::DestroyObject(root);
        // Compares only the address, since the root may be gone by now. A root left in the list
        // would keep the loop going forever.
        if (!_roots.empty() && _roots.back().get() == &root) {
            _roots.pop_back();  // it was already marked as destroying
        }
    }
}

// --- SceneRegistry

void SceneRegistry::Register(std::string address, SceneBuilder builder) {
    Builders()[std::move(address)] = std::move(builder);
}

void SceneRegistry::Unregister(std::string_view address) {
    auto& builders = Builders();
    if (auto it = builders.find(address); it != builders.end()) {
        builders.erase(it);
    }
}

bool SceneRegistry::Has(std::string_view address) {
    return Find(address) != nullptr;
}

// The pointer stays valid until the address is unregistered, as inserting or erasing other map
// entries does not move it.
const SceneBuilder* SceneRegistry::Find(std::string_view address) {
    auto& builders = Builders();
    auto it = builders.find(address);
    return it == builders.end() ? nullptr : &it->second;
}

// --- SceneOperation

void SceneOperation::Finish(AsyncStatus status, Scene* scene, std::string error) {
    // The results are stored before completion is signalled, so awaiters and listeners read the
    // final values. A failure completes the source too, with a null scene.
    _status = status;
    _scene = scene;
    _error = std::move(error);
    _completion.SetResult(scene);
    Completed.Raise(*this);
}

// --- SceneManager

SceneManager::SceneManager() {
    _scenes.push_back(std::unique_ptr<Scene>(new Scene("Untitled", "", _nextHandle++)));
    _active = _scenes.back().get();
    _active->_loaded = true;
    // Staging stays outside _scenes, so Find and LoadedScenes do not report it.
    _staging.reset(new Scene("Staging", "", 0));
}

SceneManager::~SceneManager() {
    DestroyAll();
}

std::shared_ptr<SceneOperation> SceneManager::Load(std::string address, std::string name,
                                                   LoadSceneMode mode, bool activateOnLoad) {
    auto operation = std::make_shared<SceneOperation>();
    if (name.empty()) {
        // Copied here because address is moved from below.
        name = address;
    }
    _pending.push_back(Pending{PendingKind::Load,
                               std::move(address),
                               std::move(name),
                               {},
                               operation,
                               mode,
                               activateOnLoad});
    return operation;
}

std::shared_ptr<SceneOperation> SceneManager::LoadAdditive(std::string address, std::string name) {
    return Load(std::move(address), std::move(name), LoadSceneMode::Additive, true);
}

std::shared_ptr<SceneOperation> SceneManager::Activate(Scene& scene) {
    auto operation = std::make_shared<SceneOperation>();
    // A refused request returns an operation that is already finished, and nothing is queued.
    if (!scene._awaitingActivation || scene._unloading) {
        operation->Finish(AsyncStatus::Failed, nullptr,
                          "Scene '" + scene.Name() + "' is not waiting for activation");
        return operation;
    }
    _pending.push_back(Pending{PendingKind::Activate, scene.Address(), scene.Name(),
                               Ref<Scene>(scene), operation});
    return operation;
}

std::shared_ptr<SceneOperation> SceneManager::Unload(Scene& scene) {
    auto operation = std::make_shared<SceneOperation>();
    if (&scene == _survivors || scene._unloading) {
        operation->Finish(AsyncStatus::Failed, nullptr,
                          "Scene '" + scene.Name() + "' cannot be unloaded");
        return operation;
    }
    // Marked now rather than when the unload runs: Find stops returning the scene and a second
    // Unload fails, though the scene stays in place until ProcessPending.
    scene._unloading = true;
    _pending.push_back(
        Pending{PendingKind::Unload, scene.Address(), scene.Name(), Ref<Scene>(scene), operation});
    return operation;
}

Scene* SceneManager::Find(std::string_view name) const {
    for (auto& scene : _scenes) {
        if (scene->Name() == name && !scene->_unloading) {
            return scene.get();
        }
    }
    return nullptr;
}

bool SceneManager::IsLoaded(std::string_view name) const {
    Scene* scene = Find(name);
    return scene && scene->IsLoaded();
}

Scene& SceneManager::ActiveScene() const {
    return *_active;
}

void SceneManager::SetActiveScene(Scene& scene) {
    if (scene.IsLoaded()) {
        _active = &scene;
    }
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> list;
    for (auto& scene : _scenes) {
        if (scene->IsLoaded()) {
            list.push_back(scene.get());
        }
    }
    return list;
}

// Created on first use. Unload refuses this scene and a replacing load passes over it.
Scene& SceneManager::SurvivorScene() {
    if (!_survivors) {
        _scenes.push_back(
            std::unique_ptr<Scene>(new Scene("DontDestroyOnLoad", "", _nextHandle++)));
        _survivors = _scenes.back().get();
        _survivors->_loaded = true;
    }
    return *_survivors;
}

Scene& SceneManager::StagingScene() {
    return *_staging;
}

void SceneManager::ProcessPending() {
    // Requests queued by code that runs during the loop go into the emptied _pending and wait for
    // the next call.
    auto batch = std::move(_pending);
    _pending.clear();
    for (auto& pending : batch) {
        switch (pending.kind) {
            case PendingKind::Load:
                CompleteLoad(pending);
                break;
            case PendingKind::Activate:
                CompleteActivate(pending);
                break;
            case PendingKind::Unload:
                CompleteUnload(pending);
                break;
        }
    }
}

void SceneManager::CompleteLoad(Pending& pending) {
    const SceneBuilder* builder = SceneRegistry::Find(pending.address);
    if (!builder) {
        PlatformLog::Write(LogLevel::Error, "Scene '" + pending.address + "' is not registered");
        pending.operation->Finish(AsyncStatus::Failed, nullptr,
                                  "Scene '" + pending.address + "' is not registered");
        return;
    }
    _scenes.push_back(
        std::unique_ptr<Scene>(new Scene(pending.name, pending.address, _nextHandle++)));
    Scene& scene = *_scenes.back();
    // If the scene is destroyed during activation, this reads null, so the operation does not hand
    // out a dangling pointer.
    Ref<Scene> ref(scene);
    std::string error;
    try {
        (*builder)(scene);
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown exception";
    }
    if (!error.empty()) {
        PlatformLog::Write(LogLevel::Exception,
                           "Building scene '" + pending.address + "' failed: " + error);
        // Activation has not begun, so a failed Replace load has not yet destroyed the scenes it
        // was to replace.
        scene.DestroyAll();
        std::erase_if(_scenes, [&](const auto& s) { return s.get() == &scene; });
        pending.operation->Finish(AsyncStatus::Failed, nullptr, error);
        return;
    }
    // Replacing is put off until activation, so a scene waiting for Activate leaves the current
    // ones in place.
    scene._replaceOnActivation = pending.mode == LoadSceneMode::Replace;
    if (pending.activateOnLoad) {
        ActivateNow(scene);
    } else {
        scene._awaitingActivation = true;
    }
    pending.operation->Finish(AsyncStatus::Succeeded, ref.Get(), {});
}

void SceneManager::CompleteActivate(Pending& pending) {
    Scene* scene = pending.scene.Get();
    // Checked again because earlier queue entries may have changed the scene: of two Activate
    // requests for it, the first clears the flag and the second fails here.
    if (!scene || !scene->_awaitingActivation || scene->_unloading) {
        pending.operation->Finish(AsyncStatus::Failed, nullptr,
                                  "Scene '" + pending.name + "' is not waiting for activation");
        return;
    }
    Ref<Scene> ref(*scene);
    ActivateNow(*scene);
    pending.operation->Finish(AsyncStatus::Succeeded, ref.Get(), {});
}

void SceneManager::ActivateNow(Scene& scene) {
    scene._awaitingActivation = false;
    if (scene._replaceOnActivation) {
        std::vector<Scene*> replaced;
        // Passes over the survivors, scenes still awaiting activation, and those with an unload
        // queued, which their own request destroys.
        for (auto& other : _scenes) {
            if (other.get() != &scene && other.get() != _survivors && other->_loaded &&
                !other->_unloading) {
                replaced.push_back(other.get());
            }
        }
        // Set before the old scenes go, so DestroyScene does not find its victim active and look
        // for, or create, another scene to take over.
        _active = &scene;
        for (Scene* other : replaced) {
            DestroyScene(*other);
        }
    }
    scene._loaded = true;
    for (auto& root : scene.RootObjects()) {
        Ref<Object> r(root);
        if (r) {
            internal::Lifecycle::Activate(*root);
        }
    }
}

void SceneManager::CompleteUnload(Pending& pending) {
    Scene* scene = pending.scene.Get();
    if (!scene) {
        pending.operation->Finish(AsyncStatus::Failed, nullptr, "Scene is gone");
        return;
    }
    DestroyScene(*scene);
    pending.operation->Finish(AsyncStatus::Succeeded, nullptr, {});
}

void SceneManager::DestroyScene(Scene& victim) {
    Scene* scene = &victim;
    scene->DestroyAll();
    scene->_loaded = false;
    scene->_awaitingActivation = false;
    // Looked up only after DestroyAll, since object teardown could change _scenes and invalidate
    // an earlier iterator. The victim must be in the list.
    auto it = std::find_if(_scenes.begin(), _scenes.end(),
                           [&](const auto& s) { return s.get() == scene; });
    // Keeps the scene alive until the function returns, while its entry is erased and a new active
    // scene is chosen.
    std::unique_ptr<Scene> doomed = std::move(*it);
    _scenes.erase(it);
    if (_active == scene) {
        _active = nullptr;
        for (auto& s : _scenes) {
            if (s->IsLoaded() && s.get() != _survivors) {
                _active = s.get();
                break;
            }
        }
        // With no other loaded scene besides the survivors, an empty one takes over, so
        // ActiveScene() has something to return.
        if (!_active) {
            _scenes.insert(_scenes.begin(),
                           std::unique_ptr<Scene>(new Scene("Untitled", "", _nextHandle++)));
            _active = _scenes.front().get();
            _active->_loaded = true;
        }
    }
}

void SceneManager::DestroyAll() {
    const auto dropped = std::move(_pending);
    _pending.clear();
    // The awaiting frame usually holds its operation, which holds the completion source, so
    // that source would never go: a fresh one lets the old one go, and the awaiters with it.
    for (const auto& pending : dropped) {
        auto& operation = *pending.operation;
        // The fields are set directly instead of through Finish, so no Completed listener is
        // called during teardown.
        operation._status = AsyncStatus::Failed;
        operation._error = "dropped before it ran";
        operation._completion = TaskCompletionSource<Scene*>();
    }
    while (!_scenes.empty()) {
        _scenes.back()->DestroyAll();
        _scenes.pop_back();
    }
    if (_staging) {
        _staging->DestroyAll();
    }
    // Both pointed into the list just emptied. ActiveScene() dereferences _active, so it must not
    // be called after this.
    _active = nullptr;
    _survivors = nullptr;
}

}  // namespace platform::engine

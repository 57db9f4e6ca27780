#pragma once
// Scenes: trees of objects loaded and unloaded as a whole, by name or content address.
//
// Scene content is compiled in: a builder registered under an address creates the scene's
// objects and components. Loading is asynchronous and the handle awaitable; a load adds the
// scene to those loaded (Additive) or takes their place (Replace), and may hold the scene back
// until it is activated.
//
//   SceneRegistry::Register("common/scenes/Error", [](Scene& scene) {
//       Object& root = scene.CreateObject("Error");
//       root.AddComponent<ErrorScene>();
//   });
//   auto handle = loop.Scenes().LoadAdditive("common/scenes/Error");
//   Scene* scene = co_await handle->Completion();       // nullptr on failure
//   loop.Scenes().Unload(*scene);
//
//   auto held = loop.Scenes().Load("lobby/scenes/Lobby", "", LoadSceneMode::Replace, false);
//   Scene* lobby = co_await held->Completion();         // built, nothing woke yet
//   co_await loop.Scenes().Activate(*lobby)->Completion();   // now the others are gone
//
// Rules:
// - A load completes in the next frame: the builder runs, the scene counts as loaded, its
//   active objects wake in hierarchy order, then the handle completes.
// - Held back (activateOnLoad false): the builder runs and the handle completes with the
//   scene, which does not count as loaded and whose objects do not wake until Activate; the
//   activation completes in the next frame. Unloading a held scene destroys it unwoken.
// - Replace: when the scene is activated, every other loaded scene but the survivor scene is
//   destroyed at once (their objects get OnDisable and OnDestroy) and the new scene becomes the
//   active scene. Scenes being unloaded or held back are left to their own operations.
// - The same content may be loaded twice under two names.
// - Objects moved into the survivor scene (Object::DontDestroyOnLoad) outlive every unload.
// - Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/LoadSceneMode.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace platform::engine {

class SceneManager;

class Scene : public Trackable {
public:
    ~Scene() override;

    const std::string& Name() const { return _name; }
    const std::string& Address() const { return _address; }
    int Handle() const { return _handle; }
    bool IsLoaded() const { return _loaded; }
    // Built by a load that holds it back until SceneManager::Activate.
    bool AwaitsActivation() const { return _awaitingActivation; }

    std::vector<Object*> RootObjects() const;
    std::size_t RootCount() const { return _roots.size(); }
    // Creates an active root object in this scene.
    Object& CreateObject(std::string name);

    // Every component of type T in the scene, in hierarchy order.
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> found;
        for (auto& root : _roots) {
            auto part = root->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), part.begin(), part.end());
        }
        return found;
    }

private:
    friend class SceneManager;
    friend class Object;
    friend class internal::Lifecycle;

    Scene(std::string name, std::string address, int handle);
    void AdoptRoot(std::unique_ptr<Object> root, std::size_t index);
    std::unique_ptr<Object> ReleaseRoot(Object& root);
    std::size_t RootIndex(const Object& root) const;
    void SetRootIndex(Object& root, std::size_t index);
    void DestroyAll();

    std::string _name;
    std::string _address;
    int _handle;
    bool _loaded = false;
    bool _unloading = false;
    bool _awaitingActivation = false;
    bool _replaceOnActivation = false;
    std::vector<std::unique_ptr<Object>> _roots;
};

using SceneBuilder = std::function<void(Scene&)>;

// Compiled-in scene content by address. Process-wide: registrations outlive loops.
class SceneRegistry {
public:
    static void Register(std::string address, SceneBuilder builder);
    static void Unregister(std::string_view address);
    static bool Has(std::string_view address);
    static const SceneBuilder* Find(std::string_view address);
};

enum class AsyncStatus { None, Loading, Succeeded, Failed };

// The progress of one scene load or unload.
class SceneOperation {
public:
    AsyncStatus Status() const { return _status; }
    bool IsDone() const {
        return _status == AsyncStatus::Succeeded || _status == AsyncStatus::Failed;
    }
    const std::string& Error() const { return _error; }
    // The loaded scene (nullptr on failure, and for unloads).
    Scene* GetScene() const { return _scene.Get(); }
    // Completes with GetScene() once done.
    Task<Scene*> Completion() const { return _completion.GetTask(); }
    // Raised once, when done.
    Event<SceneOperation&> Completed;

private:
    friend class SceneManager;
    void Finish(AsyncStatus status, Scene* scene, std::string error);

    AsyncStatus _status = AsyncStatus::Loading;
    std::string _error;
    Ref<Scene> _scene;
    TaskCompletionSource<Scene*> _completion;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    // Loads the content at `address` as a new scene named `name` (the address when empty).
    std::shared_ptr<SceneOperation> Load(std::string address, std::string name, LoadSceneMode mode,
                                         bool activateOnLoad);
    // Load(address, name, Additive, true).
    std::shared_ptr<SceneOperation> LoadAdditive(std::string address, std::string name = {});
    // Activates a scene a load held back; fails for any other scene. GetScene(): the scene.
    std::shared_ptr<SceneOperation> Activate(Scene& scene);
    std::shared_ptr<SceneOperation> Unload(Scene& scene);

    Scene* Find(std::string_view name) const;
    bool IsLoaded(std::string_view name) const;
    Scene& ActiveScene() const;
    void SetActiveScene(Scene& scene);
    std::vector<Scene*> LoadedScenes() const;
    Scene& SurvivorScene();
    // A scene that is never loaded: objects built in it do not wake (templates are built here).
    Scene& StagingScene();

    // Completes queued loads and unloads; the loop calls this once per frame.
    void ProcessPending();
    // Destroys every scene (loop shutdown).
    void DestroyAll();

private:
    enum class PendingKind { Load, Activate, Unload };
    struct Pending {
        PendingKind kind;
        std::string address;
        std::string name;
        Ref<Scene> scene;
        std::shared_ptr<SceneOperation> operation;
        LoadSceneMode mode = LoadSceneMode::Additive;
        bool activateOnLoad = true;
    };
    void CompleteLoad(Pending& pending);
    void CompleteActivate(Pending& pending);
    void CompleteUnload(Pending& pending);
    // Marks the scene loaded and wakes its objects; with Replace the other scenes go.
    void ActivateNow(Scene& scene);
    void DestroyScene(Scene& scene);

    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _staging;
    Scene* _active = nullptr;
    Scene* _survivors = nullptr;
    std::vector<Pending> _pending;
    int _nextHandle = 1;
};

}  // namespace platform::engine

// The scene manager's own record of scenes: load and activation of one scene, order indexes,
// the camera stack, closing and destroying. The queues, history and blocks are in
// ScenesManagerQueues.cpp.

#include "core/scenes/ScenesManager.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "core/scenes/SceneLoader.h"
#include "foundation/Log.h"
#include "foundation/assets/AssetManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"

namespace core::scenes {

using foundation::Log;
using platform::content::ContentHandle;
using platform::content::OperationStatus;
using platform::engine::Ref;
using platform::ui::Camera;

namespace {

constexpr std::string_view Tag = ScenesManager::LogTag;
// Popups count up from the index above this one; a popup kept below the others takes it.
constexpr int PopupsBelowIndex = 49;

// A function-local static is built on first use, so the services can be set or read before any
// manager exists. Until SetServices is called, readers get a default ScenesServices, which is why
// they test each function before calling it.
ScenesServices& ServicesStore() {
    static ScenesServices services;
    return services;
}

// The record keeps the full address and just the load uses the plain one. "Shop" and "Shop"
// followed by AddressExtend are therefore two records that load the same content, so one scene can
// be open twice.
std::string WithoutExtend(std::string_view address) {
    std::string plain(address);
    if (plain.ends_with(ScenesManager::AddressExtend)) {
        plain.erase(plain.size() - ScenesManager::AddressExtend.size());
    }
    return plain;
}

// Looks at components on the root objects themselves, not on their children, and takes the first
// hit in root order.
SceneLoader* FindLoader(const platform::engine::Scene& scene) {
    for (auto* root : scene.RootObjects()) {
        if (auto* loader = root->GetComponent<SceneLoader>()) {
            return loader;
        }
    }
    return nullptr;
}

// An exception_ptr cannot be read directly, so it is thrown again and caught by type. The pointer
// must not be null, since rethrowing a null one is undefined.
std::string DescribeException(std::exception_ptr error) {
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

// --- SceneHandle

namespace {

// One cache for all handles, keyed by the scene's memory address. The key does not keep the scene
// alive and a later scene may get the same address, so an entry counts just after Controller() has
// checked it.
std::unordered_map<const platform::engine::Scene*, platform::engine::Ref<SceneController>>&
KnownControllers() {
    static std::unordered_map<const platform::engine::Scene*,
                              platform::engine::Ref<SceneController>>
        known;
    return known;
}

}  // namespace

// Null while the load is running, after it failed and once the scene is no longer loaded, so
// callers use this one test for "there is a scene to work with".
platform::engine::Scene* SceneHandle::Scene() const {
    if (!OperationHandle.IsValid() || OperationHandle.Status() != OperationStatus::Succeeded) {
        return nullptr;
    }
    auto* scene = OperationHandle.GetScene();
    return scene && scene->IsLoaded() ? scene : nullptr;
}

SceneController* SceneHandle::Controller() const {
    auto* scene = Scene();
    if (!scene) {
        return nullptr;
    }
    // The scene's controller is searched for once while it lives in that scene, not at every
    // call (the player view asks in every frame it looks).
    auto& known = KnownControllers();
    if (const auto found = known.find(scene); found != known.end()) {
        // The controller must still exist and still live in this very scene; otherwise the entry
        // is stale, is dropped, and the search below runs again.
        if (auto* controller = found->second.Get();
            controller && controller->GetObject().GetScene() == scene) {
            return controller;
        }
        known.erase(found);
    }
    auto controllers = scene->FindComponents<SceneController>(true);
    if (controllers.empty()) {
        return nullptr;
    }
    // Entries of destroyed controllers go whenever a new one is added, which keeps the map from
    // growing with each scene opened. A search that finds nothing is not remembered and is
    // repeated at the next call.
    std::erase_if(known, [](const auto& entry) { return !entry.second.Get(); });
    known[scene] = controllers.front();
    return controllers.front();
}

SceneLoader* SceneHandle::Loader() const {
    auto* scene = Scene();
    return scene ? FindLoader(*scene) : nullptr;
}

bool SceneHandle::IsLoaded() const {
    return Scene() != nullptr;
}

// --- Life

ScenesManager::ScenesManager() = default;

ScenesManager::~ScenesManager() = default;

void ScenesManager::SetServices(ScenesServices services) {
    ServicesStore() = std::move(services);
}

const ScenesServices& ScenesManager::Services() {
    return ServicesStore();
}

void ScenesManager::Awake() {
    _running = this;
    const auto& services = Services();
    // In this start-up mode the overlay cameras of the manager's own scene join the base camera's
    // stack here, as they are not brought in by Activate.
    if (services.startUpMode && services.startUpMode() == StartUpMode::AwakeAfterStartup) {
        if (auto* scene = GetObject().GetScene()) {
            HandleOverlayCameraStack(*scene);
        }
    }
}

void ScenesManager::OnDestroy() {
    // Another manager may have woken in the meantime and taken _running; its entry must survive
    // the end of this one.
    if (_running.Get() == this) {
        _running.Reset();
    }
}

// --- Queries

SceneHandle* ScenesManager::Find(std::string_view address) const {
    for (const auto& handle : _sceneHandles) {
        if (handle->_address == address) {
            return handle.get();
        }
    }
    return nullptr;
}

// The id names one opening of a scene, whereas an address can be closed and opened again. Code
// that continues after a wait or after foreign code looks its record up this way.
SceneHandle* ScenesManager::FindById(std::uint64_t id) const {
    for (const auto& handle : _sceneHandles) {
        if (handle->_id == id) {
            return handle.get();
        }
    }
    return nullptr;
}

SceneHandle* ScenesManager::FindByScene(const Scene& scene) const {
    for (const auto& handle : _sceneHandles) {
        if (handle->OperationHandle.IsValid() && handle->OperationHandle.GetScene() == &scene) {
            return handle.get();
        }
    }
    return nullptr;
}

SceneHandle* ScenesManager::FindByController(const SceneController& controller) const {
    for (const auto& handle : _sceneHandles) {
        if (handle->Controller() == &controller) {
            return handle.get();
        }
    }
    return nullptr;
}

// True from the start of the load, as the record is added before the scene is there.
bool ScenesManager::IsSceneOpen(std::string_view address) const {
    return Find(address) != nullptr;
}

// The pointers belong to the manager and dangle as soon as RemoveHandle drops their record, so
// they are for immediate use.
std::vector<const SceneHandle*> ScenesManager::SceneHandles() const {
    std::vector<const SceneHandle*> handles;
    for (const auto& handle : _sceneHandles) {
        handles.push_back(handle.get());
    }
    return handles;
}

const SceneHandle* ScenesManager::FindSceneHandle(std::string_view address) const {
    return Find(address);
}

// A popup that is still loading has no controller yet and gives a null entry, so callers must test
// each one. LoadedControllers leaves such entries out.
std::vector<SceneController*> ScenesManager::CurrentPopupScenes() const {
    std::vector<SceneController*> controllers;
    for (const auto& handle : _sceneHandles) {
        if (handle->Type == SceneType::Popup) {
            controllers.push_back(handle->Controller());
        }
    }
    return controllers;
}

bool ScenesManager::IsPopUpVisible() const {
    return std::any_of(_sceneHandles.begin(), _sceneHandles.end(),
                       [](const auto& handle) { return handle->Type == SceneType::Popup; });
}

bool ScenesManager::DoesSceneExist(std::string path) {
    return foundation::AssetManager::DoesAddressableExist(std::move(path));
}

std::vector<SceneController*> ScenesManager::LoadedControllers() const {
    std::vector<SceneController*> controllers;
    for (const auto& handle : _sceneHandles) {
        if (auto* controller = handle->Controller()) {
            controllers.push_back(controller);
        }
    }
    return controllers;
}

bool ScenesManager::IsPopupScene(std::string_view address) const {
    auto* handle = Find(address);
    return handle && handle->Type == SceneType::Popup;
}

bool ScenesManager::IsOverlayScene(std::string_view address) const {
    auto* handle = Find(address);
    return handle && handle->Type == SceneType::Overlay;
}

// The queue is derived from the type in the open record, so ask before the record is removed. Base
// scenes and unknown addresses give null.
SceneQueue* ScenesManager::GetQueueOfLoadedScene(std::string_view address) {
    if (IsPopupScene(address)) {
        return &_popupQueue;
    }
    if (IsOverlayScene(address)) {
        return &_overlayQueue;
    }
    return nullptr;
}

// Destroys the record: the reference passed in, and any reference into it such as its address, is
// dead afterwards. Callers copy what they still need first.
void ScenesManager::RemoveHandle(const SceneHandle& handle) {
    std::erase_if(_sceneHandles, [&](const auto& entry) { return entry.get() == &handle; });
}

// --- Showing one scene

void ScenesManager::ShowScene(SceneType type, std::string address,
                              std::optional<SceneParameter> parameter, SceneCallback callback) {
    if (auto* open = Find(address)) {
        Log::Warning("Scene already loaded: " + address, Tag);
        if (callback) {
            CallBack(*open, std::move(callback));
        }
        return;
    }
    Log::Print("Start loading " + std::string(SceneTypeName(type)) + " Scene '" + address + "'",
               Tag);
    std::optional<ContentHandle> load = foundation::AssetManager::LoadScene(WithoutExtend(address));
    // No load was started, so there is no record to remove. A queued type still has to free its
    // place, or the queue would stay stuck on this item.
    if (!load) {
        if (type != SceneType::Base) {
            ReleaseFailed(type, address);
        }
        return;
    }
    auto handle = std::make_unique<SceneHandle>();
    handle->Type = type;
    handle->OperationHandle = *load;
    handle->_id = _nextHandleId++;
    handle->_address = address;
    handle->_parameter = std::move(parameter);
    if (callback) {
        handle->_callbacks.push_back(std::move(callback));
    }
    const std::uint64_t id = handle->_id;
    // The record is listed before the completion callback is attached, because that callback
    // treats a missing record as a scene closed while loading.
    _sceneHandles.push_back(std::move(handle));

    Ref<ScenesManager> self(this);
    // Captures the id, not the record, which may be gone by then. If opening 7 of a scene is
    // closed and the same address is opened again as 8, the completion of load 7 finds no record
    // and unloads its scene, leaving 8 alone.
    load->OnCompleted([self, id, address](const ContentHandle& completed) {
        if (auto* manager = self.Get(); manager && manager->FindById(id)) {
            manager->OnLoadCompleted(id, completed);
            return;
        }
        // Closed while loading (or the manager is gone): it never shows.
        if (completed.Status() == OperationStatus::Succeeded) {
            Log::Print("Scene '" + address + "' was closed while loading, unloading it", Tag);
            foundation::AssetManager::UnloadSceneAsync(completed);
        } else if (completed.IsValid()) {
            foundation::AssetManager::Release(completed);
        }
    });
}

// A caller of an open scene: at once when it is shown, else when it is activated.
void ScenesManager::CallBack(SceneHandle& handle, SceneCallback callback) {
    auto* scene = handle.Scene();
    if (handle._activated && scene) {
        callback(*scene);
    } else {
        // Kept in the record until Activate runs the list.
        handle._callbacks.push_back(std::move(callback));
    }
}

// The caller has just checked that the id has a record. Address and type are copied because the
// failure path destroys that record before it uses them.
void ScenesManager::OnLoadCompleted(std::uint64_t id, const ContentHandle& load) {
    SceneHandle* handle = FindById(id);
    const std::string address = handle->_address;
    const SceneType type = handle->Type;
    if (load.Status() != OperationStatus::Succeeded || !handle->Scene()) {
        Log::Error("Scene '" + address + "' failed to load: " + load.OperationException(), Tag);
        if (load.IsValid()) {
            foundation::AssetManager::Release(load);
        }
        _popupChildren.erase(address);
        // The record goes before the queue moves on; otherwise ShowScene would take a next item
        // with the same address for a scene that is already open.
        RemoveHandle(*handle);
        if (type != SceneType::Base) {
            ReleaseFailed(type, address);
        }
        return;
    }
    Scene& scene = *handle->Scene();
    SceneLoader* loader = FindLoader(scene);
    if (!loader) {
        Log::Error(
            "Scene '" + address + "' has no SceneLoader on a root object and cannot be shown", Tag);
        DestroyScene(scene);
        return;
    }
    foundation::BreadcrumbMetadata metadata{
        {"Address", address},
        {"Type", std::string(SceneTypeName(type))},
        {"Params", handle->_parameter ? handle->_parameter->ToJsonText() : std::string("{}")}};
    Log::Breadcrumb("Scene open", metadata);
    if (type == SceneType::Base) {
        loader->AwakeOnLoaded = false;
    }
    // If the images are ready, Activate runs now, since waiting for an event that has already been
    // raised could leave the scene unshown.
    if (loader->ActiveSkinablesPreloaded()) {
        Activate(id);
        return;
    }
    Ref<ScenesManager> self(this);
    handle->_preloaded = loader->ActiveSkinablesLoaded.SubscribeScoped([self, id] {
        if (auto* manager = self.Get()) {
            manager->Activate(id);
        }
    });
}

// Takes a loaded scene to the screen: initialise the controller, pick the order index, stack the
// cameras, run the callbacks, raise SceneActivated. A missing record or a second call for the same
// id ends at the first test.
void ScenesManager::Activate(std::uint64_t id) {
    SceneHandle* handle = FindById(id);
    if (!handle || handle->_activated) {
        return;
    }
    handle->_preloaded.Reset();
    Scene* scene = handle->Scene();
    if (!scene) {
        return;
    }
    const std::string address = handle->_address;
    SceneController* controller = handle->Controller();
    if (!controller) {
        Log::Error("Scene '" + scene->Name() + "' has no SceneController and cannot be shown", Tag);
        DestroyScene(*scene);
        return;
    }
    // Set before the controller runs, so that a CloseScene from within its initialisation takes
    // the path for shown scenes, and a repeated Activate does nothing.
    handle->_activated = true;
    // The controller's code and the callbacks below can close the scene, so both objects are held
    // by Ref and tested again after each such call.
    const Ref<Scene> sceneRef(scene);
    const Ref<SceneController> controllerRef(controller);
    try {
        controller->InitializeInternal(*this, handle->_parameter);
    } catch (...) {
        const auto error = std::current_exception();
        if (const auto& report = Services().reportHandledException) {
            report(error);
        }
        const std::string message = DescribeException(error);
        Log::Print(message);
        Log::Error("Scene '" + scene->Name() + "' initialization error: " + message, Tag);
        CloseScene(address, true);
        return;
    }
    // A scene that closed itself in Initialize is never shown.
    handle = FindById(id);
    // The old handle pointer may dangle after InitializeInternal, hence the new lookup by id
    // before anything reads it.
    if (!handle || !sceneRef || !controllerRef || controllerRef->IsClosing()) {
        return;
    }
    Log::Breadcrumb(
        "Scene showed",
        foundation::BreadcrumbMetadata{
            {"Address", address},
            {"Type", std::string(SceneTypeName(handle->Type))},
            {"Params", handle->_parameter ? handle->_parameter->ToJsonText() : std::string("{}")}});

    // One above the highest scene of the same type: the first base scene gets 0 + 1 = 1, the first
    // overlay 4 + 1 = 5, the first popup 49 + 1 = 50.
    int index = GetCurrentOrderIndex(handle->Type) + 1;
    if (auto child = _popupChildren.find(address); child != _popupChildren.end()) {
        if (auto* parent = child->second.Get(); parent && parent->Loader()) {
            // The count includes this child, whose entry is already in the map. With a parent at
            // 50 the first child gets 50 + 1 = 51, and a second one opened beside it 50 + 2 = 52.
            const auto siblings =
                std::count_if(_popupChildren.begin(), _popupChildren.end(),
                              [parent](const auto& entry) { return entry.second.Get() == parent; });
            index = parent->Loader()->OrderIndex() + static_cast<int>(siblings);
        }
    }
    // Tested last, so it also overrides the index a popup child got from its parent.
    if (_belowPopups.contains(address)) {
        index = PopupsBelowIndex;
    }
    Log::Print("Scene '" + scene->Name() + "' loaded with order index " + std::to_string(index),
               Tag);
    if (auto* loader = handle->Loader()) {
        loader->SetOrderIndex(index);
    }
    // Must follow SetOrderIndex, because the stack is sorted by the index read from each scene's
    // loader.
    HandleOverlayCameraStack(*scene);

    // The list is moved out first: a callback may close the scene and destroy the record, so the
    // handle is not touched from here on.
    auto callbacks = std::move(handle->_callbacks);
    handle->_callbacks.clear();
    for (auto& callback : callbacks) {
        if (sceneRef) {
            callback(*sceneRef);
        }
    }
    SceneActivated.Raise(address);
}

// --- Order and cameras

void ScenesManager::KeepBelowPopups(std::string address) {
    // Activate reads this set when it picks the index, so the address has to be in it by then.
    // Adding it later does not move a scene that is already shown.
    _belowPopups.insert(std::move(address));
}

int ScenesManager::GetCurrentOrderIndex(SceneType type) const {
    // The starting value is the floor for the type: 0 for base, 4 for overlays, 49 for popups.
    // With overlays at 5 and 7 the result is 7 and the next one gets 8, so gaps are not refilled.
    // A popup kept at 49 does not raise the popup floor.
    int current = type == SceneType::Overlay ? 4 : type == SceneType::Popup ? PopupsBelowIndex : 0;
    for (const auto& handle : _sceneHandles) {
        if (handle->Type != type) {
            continue;
        }
        auto* controller = handle->Controller();
        auto* loader = controller ? controller->Loader() : nullptr;
        if (loader && loader->OrderIndex() > current) {
            current = loader->OrderIndex();
        }
    }
    return current;
}

Camera* ScenesManager::BaseCamera() const {
    const auto& services = Services();
    return services.baseCamera ? services.baseCamera() : nullptr;
}

void ScenesManager::HandleOverlayCameraStack(Scene& scene, bool remove) {
    Camera* base = BaseCamera();
    if (!base) {
        return;
    }
    // Inactive cameras are included because covered scenes have their camera objects switched off;
    // without them a covered scene that closes would leave its camera in the stack.
    for (auto* camera : scene.FindComponents<Camera>(true)) {
        if (camera->RenderType() != platform::ui::CameraRenderType::Overlay) {
            continue;
        }
        if (remove) {
            base->RemoveFromStack(*camera);
        } else if (!base->StackContains(*camera)) {
            base->AddToStack(*camera);
        }
    }
    // Needed after a removal too: the sort also decides again which cameras are covered, which
    // brings back the scene below the one that left.
    SortCameraStack();
}

int ScenesManager::CameraOrderIndex(const Camera& camera) const {
    auto* scene = camera.GetObject().GetScene();
    auto* loader = scene ? FindLoader(*scene) : nullptr;
    // Cameras outside a scene with a loader count as 0 and so sort below every scene with a
    // positive index.
    return loader ? loader->OrderIndex() : 0;
}

// Just overlays and popups can cover, and each asks its controller about its own mode. A base
// scene, or a camera whose scene has no record, hides nothing.
bool ScenesManager::CoversBelow(const Camera& camera) const {
    auto* scene = camera.GetObject().GetScene();
    auto* handle = scene ? FindByScene(*scene) : nullptr;
    auto* controller = handle ? handle->Controller() : nullptr;
    if (!controller) {
        return false;
    }
    return (handle->Type == SceneType::Overlay && !controller->CanSeeThroughInOverlayMode()) ||
           (handle->Type == SceneType::Popup && !controller->CanSeeThroughInPopupMode());
}

void ScenesManager::SortCameraStack() {
    Camera* base = BaseCamera();
    if (!base) {
        return;
    }
    std::vector<Camera*> stack = base->Stack();
    // A stable sort keeps cameras with equal indexes, such as two in one scene, in the order they
    // had in the stack.
    std::stable_sort(stack.begin(), stack.end(), [this](const Camera* a, const Camera* b) {
        return CameraOrderIndex(*a) < CameraOrderIndex(*b);
    });
    base->SetStack(stack);
    bool covered = false;
    // Goes from the top of the stack down. The first covering camera stays on and all below it go
    // off. With indexes 1, 5, 6 and 50, where 5 covers and 6 and 50 can be seen through, 50, 6 and
    // 5 stay on and 1 is switched off.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        Camera& camera = **it;
        camera.GetObject().SetActive(!covered);
        if (!covered && CoversBelow(camera)) {
            covered = true;
        }
    }
}

// --- Closing and destroying

void ScenesManager::CloseScene(const SceneController& controller, bool tryShowPreviousScene) {
    auto* handle = FindByController(controller);
    // A controller without a record gives an empty address, which the address overload ignores.
    CloseScene(handle ? handle->_address : std::string(), tryShowPreviousScene);
}

void ScenesManager::CloseScene(const Scene& scene, bool tryShowPreviousScene) {
    auto* handle = FindByScene(scene);
    CloseScene(handle ? handle->_address : std::string(), tryShowPreviousScene);
}

void ScenesManager::CloseScene(const std::string& address, bool tryShowPreviousScene) {
    if (address.empty()) {
        return;
    }
    SceneHandle* handle = Find(address);
    if (!handle) {
        Log::Print("Scene '" + address + "' already closed", Tag);
        // Raised although nothing was open, so a listener waiting for this address to go still
        // gets its answer.
        SceneRemoved.Raise(address);
        return;
    }
    const foundation::BreadcrumbMetadata metadata{{"Address", address}};
    if (!handle->_activated) {
        // Not shown yet: it goes at once and never appears.
        Log::Print("Request CloseScene in Scene '" + address + "'", Tag);
        Log::Breadcrumb("Scene close", metadata);
        // A loaded scene that still waits for its images is unloaded now. One still loading has
        // nothing to unload yet, so just its record is dropped and the completion callback in
        // ShowScene unloads it later.
        if (Scene* scene = handle->Scene()) {
            DestroyScene(*scene);
        } else {
            DropLoading(*handle);
        }
        return;
    }
    SceneController* controller = handle->Controller();
    if (!controller) {
        Log::Print("Scene controller seems not valid anymore '" + address + "' ", Tag);
        return;
    }
    if (controller->IsClosing()) {
        Log::Print("Scene '" + address + "' already about to close", Tag);
        return;
    }
    // During a swap the scene's items leave its queue and the step back to the previous scene is
    // turned off.
    if (controller->SceneSwapInProgress()) {
        Log::Print("User closed scene while scene swapping, handling scene early canceling...");
        if (auto* queue = GetQueueOfLoadedScene(address)) {
            queue->Remove(address);
        }
        tryShowPreviousScene = false;
    }
    Log::Print("Request CloseScene in Scene '" + address + "'", Tag);
    Log::Breadcrumb("Scene close", metadata);
    // When a previous overlay is shown, the call ends here without raising SceneCloseRequested.
    // Popups skip this step because they have no history.
    if (handle->Type != SceneType::Popup && tryShowPreviousScene && TryShowPreviousOverlayScene()) {
        return;
    }
    if (Scene* scene = handle->Scene()) {
        // This is just a request: the record and the scene stay until DestroyScene is called.
        SceneCloseRequested.Raise(*scene);
    }
}

void ScenesManager::DropLoading(SceneHandle& handle) {
    const std::string address = handle._address;
    const SceneType type = handle.Type;
    _popupChildren.erase(address);
    RemoveHandle(handle);
    Log::Print("Scene (" + address + ") Unloaded.", Tag);
    if (type != SceneType::Base) {
        auto& queue = QueueOf(type);
        // Releases the current item first, then drops other waiting items with the same address,
        // so that the closed scene does not come back as the next one.
        queue.EvaluateCurrent(address);
        queue.Remove(address);
        AdvanceQueue(queue, address, true);
    }
    SceneRemoved.Raise(address);
}

void ScenesManager::DestroyScene(Scene& scene) {
    SceneHandle* handle = FindByScene(scene);
    if (!handle) {
        Log::Print("Scene '" + scene.Name() + "' seems already removed", Tag);
        SceneRemoved.Raise(scene.Name());
        return;
    }
    const std::string address = handle->_address;
    const std::uint64_t id = handle->_id;
    const Ref<SceneController> controller(handle->Controller());

    // Closing a child can erase entries from _popupChildren, which would break the running loop.
    // The children are therefore collected and taken out of the map first and closed afterwards.
    std::vector<std::string> children;
    for (auto it = _popupChildren.begin(); it != _popupChildren.end();) {
        if (controller && it->second == controller) {
            children.push_back(it->first);
            it = _popupChildren.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& child : children) {
        CloseScene(child, true);
    }

    _popupChildren.erase(address);
    // Looked up while the record still exists, since its type selects the queue.
    SceneQueue* queue = GetQueueOfLoadedScene(address);
    // The cameras leave the stack before the unload, while they can still be found in the scene.
    HandleOverlayCameraStack(scene, true);

    // Closing the children may have removed this record as well; in that case its unloading is
    // already done.
    handle = FindById(id);
    if (!handle) {
        return;
    }
    if (handle->OperationHandle.IsValid()) {
        foundation::AssetManager::UnloadSceneAsync(handle->OperationHandle);
    } else {
        Log::Error("Scene '" + address +
                       "' operationhandle was invalid on unloading attempt. Already destroyed?",
                   Tag);
    }
    RemoveHandle(*handle);
    Log::Print("Scene (" + address + ") Unloaded.", Tag);
    if (queue) {
        // Runs after RemoveHandle so that a next item with the same address can open. Unlike
        // DropLoading, this releases just the current item, and duplicates further back still get
        // their turn.
        AdvanceQueue(*queue, address, true);
    }
    SceneRemoved.Raise(address);
}

void ScenesManager::AdvanceQueue(SceneQueue& queue, const std::string& address, bool honourBlock) {
    queue.EvaluateCurrent(address);
    SceneQueue::ItemPtr next;
    // TryGetNext makes the item current even if it is blocked and not shown here, so it holds the
    // front place until it is released. Parameter and callback are copied, as the item stays in
    // the queue.
    if (queue.TryGetNext(next) && (!honourBlock || !next->BlockAutoQueueShow)) {
        ShowScene(queue.Type(), next->Address, next->Parameter, next->Callback);
    }
}

// A scene of a queue that could not load: its items go and the queue moves on.
void ScenesManager::ReleaseFailed(SceneType type, const std::string& address) {
    auto& queue = QueueOf(type);
    queue.EvaluateCurrent(address);
    queue.Remove(address);
    // Passes false, so the next item is shown even if it is blocked. With A, B, A, C queued and
    // the current A failing, both A items go and B is opened; if B fails at once this runs again
    // for C. The list shrinks each time, so the chain ends.
    AdvanceQueue(queue, address, false);
}

}  // namespace core::scenes

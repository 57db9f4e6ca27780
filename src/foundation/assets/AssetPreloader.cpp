/*
 * Runs a scene's preload as one coroutine that nobody awaits, spread over frames. PreloadScene
 * does the sequencing, and both of its waits for skins go through PreloadSkinables, which starts
 * the loads and then polls the skinables once a frame instead of awaiting their tasks. Because the
 * component can vanish during a wait, the coroutine holds a Ref to it and checks that Ref and the
 * destroyed flag before it touches members again.
 */
#include "foundation/assets/AssetPreloader.h"

#include <algorithm>
#include <coroutine>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/GelvUtils.h"
#include "foundation/assets/ISkinable.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace foundation {
namespace {

using platform::engine::Component;
using platform::engine::Object;
using platform::engine::Ref;
using platform::engine::Task;

// Resumes in the next frame (the dispatcher's next turn); without a loop it does not wait.
struct NextFrame {
    // With no current loop the await is ready at once, so await_suspend can use Loop::Current()
    // without a null check.
    bool await_ready() const noexcept { return platform::engine::Loop::Current() == nullptr; }
    void await_suspend(std::coroutine_handle<> handle) const {
        platform::engine::Loop::Current()->GetDispatcher().PostResume(handle);
    }
    void await_resume() const noexcept {}
};

// Pairs the raw interface pointer with a Ref to its component, since the pointer alone cannot tell
// that the object was destroyed during a wait.
struct Waited {
    Ref<Component> component;
    ISkinable* skinable;

    // A skinable whose component is gone is not waited for any more.
    ISkinable* Live() const { return component ? skinable : nullptr; }
};

}  // namespace

void AssetPreloader::Awake() {
    PreloadSkinablesInSceneAsync();
}

void AssetPreloader::OnDestroy() {
    _isDestroyed = true;
}

void AssetPreloader::PreloadSkinablesInSceneAsync() {
    PreloadScene().Forget(LogChannel::AssetManager);
}

Task<void> AssetPreloader::PreloadScene() {
    // The Ref is tested before the flag is read: once the component is gone, `this` dangles and
    // only the Ref may be asked.
    const Ref<AssetPreloader> self(this);
    auto destroyed = [&self] { return !self || self->_isDestroyed; };
    platform::engine::Scene* scene = GetObject().GetScene();
    const std::string sceneName = scene ? scene->Name() : std::string();

    std::vector<ISkinable*> visible;
    std::vector<ISkinable*> hidden;
    for (ISkinable* skinable : GelvUtils::FindObjectsOfTypeInScene<ISkinable>(scene, true)) {
        (skinable->GameObject().ActiveInHierarchy() ? visible : hidden).push_back(skinable);
    }
    // Must follow the split above: with the children switched off first, the skinables below them
    // would count as inactive and land in `hidden`.
    DisableChildren();
    Log::Print("Skinables in Scene '" + sceneName + "': Active: " + std::to_string(visible.size()) +
                   ", Inactive: " + std::to_string(hidden.size()),
               AssetManager::LogTag);
    if (!visible.empty()) {
        co_await PreloadSkinables(visible, true);
    }
    if (destroyed()) {
        Log::Print("Active Skinables in Scene '" + sceneName +
                       "' was destroyed  after await PreloadSkinables!",
                   AssetManager::LogTag);
        co_return;
    }
    Log::Print("Active Skinables in Scene '" + sceneName + "' preloaded!", AssetManager::LogTag);
    // With AwakeOnLoaded false the children stay inactive, yet the flag, the event and the hidden
    // loads still follow.
    if (AwakeOnLoaded) {
        EnableChildren();
    }
    // Set a frame before the event is raised, so code that polls the flag can see true before
    // listeners are called.
    _activeSkinablesPreloaded = true;
    co_await NextFrame{};
    if (destroyed()) {
        Log::Print("Active Skinables in Scene '" + sceneName + "' was destroyed after await tasks!",
                   AssetManager::LogTag);
        co_return;
    }
    ActiveSkinablesLoaded.Raise();
    if (!hidden.empty()) {
        co_await PreloadSkinables(hidden, true);
    }
    if (destroyed()) {
        co_return;
    }
    _inactiveSkinablesPreloaded = true;
    Log::Print("Inactive Skinables in Scene '" + sceneName + "' preloaded!", AssetManager::LogTag);
}

void AssetPreloader::EnableChildren() {
    for (Object* child : GetObject().Children()) {
        child->SetActive(true);
    }
}

void AssetPreloader::DisableChildren() {
    for (Object* child : GetObject().Children()) {
        child->SetActive(false);
    }
}

Task<void> AssetPreloader::PreloadSkinables(std::vector<ISkinable*> skinables,
                                            bool sendDownloadEvent, OnComplete onComplete) {
    std::vector<Waited> all;
    all.reserve(skinables.size());
    for (ISkinable* skinable : skinables) {
        if (skinable) {
            all.push_back({Ref<Component>(skinable->SkinableComponent()), skinable});
        }
    }
    // Every load begins before the first wait, so they all run side by side.
    for (const auto& entry : all) {
        if (ISkinable* skinable = entry.Live(); skinable && !skinable->IsLoading()) {
            skinable->SetSkinAsync(sendDownloadEvent).Forget(LogChannel::AssetManager);
        }
    }
    // This copy shrinks while `all` stays whole, because the error check at the end needs the
    // finished entries too. Erasing comes before the first wait, so an empty list completes
    // without spending a frame and reports true.
    std::vector<Waited> waiting = all;
    for (;;) {
        std::erase_if(waiting, [](const Waited& entry) {
            ISkinable* skinable = entry.Live();
            return !skinable || skinable->HasFinishedLoading();
        });
        if (waiting.empty()) {
            break;
        }
        co_await NextFrame{};
    }
    if (onComplete) {
        const bool noError = std::none_of(all.begin(), all.end(), [](const Waited& entry) {
            ISkinable* skinable = entry.Live();
            return skinable && skinable->HasErrorLoading();
        });
        onComplete(noError);
    }
}

Task<void> AssetPreloader::PreloadChildren(Object& object, bool includeInactive,
                                           bool sendDownloadEvent, OnComplete onComplete) {
    // The skinables are collected during this call, so the waits that follow do not need `object`.
    return PreloadSkinables(object.GetComponentsInChildren<ISkinable>(includeInactive),
                            sendDownloadEvent, std::move(onComplete));
}

}  // namespace foundation

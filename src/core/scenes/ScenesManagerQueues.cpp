// The scene manager's queues: overlays with their swap and one step of history, queued,
// direct and child popups, timed blocks and the switch that stops queued scenes.

#include <cmath>

#include "core/scenes/SceneLoader.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/Log.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"

namespace core::scenes {

using foundation::Log;
using platform::engine::Ref;

namespace {

constexpr std::string_view ScenesManagerQueuesTag = ScenesManager::LogTag;

// The suffix marks an overlay that is being reloaded over itself: SwapQueueScene appends it, and
// OnSwapOldRemoved takes it off again once the old copy is gone.
bool IsExtended(std::string_view address) {
    return address.ends_with(ScenesManager::AddressExtend);
}

std::string ScenesManagerQueuesWithoutExtend(std::string address) {
    if (IsExtended(address)) {
        address.erase(address.size() - ScenesManager::AddressExtend.size());
    }
    return address;
}

}  // namespace

// One overlay swap: the new overlay shows first, then the old one closes.
struct ScenesManager::Swap {
    std::string toAddress;
    std::string oldAddress;
    SceneCallback callback;
    Ref<SceneController> newController;
    Ref<platform::engine::Scene> newScene;
    platform::engine::Subscription oldRemoved;
};

// --- Time and blocks

ScenesManager::Clock::time_point ScenesManager::ServerNow() const {
    const auto& services = Services();
    return services.serverTime ? services.serverTime() : Clock::now();
}

bool ScenesManager::IsStarted() const {
    const auto& services = Services();
    return !services.isStarted || services.isStarted();
}

// The time returned may already be past, because expired entries stay in the map until the next
// BlockSceneForSeconds. Callers therefore compare it with ServerNow.
std::optional<ScenesManager::Clock::time_point> ScenesManager::SceneBlockedUntil(
    std::string_view address) const {
    auto it = _timedSceneBlocks.find(address);
    if (it == _timedSceneBlocks.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool ScenesManager::IsSceneBlocked(std::string_view address) const {
    auto until = SceneBlockedUntil(address);
    return until && *until > ServerNow();
}

// A new block replaces an older one and does not add to it: 5 seconds set while 30 are left gives
// 5 from now. Zero or negative seconds leave an entry that blocks nothing.
void ScenesManager::BlockSceneForSeconds(const std::string& address, std::int32_t seconds) {
    // Expired blocks stop blocking anyway; dropping them keeps the map small.
    const auto now = ServerNow();
    std::erase_if(_timedSceneBlocks, [now](const auto& entry) { return entry.second <= now; });
    _timedSceneBlocks.insert_or_assign(address, now + std::chrono::seconds(seconds));
}

// QueueScene and RefusesQueuedShow read this switch. ShowPopupScene and ShowPopupChildScene test
// only the timed block before they call ShowScene.
void ScenesManager::PreventSceneLoading() {
    _isSceneLoadingBlocked = true;
}

// Repeats the first two refusals of QueueScene, so that callers can ask before they touch the
// history. A refusal added to one belongs in the other too.
bool ScenesManager::RefusesQueuedShow(std::string_view address) const {
    return _isSceneLoadingBlocked || IsSceneBlocked(address);
}

// --- Queueing

void ScenesManager::QueueScene(SceneType type, std::string address,
                               std::optional<SceneParameter> parameter, SceneCallback callback,
                               bool replaceScene) {
    // The refusals down to the Base check drop the request together with its callback, which is
    // never called.
    if (_isSceneLoadingBlocked) {
        Log::Warning("Scene Queuing disabled!", ScenesManagerQueuesTag);
        return;
    }
    if (auto until = SceneBlockedUntil(address); until && *until > ServerNow()) {
        // Rounded up, so a block with 2.1 seconds left is logged as 3s and a running block never
        // reads 0s.
        const std::chrono::duration<double> left = *until - ServerNow();
        Log::Warning("Scene (" + address + ") is blocked for: " +
                         std::to_string(static_cast<long long>(std::ceil(left.count()))) + "s",
                     ScenesManagerQueuesTag);
        return;
    }
    if (type == SceneType::Base) {
        Log::Warning("Scene (" + address + ") is not queueable", ScenesManagerQueuesTag);
        return;
    }
    // With replaceScene an open address passes this test, because a reload asks for exactly the
    // address that is already showing.
    if (auto* open = Find(address); open && !replaceScene) {
        Log::Warning("Scene already loaded: " + address, ScenesManagerQueuesTag);
        if (callback) {
            CallBack(*open, std::move(callback));
        }
        return;
    }
    SceneQueue& queue = QueueOf(type);
    // Without a current overlay there is nothing to swap out, so the request falls through and is
    // queued like any other.
    if (type == SceneType::Overlay && replaceScene && queue.CurrentScene()) {
        SwapQueueScene(queue, std::move(address), std::move(parameter), std::move(callback));
        return;
    }
    queue.AddScene(std::move(address), std::move(parameter), std::move(callback));
    // Before start-up is done the item only waits in its queue; StartQueue shows it later.
    if (IsStarted()) {
        ShowNextScene(queue);
    }
}

void ScenesManager::ShowNextScene(SceneQueue& queue) {
    // Popups from the queue show one at a time. The overlay queue is not held back by an open
    // popup.
    if (queue.Type() == SceneType::Popup && IsPopUpVisible()) {
        return;
    }
    SceneQueue::ItemPtr next;
    // An item with BlockAutoQueueShow is not shown from here; the code that queued it has to call
    // ShowScene itself, as SwapQueueScene does for the overlay it adds.
    if (queue.TryGetNext(next) && !next->BlockAutoQueueShow) {
        ShowScene(queue.Type(), next->Address, next->Parameter, next->Callback);
    }
}

void ScenesManager::StartQueue() {
    ShowNextScene(_overlayQueue);
    ShowNextScene(_popupQueue);
}

// --- Overlays

void ScenesManager::ShowOverlayScene(std::string address, std::optional<SceneParameter> parameter,
                                     SceneCallback callback, bool saveHistory) {
    // An open overlay is not swapped or reloaded here: its callback is served and neither the
    // queue nor the history changes. ReloadCurrentOverlayScene is the way to load it again.
    if (auto* open = Find(address)) {
        Log::Warning("Scene already loaded: " + address, ScenesManagerQueuesTag);
        if (callback) {
            CallBack(*open, std::move(callback));
        }
        return;
    }
    // History changes only for a scene the queue takes: a refused one leaves it as it is.
    const auto& current = _overlayQueue.CurrentScene();
    // An extended current overlay counts as a refusal because SwapQueueScene would turn the
    // request down, after the history had already been changed.
    const bool refused = RefusesQueuedShow(address) || (current && IsExtended(current->Address));
    if (!refused) {
        // The history is settled before QueueScene, while the overlay about to be replaced is
        // still the queue's current one.
        if (saveHistory) {
            _overlayQueue.SetPreviousScene();
        } else {
            _overlayQueue.ClearPreviousItem();
        }
    }
    QueueScene(SceneType::Overlay, std::move(address), std::move(parameter), std::move(callback),
               true);
}

void ScenesManager::ShowOverlaySceneAndPurgeHistory(std::string address,
                                                    std::optional<SceneParameter> parameter,
                                                    SceneCallback callback) {
    ShowOverlayScene(std::move(address), std::move(parameter), std::move(callback), false);
}

void ScenesManager::QueueOverlayScene(std::string address, std::optional<SceneParameter> parameter,
                                      SceneCallback callback) {
    QueueScene(SceneType::Overlay, std::move(address), std::move(parameter), std::move(callback));
}

// Needs a current scene in the queue, which QueueScene checks. The swap then runs in steps: the
// new overlay is loaded, OnSwapLoaded closes the old one, and its removal leads to
// OnSwapOldRemoved, which finishes the queue, the address and the caller's callback.
void ScenesManager::SwapQueueScene(SceneQueue& queue, std::string toAddress,
                                   std::optional<SceneParameter> parameter,
                                   SceneCallback callback) {
    const std::string oldAddress = queue.CurrentScene()->Address;
    if (IsExtended(oldAddress)) {
        Log::Warning("Scene Swap not allowed on already extended addresses '" + oldAddress + "'",
                     ScenesManagerQueuesTag);
        return;
    }
    // Handles are found by address, so two copies of one overlay need different ones while both
    // are open. Reloading "shop" loads it as "shop" plus AddressExtend.
    if (oldAddress == toAddress) {
        Log::Print("Scene reload '" + toAddress + "'", ScenesManagerQueuesTag);
        toAddress += AddressExtend;
    }
    Log::Print("Scene add next to queue '" + toAddress + "'", ScenesManagerQueuesTag);
    auto swap = std::make_shared<Swap>();
    swap->toAddress = toAddress;
    swap->oldAddress = oldAddress;
    // The caller's callback waits in the Swap and not in the queue item, since it may run only
    // after the old overlay has gone.
    swap->callback = std::move(callback);
    Ref<ScenesManager> self(this);
    SceneCallback onLoaded = [self, swap](platform::engine::Scene& scene) {
        if (auto* manager = self.Get()) {
            manager->OnSwapLoaded(swap, scene);
        }
    };
    // The parameter is copied into the queue here and moved only in the next call; the other way
    // round the queue item would get an emptied one.
    queue.AddNextScene(toAddress, parameter, onLoaded, true, true);
    ShowScene(queue.Type(), toAddress, std::move(parameter), onLoaded);
}

void ScenesManager::OnSwapLoaded(const std::shared_ptr<Swap>& swap,
                                 platform::engine::Scene& scene) {
    if (auto* handle = FindByScene(scene)) {
        if (auto* controller = handle->Controller()) {
            // The mark stays on the new controller for as long as both overlays exist;
            // OnSwapOldRemoved clears it.
            controller->SetSceneSwapInProgress(true);
            swap->newController = controller;
        }
    }
    swap->newScene = &scene;
    Log::Print("Scene preloaded '" + swap->toAddress + "'", ScenesManagerQueuesTag);
    Ref<ScenesManager> self(this);
    // Subscribed before CloseScene, or a removal raised during that call would be missed and the
    // swap would never finish.
    swap->oldRemoved = SceneRemoved.SubscribeScoped([self, swap](const std::string& removed) {
        if (auto* manager = self.Get()) {
            manager->OnSwapOldRemoved(swap, removed);
        }
    });
    // Passing false keeps the close from bringing back the previous overlay while the new one
    // takes over.
    CloseScene(swap->oldAddress, false);
}

void ScenesManager::OnSwapOldRemoved(const std::shared_ptr<Swap>& swap,
                                     const std::string& removed) {
    // SceneRemoved reports other scenes as well, so the swap waits for its own old address.
    if (removed != swap->oldAddress) {
        return;
    }
    if (auto* controller = swap->newController.Get()) {
        controller->SetSceneSwapInProgress(false);
    }
    swap->oldRemoved.Reset();
    // An old overlay that was gone already never released its item.
    if (const auto& current = _overlayQueue.CurrentScene();
        current && current->Address == swap->oldAddress) {
        // The queue still names the old overlay here, so nothing has advanced it yet. Without this
        // step CurrentScene would go on pointing at a closed overlay.
        AdvanceQueue(_overlayQueue, swap->oldAddress, true);
    }
    SortCameraStack();
    // The new overlay can be closed before the old one is gone. There is then no handle to rename,
    // but the callback still runs if the scene object exists.
    if (!IsSceneOpen(swap->toAddress)) {
        if (swap->callback && swap->newScene) {
            swap->callback(*swap->newScene);
        }
        Log::Print("Scene handle extensions seems already removed '" + swap->toAddress + "'",
                   ScenesManagerQueuesTag);
        return;
    }
    if (IsExtended(swap->toAddress)) {
        const std::string plain = ScenesManagerQueuesWithoutExtend(swap->toAddress);
        // The handle and the queue item are renamed together. If only one changed,
        // CurrentOverlayScene could not find the handle by the item's address, and an item left
        // extended would refuse every later swap.
        Find(swap->toAddress)->_address = plain;
        if (const auto& current = _overlayQueue.CurrentScene();
            current && current->Address == swap->toAddress) {
            current->Address = plain;
        }
        Log::Print("Scene handle extension removed from '" + swap->toAddress + "'",
                   ScenesManagerQueuesTag);
    }
    // Runs last, so the callback already finds the overlay under its plain address.
    if (swap->callback && swap->newScene) {
        swap->callback(*swap->newScene);
    }
}

bool ScenesManager::TryShowPreviousOverlayScene() {
    const auto& previous = _overlayQueue.PreviousScene();
    // A previous overlay that cannot come back lets the current one close normally.
    if (!previous || RefusesQueuedShow(previous->Address) || IsSceneOpen(previous->Address)) {
        return false;
    }
    ShowPreviousOverlayScene();
    return true;
}

// Going back uses up the single step of history, because the overlay is shown with saveHistory
// false. After A, B and back to A, a second call finds no previous scene and closes A.
void ScenesManager::ShowPreviousOverlayScene(SceneCallback callback) {
    const auto previous = _overlayQueue.PreviousScene();
    // With no step to go back to, the callback is dropped, as no scene is shown.
    if (!previous) {
        CloseCurrentOverlayScene(false);
        return;
    }
    Log::Print("Show Previous Scene '" + previous->Address + "'", ScenesManagerQueuesTag);
    ShowOverlayScene(previous->Address, previous->Parameter, std::move(callback), false);
}

void ScenesManager::ReloadCurrentOverlayScene() {
    const auto current = _overlayQueue.CurrentScene();
    if (!current) {
        return;
    }
    if (IsExtended(current->Address)) {
        Log::Error("Current Scene is already extended and about to reload.",
                   ScenesManagerQueuesTag);
        return;
    }
    // During a reload the queue's current item keeps the plain address until the old copy is
    // removed, so an open extended address means that a reload is already under way.
    if (IsSceneOpen(current->Address + std::string(AddressExtend))) {
        Log::Error("Current Scene is already extended and loaded", ScenesManagerQueuesTag);
        return;
    }
    // Goes straight to QueueScene and not through ShowOverlayScene, which would stop at the open
    // address and could change the history.
    QueueScene(SceneType::Overlay, ScenesManagerQueuesWithoutExtend(current->Address),
               current->Parameter, {}, true);
}

void ScenesManager::ReloadCurrentOverlaySceneWithNoParameter() {
    const auto current = _overlayQueue.CurrentScene();
    if (current) {
        // An extended current overlay is not tested beforehand here; SwapQueueScene refuses it
        // with a warning.
        QueueScene(SceneType::Overlay, ScenesManagerQueuesWithoutExtend(current->Address),
                   std::nullopt, {}, true);
    }
}

SceneController* ScenesManager::CurrentOverlayScene() const {
    const auto& current = _overlayQueue.CurrentScene();
    auto* handle = current ? Find(current->Address) : nullptr;
    return handle ? handle->Controller() : nullptr;
}

// Asks the queue and not the scene, so it can be true while CurrentOverlayScene is still null for
// lack of a handle or controller.
bool ScenesManager::IsOverlayVisible() const {
    return _overlayQueue.CurrentScene() != nullptr;
}

void ScenesManager::CloseCurrentOverlayScene(bool tryShowPreviousScene) {
    if (const auto current = _overlayQueue.CurrentScene()) {
        CloseScene(current->Address, tryShowPreviousScene);
    }
}

// --- Popups

void ScenesManager::QueuePopupScene(std::string address, std::optional<SceneParameter> parameter,
                                    SceneCallback callback) {
    // A popup that is already open ends the request silently and its callback is not called,
    // whereas ShowPopupScene does serve the callback.
    if (IsSceneOpen(address)) {
        return;
    }
    QueueScene(SceneType::Popup, std::move(address), std::move(parameter), std::move(callback));
}

// Bypasses the popup queue, so neither an open popup nor an unfinished start-up makes it wait
// here.
void ScenesManager::ShowPopupScene(std::string address, std::optional<SceneParameter> parameter,
                                   SceneCallback callback) {
    if (auto* open = Find(address)) {
        Log::Warning("Scene already loaded: " + address, ScenesManagerQueuesTag);
        if (callback) {
            CallBack(*open, std::move(callback));
        }
        return;
    }
    // A timed block drops the popup without a log line or a callback.
    if (IsSceneBlocked(address)) {
        return;
    }
    ShowScene(SceneType::Popup, std::move(address), std::move(parameter), std::move(callback));
}

void ScenesManager::ShowPopupChildScene(std::string address, SceneController& parent,
                                        std::optional<SceneParameter> parameter,
                                        SceneCallback callback) {
    if (auto* open = Find(address)) {
        Log::Warning("Scene already loaded: " + address, ScenesManagerQueuesTag);
        if (callback) {
            CallBack(*open, std::move(callback));
        }
        return;
    }
    if (IsSceneBlocked(address)) {
        return;
    }
    // The parent is recorded before ShowScene, so it is known whenever the popup finishes loading,
    // and after the checks, so a refused popup leaves no entry. An older entry for the same
    // address is replaced.
    _popupChildren.insert_or_assign(address, Ref<SceneController>(parent));
    ShowScene(SceneType::Popup, std::move(address), std::move(parameter), std::move(callback));
}

void ScenesManager::ShowPopupChildScene(std::string address, std::string_view parentAddress,
                                        std::optional<SceneParameter> parameter,
                                        SceneCallback callback) {
    auto* parent = Find(parentAddress);
    // A parent that is not open, or has no controller yet, does not stop the popup: it is shown
    // without a parent.
    if (auto* controller = parent ? parent->Controller() : nullptr) {
        ShowPopupChildScene(std::move(address), *controller, std::move(parameter),
                            std::move(callback));
        return;
    }
    ShowPopupScene(std::move(address), std::move(parameter), std::move(callback));
}

void ScenesManager::CloseCurrentPopupScene() {
    SceneController* top = nullptr;
    int topOrder = 0;
    for (const auto& handle : _sceneHandles) {
        if (handle->Type != SceneType::Popup || !handle->IsActivated()) {
            continue;
        }
        auto* controller = handle->Controller();
        auto* canvas = controller ? controller->Canvas() : nullptr;
        // The highest sorting order wins and a tie keeps the first found: of 10, 30 and 30 the
        // second is closed. Testing top first lets a popup with a negative order count too,
        // although topOrder starts at 0.
        if (canvas && (!top || canvas->SortingOrder() > topOrder)) {
            top = controller;
            topOrder = canvas->SortingOrder();
        }
    }
    if (top) {
        // Closed only after the loop, so that the handle list cannot change while it is being
        // walked.
        top->CloseScene();
    }
}

void ScenesManager::CloseAllPopupScenes() {
    // The popups are gathered as Refs first, because closing one may change the list or take
    // another popup with it. Each is looked up again before it is closed.
    std::vector<Ref<SceneController>> popups;
    for (auto* controller : CurrentPopupScenes()) {
        if (controller) {
            popups.emplace_back(controller);
        }
    }
    for (auto& popup : popups) {
        if (auto* controller = popup.Get()) {
            controller->CloseScene();
        }
    }
}

}  // namespace core::scenes

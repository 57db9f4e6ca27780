/*
 * Runs a tutorial from request to removal. ShowTutorialAsync loads the overlay under the scene's
 * canvas, puts a visual copy of the element into it and gives that copy its tap actions, then
 * HighlightTarget waits out the delay, places the copy and starts the fade. Objects can be
 * destroyed during each wait, so they are held as Refs and tested again afterwards. The overlay is
 * removed by destroying its root object, and _tutorialHolder is how Shown and CloseTutorial find
 * the newest one.
 */
#include "screens/layers/TutorialStoryFeature.h"

#include <utility>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/SceneController.h"
#include "core/scenes/SceneLoader.h"
#include "foundation/Log.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/extensions/Layout.h"
#include "platform/engine/Object.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VisualCopy.h"
#include "screens/layers/TutorialPrefab.h"
#include "ui/DefaultButton.h"

namespace screens::layers::TutorialStory {

namespace {

using platform::engine::Object;
using platform::engine::Ref;
using platform::engine::Task;

void RunAll(const ui::TapActions& actions) {
    for (const auto& action : actions) {
        if (action) {
            action();
        }
    }
}

}  // namespace

Task<void> Feature::InitializeAsync() {
    return Task<void>::Completed();
}

void Feature::ShowTutorial(ui::TutorialData data) {
    // Nobody awaits the task, so the caller must not expect the overlay to exist when this
    // returns.
    ShowTutorialAsync(std::move(data)).Forget(LogChannelName);
}

void Feature::CloseTutorial() {
    if (auto* holder = _tutorialHolder.Get()) {
        Object::Destroy(*holder);
    }
}

TutorialPrefab* Feature::Shown() const {
    // The Ref yields null once the overlay is destroyed, so closing by a tap needs no reset of
    // _tutorialHolder.
    auto* holder = _tutorialHolder.Get();
    return holder ? holder->GetComponent<TutorialPrefab>() : nullptr;
}

Task<void> Feature::ShowTutorialAsync(ui::TutorialData data) {
    Object* element = data.highlightedObject.Get();
    if (!element || data.tutorialPrefabAddress.empty()) {
        foundation::Log::Error(DataMissingError, &GetObject(), LogChannelName);
        co_return;
    }
    // This feature may be gone when the loading ends; self is tested before a member is touched
    // again.
    Ref<Feature> self = this;
    _data = data;
    auto* controller = core::l10n::CoreExtensionMethods::GetSceneController(element->GetScene());
    Ref<platform::ui::Camera> camera = controller ? controller->Camera() : nullptr;
    _layerCamera = camera;
    Object* holder = co_await AddTutorialToRootCanvas(data);
    if (!self || !holder) {
        co_return;
    }
    // Until this point Shown and CloseTutorial still act on an earlier overlay, if there is one.
    _tutorialHolder = holder;
    // Fetched again because the pointer taken before the load may no longer be valid.
    element = data.highlightedObject.Get();
    if (!element) {
        co_return;
    }
    Object& copy = platform::ui::CopyVisualTree(*element, *holder);
    _targetTutorial = &copy;
    // A tap on the copy does what the tutorial says, then closes this overlay.
    ui::TapActions actions = data.onTap;
    // The closing step goes last, so the tutorial's own actions run while the overlay still
    // exists. If one of them has already destroyed it, the Ref is null and nothing is destroyed
    // twice.
    actions.push_back([closes = Ref<Object>(holder)] {
        if (auto* shown = closes.Get()) {
            Object::Destroy(*shown);
        }
    });
    AssignTapCallback(copy, std::move(actions));
    // data can be moved here because this is its last use; the tap actions were copied out above.
    StartRoutine(HighlightTarget(std::move(data), holder, &copy, camera));
}

// The reference is used again after the load. It stays valid because ShowTutorialAsync awaits this
// task with data in its own coroutine frame.
Task<Object*> Feature::AddTutorialToRootCanvas(const ui::TutorialData& data) {
    Object* element = data.highlightedObject.Get();
    auto* loader =
        element ? core::l10n::CoreExtensionMethods::GetSceneLoader(element->GetScene()) : nullptr;
    auto* canvas = loader ? loader->canvas.Get() : nullptr;
    if (!canvas) {
        foundation::Log::Error("The tutorial's scene has no canvas", &GetObject(), LogChannelName);
        co_return nullptr;
    }
    Ref<Feature> self = this;
    Object* instance = co_await foundation::AssetManager::InstantiateSkinnedAssetAsync(
        data.tutorialPrefabAddress, &canvas->GetObject(), &GetObject());
    if (!self || !instance) {
        co_return nullptr;
    }
    if (auto* prefab = instance->GetComponent<TutorialPrefab>()) {
        // The close action names this one instance, not _tutorialHolder, so an older overlay's
        // buttons do not close a newer overlay.
        prefab->Initialize(data, [closes = Ref<Object>(instance)] {
            if (auto* shown = closes.Get()) {
                Object::Destroy(*shown);
            }
        });
    }
    co_return instance;
}

// Leaves the copy with just the given actions: a button that came along with it is destroyed
// first. An empty list leaves it without a button, though ShowTutorialAsync passes at least the
// closing step.
void Feature::AssignTapCallback(Object& copy, ui::TapActions actions) {
    if (auto* own = copy.GetComponent<ui::DefaultButton>()) {
        Destroy(*own);
    }
    if (actions.empty()) {
        return;
    }
    auto& button = copy.AddComponent<ui::DefaultButton>();
    button.Clicked.Subscribe([actions = std::move(actions)] { RunAll(actions); });
}

// The parameters are taken by value so that they live in the coroutine frame across the delay.
platform::engine::Routine Feature::HighlightTarget(ui::TutorialData data, Ref<Object> holder,
                                                   Ref<Object> copy,
                                                   Ref<platform::ui::Camera> camera) {
    if (!copy) {
        co_return;
    }
    // Hidden until it has its size and place, or it would show in the wrong spot during the delay.
    copy->SetActive(false);
    if (data.startDelay > 0) {
        co_await platform::engine::WaitForSeconds{data.startDelay};
    }
    Object* element = data.highlightedObject.Get();
    Object* shownCopy = copy.Get();
    Object* overlay = holder.Get();
    if (!element || !shownCopy || !overlay) {
        co_return;
    }
    // Computed after the delay, so an element that moved meanwhile is met at its present place.
    const auto anchored = foundation::ExtensionMethods::CalculateRelativeAnchoredPos(
        element->GetTransform(), foundation::ExtensionMethods::GetRectTransform(*overlay),
        camera.Get());
    // Centre anchors, so the anchored position is the element's point in the overlay.
    auto& rect = platform::ui::EnsureRect(*shownCopy);
    // The element's rect is preferred over the copied size delta. A stretched element can have a
    // delta of 0 and still be 300 wide; under centre anchors the delta must be that full 300.
    platform::engine::Vector2 size = rect.SizeDelta();
    if (const auto* source = foundation::ExtensionMethods::GetRectTransform(*element)) {
        const auto bounds = source->GetRect();
        size = {bounds.width, bounds.height};
    }
    rect.SetAnchors({0.5, 0.5}, {0.5, 0.5});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchored);
    shownCopy->SetActive(true);
    if (auto* prefab = overlay->GetComponent<TutorialPrefab>()) {
        // Show fades from the current alpha, so it is set back to 0 for a full fade.
        if (prefab->fadeCanvas) {
            prefab->fadeCanvas->SetAlpha(0);
        }
        prefab->Show();
    }
}

}  // namespace screens::layers::TutorialStory

#pragma once
// TutorialStory::Feature: builds and removes the tutorial overlay that points the player at one
// scene element (namespace screens::layers::TutorialStory). Elements carry a ui::ObjectTutorial;
// the registration connects it to ShowTutorial.
//
//   feature.ShowTutorial(data);   // overlay in the element's scene, a copy of the element on top
//
// The overlay goes under the canvas of the element's scene; the copy looks like the element,
// stands at its place after the data's delay and runs only the data's tap actions, then closes
// the overlay. Each overlay's bubble and close button close that overlay; the feature tracks the
// newest one (CloseTutorial closes it).
//
// Rules: main thread only.

#include <string>

#include "core/feature/BaseFeature.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"
#include "ui/ObjectTutorial.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Camera;
class RectTransform;
}  // namespace platform::ui

namespace screens::layers::TutorialStory {

class TutorialPrefab;

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr const char* DataMissingError = "Tutorial data must be not null!";
    static constexpr const char* LogChannelName = ui::ObjectTutorial::LogTag;

    void ShowTutorial(ui::TutorialData data);
    void CloseTutorial();

    // The newest overlay while it is shown.
    TutorialPrefab* Shown() const;

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    platform::engine::Task<void> ShowTutorialAsync(ui::TutorialData data);
    platform::engine::Task<platform::engine::Object*> AddTutorialToRootCanvas(
        const ui::TutorialData& data);
    void AssignTapCallback(platform::engine::Object& copy, ui::TapActions actions);
    platform::engine::Routine HighlightTarget(
        ui::TutorialData data, platform::engine::Ref<platform::engine::Object> holder,
        platform::engine::Ref<platform::engine::Object> copy,
        platform::engine::Ref<platform::ui::Camera> camera);

    ui::TutorialData _data;
    platform::engine::Ref<platform::engine::Object> _tutorialHolder;
    platform::engine::Ref<platform::engine::Object> _targetTutorial;
    platform::engine::Ref<platform::ui::Camera> _layerCamera;
};

}  // namespace screens::layers::TutorialStory

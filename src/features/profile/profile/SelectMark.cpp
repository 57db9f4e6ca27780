/*
 * Slides a marker along one axis until it lines up with a chosen button. Select works out the
 * target in the parent's coordinates and starts a tween tagged with this component, so that a
 * later Select or OnDestroy can kill it.
 */
#include "features/profile/profile/SelectMark.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/SceneController.h"
#include "foundation/extensions/Layout.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace features::profile::ProfileV2 {

platform::ui::Camera* SelectMark::LayerCamera() {
    if (!_cameraLooked) {
        // Set before the lookup, so a null camera is remembered too and the scene is not asked
        // again.
        _cameraLooked = true;
        auto* controller =
            core::l10n::CoreExtensionMethods::GetSceneController<>(GetObject().GetScene());
        _layerCamera = controller ? controller->Camera() : nullptr;
    }
    return _layerCamera;
}

void SelectMark::Select(platform::engine::Object& button) {
    if (_selectedButton.Get() == &button) {
        return;
    }
    _selectedButton = platform::engine::Ref<platform::engine::Object>(button);
    auto* parentObject = GetObject().Parent();
    if (!parentObject) {
        return;
    }
    auto* parent = foundation::ExtensionMethods::GetRectTransform(*parentObject);
    platform::engine::Vector2 aim;
    if (auto* camera = LayerCamera()) {
        aim = foundation::ExtensionMethods::CalculateRelativeAnchoredPos(button.GetTransform(),
                                                                         parent, camera);
    } else {
        const auto local =
            parentObject->GetTransform().InverseTransformPoint(button.GetTransform().Position());
        aim = {local.x, local.y};
    }
    auto& rect = platform::ui::EnsureRect(GetObject());
    const bool horizontal = axis == 0;
    // Starting from the present position lets an interrupted slide carry on without a jump: at 120
    // on the way to 300, picking a button at 100 runs from 120 to 100.
    const double from = horizontal ? rect.AnchoredPosition().x : rect.AnchoredPosition().y;
    const double to = horizontal ? aim.x : aim.y;
    // Two live tweens would both write the same coordinate.
    platform::tween::Tweens::Kill(*this);
    const platform::engine::Ref<platform::engine::Object> moving(GetObject());
    platform::tween::Tweens::Float(
        from, to, speed,
        [moving, horizontal](double value) {
            if (auto* m = moving.Get()) {
                auto& r = platform::ui::EnsureRect(*m);
                // The position is read afresh at each step, so a change made meanwhile to the
                // other coordinate is kept.
                const auto p = r.AnchoredPosition();
                r.SetAnchoredPosition(horizontal ? platform::engine::Vector2{value, p.y}
                                                 : platform::engine::Vector2{p.x, value});
            }
        })
        .SetEase(ease)
        .SetTarget(*this);
}

void SelectMark::OnDestroy() {
    platform::tween::Tweens::Kill(*this);
    Component::OnDestroy();
}

}  // namespace features::profile::ProfileV2

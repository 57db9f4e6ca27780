/*
 * Moves a panel between two poses, either at once or by a paired move and scale tween. Every
 * change of state goes through Snap first, which ends running tweens and puts the panel on an
 * exact pose, so a slide starts from a known place.
 */
#include "features/minigames/treasurequest/ScenePanel.h"

#include <utility>

#include "features/minigames/treasurequest/BoardTweens.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace features::minigames::TreasureQuest {

void ScenePanel::Initialize() {
    // Must run while the panel is in its laid-out pose: what is read here is the open pose for all
    // later calls.
    _targetPosition = platform::ui::EnsureRect(GetObject()).AnchoredPosition();
    _targetScale = GetTransform().LocalScale();
    CloseImmediately();
}

void ScenePanel::Snap(platform::engine::Vector2 position, platform::engine::Vector3 scale) {
    // The move is started with the object and the scale with the transform, so both are killed; a
    // leftover tween would pull the panel off the pose set below.
    platform::tween::Tweens::Kill(GetObject());
    platform::tween::Tweens::Kill(GetTransform());
    platform::ui::EnsureRect(GetObject()).SetAnchoredPosition(position);
    GetTransform().SetLocalScale(scale);
}

void ScenePanel::CloseImmediately() {
    _isOpened = false;
    Snap(startPosition, startScale);
}

void ScenePanel::OpenImmediately() {
    _isOpened = true;
    Snap(_targetPosition, _targetScale);
}

void ScenePanel::TweenTo(platform::engine::Vector2 position, platform::engine::Vector3 scale,
                         std::function<void()> completion) {
    auto move = MoveAnchored(GetObject(), position, duration).SetEase(ease);
    // Only the move carries the completion, so it runs once; the scale has the same duration.
    if (completion) {
        move.OnComplete(std::move(completion));
    }
    platform::tween::Scale(GetTransform(), scale, duration).SetEase(ease);
}

void ScenePanel::Open(std::function<void()> completion) {
    if (_isOpened) {
        return;
    }
    Snap(startPosition, startScale);
    // The state flips when the slide starts, not when it ends. A Close during the opening is
    // therefore accepted: it snaps to the open pose and slides back from there.
    _isOpened = true;
    TweenTo(_targetPosition, _targetScale, std::move(completion));
}

void ScenePanel::Close(std::function<void()> completion) {
    if (!_isOpened) {
        return;
    }
    Snap(_targetPosition, _targetScale);
    _isOpened = false;
    TweenTo(startPosition, startScale, std::move(completion));
}

}  // namespace features::minigames::TreasureQuest

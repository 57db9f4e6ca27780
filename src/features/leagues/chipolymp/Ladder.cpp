/*
 * Plays the ladder's entrance and, after a stage change, the avatar's climb. Init loads the step
 * data into the columns and resets the path; Show works out where the avatar starts, sets path and
 * columns to that step and runs the routine. Index 0 is the top, so climbing up means going to a
 * smaller index. Init has to come before Show, because Show finds the current step in the stored
 * data.
 */
#include "features/leagues/chipolymp/Ladder.h"

#include <utility>

#include "features/leagues/chipolymp/LadderColumn.h"
#include "features/leagues/chipolymp/LadderPath.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/Jukebox.h"
#include "ui/SetShown.h"

namespace features::leagues::ChipOlymp::Scenes {

namespace {

using platform::engine::Vector3;
using platform::engine::WaitForSeconds;

// Places the column at its start x at once, so it doesn't appear at its old place first, then
// moves x alone and leaves y as laid out.
void SlideIn(LadderColumn* column, double from, double to, double seconds) {
    if (!column) {
        return;
    }
    auto& rect = column->Rect();
    auto position = rect.AnchoredPosition();
    position.x = from;
    rect.SetAnchoredPosition(position);
    // The tween holds a Ref to the object and checks it on each step, because the column may be
    // gone before the tween ends.
    const platform::engine::Ref<platform::engine::Object> target(column->GetObject());
    platform::tween::Tweens::Float(from, to, seconds, [target](double x) {
        if (auto* object = target.Get()) {
            auto& r = platform::ui::EnsureRect(*object);
            auto p = r.AnchoredPosition();
            p.x = x;
            r.SetAnchoredPosition(p);
        }
    });
}

}  // namespace

void Ladder::Init(std::vector<Step> steps) {
    _data = std::move(steps);
    ui::SetShown(avatar, false);
    std::vector<std::int64_t> targets;
    std::vector<std::int64_t> wins;
    for (const auto& step : _data) {
        targets.push_back(step.Target);
        wins.push_back(step.Win);
    }
    if (auto* column = targetColumn.Get()) {
        // Targets leave the next label's own text in place, so amounts of steps ahead stay
        // unwritten there; the rewards below do fill it.
        column->Init(targets, false);
    }
    if (auto* column = rewardColumn.Get()) {
        column->Init(wins, true);
    }
    if (auto* p = path.Get()) {
        p->Init();
    }
    ui::SetShown(highlight, false);
}

void Ladder::Show(State state) {
    // With current index 2, StageUp starts at 3, one step below, and StageDown at 1, one step
    // above. At index 0 StageDown keeps the start at 0, as the unsigned index would wrap below
    // zero; the avatar then stands still.
    const std::size_t current = CurrentIndex(_data);
    std::size_t start = current;
    if (state == State::StageUp) {
        start = current + 1;
    } else if (state == State::StageDown && current > 0) {
        start = current - 1;
    }
    // Path and columns show the starting step during the entrance; after a climb they are switched
    // to the current one.
    SetLadderItems(start);
    StartRoutine(PlayShowAnimation(current, start));
}

void Ladder::SetLadderItems(std::size_t index) {
    if (auto* p = path.Get()) {
        p->SetToCurrent(index);
    }
    if (auto* column = targetColumn.Get()) {
        column->SetCurrent(index);
    }
    if (auto* column = rewardColumn.Get()) {
        column->SetCurrent(index);
    }
}

platform::engine::Routine Ladder::PlayShowAnimation(std::size_t current, std::size_t start) {
    // The columns mirror each other: targets go from -500 to -163, rewards from 500 to 163.
    SlideIn(targetColumn.Get(), -ColumnStartX, -ColumnEndX, animationSpeed);
    SlideIn(rewardColumn.Get(), ColumnStartX, ColumnEndX, animationSpeed);
    if (auto* group = background.Get()) {
        group->SetAlpha(0);
        const platform::engine::Ref<platform::ui::CanvasGroup> target(group);
        platform::tween::Tweens::Float(0, 1, backgroundSpeed, [target](double alpha) {
            if (auto* g = target.Get()) {
                g->SetAlpha(alpha);
            }
        });
    }
    // The wait follows the background, not the columns. With the defaults the path starts growing
    // at 0.3 s while the columns slide until 0.5 s, and the avatar appears at 0.8 s.
    co_await WaitForSeconds{backgroundSpeed};
    if (auto* sounds = jukebox.Get()) {
        sounds->PlayTrack(ClashTrack);
    }
    if (auto* p = path.Get()) {
        auto& transform = p->GetObject().GetTransform();
        auto scale = transform.LocalScale();
        // The x scale set in the scene is kept as the goal, so the path grows sideways back to its
        // own width with y and z unchanged.
        const double to = scale.x;
        scale.x = 0;
        transform.SetLocalScale(scale);
        scale.x = to;
        platform::tween::Scale(transform, scale, pathSpeed);
    }
    co_await WaitForSeconds{pathSpeed};
    ui::SetShown(avatar, true);
    auto* lane = path.Get();
    if (current != start) {
        ui::SetShown(avatarFrameAnimated, true);
        ui::SetShown(avatarFrameStill, false);
        if (auto* a = avatar.Get(); a && lane) {
            a->GetTransform().SetPosition(lane->GetPathPositionByIndex(start));
        }
        // The climb raises AnimationFinished itself, so this routine returns instead of falling
        // through and raising it a second time.
        co_await PlayAvatarUpAnimation(current);
        co_return;
    }
    ui::SetShown(avatarFrameStill, true);
    ui::SetShown(avatarFrameAnimated, false);
    // Relies on SetLadderItems having marked the current waypoint before the routine began.
    const Vector3 at = lane ? lane->CurrentWorldPosition() : Vector3{};
    if (auto* a = avatar.Get()) {
        a->GetTransform().SetPosition(at);
    }
    if (auto* h = highlight.Get()) {
        h->GetTransform().SetPosition(at);
        h->SetActive(true);
    }
    AnimationFinished.Raise();
}

// Moves the avatar's y from where it stands to the target waypoint; x and z stay those of the
// starting waypoint.
platform::engine::Routine Ladder::PlayAvatarUpAnimation(std::size_t current) {
    auto* lane = path.Get();
    const Vector3 target = lane ? lane->GetPathPositionByIndex(current) : Vector3{};
    if (auto* a = avatar.Get()) {
        const Vector3 from = a->GetTransform().Position();
        const platform::engine::Ref<platform::engine::Object> moving(a);
        platform::tween::Tweens::Float(from.y, target.y, ClimbSeconds, [moving](double y) {
            if (auto* o = moving.Get()) {
                auto p = o->GetTransform().Position();
                p.y = y;
                o->GetTransform().SetPosition(p);
            }
        });
    }
    // The routine waits the full climb time even without an avatar, so the highlight and the
    // finish event come at the same moment.
    co_await WaitForSeconds{ClimbSeconds};
    if (auto* h = highlight.Get()) {
        h->GetTransform().SetPosition(target);
        h->SetActive(true);
    }
    SetLadderItems(current);
    AnimationFinished.Raise();
}

}  // namespace features::leagues::ChipOlymp::Scenes

/*
 * Keeps one gem's visible state in step with a few flags and a single delayed action. CollectGem
 * hides the gem and lets RespawnGem schedule its return, which resets the flags, starts the spawn
 * animation and shows the gem again. While that return is pending, _willRespawn turns SpawnGem
 * into a no-op. Initialize has to run before the track position is asked for, because it stores
 * the track's object; Clear brings the gem back to hidden and unmarked.
 */
#include "features/competitions/diamondbash/Gem.h"

#include "features/competitions/diamondbash/DiamondBashEvent.h"
#include "features/competitions/diamondbash/GameTeaser.h"
#include "foundation/Log.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/Layout.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/layout/ImageFX.h"

namespace features::competitions::DiamondBash {

namespace {

using platform::engine::Ref;
using platform::engine::Vector2;
using platform::tween::Tweens;

// std::to_string writes six decimals, so 2.5 arrives as "2.500000" and leaves as "2.5"; 7 becomes
// "7." after the zeros go, then "7" once the point is dropped.
std::string Number(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

}  // namespace

void Gem::Initialize(std::int32_t index, platform::ui::RectTransform& track) {
    _willRespawn = false;
    _parent = &track.GetObject();
    _index = index;
    // The zero vector marks the position as not yet calculated, so TrackPosition measures again in
    // the new track.
    _trackPos = {};
    GetObject().SetSiblingIndex(static_cast<std::size_t>(index));
    GetObject().SetName("GEM [" + std::to_string(index) + "]");
    Clear();
}

void Gem::Clear() {
    // A respawn still pending would show the gem on an empty track.
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, RespawnActionId);
    _willRespawn = false;
    SetSpawned(false);
    _collected = false;
    SetMarked(false);
    ResetDefaultShape();
}

void Gem::SpawnGem(float seconds) {
    // A collect with 5 seconds brings the gem back after 7. An update at second 5 already reports
    // the gem as free, but it must not show it early and without its animation, so it is ignored
    // here.
    if (!_willRespawn) {
        _respawnTime = seconds;
        _collected = false;
        SetMarked(false);
        SetSpawned(true);
        foundation::ExtensionMethods::ClearDelayedActionWithId(*this, RespawnActionId);
    }
}

void Gem::CollectGem(float seconds) {
    foundation::Log::Print("Collect " + std::to_string(_index) +
                               " -> respawnTime: " + Number(seconds) + " / Owner: " + _userIndex,
                           Event::LogTag);
    _respawnTime = seconds;
    _collected = true;
    SetMarked(false);
    SetSpawned(false);
    _willRespawn = false;
    // With zero or less no new return is scheduled and the gem stays hidden until a later call
    // shows it.
    if (seconds > 0) {
        RespawnGem(seconds);
    }
}

void Gem::RespawnGem(float seconds) {
    _willRespawn = true;
    _respawnTime = seconds + RespawnExtra;
    // The old action goes first, so that only the latest time counts when a gem is collected again
    // during its wait.
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, RespawnActionId);
    const Ref<Gem> self(this);
    foundation::ExtensionMethods::DelayActionWithId(
        *this, RespawnActionId,
        [self] {
            // _collected has to fall here, or RaceTrack::UpdateGem would go on ignoring the gem's
            // next taker.
            if (auto* gem = self.Get()) {
                gem->_willRespawn = false;
                gem->_collected = false;
                gem->SetMarked(false);
                gem->PlaySpawnAnimation();
                gem->SetSpawned(true);
            }
        },
        _respawnTime);
}

void Gem::MarkGem(float seconds) {
    _respawnTime = seconds;
    SetMarked(true);
    _willRespawn = false;
}

void Gem::PlaySpawnAnimation() {
    // Ends a run still in progress before three new tweens write to the same alpha, scale and
    // position.
    ResetDefaultShape();
    auto* animated = Animated();
    if (!animated) {
        return;
    }
    const Ref<platform::ui::CanvasGroup> group(CGroup());
    const Ref<Gem> self(this);
    // Over half a second the gem fades in, shrinks from three times its size and moves from y 20
    // to 0. The handles are kept so that ResetDefaultShape can stop all three.
    _tweeners.push_back(Tweens::Float(0, 1, SpawnDuration, [group](double alpha) {
                            if (auto* live = group.Get()) {
                                live->SetAlpha(alpha);
                            }
                        }).OnStart([self] {
        if (auto* gem = self.Get(); gem && gem->Fx()) {
            gem->Fx()->Play();
        }
    }));
    const Ref<platform::engine::Object> object(animated);
    _tweeners.push_back(Tweens::Float(SpawnScale, 1, SpawnDuration, [object](double scale) {
        if (auto* live = object.Get()) {
            live->GetTransform().SetLocalScale({scale, scale, 1});
        }
    }));
    _tweeners.push_back(Tweens::Float(SpawnDrop, 0, SpawnDuration, [object](double y) {
        if (auto* live = object.Get()) {
            platform::ui::EnsureRect(*live).SetAnchoredPosition({0, y});
        }
    }));
}

void Gem::ResetDefaultShape() {
    // The tweens are killed before the resting values are written; a live one would overwrite them
    // on its next step.
    for (const auto& tween : _tweeners) {
        tween.Kill();
    }
    _tweeners.clear();
    if (auto* animated = Animated()) {
        animated->GetTransform().SetLocalScale({1, 1, 1});
        platform::ui::EnsureRect(*animated).SetAnchoredPosition({0, 0});
    }
    if (auto* group = CGroup()) {
        group->SetAlpha(1);
    }
}

Vector2 Gem::TrackPosition() {
    if (_trackPos != Vector2{}) {
        return _trackPos;
    }
    auto* camera = GameTeaser::LayerCamera();
    auto* parent = _parent.Get();
    if (!camera || !parent) {
        return {};
    }
    _trackPos = foundation::ExtensionMethods::CalculateRelativeAnchoredPos(
        GetObject().GetTransform(), &platform::ui::EnsureRect(*parent), camera);
    return _trackPos;
}

void Gem::SetSpawned(bool spawned) {
    _spawned = spawned;
    // Only the animated child is switched, not the gem's own object.
    if (auto* animated = Animated()) {
        animated->SetActive(spawned);
    }
}

void Gem::SetMarked(bool marked) {
    _marked = marked;
    if (auto* look = markedGem.Get()) {
        look->SetActive(marked);
    }
    if (auto* look = defaultGem.Get()) {
        look->SetActive(!marked);
    }
}

ui::ImageFX* Gem::Fx() {
    // An effect not found is looked for again on the next call, and only a found one is kept.
    if (!_fx) {
        if (auto* look = defaultGem.Get()) {
            _fx = look->GetComponent<ui::ImageFX>();
        }
    }
    return _fx.Get();
}

platform::engine::Object* Gem::Animated() {
    const auto children = GetObject().Children();
    return children.empty() ? nullptr : children.front();
}

platform::ui::CanvasGroup* Gem::CGroup() {
    auto* animated = Animated();
    if (!animated) {
        return nullptr;
    }
    auto* group = animated->GetComponent<platform::ui::CanvasGroup>();
    return group ? group : &animated->AddComponent<platform::ui::CanvasGroup>();
}

}  // namespace features::competitions::DiamondBash

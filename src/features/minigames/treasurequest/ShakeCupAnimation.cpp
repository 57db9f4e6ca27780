/*
 * Plays a cup shake as a chain of numbered parts and fades between the cup's two pictures.
 * Initialize stores the cup's rest pose and groups the entries, Play restores that pose and starts
 * part 0, and each ended tween calls PlaySequencePart again until a number has no part. Stop then
 * reports the end and hides everything. Initialize has to come before Play, which relies on the
 * stored pose and the grouped parts.
 */
#include "features/minigames/treasurequest/ShakeCupAnimation.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "features/minigames/treasurequest/AudioController.h"
#include "features/minigames/treasurequest/BoardTweens.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::minigames::TreasureQuest {

// Leaves both pictures transparent, so the cup is unseen until Blurry or Clear fades one in.
// Running fades are killed first, or they would raise the alpha again.
void Cup::Initialize() {
    for (auto* group : {clear.Get(), blurred.Get()}) {
        if (group) {
            platform::tween::Tweens::Kill(*group);
            group->SetAlpha(0);
        }
    }
}

void Cup::Clear(double seconds) {
    if (auto* group = clear.Get()) {
        FadeGroup(*group, 1, seconds);
    }
    if (auto* group = blurred.Get()) {
        FadeGroup(*group, 0, seconds);
    }
}

void Cup::Blurry(double seconds) {
    if (auto* group = clear.Get()) {
        FadeGroup(*group, 0, seconds);
    }
    if (auto* group = blurred.Get()) {
        FadeGroup(*group, 1, seconds);
    }
}

void ShakeCupAnimation::Initialize() {
    _isPlaying = false;
    if (auto* shaken = cup.Get()) {
        _startRotation = shaken->GetTransform().LocalEulerAngles();
        _startPosition = platform::ui::EnsureRect(shaken->GetObject()).AnchoredPosition();
        _startScale = shaken->GetTransform().LocalScale();
        shaken->Initialize();
    }
    // Rebuilt from nothing, so a repeated Initialize does not pile up entries.
    _sequenceMap.clear();
    _lastIndex = 0;
    for (const auto& entry : sequenceData) {
        auto& part = _sequenceMap[entry.index];
        // Entries equal in every field count once; otherwise the same tween would run twice and
        // move the counter on twice.
        if (std::find(part.begin(), part.end(), entry) == part.end()) {
            part.push_back(entry);
        }
        _lastIndex = std::max(_lastIndex, entry.index);
    }
    GetObject().SetActive(false);
}

void ShakeCupAnimation::Play(std::function<void()> completion) {
    if (_isPlaying) {
        return;
    }
    _isPlaying = true;
    // A new number makes the callbacks of an earlier shake's tweens return without starting a
    // part.
    ++_run;
    _played.clear();
    GetObject().SetActive(true);
    _callback = std::move(completion);
    if (auto* shaken = cup.Get()) {
        // Kill before the reset, so that no old tween overwrites the rest pose. The reset is
        // needed because a shake leaves the cup wherever its last tween put it.
        platform::tween::Tweens::Kill(shaken->GetTransform());
        platform::tween::Tweens::Kill(shaken->GetObject());
        shaken->GetTransform().SetLocalEulerAngles(_startRotation);
        shaken->GetTransform().SetLocalScale(_startScale);
        platform::ui::EnsureRect(shaken->GetObject()).SetAnchoredPosition(_startPosition);
    }
    PlaySequencePart(0);
}

void ShakeCupAnimation::PlaySequencePart(int part) {
    // Stop does not kill the cup's motion tweens; one that ends after Stop is turned away here.
    if (!_isPlaying) {
        return;
    }
    const auto found = _sequenceMap.find(part);
    auto* shaken = cup.Get();
    // This is also the normal end: with parts 0 to 4, the end of part 4 asks for part 5, which is
    // not in the map.
    if (found == _sequenceMap.end() || !shaken) {
        Stop();
        return;
    }
    _played.push_back(part);
    // The counter of this call: each ended tween of the part moves it on by one.
    auto counter = std::make_shared<int>(part);
    const platform::engine::Ref<ShakeCupAnimation> self(this);
    const int run = _run;
    for (const auto& entry : found->second) {
        AudioController::Play(entry.sfx);
        platform::tween::TweenHandle tween;
        auto& transform = shaken->GetTransform();
        switch (entry.type) {
            case TweenType::Scale:
                tween = platform::tween::Scale(transform, entry.target, entry.duration);
                break;
            case TweenType::Rotation:
                tween = platform::tween::Rotate(transform, entry.target, entry.duration);
                break;
            case TweenType::Position:
                // A position target is an anchored position, so its z is ignored.
                tween = MoveAnchored(shaken->GetObject(), {entry.target.x, entry.target.y},
                                     entry.duration);
                break;
        }
        tween.SetEase(ease).OnComplete([self, counter, run] {
            auto* step = self.Get();
            if (!step || step->_run != run) {
                return;
            }
            // Incremented before the call: when the single tween of part 2 ends, the counter goes
            // from 2 to 3 and part 3 plays.
            step->PlaySequencePart(++*counter);
        });
        if (part == 0) {
            shaken->Blurry(entry.duration);
        }
        if (part == _lastIndex) {
            shaken->Clear(entry.duration);
        }
    }
}

void ShakeCupAnimation::Stop() {
    // The callback is taken out of the field before it runs, so a Stop made from inside it cannot
    // call it again. _isPlaying is still true at that moment, so a Play from inside it returns at
    // once.
    if (auto callback = std::exchange(_callback, {})) {
        callback();
    }
    _isPlaying = false;
    if (auto* shaken = cup.Get()) {
        shaken->Initialize();
    }
    GetObject().SetActive(false);
}

}  // namespace features::minigames::TreasureQuest

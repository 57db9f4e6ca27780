/*
 * Shows and sounds a single field, with the blink graphic hidden from Initialize on.
 * FieldsController drives the calls: Initialize first, then OnEnterField and PlayAmbient after
 * each jump that lands here, and OnStayField when the path has ended.
 */
#include "features/minigames/treasurequest/Field.h"

#include <string>

#include "features/minigames/treasurequest/AudioController.h"
#include "foundation/assets/SkinableText.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace features::minigames::TreasureQuest {

void Field::Initialize(int index) {
    if (auto* text = indexTxt.Get()) {
        text->SetText(std::to_string(index));
    }
    if (auto* animation = graphic.Get()) {
        animation->GetObject().SetActive(false);
    }
}

platform::engine::Vector2 Field::Position() const {
    return platform::ui::EnsureRect(GetObject()).AnchoredPosition();
}

// The graphic is switched on for one unlooped run and off again when the track completes, or at
// once if no track entry comes back. The callback holds a Ref, as the graphic may be gone by then.
void Field::Blink() {
    auto* animation = graphic.Get();
    if (blink == FieldBlink::None || !animation) {
        return;
    }
    animation->GetObject().SetActive(true);
    auto* entry = animation->SetAnimation(0, "blink-" + std::string(BlinkName(blink)), false);
    if (!entry) {
        animation->GetObject().SetActive(false);
        return;
    }
    const platform::engine::Ref<platform::device::SkeletonAnimation> target(animation);
    entry->Completed.Subscribe([target](platform::device::TrackEntry&) {
        if (auto* alive = target.Get()) {
            alive->GetObject().SetActive(false);
        }
    });
}

void Field::PlayAmbient() {
    AudioController::PlayLoop(ambient);
}

void Field::OnEnterField() {
    AudioController::PlayRandomWalk(walkSfx);
}

// The blink does not depend on a sound being found; of several entries for one jump type only the
// first plays.
void Field::OnStayField(JumpType jumpType) {
    Blink();
    for (const auto& entry : staySfx) {
        if (entry.jumpType == jumpType) {
            AudioController::Play(entry.sfx);
            return;
        }
    }
}

}  // namespace features::minigames::TreasureQuest

/*
 * Switches between a streak panel and a comeback panel while a ray turns on its own. The next
 * reward is stored in advance and decides later whether the switch happens at all.
 */
#include "features/bonuses/dailyloginbonusv2/Teaser.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/bonuses/dailyloginbonusv2/NextReward.h"
#include "platform/engine/Object.h"
#include "platform/tween/TransformTweens.h"
#include "ui/SetShown.h"

namespace features::bonuses::DailyLoginBonusV2 {

std::string Teaser::PictureAddress(TeaserType type) {
    return "dailyloginbonusv2/images/teaser/" + LowerName(type) + "/teaser_en";
}

void Teaser::Initialize(TeaserType type) {
    _picture = PictureAddress(type);
    ui::SetShown(streakTeaser, true);
    ui::SetShown(comebackTeaser, false);
}

// The reward is stored even when no panel is set to display it, because ComeBack checks the stored
// value. Passing none also clears an earlier reward.
void Teaser::InitializeComeBack(const std::optional<DailyReward>& reward) {
    _nextReward = reward;
    if (reward && nextReward) {
        nextReward->Initialize(*reward);
    }
}

void Teaser::ComeBack() {
    if (!_nextReward) {
        return;
    }
    ui::SetShown(streakTeaser, false);
    ui::SetShown(comebackTeaser, true);
    for (auto* object : comebackAnim) {
        if (object) {
            core::l10n::CoreExtensionMethods::PlayChildrenAnimations(*object, "", false);
        }
    }
}

bool Teaser::ShowsComeBack() const {
    return comebackTeaser && comebackTeaser->ActiveSelf();
}

void Teaser::Start() {
    Restart();
}

void Teaser::Restart() {
    // The old turn must end first; two relative rotations on the same ray would add up.
    _turn.Kill();
    if (!ray) {
        return;
    }
    // Each loop adds 360 degrees to the angle reached, linearly, so the turn runs on without a
    // jump or a change of pace.
    _turn = platform::tween::Rotate(ray->GetTransform(), {0, 0, clockwise ? -360.0 : 360.0},
                                    rotationSpeed, platform::tween::RotateMode::Add)
                .SetEase(platform::tween::Ease::Linear)
                .SetLoops(-1, platform::tween::LoopType::Incremental);
}

void Teaser::OnDestroy() {
    _turn.Kill();
}

}  // namespace features::bonuses::DailyLoginBonusV2

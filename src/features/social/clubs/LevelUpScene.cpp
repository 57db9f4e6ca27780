/*
 * Plays a level change as a short sequence. Initialize checks the parameters, records the level,
 * shows the previous number and schedules a delayed action that plays the sound and starts the
 * flip. The flip is two chained tweens, with the number swapped between them while the label is
 * flat. OnDestroy drops a delay that is still pending.
 */
#include "features/social/clubs/LevelUpScene.h"

#include <memory>
#include <string>

#include "features/social/clubs/ClubRanks.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsLogChannel.h"
#include "foundation/Log.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace features::social::Clubs {

namespace {

// Tweens the height alone: x and z are read at the call and passed back unchanged. The handle is
// returned so that the caller can chain a step on completion.
platform::tween::TweenHandle ScaleY(platform::engine::Transform& transform, double to) {
    const auto scale = transform.LocalScale();
    return platform::tween::Scale(transform, {scale.x, to, scale.z}, LevelUpScene::FlipSeconds);
}

}  // namespace

void LevelUpScene::Initialize(const core::scenes::SceneParameter& parameter) {
    std::shared_ptr<ClubRank> rank;
    int level = 0;
    // A rank that is present but null counts as missing, because SetRank below dereferences it.
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, "clubRank", rank) || !rank ||
        !foundation::ExtensionMethods::TryGetValueAs(parameter, "clubLevel", level)) {
        foundation::Log::Error(
            "No \"clubRank\" & \"clubLevel\" assigned, they must be defined and sent as "
            "Parameters!",
            LogChannelName);
        CloseScene();
        return;
    }
    Feature::SetLastLevel(level);
    if (auto* badge = rankBadge.Get()) {
        badge->SetRank(*rank);
    }
    if (auto* text = clubLevel.Get()) {
        // For level 5 the label starts as "4" and becomes "5" halfway through the flip.
        text->SetText(std::to_string(level - 1));
    }
    const platform::engine::Ref<LevelUpScene> self(this);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self, level] {
            auto* scene = self.Get();
            if (!scene) {
                return;
            }
            if (auto* audio = scene->sound.Get()) {
                audio->Play();
            }
            auto* text = scene->clubLevel.Get();
            if (!text) {
                return;
            }
            auto& transform = text->GetObject().GetTransform();
            // The text gets its own Ref, since it may be gone when the first tween ends.
            ScaleY(transform, 0)
                .OnComplete([label = platform::engine::Ref<platform::ui::Text>(text), level] {
                    if (auto* shown = label.Get()) {
                        // Swapped at scale 0, where the change cannot be seen, before the label
                        // grows back.
                        shown->SetText(std::to_string(level));
                        ScaleY(shown->GetObject().GetTransform(), 1);
                    }
                });
        },
        FlipDelay);
}

void LevelUpScene::OnDestroy() {
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    SceneController::OnDestroy();
}

}  // namespace features::social::Clubs

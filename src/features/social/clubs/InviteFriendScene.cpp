/*
 * Runs the invite popup from copy to close. Initialisation shows the button group and hides the
 * success group; copying then fills the clipboard, starts both fades and chains the delayed close
 * to the end of the success fade. With the default durations that is 0.2 + 3 = 3.2 seconds after
 * the tap. Either group may be unset.
 */
#include "features/social/clubs/InviteFriendScene.h"

#include <string>

#include "core/l10n/TextReplacement.h"
#include "features/social/clubs/ClubsFeature.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/Text.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace features::social::Clubs {

namespace {

platform::tween::TweenHandle Fade(platform::ui::CanvasGroup& group, double from, double to,
                                  double seconds) {
    // The start value is applied at once, so the group doesn't show its old alpha before the
    // tween's first step.
    group.SetAlpha(from);
    return platform::tween::Tweens::Float(
               from, to, seconds,
               [target = platform::engine::Ref<platform::ui::CanvasGroup>(&group)](double alpha) {
                   if (auto* shown = target.Get()) {
                       shown->SetAlpha(alpha);
                   }
               })
        .SetTarget(group);
}

}  // namespace

void InviteFriendScene::Initialize(const core::scenes::SceneParameter&) {
    if (auto* group = btnCg.Get()) {
        group->SetAlpha(1);
    }
    if (auto* group = successCg.Get()) {
        group->SetAlpha(0);
    }
}

void InviteFriendScene::CopyLinkToClipboard() {
    if (auto* group = btnCg.Get()) {
        Fade(*group, 1, 0, transitionDuration);
    }
    // Without a feature the text is still copied, with an empty link.
    const auto* feature = Feature::Instance();
    foundation::ExtensionMethods::CopyToClipboard(
        Feature::Translated("clubs.invite_friend_copied_text",
                            core::l10n::TextReplacement(
                                "inviteLink", feature ? feature->InviteLink() : std::string())));
    // The fade's end and the delay both run later, so each looks the scene up again through this
    // reference before using it.
    const platform::engine::Ref<InviteFriendScene> self(this);
    const auto closeLater = [self] {
        if (auto* scene = self.Get()) {
            foundation::ExtensionMethods::DelayAction(
                *scene,
                [self] {
                    if (auto* closing = self.Get()) {
                        closing->Close();
                    }
                },
                scene->timeBeforeClose);
        }
    };
    if (auto* group = successCg.Get()) {
        Fade(*group, 0, 1, transitionDuration).OnComplete(closeLater);
    } else {
        // With no success group there is no fade to wait for, so the closing delay starts
        // immediately.
        closeLater();
    }
}

void InviteFriendScene::Close() {
    // Closing by hand drops the pending delayed close, which would otherwise call this a second
    // time.
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    CloseScene();
}

void InviteFriendScene::OnDestroy() {
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    SceneController::OnDestroy();
}

}  // namespace features::social::Clubs

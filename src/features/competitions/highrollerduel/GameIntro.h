#pragma once
// GameIntro: the duel's intro (namespace features::competitions::HighrollerDuel): both
// avatars and the versus sign, fully shown for inScreenDuration seconds, then faded out over a
// second and hidden.
//
//   intro.ShowIntro(userData, opponentData);   // nothing while it plays
//
// Rules: main thread only.

#include <memory>

#include "core/base/Avatar.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class Avatar;
class ImageFX;
}  // namespace ui

namespace features::competitions::HighrollerDuel {

class GameIntro : public platform::engine::Component {
public:
    using AvatarPtr = std::shared_ptr<core::data::Avatar::AvatarData>;

    // --- Set in the template
    platform::engine::Ref<ui::Avatar> userAvatar;
    platform::engine::Ref<ui::Avatar> opponentAvatar;
    platform::engine::Ref<ui::ImageFX> versus;
    platform::engine::Ref<platform::ui::CanvasGroup> group;
    double inScreenDuration = 1.5;

    void ShowIntro(const AvatarPtr& user, const AvatarPtr& opponent);
    void Clear();
    bool IsPlaying() const { return _isPlaying; }

private:
    bool _isPlaying = false;
    platform::tween::TweenHandle _fade;
};

}  // namespace features::competitions::HighrollerDuel

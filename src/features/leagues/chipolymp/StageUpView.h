#pragma once
// StageUpView: a banner for a climbed step that a scene's content can carry (namespace
// features::leagues::ChipOlymp::Scenes): the reached and the next target slide and fade in,
// the header and the win group grow in, then the win counts up in 2 seconds; Finished is
// raised 4 seconds after Show.
//
// Rules: main thread only. Its tweens and wait are the view's own and end with it.

#include <cstdint>
#include <vector>

#include "features/leagues/chipolymp/ChipOlympData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace foundation {
class SkinableText;
}
namespace platform::ui {
class CanvasGroup;
}

namespace features::leagues::ChipOlymp::Scenes {

class StageUpView : public platform::engine::Component {
public:
    static constexpr double INCREMENT_TWEEN_TIME = 2;
    static constexpr double ShowSeconds = 4;

    platform::engine::Event<> Finished;

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> header;
    platform::engine::Ref<platform::ui::CanvasGroup> targetGroup;
    platform::engine::Ref<foundation::SkinableText> targetText;
    platform::engine::Ref<platform::ui::CanvasGroup> nextTargetGroup;
    platform::engine::Ref<foundation::SkinableText> nextTargetText;
    platform::engine::Ref<platform::engine::Object> winHeader;
    platform::engine::Ref<platform::engine::Object> winGroup;
    platform::engine::Ref<foundation::SkinableText> winText;

    void Init();
    void Show(const StageUpResponse& message);
    void Hide();
    void AnimateWin(std::int64_t amount);

protected:
    void OnDestroy() override;

private:
    platform::engine::Routine Play(std::int64_t win);

    std::vector<platform::tween::TweenHandle> _tweens;
};

}  // namespace features::leagues::ChipOlymp::Scenes

#pragma once
// Derby::FinishLine: the win scene's finish-line animation (namespace
// features::competitions::Derby): the horses crossing the line, then a photo of places 2 to 4,
// then the summary. Images and sprite sheets are named by the colours of places 2, 3 and 4
// ("derby/game/win/<colour>", "derby/game/win/horseanim_<colour>"). With fewer than four horses
// the summary shows at once; else the crossing plays its "Start" tween, the photo follows after
// CrossingSeconds and the summary SummaryAfterPhoto later.
//
// Rules: main thread only. The steps are timers of the component.

#include <string_view>
#include <vector>

#include "features/competitions/derby/RacerResult.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace foundation {
class SkinableImage;
class SkinableSpriteSheetAnimator;
}  // namespace foundation

namespace features::competitions::Derby {

class FinishLine : public platform::engine::Component {
public:
    static constexpr double CrossingSeconds = 1.3;
    static constexpr double SummaryAfterPhoto = 2.1;
    static constexpr std::string_view WinFolder = "derby/game/win/";
    static constexpr std::string_view StartState = "Start";

    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> polaroidAnimation;
    platform::engine::Ref<platform::engine::Object> horseAnimation;
    platform::engine::Ref<platform::engine::Object> summary;
    platform::engine::Ref<foundation::SkinableSpriteSheetAnimator> runningHorsePlace2;
    platform::engine::Ref<foundation::SkinableSpriteSheetAnimator> runningHorsePlace3;
    platform::engine::Ref<foundation::SkinableSpriteSheetAnimator> runningHorsePlace4;
    std::vector<platform::engine::Ref<foundation::SkinableImage>> place2PolaroidHorses;
    platform::engine::Ref<foundation::SkinableImage> place3PolaroidHorse;
    platform::engine::Ref<foundation::SkinableImage> place4PolaroidHorse;

    void StartAnimation(const RacerResults& horses);
};

}  // namespace features::competitions::Derby

#pragma once
// PickAnimationHandler: shows an opened suitcase (namespace features::minigames::RichSpoils):
// the closed suitcase comes to the front, opens (OnOpenSuitCase), shows the chips found in it,
// closes and drops away; then OnComplete. Four phases, each a tween chain:
//
//   intro    introSpeed              the closed suitcase scales in to introPosition
//   explore  exploreDuration         opened fades in, closed fades out; then OnOpenSuitCase
//   show     showTextDelay + showInSpeed + showTime     the amount and the shine
//   end      endScaleOutSpeed + endFadeSpeed + endFallSpeed + endMoveOutSpeed
//
//   pick.Open("25 000", suitcase.StartPosition());
//
// A pick while the record has no Rewards, or while one runs, shows nothing and raises
// OnComplete at once.
//
// Rules: main thread only. A reset while it runs lets the chain end without motion.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace foundation {
class SkinableText;
}
namespace platform::ui {
class Image;
}

namespace features::minigames::RichSpoils {

class PickAnimationHandler : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::ui::Image> closedSuitcase;
    platform::engine::Ref<platform::ui::Image> openedSuitcase;
    platform::engine::Ref<platform::ui::Image> background;
    platform::engine::Ref<platform::engine::Object> rewardHolder;
    platform::engine::Ref<foundation::SkinableText> rewardAmountTxt;
    platform::engine::Ref<platform::engine::Object> shine;
    platform::engine::Ref<platform::engine::Object> animHolder;
    platform::engine::Vector2 introStartScale{0.5, 0.5};
    platform::engine::Vector2 introPosition{0, 0};
    double introSpeed = 0.4;
    double exploreDuration = 0.3;
    double showTime = 0.6;
    double showInSpeed = 0.3;
    double showTextDelay = 0.1;
    double endScaleOutSpeed = 0.2;
    double endFadeSpeed = 0.2;
    double endFallSpeed = 0.2;
    double endMoveOutSpeed = 0.3;

    platform::engine::Event<> OnOpenSuitCase;
    platform::engine::Event<> OnComplete;

    bool IsRunning() const { return _isRun; }
    void ResetAnimation();
    void Close();
    void Open(const std::string& amountText, platform::engine::Vector2 position);
    // The text the running (or last) pick shows.
    std::string AmountText() const;

private:
    void Phase(double seconds, void (PickAnimationHandler::*step)(double),
               void (PickAnimationHandler::*next)());
    void Intro(double t);
    void Explore(double t);
    void Show(double t);
    void End(double t);
    void StartExplore();
    void StartShow();
    void StartEnd();

    bool _isRun = false;
    platform::engine::Vector2 _from{};
};

}  // namespace features::minigames::RichSpoils

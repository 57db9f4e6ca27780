#pragma once
// VovedaroWheel::Wheel: turns the player's drag into the reel's motions (namespace
// features::collection::VovedaroWheel). It takes the event system's pointer and drag events
// over its rect: a drag inside the middle half of the screen (viewport x 0.25 to 0.75) turns
// the reel by frame time x (dy in viewport units x DragSpeed); letting go spins it with the
// average of the last five drag speeds, clamped to +-30: below 0.02 nothing, below 5 a free
// spin, else the committed spin that lands on the peeked prize. onWheelStarted and
// onWheelFinished report the committed spin's start and end only.
//
//   wheel.Setup(CreditType::Token, Rarity::R1, peeked, pool);
//
// Setup puts the pool's top prize on field 0 and the other prizes (those unlike the top one)
// after it in a random order, finds the peeked prize's field (-1: none) and plays the entry
// turn, during which the wheel takes no input. It also skins the frame, the arrows and the
// reel's colours for the kind and rarity ("vovedarowheel/graphics/wheel/token/r1/wheel",
// ".../marker", ".../reelColor"); without a colour asset the reel keeps its colours.
//
// Rules: main thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/RewardHelper.h"
#include "features/collection/vovedarowheel/VovedaroWheelData.h"
#include "platform/content/ContentHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"
#include "platform/engine/Vector.h"
#include "platform/ui/EventHandlers.h"

namespace foundation {
class SkinableImage;
}
namespace platform::engine {
class Object;
}
namespace platform::tween {
class TweenAnimation;
}
namespace platform::ui {
class Camera;
}
namespace ui {
class Jukebox;
}

namespace features::collection::VovedaroWheel {

class Reel;
class WiggleArrow;

class Wheel : public platform::engine::Component,
              public platform::ui::IPointerDownHandler,
              public platform::ui::IPointerUpHandler,
              public platform::ui::IDragHandler {
public:
    static constexpr std::int32_t DragSpeed = 5000;

    class VelocitySampler {
    public:
        void AddSample(float velocity);
        float GetAverage() const;
        void Reset();

    private:
        std::array<float, 5> _velocitySamples{};
        std::uint16_t _sampleIndex = 0;
    };

    // --- Set in the scene
    platform::engine::Event<> onWheelStarted;
    platform::engine::Event<> onWheelFinished;
    platform::engine::Ref<Reel> tokenWheel;
    platform::engine::Ref<Reel> ticketWheel;
    platform::engine::Ref<WiggleArrow> waL;
    platform::engine::Ref<WiggleArrow> waR;
    // The hand that shows the gesture until the first committed spin; its animation is
    // rewound and replayed twice every 11.5 s, from 3 s after the wheel starts.
    platform::engine::Ref<platform::tween::TweenAnimation> tutoHand;
    // Tracks "SpinLoop" and "Appear".
    platform::engine::Ref<ui::Jukebox> jukebox;
    platform::engine::Ref<foundation::SkinableImage> body;
    platform::engine::Ref<foundation::SkinableImage> arrowL;
    platform::engine::Ref<foundation::SkinableImage> arrowR;
    // The camera whose viewport the pointer is measured in; empty: the screen.
    platform::engine::Ref<platform::ui::Camera> sceneCamera;

    Reel* GetReel() const;
    void Setup(CreditType wheelType, Rarity rarity, const core::data::RewardHelper::Reward& reward,
               const std::vector<core::data::RewardHelper::Reward>& potentialRewards);
    // The prize order of the last Setup and the peeked prize's place in it.
    const std::vector<core::data::RewardHelper::Reward>& PrizeOrder() const { return _order; }
    int WinningIndex() const { return _winningIndex; }
    // "vovedarowheel/graphics/wheel/token/r1".
    static std::string SkinBase(CreditType wheelType, Rarity rarity);
    platform::engine::Task<void> SkinWheel(CreditType wheelType, Rarity rarity);
    void PrepareSpin();
    void EngageArrows(bool engage);
    bool InputBlocked() const { return _inputBlocked; }
    bool WheelSpun() const { return _wheelSpun; }
    const VelocitySampler& Sampler() const { return _velocitySampler; }

    // --- Pointer, in screen pixels
    void OnPointerDown(platform::ui::PointerEventData& eventData) override;
    void OnDrag(platform::ui::PointerEventData& eventData) override;
    void OnPointerUp(platform::ui::PointerEventData& eventData) override;
    // The same steps from a viewport position (what the handlers call).
    void PointerDown(platform::engine::Vector2 viewport);
    void PointerHeld(platform::engine::Vector2 viewport);
    void PointerUp(platform::engine::Vector2 viewport);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::engine::Routine EntryAnimation();
    platform::engine::Routine TutorialRoutine();
    platform::engine::Vector2 ToViewport(platform::engine::Vector2 screen) const;
    void OnSpinning(float delta);

    VelocitySampler _velocitySampler;
    CreditType _wheelType = CreditType::Token;
    platform::engine::Vector2 _lastMousePos;
    int _lastField = 0;
    bool _wheelSpun = false;
    bool _inputBlocked = true;
    std::vector<core::data::RewardHelper::Reward> _order;
    int _winningIndex = -1;
    platform::engine::RoutineHandle _tutorial;
    std::vector<platform::engine::Subscription> _reelEvents;
    platform::content::ContentHandle _matHandle;
};

}  // namespace features::collection::VovedaroWheel

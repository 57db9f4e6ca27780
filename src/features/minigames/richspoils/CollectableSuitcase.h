#pragma once
// CollectableSuitcase: one suitcase on the board (namespace features::minigames::RichSpoils).
// It stands for the backend's index it is given; its status is the record's Values entry of
// that index. It takes taps through the DefaultButton on its object.
//
//   suitcase.Initialize(7);     // named "Suitcase [7]", shown only while Pickable
//   suitcase.Fall(-300, 600, 0.8, draw);   // a Pickable one drops into place
//
// A suitcase without an index (a layout larger than Max) stays hidden and takes no taps.
//
// Rules: main thread only.

#include <functional>
#include <optional>
#include <string>

#include "features/minigames/richspoils/RichSpoilsData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class Image;
}

namespace features::minigames::RichSpoils {

class CollectableSuitcase : public platform::engine::Component {
public:
    // A uniform draw between the two bounds.
    using Uniform = std::function<double(double low, double high)>;

    // --- Set in the scene
    platform::engine::Ref<platform::ui::Image> glowEffect;

    // Raised with the suitcase on an accepted tap of its button.
    platform::engine::Event<CollectableSuitcase&> OnTapToPick;

    void Initialize(int index);
    // None until initialised with an index.
    std::optional<int> TargetIndex() const { return _targetIndex; }
    std::string IndexText() const { return _targetIndex ? std::to_string(*_targetIndex) : ""; }
    SuitcaseStatus Status() const;
    bool IsPickable() const { return _targetIndex && Status() == SuitcaseStatus::Pickable; }
    platform::engine::Vector2 StartPosition() const { return _startPosition; }

    void Show(bool shown);
    void Fall(double lowest, double highest, double duration, const Uniform& uniform);
    void Glow(double duration);
    void StopGlow();
    void Clear();

protected:
    void Awake() override;

private:
    void SetGlowAlpha(double alpha);

    std::optional<int> _targetIndex;
    platform::engine::Vector2 _startPosition{};
    platform::tween::TweenHandle _glowTween;
    platform::tween::TweenHandle _fallTween;
    platform::engine::Subscription _clicked;
};

}  // namespace features::minigames::RichSpoils

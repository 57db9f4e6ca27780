#pragma once
// TreasureQuest::ShakeCupAnimation: the shake of the dice cup, driven by its content
// (namespace features::minigames::TreasureQuest). The entries of sequenceData are grouped by
// index into parts; the parts play from 0 upwards, all entries of a part at once (each its
// sound and one tween of the cup's scale, rotation or position), and each ended tween moves
// the part counter on by one. The first missing part ends the shake, so parts are numbered
// without gaps. The cup blurs during part 0 and sharpens during the last part.
//
// Rules: main thread only. Play while shaking changes nothing and keeps no second completion.

#include <functional>
#include <map>
#include <vector>

#include "features/minigames/treasurequest/BoardKinds.h"
#include "features/minigames/treasurequest/IAnimation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"

namespace platform::ui {
class CanvasGroup;
}

namespace features::minigames::TreasureQuest {

enum class TweenType { Scale = 0, Rotation = 1, Position = 2 };

struct TweenSequenceData {
    int index = 0;
    SfxNames sfx = SfxNames::None;
    TweenType type = TweenType::Rotation;
    platform::engine::Vector3 target{0, 0, 0};
    double duration = 0.1;

    friend bool operator==(const TweenSequenceData&, const TweenSequenceData&) = default;
};

// The cup's two pictures, sharp and motion-blurred.
class Cup : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::ui::CanvasGroup> clear;
    platform::engine::Ref<platform::ui::CanvasGroup> blurred;

    void Initialize();
    void Clear(double seconds);
    void Blurry(double seconds);
};

class ShakeCupAnimation : public platform::engine::Component, public IAnimation {
public:
    // --- Set in the scene
    platform::tween::Ease ease = platform::tween::Ease::InOutSine;
    platform::engine::Ref<Cup> cup;
    std::vector<TweenSequenceData> sequenceData;

    void Initialize() override;
    void Play(std::function<void()> completion) override;
    void Stop() override;
    void PlaySequencePart(int part);

    bool IsPlaying() const { return _isPlaying; }
    int LastIndex() const { return _lastIndex; }
    // The parts played since the last Play, in order.
    const std::vector<int>& PlayedParts() const { return _played; }

private:
    std::map<int, std::vector<TweenSequenceData>> _sequenceMap;
    int _lastIndex = 0;
    bool _isPlaying = false;
    platform::engine::Vector3 _startRotation{0, 0, 0};
    platform::engine::Vector2 _startPosition{0, 0};
    platform::engine::Vector3 _startScale{1, 1, 1};
    std::function<void()> _callback;
    std::vector<int> _played;
    // Each Play gets its own number: tweens of an earlier shake that still end go no further.
    int _run = 0;
};

}  // namespace features::minigames::TreasureQuest

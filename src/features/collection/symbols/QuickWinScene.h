#pragma once
// QuickWinScene: the quick-win popup "symbols/scenes/QuickWinSlot" (namespace
// features::collection::Symbols). One second after it opens it fills the reel from
// "symbols/quick-win/init" (symbolCount random picks of the reward options; a failed init or
// one without options leaves the reel empty with a log line). Spin: a pending Collectable quick
// win spins to its prize without a request; no spins left shows the album's error popup
// (Locked) and leaves the button disabled; otherwise "symbols/quick-win/draw" (a failed draw,
// or one without a Collectable quick win, logs and enables the button again). A spin takes
// 2 + spinTime + 0.5 s until the button is enabled. Collect sends "symbols/quick-win/collect"
// and refills the reel on success.
//
// Rules: main thread only. Every wait resumes only while the popup exists.

#include <optional>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class DefaultButton;
}

namespace features::collection::Symbols {

class Feature;

class QuickWinScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    int symbolCount = 20;
    int spinTime = 6;
    platform::engine::Ref<ui::DefaultButton> spinButton;
    platform::engine::Ref<platform::engine::Object> collectButton;
    platform::engine::Ref<foundation::SkinableText> reel;
    platform::engine::Ref<foundation::SkinableText> spinsLeft;

    // The rewards on the reel, the won one last once a spin has it.
    const std::vector<core::data::SerializedReward>& Reel() const { return _reel; }
    const std::optional<core::data::SerializedReward>& Prize() const { return _prize; }
    bool IsSpinning() const { return _spinning; }
    // "Quick win: won 5 000 chips | 0x left" once a spin stops; empty before.
    const std::string& WonText() const { return _wonText; }
    static QuickWinScene* Current();
    static std::string RewardText(const core::data::SerializedReward& reward);

    void InitSlot();
    void Draw();
    void Collect();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    platform::engine::Task<void> InitAsync();
    platform::engine::Task<void> DrawAsync();
    platform::engine::Task<void> CollectAsync();
    platform::engine::Routine SpinRoutine();
    void ShowReel();
    void ShowSpinsLeft(const Feature& feature);
    void SetButtonDisabled(bool disabled);

    std::vector<core::data::SerializedReward> _reel;
    std::optional<core::data::SerializedReward> _prize;
    std::string _wonText;
    bool _spinning = false;
    platform::engine::Subscription _updated;
};

}  // namespace features::collection::Symbols

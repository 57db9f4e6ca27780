#pragma once
// RewardView: the second part of the drop popup, the reward with its particles and the collect
// button (namespace features::lobby::DropSlot).
//
//   view.Prepare(reward);   // icon, header text, button; the view hides
//   view.Show();            // icon at -58 (one header line) or -78, wobble on, particles play
//   view.Collect.Subscribe([&] { scene.CollectReward(); });
//
// The header: the translation of "dropslot.popup_reward_header", a blank, then (only for an
// amount of 2 or more) the amount as short chip text and a blank, then the reward's name.
// While the wobble is on, the icon's anchored height each frame is its resting height plus
// strength x sin(x x xVal + speed x t), x its anchored horizontal position, t the running
// time in seconds.
//
// Rules: main thread only.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace core::data::RewardHelper {
class Reward;
}
namespace foundation {
class SkinableImage;
}
namespace platform::device {
class ParticleSystem;
}
namespace platform::ui {
class Text;
}
namespace ui {
class DefaultButton;
}

namespace features::lobby::DropSlot {

class RewardView : public platform::engine::Component {
public:
    static constexpr std::string_view HeaderSlug = "dropslot.popup_reward_header";
    static constexpr double OneLineIconY = -58;
    static constexpr double TwoLinesIconY = -78;
    // A header at least this high has more than one line.
    static constexpr double OneLineHeight = 38;

    // --- Set in the content
    platform::engine::Ref<foundation::SkinableImage> rewardIcon;
    platform::engine::Ref<platform::ui::Text> headerTxt;
    platform::engine::Ref<platform::device::ParticleSystem> particles;
    platform::engine::Ref<ui::DefaultButton> collectBtn;
    double xVal = 0.1;
    double strength = 0.8;
    double speed = 5;

    platform::engine::Event<> Collect;

    // The header text of a reward (see the header note).
    static std::string HeaderText(const core::data::RewardHelper::Reward& reward);

    void Prepare(const core::data::RewardHelper::Reward& reward);
    void Show();
    void Hide();
    bool IsWobbling() const { return _wobble; }

protected:
    void Update() override;

private:
    platform::engine::Subscription _click;
    bool _wobble = false;
    double _restY = 0;
};

}  // namespace features::lobby::DropSlot

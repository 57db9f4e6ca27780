#pragma once
// RewardRow: one latest extra-bet reward in the history layer (namespace
// features::lobby::ExtraBets): the reward, the game's round icon, name and publisher, and the
// extra-bet size it was won with.
//
//   row.SetData(event.GetLatestRewards()[0]);
//
// A game the catalogue does not know leaves icon, name and publisher empty.
//
// Rules: main thread only. Parts not set are skipped.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Text;
}
namespace ui {
class RemoteImage;
class RewardItem;
}  // namespace ui

namespace features::lobby::ExtraBets {

struct LatestReward;

class RewardRow : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Ref<ui::RewardItem> reward;
    platform::engine::Ref<ui::RemoteImage> gameIcon;
    platform::engine::Ref<platform::ui::Text> gameName;
    platform::engine::Ref<platform::ui::Text> gameDev;
    platform::engine::Ref<platform::ui::Text> betHeader;
    platform::engine::Ref<platform::ui::Text> betAmount;

    void SetData(const LatestReward& latest);
};

}  // namespace features::lobby::ExtraBets

#pragma once
// Node: one node spot of a journey map (namespace features::leagues::RudevavJourney): shows the
// NodeData of its nodeIndex. The first data sets the look by type (the game's round icon, the
// video, coin-stack or chest image); every data updates it by status:
//
//   Restricted  blocked star, "<journey's collected>/<starsMin>", grey, not clickable
//   Locked      grey, not clickable, the notification while stars wait
//   Running     clickable, the highlight unless every star is earned
//   Finished    the finished mark
//
// Game and video nodes light their first starsCollected stars and show the stars holder.
// A click of a node with data raises OnNodeSelected with nodeIndex.
//
// Rules: main thread only.

#include <optional>
#include <string_view>
#include <vector>

#include "features/leagues/rudevavjourney/JourneyData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
}
namespace platform::ui {
class Text;
}
namespace ui {
class DefaultButton;
class RemoteImage;
}  // namespace ui

namespace features::leagues::RudevavJourney {

class Node : public platform::engine::Component {
public:
    static constexpr std::string_view VideoTaskAddress = "rudevavjourney/common/video";
    static constexpr std::string_view ChipRewardAddress = "rudevavjourney/common/coinstack";
    static constexpr std::string_view FinalRewardAddress = "rudevavjourney/common/truhe";
    static constexpr std::string_view StarActive = "rudevavjourney/common/star_1";

    // --- Set in the template
    int nodeIndex = 0;
    platform::engine::Ref<ui::DefaultButton> button;
    platform::engine::Ref<ui::RemoteImage> slotTask;
    platform::engine::Ref<foundation::SkinableImage> nonSlotTask;
    platform::engine::Ref<platform::ui::Text> starsNeeded;
    platform::engine::Ref<platform::engine::Object> highlight;
    platform::engine::Ref<platform::engine::Object> notification;
    platform::engine::Ref<platform::engine::Object> taskFinished;
    platform::engine::Ref<platform::engine::Object> blockedStar;
    platform::engine::Ref<platform::engine::Object> starsHolder;
    std::vector<platform::engine::Ref<foundation::SkinableImage>> stars;

    platform::engine::Event<int> OnNodeSelected;

    int NodeIndex() const { return nodeIndex; }
    const std::optional<NodeData>& Data() const { return _data; }
    void SetData(const NodeData& data);
    bool IsGrey() const { return _grey; }
    bool IsClickable() const;

private:
    // Follows the button's clicks (the button is set after the component is added).
    void Subscribe();
    void SetupNode();
    void UpdateNode();
    void SetGrey(bool grey);

    std::optional<NodeData> _data;
    bool _setup = false;
    bool _grey = false;
    platform::engine::Subscription _click;
};

}  // namespace features::leagues::RudevavJourney

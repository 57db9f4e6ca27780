#pragma once
// WhiteList: the prize list beside the board (namespace features::minigames::RichSpoils). Item i
// shows the record's Rewards[i], struck out when that amount is among the opened amounts
// (RewardMapping's values), so equal amounts are struck together. Items beyond Rewards stay
// hidden; a record without Rewards changes nothing.
//
// The list-marker sound plays on the first refresh after a pick's record, not on the next.
//
// Rules: main thread only.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace features::minigames::RichSpoils {

class RewardItem;

class WhiteList : public platform::engine::Component {
public:
    // --- Set in the scene
    std::vector<platform::engine::Ref<RewardItem>> items;

    void UpdateItems();

private:
    bool _preventSfxLoop = false;
};

}  // namespace features::minigames::RichSpoils

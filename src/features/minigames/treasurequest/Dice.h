#pragma once
// TreasureQuest::Dice: one die of the throw's result (namespace
// features::minigames::TreasureQuest): a number face (face n is diceAddresses[n - 1], maybe
// mirrored) or the reward face. A face without a picture leaves the die as it was.
//
// Rules: main thread only.

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
}
namespace ui {
class ImageFX;
}

namespace features::minigames::TreasureQuest {

class FloatScale;

struct DiceAddress {
    std::string address;
    bool flipHorizontal = false;
};

class Dice : public platform::engine::Component {
public:
    // --- Set in the scene
    std::vector<DiceAddress> diceAddresses;
    platform::engine::Ref<foundation::SkinableImage> rewardDice;
    platform::engine::Ref<foundation::SkinableImage> xDice;
    platform::engine::Ref<ui::ImageFX> rewardShine;
    platform::engine::Ref<ui::ImageFX> numberShine;

    void SetDiceValue(int value, bool shine, double seconds);
    void SetAsReward(bool shine, double seconds);
    FloatScale* Float();

    bool IsReward() const { return _isReward; }
    // The face shown last: 0 for the reward face, -1 before any.
    int Face() const { return _face; }

protected:
    void Awake() override;

private:
    const DiceAddress* Entry(int value);

    std::map<int, DiceAddress> _diceAddressesMap;
    bool _mapBuilt = false;
    bool _isReward = false;
    int _face = -1;
    platform::engine::Ref<FloatScale> _floatScale;
};

}  // namespace features::minigames::TreasureQuest

/*
 * Switches one die between its number picture and its reward picture, with an optional shine.
 * Awake hides both, and each setter then shows one and hides the other, stops the FloatScale pulse
 * and records the face. The setters can be called in any order, since each undoes what the other
 * left behind.
 */
#include "features/minigames/treasurequest/Dice.h"

#include "features/minigames/treasurequest/FloatScale.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "ui/layout/ImageFX.h"

namespace features::minigames::TreasureQuest {

void Dice::Awake() {
    for (auto* image : {rewardDice.Get(), xDice.Get()}) {
        if (image) {
            image->GetObject().SetActive(false);
        }
    }
}

FloatScale* Dice::Float() {
    // The component is looked up on first use and kept; while none is found, each call searches
    // again.
    if (!_floatScale) {
        _floatScale = GetObject().GetComponent<FloatScale>();
    }
    return _floatScale.Get();
}

const DiceAddress* Dice::Entry(int value) {
    // The map is built once, on the first lookup, so later changes to diceAddresses have no
    // effect. Index 0 is stored under key 1: with six entries, values 1 to 6 are found, while 0
    // and 7 give nullptr.
    if (!_mapBuilt) {
        _mapBuilt = true;
        for (std::size_t i = 0; i < diceAddresses.size(); ++i) {
            _diceAddressesMap.emplace(static_cast<int>(i) + 1, diceAddresses[i]);
        }
    }
    const auto found = _diceAddressesMap.find(value);
    return found == _diceAddressesMap.end() ? nullptr : &found->second;
}

void Dice::SetDiceValue(int value, bool shine, double seconds) {
    const auto* entry = Entry(value);
    auto* number = xDice.Get();
    // This check comes before any change, so an unknown value leaves the picture, _isReward and
    // _face untouched.
    if (!entry || !number) {
        return;
    }
    _isReward = false;
    _face = value;
    // A scale of -1 on x mirrors the picture, which lets two faces share one address; 1 undoes the
    // mirroring of an earlier face.
    number->GetTransform().SetLocalScale({entry->flipHorizontal ? -1.0 : 1.0, 1, 1});
    if (auto* pulse = Float()) {
        pulse->IsRun(false);
    }
    if (auto* reward = rewardDice.Get()) {
        reward->GetObject().SetActive(false);
    }
    number->GetObject().SetActive(true);
    number->SetAddress(entry->address);
    if (auto* fx = numberShine.Get(); fx && shine) {
        fx->Play(static_cast<float>(seconds));
    }
}

void Dice::SetAsReward(bool shine, double seconds) {
    _isReward = true;
    _face = 0;
    if (auto* number = xDice.Get()) {
        number->GetTransform().SetLocalScale({1, 1, 1});
        number->GetObject().SetActive(false);
    }
    if (auto* pulse = Float()) {
        pulse->IsRun(false);
    }
    if (auto* reward = rewardDice.Get()) {
        reward->GetObject().SetActive(true);
    }
    if (auto* fx = rewardShine.Get(); fx && shine) {
        fx->Play(static_cast<float>(seconds));
    }
}

}  // namespace features::minigames::TreasureQuest

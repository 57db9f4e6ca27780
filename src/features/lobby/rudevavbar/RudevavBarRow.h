#pragma once
// RudevavBarRow: the standard row of the rudevav bar (namespace features::lobby). It shows its
// rudevav's amount, counting up to each new amount, and shows itself locked ("rudevav.minbet"
// and the minimum bet) while the round bet is below the rudevav's minimum bet.
//
//   row.SetRudevav(game->Slug(), 0, userDefinedBet);   // locked or active by the chosen bet
//
// Its rudevav is the one at RudevavIndex of its game's list in the catalogue, looked up on
// every use. It follows the catalogue's GameRoundBetReceived (locked or active again) and
// RudevavChanged: a change of its own rudevav (the very object GetRudevav returns) refreshes
// the amount; changes of other rudevavs are ignored.
//
// Amounts (UpdateChips): an amount equal to the last one shown changes nothing; otherwise the
// running count-up stops and the number shown is read back from the label: from a number
// other than 0 the label counts to the new amount over 1 second (ease-in-quad), each value a
// chip text with the chip icon; from 0 the amount is written at once without the icon.
//
// Tapping the row opens the rudevav info overlay for its game.
//
// Rules: main thread only. Subscribes when it wakes, unsubscribes and stops the count-up when
// destroyed.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "features/lobby/rudevavbar/RudevavBarRowBase.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Object;
}
namespace foundation {
class SkinableText;
}
namespace core::data::Data {
class Rudevav;
}

namespace features::lobby {

class RudevavBarRow : public RudevavBarRowBase {
public:
    static constexpr std::string_view MinBetSlug = "rudevav.minbet";
    static constexpr std::string_view InfoSceneAddress = "rudevavinfo/scenes/RudevavInfo";
    static constexpr float CountUpSeconds = 1;

    // --- Set in the template
    platform::engine::Object* lockedContent = nullptr;
    platform::engine::Object* lockedBackground = nullptr;
    foundation::SkinableText* lockedLabel = nullptr;
    foundation::SkinableText* amountLabel = nullptr;

    void SetRudevav(const std::string& gameSlug, int index, std::int64_t userDefinedBet) override;
    // "<rudevav slug> <amount>", or "<rudevav slug> locked below <minimum bet>".
    std::string Summary() const override;
    virtual void OnTap();
    virtual void OnGameRoundBetUpdate(std::int64_t bet);

    void UpdateChips(std::int64_t amount);
    void DisplayAsLocked(const core::data::Data::Rudevav& rudevav);
    void DisplayAsActive(const core::data::Data::Rudevav& rudevav);

    std::int64_t LastAmount() const { return _lastAmount; }
    bool IsLocked() const;
    bool IsCounting() const { return _countTween.IsActive(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRudevavChanged(const RudevavPtr& rudevav);

    platform::tween::TweenHandle _countTween;
    std::int64_t _lastAmount = 0;
    platform::engine::Subscription _betSubscription;
    platform::engine::Subscription _rudevavSubscription;
};

}  // namespace features::lobby

#pragma once
// JokerRudevavBarRow: the rudevav bar's row for a game whose single rudevav is a joker rudevav
// (namespace features::lobby::JokerRudevav). It shows the rudevav's amount and the spins
// left, and sells more spins through a small popup.
//
//   row.SetRudevav(game->Slug(), 0, bet);   // the bet is not used; draws the rudevav
//
// Drawing (at SetRudevav and on the catalogue's RudevavChanged): only the row's own rudevav
// (the object GetRudevav returns at that moment) and only a joker rudevav. spinCountLabel
// reads "<remaining>/<total>" while a spin remains, else is empty; at 0 remaining spins the
// buy icon's tween animation restarts and its image flashes, inviting a purchase.
// amountLabel reads the amount as a chip text. A joker rudevav without a joker record shows
// its amount and no count.
//
// Taps: the row opens the rudevav info overlay ("game" = the catalogue game); its purchase
// button opens "rudevav-joker/scenes/BuyJokerRudevavSpins" with "jokerAmount" (the record's
// cost), "spins" (spins per purchase) and "gameSlug", and nothing for a row without a joker
// record.
//
// Rules: main thread only. Subscribes when it wakes, unsubscribes when destroyed.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "features/lobby/rudevavbar/RudevavBarRowBase.h"
#include "platform/engine/Event.h"

namespace platform::ui {
class Text;
}
namespace foundation {
class SkinableImage;
}
namespace core::data::Data {
class Rudevav;
}

namespace features::lobby::JokerRudevav {

class JokerRudevavBarRow : public RudevavBarRowBase {
public:
    static constexpr std::string_view BuySceneAddress = "rudevav-joker/scenes/BuyJokerRudevavSpins";
    static constexpr std::string_view InfoSceneAddress = "rudevavinfo/scenes/RudevavInfo";
    static constexpr float BuyIconFlashSeconds = 0.6F;

    // --- Set in the template
    platform::ui::Text* amountLabel = nullptr;
    platform::ui::Text* spinCountLabel = nullptr;
    foundation::SkinableImage* jokerBuyIcon = nullptr;

    void SetRudevav(const std::string& gameSlug, int index, std::int64_t userDefinedBet) override;
    // "<rudevav slug> <amount> spins <remaining>/<total>", or "... no spins".
    std::string Summary() const override;
    void OnTap();
    void OnTapPurchaseButton();
    // How often the row has invited a purchase (no spin left) since it was made.
    int PurchaseInvitations() const { return _purchaseInvitations; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRudevavUpdate(const RudevavPtr& rudevav);
    void Draw(const core::data::Data::Rudevav& rudevav);

    platform::engine::Subscription _rudevavSubscription;
    int _purchaseInvitations = 0;
};

}  // namespace features::lobby::JokerRudevav

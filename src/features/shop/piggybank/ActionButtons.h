#pragma once
// ActionButtons: the piggy-bank scene's play-now, buy and free buttons and the tap target over
// the pig (namespace features::shop::Piggybank).
//
//   buttons.Init(true, false);       // a stage to buy: the buy button, the pig buys too
//   buttons.DisplayPrice(299, 499);  // the offer products of 2.99 and, struck through, 4.99
//
// Without a stage to buy only the play-now button shows. With one, a free crack shows the free
// button (it and the pig raise FreeButtonClicked), otherwise the buy button and its header
// (the button and the pig raise BuyButtonClicked).
//
// Rules: main thread only; the handlers go with the component.

#include <cstdint>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace ui {
class DefaultButton;
}

namespace features::shop::Piggybank {

class BuyButton;

class ActionButtons : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::DefaultButton> playNowButton;
    platform::engine::Ref<platform::engine::Object> buyNowHeader;
    platform::engine::Ref<BuyButton> buyNowButton;
    platform::engine::Ref<ui::DefaultButton> free;
    platform::engine::Ref<ui::DefaultButton> piggy;

    platform::engine::Event<> BuyButtonClicked;
    platform::engine::Event<> FreeButtonClicked;

    void Init(bool buyOptionAvailable, bool isFree);
    void DisplayPrice(std::int32_t price, std::optional<std::int32_t> priceCentsWas);

protected:
    void OnDestroy() override;

private:
    platform::engine::Subscription _buy;
    platform::engine::Subscription _free;
    platform::engine::Subscription _pig;
};

}  // namespace features::shop::Piggybank

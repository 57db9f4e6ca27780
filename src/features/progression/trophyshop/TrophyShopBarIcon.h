#pragma once
// TrophyShopBarIcon: the trophy counter of the lobby's top bar (namespace
// features::progression::TrophyShop). It shows the feature's Wallet as a full number, again at
// every Updated, and a tap opens the shop with no item.
//
// Rules: main thread only; the subscription ends with the component.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace foundation {
class SkinableText;
}

namespace features::progression::TrophyShop {

class TrophyShopBarIcon : public platform::engine::Component {
public:
    // --- Set in the content
    foundation::SkinableText* amountLabel = nullptr;

    void OnTap();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Show();

    platform::engine::Subscription _updated;
};

}  // namespace features::progression::TrophyShop

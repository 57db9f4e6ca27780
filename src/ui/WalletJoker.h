#pragma once
// WalletJoker: the top bar's joker balance (namespace ui). Shows the user's jokers as a chip
// text when it wakes and after every Updated, without animation; a tap opens the shop on its
// joker page.
//
// Rules: main thread only; reads the running DataManager's user.

#include <cstdint>

#include "platform/engine/Event.h"
#include "ui/DefaultButton.h"

namespace ui {

class WalletJoker : public DefaultButton {
public:
    foundation::SkinableText* amountLabel = nullptr;

    // Public so that other controls can be bound to it.
    void OpenShopJoker();
    void UpdateWallet();
    std::int32_t Shown() const { return _shown; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ActualClick() override { OpenShopJoker(); }

private:
    std::int32_t _shown = 0;
    platform::engine::Subscription _updated;
};

}  // namespace ui

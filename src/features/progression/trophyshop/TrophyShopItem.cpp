/*
 * Runs one shop card: it fills the labels from an Info and a balance, turns between the front,
 * information and buy sides, and sends the purchase. Initialize must come first, since it stores
 * the item and makes the card interactable. From then on _side and _interactable decide which taps
 * count: a tap handler acts only on its own side and not during a turn or a running purchase. A
 * purchase goes from TapFront to ConfirmBuy to ApplyPurchase, which turns the card back and raises
 * OnBuyItem on the way.
 */
#include "features/progression/trophyshop/TrophyShopItem.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "content/SceneSkeleton.h"
#include "core/app/Session.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/progression/trophyshop/TrophyShopRequests.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "ui/DefaultButton.h"
#include "ui/SetShown.h"

namespace features::progression::TrophyShop {

namespace {

void SetShown(foundation::SkinableText* text, bool shown) {
    if (text) {
        text->GetObject().SetActive(shown);
    }
}

void SetText(foundation::SkinableText* text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

std::string PriceText(std::int32_t prize, bool affordable) {
    return core::l10n::CoreExtensionMethods::ToChipString(prize) + " " +
           (affordable ? foundation::TextIcons::Trophy()
                       : foundation::TextIcons::TrophyPremiumShopUnavailable());
}

// The lambda takes unsigned char because std::tolower is undefined for negative char values.
bool IsXmasKey(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "xmas key";
}

// Runs the action after the delay only if the host still exists. Rotate relies on this check, as
// its steps capture a plain this.
void After(platform::engine::Component& host, double seconds, std::function<void()> action) {
    const platform::engine::Ref<platform::engine::Component> alive(&host);
    platform::engine::Delay(seconds).OnCompleted([alive, action = std::move(action)] {
        if (alive.Get()) {
            action();
        }
    });
}

}  // namespace

void TrophyShopItem::Initialize(std::int64_t balance, const Info& info) {
    _info = info;
    _itemSlug = info.RewardKey();
    Init(balance);
}

void TrophyShopItem::Init(std::int64_t balance) {
    _balance = balance;
    // Init runs again after a purchase, so the flag keeps TapFront from being subscribed a second
    // time.
    if (!_wired && frontButton) {
        _wired = true;
        const platform::engine::Ref<TrophyShopItem> self(this);
        frontButton->Clicked.Subscribe([self] {
            if (auto* card = self.Get()) {
                card->TapFront();
            }
        });
    }
    if (!_info.Rewards.empty()) {
        const auto& reward = _info.Rewards.front();
        SetText(rewardText,
                reward.Amount.empty() ? reward.Type : reward.Type + " " + reward.Amount);
    }
    SetAvailability(balance);
    SetText(description, IsXmasKey(_info.Description) ? content::Translated("rewards.inventory")
                                                      : _info.Description);
    // The same label serves as both prices. This works because SetPrice hides one before it shows
    // the other; the reverse order would leave the label hidden. The false keeps the front button
    // out of it.
    SetPrice(balance, buyPrice, buyPrice, false);
    Show(Side::Front);
    _interactable = true;
}

// The order matters: the button is enabled first because the later steps only disable it, and
// SetPrice runs before the sold-out branch because that branch hides the price label SetPrice has
// just shown.
void TrophyShopItem::SetAvailability(std::int64_t balance) {
    if (frontButton) {
        frontButton->SetInteractable(true);
    }
    SetPrice(balance, availablePrice, unavailablePrice, true);
    if (!_info.IsAmountLimited()) {
        // An unlimited item never shows the bought mark.
        SetShown(itemAmount, false);
        ui::SetShown(boughtMark, false);
        return;
    }
    if (_info.IsSoldOut()) {
        if (frontButton) {
            frontButton->SetInteractable(false);
        }
        SetShown(itemAmount, false);
        SetShown(availablePrice, false);
        SetShown(unavailablePrice, false);
        ui::SetShown(lock, false);
        ui::SetShown(boughtMark, true);
        return;
    }
    SetShown(itemAmount, true);
    SetText(itemAmount, StockText(_info));
    ui::SetShown(boughtMark, false);
}

void TrophyShopItem::SetPrice(std::int64_t balance, foundation::SkinableText* available,
                              foundation::SkinableText* unavailable, bool isFront) {
    // An exact match is enough: a price of 100 is affordable with 100 trophies but not with 99.
    const bool affordable = balance >= _info.Prize;
    const auto text = PriceText(_info.Prize, affordable);
    if (!affordable) {
        if (isFront && frontButton) {
            frontButton->SetInteractable(false);
        }
        SetShown(available, false);
        SetShown(unavailable, true);
        SetText(unavailable, text);
        ui::SetShown(lock, true);
        return;
    }
    SetShown(unavailable, false);
    SetShown(available, true);
    SetText(available, text);
    ui::SetShown(lock, false);
}

// For the bought card this only stores the new data and hides stock and prices; the last step of
// ApplyPurchase's turn then sets the front. Other cards are updated at once.
void TrophyShopItem::Refresh(std::int64_t balance, const Info& info, bool isBoughtItem) {
    _info = info;
    _balance = balance;
    if (isBoughtItem) {
        SetShown(itemAmount, false);
        SetShown(availablePrice, false);
        SetShown(unavailablePrice, false);
        return;
    }
    SetAvailability(balance);
}

void TrophyShopItem::Show(Side side) {
    _side = side;
    ui::SetShown(front, side == Side::Front);
    ui::SetShown(backInfo, side == Side::Info);
    ui::SetShown(backBuy, side == Side::Buy);
}

// Both delays start together, at 0.25 s and 0.5 s. The card is interactable again before
// `complete` runs, so that callback may lock it or start another turn.
void TrophyShopItem::Rotate(Side side, std::function<void()> show, std::function<void()> complete) {
    _interactable = false;
    After(*this, TurnHalfSeconds, [this, side, show = std::move(show)] {
        Show(side);
        if (show) {
            show();
        }
    });
    After(*this, 2 * TurnHalfSeconds, [this, complete = std::move(complete)] {
        _interactable = true;
        if (complete) {
            complete();
        }
    });
}

void TrophyShopItem::TapFront() {
    if (!_interactable || _side != Side::Front || _info.IsSoldOut() || _balance < _info.Prize) {
        return;
    }
    Rotate(Side::Buy);
    // Raised as the turn begins, so listeners run while the front is still showing.
    BuyConfirmationScreenActivated.Raise(*this);
}

void TrophyShopItem::TapInfo() {
    if (_interactable && _side == Side::Front) {
        Rotate(Side::Info);
    }
}

void TrophyShopItem::CloseInfo() {
    if (_interactable && _side == Side::Info) {
        Rotate(Side::Front);
    }
}

void TrophyShopItem::CancelBuy() {
    if (_interactable && _side == Side::Buy) {
        Rotate(Side::Front);
    }
}

void TrophyShopItem::ConfirmBuy() {
    if (!_interactable || _side != Side::Buy) {
        return;
    }
    // Blocks a second tap while the request is under way, which would send another purchase. The
    // error handler lifts the block and leaves the buy side open for another try or a cancel.
    _interactable = false;
    const platform::engine::Ref<TrophyShopItem> self(this);
    std::make_shared<BuyItemRequest>(_info.Id)->Request(
        [self](const std::shared_ptr<BuyItemResponse>& answer) {
            if (auto* card = self.Get(); card && answer) {
                card->ApplyPurchase(*answer);
            }
        },
        [self](const core::network::RequestError&) {
            if (auto* card = self.Get()) {
                card->_interactable = true;
            }
        });
}

void TrophyShopItem::ApplyPurchase(const BuyItemResponse& response) {
    if (_itemSlug.find("matchthree") != std::string::npos) {
        if (auto* session = core::app::Session::Current()) {
            session->Reload(false);
        }
    }
    _interactable = true;
    // The steps run after this call has returned, so they capture the response by value.
    Rotate(
        Side::Front, [this, response] { OnBuyItem.Raise(response); },
        [this, response] {
            // This reads _info, not the response, so it sees the new bought count only if a
            // Refresh during the show step has stored it.
            if (_info.IsSoldOut()) {
                ui::SetShown(boughtMark, true);
                if (frontButton) {
                    frontButton->SetInteractable(false);
                }
            } else {
                // Stock is left, so a full Init brings back the labels that Refresh hid, with the
                // new balance.
                Init(response.NewTrophyAmount);
            }
        });
}

}  // namespace features::progression::TrophyShop

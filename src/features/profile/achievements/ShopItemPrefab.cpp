/*
 * Drives one shop card from its first item to the replay after a purchase. SetShopItemData stores
 * the item, Init fills the fixed parts and subscribes once, and UpdateView recomputes price, stock
 * and rank on each later item or gem event. Faces change through ChangeState, which records the
 * new view and has ShowFaces apply it, either at once or in the middle of a flip. Delayed and
 * subscribed callbacks hold a Ref and look the card up again, since it may be destroyed before
 * they run.
 */
#include "features/profile/achievements/ShopItemPrefab.h"

#include <string>

#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/profile/achievements/AchievementRankView.h"
#include "features/profile/achievements/AchievementsDataController.h"
#include "features/profile/achievements/AchievementsUi.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"
#include "ui/layout/ImageFX.h"

namespace features::profile::Achievements {

namespace {

namespace TrophyShop = features::progression::TrophyShop;
using platform::engine::Object;
using platform::tween::Tweens;
constexpr int LayoutFrames = 15;
// The fade starts 1.5 s after the purchase and lasts 1 s, so it ends at 2.5 s, before
// PurchasedSeconds (3 s) flips the card back.
constexpr double FadeDelay = 1.5;
constexpr double FadeSeconds = 1;
constexpr double RiseHeight = 150;

void Show(const platform::engine::Ref<Object>& object, bool visible) {
    if (auto* o = object.Get()) {
        o->SetActive(visible);
    }
}

void ScaleX(Object& object, double x) {
    auto& transform = object.GetTransform();
    auto scale = transform.LocalScale();
    transform.SetLocalScale({x, scale.y, scale.z});
}

// Starts from the present x scale, so a flip that interrupts another goes on from where that one
// stood. SetTarget ties the tween to the object, which is how Tweens::Kill in ChangeState finds
// it.
platform::tween::TweenHandle TweenScaleX(Object& object, double to, double seconds) {
    auto& transform = object.GetTransform();
    return Tweens::Float(transform.LocalScale().x, to, seconds,
                         [&object](double x) { ScaleX(object, x); })
        .SetTarget(object);
}

// Without the trophy shop the balance counts as 0, which leaves only items with a price of 0
// affordable.
std::int64_t Gems() {
    const auto* shop = TrophyShop::Feature::Instance();
    return shop ? shop->GemsWallet() : 0;
}

}  // namespace

// Keeps the card transparent but active for 15 frames so its layout can settle, then opens it from
// x scale 0 to 1. The random delay of 0.1 to 0.75 s makes the cards of a list turn up one after
// another instead of together.
void ShopItemPrefab::Awake() {
    SetAlpha(0);
    const platform::engine::Ref<ShopItemPrefab> self(this);
    foundation::ExtensionMethods::DelayActionByFrame(
        *this,
        [self] {
            auto* card = self.Get();
            if (!card) {
                return;
            }
            // Must come before TweenScaleX, which reads the current scale as its start; from a
            // scale of 1 there would be nothing to animate.
            ScaleX(card->GetObject(), 0);
            TweenScaleX(card->GetObject(), 1, FlipSeconds)
                .SetDelay(platform::engine::Random::Range(0.1, 0.75))
                .OnStart([self] {
                    if (auto* c = self.Get()) {
                        c->SetAlpha(1);
                    }
                });
        },
        LayoutFrames);
}

void ShopItemPrefab::OnDestroy() {
    _itemUpdates.Reset();
    _purchases.Reset();
    _gems.Reset();
}

void ShopItemPrefab::SetAlpha(double alpha) {
    AchievementsUi::GroupOf(GetObject()).SetAlpha(alpha);
}

// The item is stored before Init and UpdateView because both read it. On later calls Init returns
// early, so just the parts that UpdateView handles follow the new data; the reward and the
// description stay those of the first item.
void ShopItemPrefab::SetShopItemData(const std::optional<ShopItem>& item) {
    if (!item) {
        return;
    }
    _shopItemData = item;
    Init();
    UpdateView();
}

void ShopItemPrefab::Init() {
    if (_isInit) {
        return;
    }
    _isInit = true;
    // Has to be immediate: _currentView already starts as Main, and a normal change to the same
    // view returns without showing any face.
    ChangeState(ViewState::Main, true);
    // An item without rewards leaves the reward displays and the amount text as the template has
    // them. With several rewards only the first is shown.
    if (!_shopItemData->Rewards.empty()) {
        const auto reward = core::data::RewardHelper::ToReward(_shopItemData->Rewards.front());
        for (auto* display : {rewardItem.Get(), rewardIcon.Get()}) {
            if (display) {
                display->SetReward(&reward);
            }
        }
        if (auto* amount = rewardAmountText.Get()) {
            amount->SetText(reward.AmountText());
        }
    }
    if (auto* text = infoText.Get()) {
        text->SetText(_shopItemData->Description);
    }
    Show(glowEffect, false);
    Show(soldOutGameObj, false);
    const platform::engine::Ref<ShopItemPrefab> self(this);
    if (auto* controller = AchievementsUi::Controller()) {
        // The event reports updates for any item, so the id picks out the card's own. The nested
        // SetShopItemData cannot subscribe a second time, as _isInit is already set.
        _itemUpdates = controller->ShopDataItemUpdate.SubscribeScoped([self](const ShopItem& i) {
            auto* card = self.Get();
            if (card && card->_shopItemData && i.Id == card->_shopItemData->Id) {
                card->SetShopItemData(i);
            }
        });
        _purchases = controller->ShopPurchasedItem.SubscribeScoped([self](const ShopItem& i) {
            if (auto* card = self.Get()) {
                card->PurchasedItem(i);
            }
        });
    }
    if (auto* shop = TrophyShop::Feature::Instance()) {
        // A changed gem balance can switch the price between its affordable and unaffordable look
        // without any change to the item.
        _gems = shop->Updated.SubscribeScoped([self](TrophyShop::Feature&) {
            if (auto* card = self.Get()) {
                card->UpdateView();
            }
        });
    }
}

void ShopItemPrefab::UpdateView() {
    auto* controller = AchievementsUi::Controller();
    // Until the user's data is there, no rank can be judged. The card keeps the look from Init,
    // and _hasEnoughtGem stays false at first, so CanBuy refuses until a later update gets past
    // this point.
    if (!_shopItemData || !controller || controller->UserData.UserId.empty()) {
        return;
    }
    const auto& item = *_shopItemData;
    const std::string price = core::l10n::CoreExtensionMethods::ToChipString(item.Prize);
    for (auto* text : {gemPriceText.Get(), gemPriceNotBuyAbleText.Get()}) {
        if (text) {
            text->SetText(price);
        }
    }
    if (auto* limit = limitAmountText.Get()) {
        // With 5 available and 2 bought this reads "3x". It is written for unlimited items too,
        // but topLeftLimitGameObj is shown for limited ones only.
        limit->SetText(std::to_string(item.AmountAvailable - item.AmountBought) + "x");
    }
    // _hasValidRank starts as true, which lets an item without a rank requirement through. With a
    // requirement of 3, a user of rank 2 is locked out and a user of rank 3 is let in.
    if (item.Requirements.AchievementRank > 0) {
        const std::string rank = std::to_string(item.Requirements.AchievementRank);
        _hasValidRank = controller->UserData.Rank >= item.Requirements.AchievementRank;
        for (auto* icon : {miniRankIcon.Get(), bigRankIcon.Get()}) {
            if (icon) {
                icon->SetAddress(std::string(AchievementRankView::RankIconPrefix) + rank);
            }
        }
        if (auto* text = rankInfoText.Get()) {
            text->AddReplacement("rank", AchievementsUi::Translate("achievements.rank_" + rank));
        }
    }
    _hasEnoughtGem = Gems() >= item.Prize;
    // For a limited item with 5 available, the fifth purchase makes it sold out. Both price
    // objects are then hidden; otherwise exactly one of them is chosen by the balance.
    _isSoldOut = item.IsAmountLimited() && item.AmountBought >= item.AmountAvailable;
    Show(gemPriceGameObj, !_isSoldOut && _hasEnoughtGem);
    Show(gemPriceNotBuyAbleGameObj, !_isSoldOut && !_hasEnoughtGem);
    Show(soldOutGameObj, _isSoldOut);
    Show(topLeftLimitGameObj, item.IsAmountLimited() && _hasValidRank && !_isSoldOut);
    if (_hasValidRank) {
        // Only the lock face is turned back here. Other faces, such as an open confirmation or the
        // purchased effect, survive updates that arrive while they are showing.
        if (_currentView == ViewState::InvalidRank) {
            ChangeState(ViewState::Main, false);
        }
    } else if (_currentView != ViewState::InvalidRank) {
        ChangeState(ViewState::InvalidRank, true);
    }
}

// Applies _currentView by first hiding the shared overlays and then showing what the view needs,
// so no face depends on the one before it for these parts. rankMainOverlay and rankInfoOverlay are
// not in the common list; the two rank cases set both of them explicitly. Call it after
// _currentView has been changed.
void ShopItemPrefab::ShowFaces() {
    for (auto* object : {infoOverlay.Get(), infoButton.Get(), priceBottomBar.Get(),
                         glowEffect.Get(), purchaseOverlay.Get(), rankLockOverlay.Get()}) {
        if (object) {
            object->SetActive(false);
        }
    }
    const auto reward = [this](bool visible) {
        if (auto* item = rewardItem.Get()) {
            item->GetObject().SetActive(visible);
        }
    };
    switch (_currentView) {
        case ViewState::Main:
            reward(true);
            Show(infoButton, true);
            Show(priceBottomBar, true);
            break;
        case ViewState::Purchase:
            Show(purchaseOverlay, true);
            Show(glowEffect, true);
            reward(false);
            break;
        case ViewState::PurchasedEffect:
            reward(true);
            Show(glowEffect, true);
            break;
        case ViewState::Info:
            Show(glowEffect, true);
            Show(infoOverlay, true);
            reward(false);
            break;
        case ViewState::InvalidRank:
            reward(true);
            Show(priceBottomBar, true);
            Show(rankLockOverlay, true);
            Show(rankMainOverlay, true);
            Show(rankInfoOverlay, false);
            break;
        case ViewState::InvalidRankInfo:
            Show(glowEffect, true);
            Show(rankLockOverlay, true);
            Show(rankInfoOverlay, true);
            Show(rankMainOverlay, false);
            break;
    }
}

// Switches the view. A normal change flips the card: 0.25 s down to x scale 0, faces swapped while
// it is edge-on, then 0.25 s back to 1. An immediate change swaps the faces on the spot, and also
// runs when the view stays the same.
void ShopItemPrefab::ChangeState(ViewState state, bool immediate) {
    if (state == _currentView && !immediate) {
        return;
    }
    // Recorded before the flip begins, so CurrentView and the checks in UpdateView already see the
    // new view while the old face is still turning away.
    _currentView = state;
    const platform::engine::Ref<ShopItemPrefab> self(this);
    // The bars are marked for rebuilding 15 frames after the swap, once the newly activated
    // objects have had time to take their sizes.
    const auto relayout = [self] {
        if (auto* card = self.Get()) {
            foundation::ExtensionMethods::DelayActionByFrame(
                *card,
                [self] {
                    if (auto* c = self.Get()) {
                        for (auto* object : {c->rewardInfoBar.Get(), c->priceBottomBar.Get()}) {
                            if (object) {
                                platform::ui::LayoutRebuilder::MarkLayoutForRebuild(
                                    platform::ui::EnsureRect(*object));
                            }
                        }
                    }
                },
                LayoutFrames);
        }
    };
    if (immediate) {
        ShowFaces();
        GetObject().GetTransform().SetLocalScale({1, 1, 1});
        relayout();
        return;
    }
    // Ends a flip or fade still running on this object; two tweens on the same scale or alpha
    // would work against each other.
    Tweens::Kill(GetObject());
    TweenScaleX(GetObject(), 0, FlipSeconds).OnComplete([self, relayout] {
        auto* card = self.Get();
        if (!card) {
            return;
        }
        card->ShowFaces();
        // Undoes the transparency left by the fade after a purchase, or by Awake if its opening
        // tween was killed before it started. Moving the content back to 0 likewise undoes the
        // rise. Both happen at x scale 0, where the jump cannot be seen.
        card->SetAlpha(1);
        if (auto* content = card->contentView.Get()) {
            content->GetTransform().SetLocalPosition({0, 0, 0});
        }
        TweenScaleX(card->GetObject(), 1, FlipSeconds);
        relayout();
    });
}

void ShopItemPrefab::ShowInfoOverlay() {
    ChangeState(ViewState::Info, false);
}

void ShopItemPrefab::ShowPurchaseOverlay() {
    if (CanBuy()) {
        ChangeState(ViewState::Purchase, false);
    }
}

void ShopItemPrefab::ShowMainOverlay() {
    ChangeState(ViewState::Main, false);
}

void ShopItemPrefab::ShowRankLockOverlay() {
    ChangeState(ViewState::InvalidRank, false);
}

void ShopItemPrefab::ShowRankLockInfoOverlay() {
    ChangeState(ViewState::InvalidRankInfo, false);
}

void ShopItemPrefab::BuyReward() {
    // CanBuy is asked again although ShowPurchaseOverlay checked it, because gems, rank or stock
    // may have changed while the confirmation was open.
    if (!CanBuy() || _isInBuyProcess || !_shopItemData) {
        return;
    }
    if (auto* controller = AchievementsUi::Controller()) {
        // Set before the request: if the answer came within the call, PurchasedItem would clear
        // the flag, and setting it afterwards would leave the card waiting.
        _isInBuyProcess = true;
        controller->PurchaseShopItem(_shopItemData->Id);
    }
}

// Takes the new stock first, then shows the purchased face and schedules two steps: fade and rise
// at 1.5 s, flip back to Main at 3 s. That last flip restores alpha and position at about 3.25 s,
// when its first half is done.
void ShopItemPrefab::PurchasedItem(const ShopItem& item) {
    if (!_shopItemData || item.Id != _shopItemData->Id) {
        return;
    }
    SetShopItemData(item);
    _isInBuyProcess = false;
    ChangeState(ViewState::PurchasedEffect, false);
    if (auto* effect = cardBackground.Get()) {
        effect->Play();
    }
    SetAlpha(1);
    const platform::engine::Ref<ShopItemPrefab> self(this);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            auto* card = self.Get();
            if (!card) {
                return;
            }
            auto& group = AchievementsUi::GroupOf(card->GetObject());
            Tweens::Float(group.Alpha(), 0, FadeSeconds, [self](double a) {
                if (auto* c = self.Get()) {
                    c->SetAlpha(a);
                }
            }).SetTarget(card->GetObject());
            if (auto* content = card->contentView.Get()) {
                platform::tween::Move(content->GetTransform(), {0, RiseHeight, 0}, FadeSeconds);
            }
        },
        FadeDelay);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            if (auto* card = self.Get()) {
                card->ChangeState(ViewState::Main, false);
            }
        },
        PurchasedSeconds);
}

}  // namespace features::profile::Achievements

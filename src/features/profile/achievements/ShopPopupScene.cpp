/*
 * Runs the gem shop popup: it subscribes to the data controller and the trophy shop, shows the
 * stored offer or requests one, and keeps a countdown going. Each received offer goes through
 * DrawShopList, which rebuilds the cards and restarts UpdateTimer; when the offer has ended,
 * UpdateTimer leads back to RequestOffer. _lastRequest is shared by these two to space the
 * requests out. A purchase is merely remembered while the popup is open, and the reloads it calls
 * for run on closing.
 */
#include "features/profile/achievements/ShopPopupScene.h"

#include <chrono>
#include <utility>

#include "core/app/Session.h"
#include "core/data/ContentControlManager.h"
#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/lobby/goldenslot/GoldenSlotFeature.h"
#include "features/profile/achievements/AchievementsDataController.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsUi.h"
#include "features/profile/achievements/ShopItemPrefab.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "ui/LocalizedText.h"

namespace features::profile::Achievements {

namespace {

namespace TrophyShop = features::progression::TrophyShop;
using core::l10n::CoreExtensionMethods;

ShopPopupScene::Services& InstalledPopupServices() {
    static ShopPopupScene::Services services;
    return services;
}

// The three reloads are independent: an installed hook replaces the app's own action, and where
// neither a hook nor the running service exists, that step is skipped. The asynchronous ones are
// started with Forget, so closing does not wait for them.
void ReloadAfterPurchase() {
    const auto& hooks = InstalledPopupServices();
    if (hooks.reloadSession) {
        hooks.reloadSession();
    } else if (auto* session = core::app::Session::Current()) {
        session->Reload(false);
    }
    if (hooks.reloadClusters) {
        hooks.reloadClusters();
    } else if (auto* data = core::data::DataManager::Running()) {
        data->ContentControl().ReloadClustersAsync().Forget();
    }
    if (hooks.updateGoldenSlot) {
        hooks.updateGoldenSlot();
    } else if (auto* golden = features::lobby::GoldenSlot::Feature::Instance()) {
        golden->UpdateData().Forget();
    }
}

}  // namespace

// Replaces the whole set at once, so passing a default Services brings back the running app's
// actions.
void ShopPopupScene::SetServices(Services services) {
    InstalledPopupServices() = std::move(services);
}

// Removes cards left in the scene's content view and hides the timer, which UpdateTimer shows
// again once there is an offer to count down.
void ShopPopupScene::Awake() {
    ClearItems();
    if (auto* timer = nextRefreshTimer.Get()) {
        timer->GetObject().SetActive(false);
    }
}

void ShopPopupScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    const platform::engine::Ref<ShopPopupScene> self(this);
    if (auto* controller = AchievementsUi::Controller()) {
        // The subscriptions come before InitView, since InitView may request an offer and its
        // answer must find a listener.
        _received = controller->ShopDataReceived.SubscribeScoped([self] {
            if (auto* popup = self.Get()) {
                popup->DrawShopList();
            }
        });
        _purchased = controller->ShopPurchasedItem.SubscribeScoped([self](const ShopItem& item) {
            if (auto* popup = self.Get()) {
                popup->PurchasedItem(item);
            }
        });
    }
    if (auto* shop = TrophyShop::Feature::Instance()) {
        _gems = shop->Updated.SubscribeScoped([self](TrophyShop::Feature&) {
            if (auto* popup = self.Get()) {
                popup->UpdateGems();
            }
        });
    }
    InitView();
    foundation::ExtensionMethods::DelayActionByFrame(
        *this,
        [self] {
            if (auto* popup = self.Get()) {
                popup->RefreshLayout();
            }
        },
        2);
}

void ShopPopupScene::ClearItems() {
    if (auto* content = scrollContentView.Get()) {
        AchievementsUi::DestroyChildren(*content);
    }
    _items.clear();
}

void ShopPopupScene::InitView() {
    ClearItems();
    UpdateGems();
    auto* controller = AchievementsUi::Controller();
    if (!controller) {
        return;
    }
    // An offer that is missing or no longer valid leaves the list empty for now; the cards are
    // drawn when ShopDataReceived fires.
    if (controller->HasValidShopData()) {
        DrawShopList();
    } else {
        RequestOffer();
    }
}

void ShopPopupScene::RequestOffer() {
    if (auto* controller = AchievementsUi::Controller()) {
        // Noted before the request goes out. An answer that arrives within the call and still
        // holds an ended offer then finds a fresh time in UpdateTimer and waits, instead of
        // requesting again in a loop.
        _lastRequest = platform::engine::Time::Now();
        controller->RequestShopData();
    }
}

void ShopPopupScene::UpdateGems() {
    const auto* shop = TrophyShop::Feature::Instance();
    if (auto* text = gemAmountText.Get()) {
        text->SetText(CoreExtensionMethods::ToChipString(shop ? shop->GemsWallet() : 0));
    }
}

// Rebuilds the list from scratch, so Refs and pointers to earlier cards must not be kept across a
// call. The timer is updated even when no card could be drawn, because an ended offer needs it to
// ask for the next one.
void ShopPopupScene::DrawShopList() {
    ClearItems();
    auto* controller = AchievementsUi::Controller();
    if (!controller) {
        return;
    }
    if (controller->HasValidShopData() && scrollContentView.Get() && shopItemPrefab) {
        for (const auto& item : controller->ShopData()->Items) {
            auto& card = shopItemPrefab(*scrollContentView);
            card.SetShopItemData(item);
            _items.emplace_back(card);
        }
    }
    UpdateTimer();
}

void ShopPopupScene::RefreshLayout() {
    for (auto* bar : {rankBar.Get(), gemsBar.Get()}) {
        if (bar) {
            platform::ui::LayoutRebuilder::MarkLayoutForRebuild(
                platform::ui::EnsureRect(bar->GetObject()));
        }
    }
}

// Does one tick and schedules the next under TimerId. It asks HasShopData rather than
// HasValidShopData, as an ended offer must still get as far as the request below.
void ShopPopupScene::UpdateTimer() {
    // DrawShopList can call this while a tick is pending. Without clearing it, each new offer
    // would add another chain of ticks.
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, TimerId);
    auto* controller = AchievementsUi::Controller();
    if (!controller || !controller->HasShopData()) {
        return;
    }
    // CompositionEnd is divided by 1000 to match the server time in seconds: an end of 90500 at
    // server second 60 leaves 90 - 60 = 30, shown as a line break and 00:00:30.
    const std::int64_t remaining =
        controller->ShopData()->CompositionEnd / 1000 - Feature::ServerTimeSeconds();
    auto* timer = nextRefreshTimer.Get();
    if (timer) {
        timer->GetObject().SetActive(true);
    }
    const platform::engine::Ref<ShopPopupScene> self(this);
    const auto again = [self] {
        if (auto* popup = self.Get()) {
            popup->UpdateTimer();
        }
    };
    if (remaining > 0) {
        if (timer) {
            timer->SetReplacements(
                "timeleft", "\n" + CoreExtensionMethods::Formatted(std::chrono::seconds(remaining)),
                "", "");
        }
        foundation::ExtensionMethods::DelayActionWithId(*this, TimerId, again, TimerSeconds);
        return;
    }
    if (timer) {
        timer->SetReplacements("timeleft", "\n00:00:00", "", "");
    }
    // The backend may still answer with the ended offer: ask again only after the interval.
    const double elapsed =
        _lastRequest ? platform::engine::Time::Now() - *_lastRequest : RequestInterval;
    if (elapsed >= RequestInterval) {
        RequestOffer();
    } else {
        foundation::ExtensionMethods::DelayActionWithId(*this, TimerId, again,
                                                        RequestInterval - elapsed);
    }
}

void ShopPopupScene::PurchasedItem(const ShopItem& /*item*/) {
    // Set by the purchase of any item and not cleared again, so several purchases still lead to a
    // single round of reloads.
    _hasPurchasedItem = true;
}

void ShopPopupScene::OnClickCloseButton() {
    CloseScene();
}

void ShopPopupScene::OnPressInfoButton() {
    if (auto* feature = Feature::Instance()) {
        feature->ShowShopHelpPopup();
    }
}

void ShopPopupScene::OnRequestCloseScene() {
    SceneController::OnRequestCloseScene();
    // The subscriptions are dropped before the reloads, so events these raise no longer redraw a
    // popup that is closing.
    _received.Reset();
    _purchased.Reset();
    _gems.Reset();
    if (_hasPurchasedItem) {
        ReloadAfterPurchase();
    }
}

// Skips cards that have been destroyed in the meantime. The pointers are not owning and last only
// until the next ClearItems.
std::vector<ShopItemPrefab*> ShopPopupScene::Items() const {
    std::vector<ShopItemPrefab*> items;
    for (const auto& item : _items) {
        if (auto* i = item.Get()) {
            items.push_back(i);
        }
    }
    return items;
}

}  // namespace features::profile::Achievements

/*
 * Runs the piggy bank: it loads the state from the backend, takes a purchase or free unlock
 * through to collecting, counts down a sale and opens the scenes. Answers and pushes change the
 * one _data and then call SetDirty, so views learn of a change through its ModifiedBy. A purchase
 * goes from StartBuyProcess over the pre-buy answer to the store, whose outcome comes back through
 * two scoped subscriptions. When a sale runs out, the countdown leads to a new init request, which
 * starts the cycle again. Installed services take precedence over the running managers wherever a
 * hook is set.
 */
#include "features/shop/piggybank/PiggybankFeature.h"

#include <memory>
#include <random>
#include <utility>

#include "core/data/DataManager.h"
#include "core/feature/FeatureServices.h"
#include "core/network/socket/PushEnvelope.h"
#include "core/payment/PaymentManager.h"
#include "core/payment/StoreHelper.h"
#include "core/scenes/ScenesManager.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "features/shop/piggybank/PiggybankRequests.h"
#include "foundation/Action.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"

namespace features::shop::Piggybank {

namespace {

using foundation::Log;
namespace Delayed = foundation::ExtensionMethods;

// One set for the whole process, created on first use. A hook left empty means that the real
// manager is used.
Feature::Services& Installed() {
    static Feature::Services services;
    return services;
}

// The spread of 1 to 10 seconds keeps clients whose sale ends at the same moment from all asking
// the backend at once. The engine is static so that it is seeded just once.
double RandomRefreshDelay() {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(1.0, 10.0)(engine);
}

// The success flag matters only without a hook, where it picks the manager's event. With neither
// hook nor manager the result is an empty subscription and the handler is dropped.
platform::engine::Subscription Subscribe(
    const std::function<platform::engine::Subscription(Feature::ProductHandler)>& hook,
    bool success, Feature::ProductHandler handler) {
    if (hook) {
        return hook(std::move(handler));
    }
    auto* payment = core::payment::PaymentManager::Current();
    if (!payment) {
        return {};
    }
    return success ? payment->Success.SubscribeScoped(std::move(handler))
                   : payment->Fail.SubscribeScoped(std::move(handler));
}

}  // namespace

void Feature::SetServices(Services services) {
    Installed() = std::move(services);
}

const Feature::Services& Feature::GetServices() {
    return Installed();
}

// Doesn't wait for the init answer, so completion doesn't mean that the data has arrived.
platform::engine::Task<void> Feature::InitializeAsync() {
    ListenToPush(std::string(SocketMessageParserKey),
                 [this](const foundation::json::Value& message) { ParseMessage(message); });
    RequestInitData(false);
    AddTeaser();
    co_return;
}

// --- Backend

void Feature::RequestInitData(bool refreshTeasers) {
    // The answer may come after the feature is gone, so the callbacks here hold a Ref and check
    // Get() instead of capturing this. A null answer is dropped and leaves the data as it was.
    const platform::engine::Ref<Feature> self(this);
    std::make_shared<InitRequest>()->Request(
        [self, refreshTeasers](const std::shared_ptr<InitResponse>& answer) {
            if (auto* feature = self.Get(); feature && answer) {
                feature->OnInitRequestSuccess(*answer, refreshTeasers);
            }
        });
}

// The new data must be in place first, since the sale timer and the choice of popup below read it.
void Feature::OnInitRequestSuccess(const InitResponse& response, bool refreshTeasers) {
    _data.UpdateFromInitData(response.Data);
    _hasData = true;
    if (_data.Sale) {
        UpdateSaleTimer(_data.Sale->Expire);
    }
    if (refreshTeasers) {
        RefreshTeaser();
    }
    const auto& autoStart = Installed().popupAutoStart;
    const auto* manager = core::data::DataManager::Running();
    // The hook decides alone if set; otherwise the remote setting does, and without a running
    // DataManager the result is false.
    const bool popupAutoStart =
        autoStart ? autoStart()
                  : manager && manager->RemoteConfig().GetRemoteSetting<bool>(
                                   false, "features", "piggybank", "popupAutoStart");
    // At most one automatic popup per feature instance, although this runs again after each
    // refresh and free unlock. The flag is set before the theme is looked at, so an answer whose
    // theme has no popup uses up the chance too.
    if (popupAutoStart && !_popupAutoStarted) {
        _popupAutoStarted = true;
        if (_data.Theme == "sale-double") {
            OpenDoublePopup();
        } else if (_data.Theme == "sale-triple") {
            OpenTriplePopup();
        } else if (_data.Theme == "discount") {
            OpenDiscountPopup();
        }
    }
    SetDirty();
}

// The backend has to open a shopping cart for the selected stage before the store is involved; its
// id travels on with the purchase.
void Feature::StartBuyProcess() {
    const platform::engine::Ref<Feature> self(this);
    std::make_shared<PreBuyRequest>(_data.SelectedStage)
        ->Request([self](const std::shared_ptr<PreBuyResponse>& answer) {
            if (auto* feature = self.Get(); feature && answer) {
                feature->OnPreBuyRequestSucceeded(answer->ShoppingCartId);
            }
        });
}

void Feature::OnPreBuyRequestSucceeded(const std::string& shoppingCartId) {
    // A free collect needs no store: it is reported as a successful payment right away, so the
    // views follow the same path as after a real one.
    if (_data.IsFreeCollectAvailable) {
        _data.UpdateFromPaymentSuccess();
        SetDirty();
        return;
    }
    const std::int32_t pricePoint = _data.Info(_data.SelectedStage).PriceInCents;
    const auto& identify = Installed().productIdentifier;
    const std::string productId =
        identify ? identify(pricePoint)
                 : core::payment::StoreHelper::GetProductIdentifier(pricePoint, true);
    // Leaves before EndPurchase, so a purchase already pending keeps its handlers.
    if (productId.empty()) {
        Log::Error(
            "StartBuyProcess - ProductIdentifier not set! priceCents:" + std::to_string(pricePoint),
            LogTag);
        return;
    }
    // One purchase at a time: the handlers react only to this product and go with its outcome.
    EndPurchase();
    // Has to follow EndPurchase, which clears it, and precede the purchase call. The same goes for
    // both subscriptions: an outcome reported during that call would otherwise be missed.
    _pendingProduct = productId;
    const platform::engine::Ref<Feature> self(this);
    _paymentSuccess = Subscribe(Installed().subscribeSuccess, true, [self](StoreProduct& product) {
        auto* feature = self.Get();
        if (feature && feature->_pendingProduct == product.definition.id) {
            feature->OnPaymentSucceeded();
        }
    });
    // A failure only ends the purchase. The data and ModifiedBy stay as they are and SetDirty
    // isn't called, so views get no update from here.
    _paymentFail = Subscribe(Installed().subscribeFail, false, [self](StoreProduct& product) {
        auto* feature = self.Get();
        if (feature && feature->_pendingProduct == product.definition.id) {
            feature->EndPurchase();
        }
    });
    if (const auto& purchase = Installed().purchase) {
        purchase(productId, "", shoppingCartId, false, false);
    } else if (auto* payment = core::payment::PaymentManager::Current()) {
        payment->Purchase(productId, "", shoppingCartId, false, false);
    }
}

// The purchase is closed first, so a second success event for the same product finds no pending
// one and isn't counted again.
void Feature::OnPaymentSucceeded() {
    EndPurchase();
    _data.UpdateFromPaymentSuccess();
    SetDirty();
}

// Also fine with nothing pending, which lets OnPreBuyRequestSucceeded call it before each
// purchase.
void Feature::EndPurchase() {
    _paymentSuccess.Reset();
    _paymentFail.Reset();
    _pendingProduct.reset();
}

// Without an unlock item this becomes a normal purchase. With one, it uses the item on the
// selected stage and then loads the data anew, so the item count and stage come from the backend
// and aren't computed here.
void Feature::FreeUnlockProcess() {
    if (!_data.HasFreeUnlockItem) {
        StartBuyProcess();
        return;
    }
    const platform::engine::Ref<Feature> self(this);
    std::make_shared<UseFreeUnlockItemRequest>(_data.SelectedStage)
        ->Request([self](const std::shared_ptr<UseFreeUnlockItemResponse>& answer) {
            if (!self.Get() || !answer) {
                return;
            }
            std::make_shared<InitRequest>()->Request(
                [self](const std::shared_ptr<InitResponse>& data) {
                    auto* feature = self.Get();
                    if (!feature || !data) {
                        return;
                    }
                    feature->OnInitRequestSuccess(*data, false);
                    // Must come after OnInitRequestSuccess, which sets ModifiedBy to Init; in the
                    // reverse order the views would see a plain reload and not a successful
                    // unlock.
                    feature->_data.UpdateFromPaymentSuccess();
                    feature->SetDirty();
                });
        });
}

// Takes over only the stamp result; progress, state and stage prices stay as they were until the
// next init answer.
void Feature::CollectBoughtReward() {
    const platform::engine::Ref<Feature> self(this);
    std::make_shared<CollectRequest>()->Request(
        [self](const std::shared_ptr<CollectResponse>& answer) {
            if (auto* feature = self.Get(); feature && answer) {
                feature->_data.UpdateFromCollectData(answer->StampChanged, answer->Stamps);
                feature->SetDirty();
            }
        });
}

void Feature::OnFeatureTeaserProgressUpdated(float progress, int stage) {
    _data.UpdateFromFeatureTeaserProgress(progress, stage);
    SetDirty();
}

// Expects "progress" and "stage" in the payload's "data" object and moves only the teaser values.
// Both are read before the update is called, so an exception while reading leaves the data
// unchanged and is just logged.
void Feature::ParseMessage(const foundation::json::Value& message) {
    const auto envelope = core::network::PushEnvelope::Read(message);
    const auto data = envelope.Payload() ? envelope.Payload()->Find("data") : std::nullopt;
    if (!data || !data->IsObject()) {
        Log::Error("Piggy bank push without payload data", LogTag);
        return;
    }
    try {
        OnFeatureTeaserProgressUpdated(static_cast<float>((*data)["progress"].AsDouble()),
                                       static_cast<int>((*data)["stage"].AsInt64()));
    } catch (const std::exception& error) {
        Log::Error(std::string("Piggy bank push not read: ") + error.what(), LogTag);
    }
}

void Feature::ChangeSelectedStage(int stage) {
    _data.UpdateFromStateSelectionChanged(stage);
    SetDirty();
}

// --- Sale countdown

void Feature::UpdateSaleTimer(std::int64_t expireMilliseconds) {
    // Each init answer with a sale comes through here; without the clear, a second answer would
    // leave two countdowns running.
    Delayed::ClearDelayedActionWithId(*this, SaleTimerId);
    // The sale's end is in milliseconds, while UpdateTimeleft compares whole seconds: 90500
    // becomes 90.
    _saleExpire = expireMilliseconds / 1000;
    // Called once directly so that the time left is right before the timer first fires.
    UpdateTimeleft();
    Delayed::DelayActionWithId(*this, SaleTimerId,
                               foundation::Action(this, &Feature::UpdateTimeleft), 1.0, -1);
}

void Feature::UpdateTimeleft() {
    // Server time, so a wrong device clock doesn't shift the end of the sale.
    const auto now =
        foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime());
    _saleTimeleft = static_cast<double>(_saleExpire - now);
    // Zero still counts as running: with an end at 100, second 100 gives 0 and returns, and second
    // 101 gives -1 and ends the sale.
    if (_saleTimeleft >= 0) {
        return;
    }
    // Stops the ticks, as each further one would queue another refresh.
    Delayed::ClearDelayedActionWithId(*this, SaleTimerId);
    const auto& delay = Installed().refreshDelay;
    Delayed::DelayAction(*this, foundation::Action(this, &Feature::RefreshEvent),
                         delay ? delay() : RandomRefreshDelay());
}

// The open overlay goes first because it may still show the ended sale. The request then asks for
// new teasers too, since the answer can bring another theme.
void Feature::RefreshEvent() {
    if (const auto& close = Installed().closeCurrentOverlay) {
        close();
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->CloseCurrentOverlayScene();
    }
    RequestInitData(true);
}

// --- Scenes

void Feature::ShowOverlay(std::string_view address, bool saveHistory,
                          std::optional<foundation::SceneParameter> parameter) {
    // The hook replaces the scene manager completely; with neither, the call does nothing.
    if (const auto& hook = Installed().showOverlayScene) {
        hook(std::string(address), std::move(parameter), saveHistory);
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(address), std::move(parameter), {}, saveHistory);
    }
}

void Feature::ShowPopup(std::string_view address) {
    if (const auto& hook = Installed().showPopupScene) {
        hook(std::string(address));
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(address));
    }
}

// The level gate sits only here; OpenMainLayer opens the scene without checking it. The string
// argument is ignored.
void Feature::OpenMainScene(const std::string&) {
    if (core::feature::internal::PlayerLevel() >= ActivateLevel()) {
        OpenMainLayer(std::nullopt);
    }
}

void Feature::OpenMainLayer(std::optional<foundation::SceneParameter> parameter) {
    ShowOverlay(DefaultScenePath(), false, std::move(parameter));
}

void Feature::ShowInfoLayerScene() {
    ShowPopup(InfoLayerScenePath);
}

void Feature::ShowStampCardScene() {
    ShowPopup(StampCardScenePath);
}

// The three sale popups are overlays saved in the history, unlike the main scene, which passes
// false.
void Feature::OpenDoublePopup() {
    ShowOverlay(DoublePopupPath, true);
}

void Feature::OpenTriplePopup() {
    ShowOverlay(TriplePopupPath, true);
}

void Feature::OpenDiscountPopup() {
    ShowOverlay(DiscountPopupPath, true);
}

// Gives 0 in three cases: no booster feature, no active booster in the category, or an active one
// without a spin count.
int Feature::GetBoosterSpins() {
    namespace Boosters = features::progression::BoosterInventoryV2;
    auto* boosters = Boosters::Feature::Instance();
    const auto active =
        boosters ? boosters->GetActiveBoosterFromCategory(std::string(BoosterCategory)) : nullptr;
    return active && active->SpinCount ? *active->SpinCount : 0;
}

void Feature::ShowBoosterInventory() {
    namespace Boosters = features::progression::BoosterInventoryV2;
    if (auto* boosters = Boosters::Feature::Instance()) {
        boosters->OpenInventoryScene(std::string(BoosterCategory));
    }
}

// --- Feature contract

std::optional<core::feature::TeaserList> Feature::GetBarTeaser() {
    // The address is taken from CurrentTheme() at each call, so the teaser isn't tied to one fixed
    // scene.
    return CreateTeaserList(core::feature::TeaserType::Bar, CurrentTheme().BarTeaserPath);
}

std::optional<core::feature::TeaserList> Feature::GetFeatureTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Feature, CurrentTheme().FeatureTeaserPath);
}

}  // namespace features::shop::Piggybank

/*
 * Holds the user's booster categories as one shared backend answer, and opens the inventory scene
 * and its popups. A full load or a booking of free boosters swaps that answer whole, while
 * purchases and socket pushes only merge into boosters already held, so a merge before the first
 * load changes nothing. Changes to the held data record a reason and mark the feature dirty; an
 * activation answer is raised as an event and a free-booster list goes to the caller instead. The
 * socket subscription starts with the first load that brings an answer. For popups and wallet
 * amounts, installed hooks take precedence over the running managers.
 */
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/network/socket/PushEnvelope.h"
#include "core/scenes/ScenesManager.h"
#include "features/progression/boosterinventory/BoosterInventoryLogChannel.h"
#include "features/progression/boosterinventory/BoosterRequests.h"
#include "foundation/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/UnsetHooks.h"

namespace features::progression::BoosterInventoryV2 {

namespace {

using foundation::Log;
using foundation::SceneParameter;
using platform::engine::Ref;

// The one process-wide set of hooks, built on first use, so code that runs during static
// initialization can already reach it.
Feature::Services& Installed() {
    static Feature::Services services;
    return services;
}

// An installed hook replaces the scene manager completely. With neither a hook nor a running
// manager the popup is dropped silently, so callers cannot tell whether it was shown.
void ShowPopup(std::string_view address, std::optional<SceneParameter> parameter = {}) {
    if (const auto& show = Installed().showPopupScene) {
        show(std::string(address), std::move(parameter));
        return;
    }
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(address), std::move(parameter));
    }
}

struct LegacyKey {
    std::string_view from;
    std::string_view to;
};

// Matched by exact, case-sensitive comparison, so each spelling needs its own row. The targets do
// not occur as sources, which means one pass is enough.
constexpr std::array LegacyRewardKeys{
    LegacyKey{"rudevavspinbooster", "rudevav-booster"},
    LegacyKey{"rudevav-spin-booster", "rudevav-booster"},
    LegacyKey{"rudevavspin-booster", "rudevav-booster"},
    LegacyKey{"piggy-bank-spin-booster", "piggy-bank-booster"},
    LegacyKey{"piggybankspinbooster", "piggy-bank-booster"},
    LegacyKey{"piggybankbooster", "piggy-bank-booster"},
    LegacyKey{"piggybank-booster", "piggy-bank-booster"},
    LegacyKey{"piggybank-spin-booster", "piggy-bank-booster"},
    LegacyKey{"clubslevelspinbooster", "clubs-level-booster"},
    LegacyKey{"clubslevelbooster", "clubs-level-booster"},
    LegacyKey{"clubslevel-spinbooster", "clubs-level-booster"},
    LegacyKey{"clubs-level-spin-booster", "clubs-level-booster"},
    LegacyKey{"clubschallengespinbooster", "clubs-challenge-booster"},
    LegacyKey{"clubschallengebooster", "clubs-challenge-booster"},
    LegacyKey{"clubschallenge-spinbooster", "clubs-challenge-booster"},
    LegacyKey{"clubs-challenge-spin-booster", "clubs-challenge-booster"},
};

// The developer's stand-in sale of the content switch fakeSale.
std::shared_ptr<SaleData> FakeSale() {
    auto sale = std::make_shared<SaleData>();
    sale->Value = 100;
    // HasSaleBooster only asks for a value above zero, so this fixed number makes the sale count
    // as present.
    sale->Expire = 1640991599;
    return sale;
}

}  // namespace

// Names the listed hooks that have not been installed. The popup and wallet hooks are left out
// because the code here falls back to a running manager when they are missing.
std::vector<std::string> Feature::Services::Unset() const {
    return platform::engine::UnsetHooks("BoosterInventoryServices")
        .Check("reloadSession", reloadSession)
        .Check("subscribePaymentSuccess", subscribePaymentSuccess)
        .Names();
}

// Replaces the whole set: a hook left empty in the argument is cleared, even if an earlier call
// had installed it.
void Feature::SetServices(Services services) {
    Installed() = std::move(services);
}

const Feature::Services& Feature::GetServices() {
    return Installed();
}

// The hook wins over the user data. Without either the balance reads as 0, so any positive chip
// price then leads to the no-chips popup.
std::int64_t Feature::WalletChips() {
    if (const auto& chips = Installed().walletChips) {
        return chips();
    }
    auto* data = core::data::DataManager::Running();
    return data ? data->User().WalletChips() : 0;
}

std::int32_t Feature::WalletJokers() {
    if (const auto& jokers = Installed().walletJokers) {
        return jokers();
    }
    auto* data = core::data::DataManager::Running();
    return data ? data->User().WalletJoker() : 0;
}

// Starts the first load but does not await its answer. Completion of this task therefore does not
// mean that categories are available, and the queries must cope with none.
platform::engine::Task<void> Feature::InitializeAsync() {
    SendGetUserBoosterRequest({}, ModifiedBy::Get);
    co_return;
}

void Feature::Changed(ModifiedBy reason) {
    // Stored before the feature is marked dirty, so whoever reacts to the change finds the
    // matching reason.
    _modifiedBy = reason;
    SetDirty();
}

// Remaps the answer before it becomes the held one, so queries never see it unmapped. The pointer
// must not be null; callers check that first. The caller's own pointer still refers to the same
// object afterwards.
void Feature::Replace(std::shared_ptr<DataResponse> answer) {
    answer->Remap();
    _categories = std::move(answer);
}

// --- Queries

BoosterPtr Feature::GetBooster(const std::string& type, const std::string& multiplier) const {
    if (type.empty() || multiplier.empty() || !_categories) {
        return nullptr;
    }
    const auto category = (*_categories)[type];
    if (!category) {
        return nullptr;
    }
    const auto it = std::find_if(category->Boosters.begin(), category->Boosters.end(),
                                 [&](const auto& b) { return b && b->Multiplier == multiplier; });
    return it == category->Boosters.end() ? nullptr : *it;
}

BoosterPtr Feature::GetActiveBoosterFromCategory(const std::string& type) const {
    const auto category = _categories ? (*_categories)[type] : nullptr;
    return category ? category->GetActiveBooster() : nullptr;
}

// No value means the category is unknown or nothing is loaded; an empty list means the category
// exists but has no open booster.
std::optional<BoosterList> Feature::GetOpenBoosterFromCategory(const std::string& type) const {
    const auto category = _categories ? (*_categories)[type] : nullptr;
    return category ? std::optional(category->WithStatus(BoosterStatus::Open)) : std::nullopt;
}

std::optional<BoosterList> Feature::GetNoneBoosterFromCategory(const std::string& type) const {
    const auto category = _categories ? (*_categories)[type] : nullptr;
    return category ? std::optional(category->WithStatus(BoosterStatus::None)) : std::nullopt;
}

// Joins the matches of the categories into one flat list, in the order of the category map. Before
// the first load the list is empty.
BoosterList Feature::AllBoostersByStatus(BoosterStatus status) const {
    BoosterList list;
    if (!_categories || !_categories->DataByType) {
        return list;
    }
    for (const auto& [type, category] : *_categories->DataByType) {
        const auto some = category->WithStatus(status);
        list.insert(list.end(), some.begin(), some.end());
    }
    return list;
}

BoosterList Feature::AllBoosters() const {
    BoosterList list;
    if (!_categories || !_categories->DataByType) {
        return list;
    }
    for (const auto& [type, category] : *_categories->DataByType) {
        list.insert(list.end(), category->Boosters.begin(), category->Boosters.end());
    }
    return list;
}

// Static, so it also answers false while no feature instance exists. The expiry is only tested for
// being above zero and is not compared with the current time.
bool Feature::HasSaleBooster() {
    const auto* feature = Instance();
    return feature && feature->_categories && feature->_categories->Sale &&
           feature->_categories->Sale->Expire > 0;
}

// --- Backend calls

void Feature::SendGetUserBoosterRequest(std::function<void()> callback, ModifiedBy reason) {
    // The answer may arrive after the feature is gone, so the handler keeps a reference that it
    // tests instead of a bare this pointer.
    const Ref<Feature> self(this);
    std::make_shared<UserBoosterGetRequest>()->Request(
        [self, callback = std::move(callback),
         reason](const std::shared_ptr<DataResponse>& answer) {
            auto* feature = self.Get();
            if (!feature || !answer) {
                return;
            }
            feature->Replace(answer);
            // Set directly rather than through Changed, because the callback below has to run
            // before the feature is marked dirty while already seeing the new reason.
            feature->_modifiedBy = reason;
            if (feature->fakeSale) {
                // The answer is the very object Replace has just stored, so this also changes the
                // held sale. It has to follow the load, since each new answer brings its own sale.
                answer->Sale = FakeSale();
            }
            if (callback) {
                callback();
            }
            feature->SetDirty();
            // Subscribes once, after the first successful load, so later reloads add no second
            // listener and pushes find categories to merge into.
            if (!feature->_listening) {
                feature->_listening = true;
                feature->ListenToPush(std::string(SocketMatcher),
                                      [self](const foundation::json::Value& message) {
                                          if (auto* live = self.Get()) {
                                              live->ParseMessage(message);
                                          }
                                      });
            }
        });
}

// Merges the answer into the held categories rather than replacing them. The session reload runs
// on success and on failure alike, and is skipped if its hook is not installed.
void Feature::SendBuyUserBoosterRequest(const std::string& type, const std::string& multiplier) {
    const Ref<Feature> self(this);
    const auto reload = [] {
        if (const auto& reloadSession = Installed().reloadSession) {
            reloadSession(false);
        }
    };
    std::make_shared<UserBoosterBuyRequest>(type, multiplier)
        ->Request(
            [self, reload](const std::shared_ptr<DataResponse>& answer) {
                // Comes before the checks, so the session is reloaded even when the feature is
                // gone or the answer is empty.
                reload();
                auto* feature = self.Get();
                if (!feature || !answer || !answer->DataByType) {
                    return;
                }
                feature->UpdateBoosterCategories(*answer->DataByType);
                feature->Changed(ModifiedBy::Unlock);
            },
            [reload](const core::network::RequestError&) { reload(); });
}

// Only raises the event with the returned categories. The held data stays as it is and the feature
// is not marked dirty here, so updating either is not part of this call.
void Feature::SendActivateUserBoosterRequest(const std::string& type,
                                             const std::string& multiplier) {
    const Ref<Feature> self(this);
    std::make_shared<UserBoostersActivateRequest>(type, multiplier)
        ->Request([self](const std::shared_ptr<DataResponse>& answer) {
            auto* feature = self.Get();
            if (feature && answer && answer->DataByType) {
                feature->OnBoosterStatusChanged.Raise(*answer->DataByType);
            }
        });
}

// The answer is a complete set of categories and replaces the held one, unlike the merge after a
// purchase.
void Feature::SendBookFreeBoostersRequest() {
    const Ref<Feature> self(this);
    std::make_shared<UserBoostersBookFreeBoostersRequest>()->Request(
        [self](const std::shared_ptr<DataResponse>& answer) {
            auto* feature = self.Get();
            if (!feature || !answer) {
                return;
            }
            feature->Replace(answer);
            feature->Changed(ModifiedBy::BookFreeBoosters);
        });
}

// Hands the list to the callback without storing it. When the answer is null or the feature is
// gone the callback is not called, so callers must not wait for it.
void Feature::SendFreeBoostersRequest(std::function<void(const BoosterList&)> callback) {
    const Ref<Feature> self(this);
    std::make_shared<UserBoostersFreeBoostersRequest>()->Request(
        [self,
         callback = std::move(callback)](const std::shared_ptr<BoostersListResponse>& answer) {
            if (self && answer && callback) {
                callback(answer->data);
            }
        });
}

// --- Scenes

void Feature::OpenInventoryScene(const std::string& startCategory) {
    // The scene opens from the load's callback, so it starts on fresh categories. If the load
    // brings no answer, nothing opens.
    const Ref<Feature> self(this);
    SendGetUserBoosterRequest(
        [self, startCategory] {
            auto* scenes = core::scenes::ScenesManager::Running();
            auto* feature = self.Get();
            if (!scenes || !feature) {
                return;
            }
            scenes->ShowOverlayScene(
                std::string(InventoryScenePath),
                SceneParameter("startCategory",
                               startCategory.empty() ? feature->defaultCategory : startCategory));
        },
        ModifiedBy::Get);
}

// For jokers and chips the balance decides between the purchase popup and the out-of-currency one;
// real money has no balance to check. A missing booster or price is logged and opens nothing.
void Feature::OpenBuySpinsLayer(const BoosterPtr& booster, BoosterPurchaseTypes purchaseType) {
    const auto withBooster = [&](std::string_view address) {
        ShowPopup(address, SceneParameter("booster", booster));
    };
    switch (purchaseType) {
        case BoosterPurchaseTypes::RealMoney:
            withBooster(BuyWithRealMoneyAddress);
            return;
        case BoosterPurchaseTypes::Jokers:
            if (!booster || !booster->Buy || !booster->Buy->Joker) {
                Log::Error("Joker amount must be not null", LogChannelName);
                return;
            }
            // A balance equal to the price is enough: with a price of 50, a wallet of 50 opens the
            // purchase popup and 49 the no-jokers one.
            if (WalletJokers() < *booster->Buy->Joker) {
                ShowPopup(NoJokersAddress);
            } else {
                withBooster(BuyWithJokersAddress);
            }
            return;
        case BoosterPurchaseTypes::Chips:
            if (!booster || !booster->Buy || !booster->Buy->Chips) {
                Log::Error("Chips amount must be not null", LogChannelName);
                return;
            }
            if (WalletChips() < *booster->Buy->Chips) {
                ShowPopup(NoChipsAddress);
            } else {
                withBooster(BuyWithChipsAddress);
            }
            return;
        case BoosterPurchaseTypes::None:
            return;
    }
}

void Feature::OpenFreeBoostersLayer(const BoosterList& boosters) {
    ShowPopup(FreeBoostersLayerPath, SceneParameter("boosters", boosters));
}

void Feature::OpenInfoLayer() {
    ShowPopup(InfoLayerPath);
}

void Feature::OpenSplashscreenLayer() {
    ShowPopup(SplashscreenLayerPath);
}

// --- Main socket

void Feature::ParseMessage(const foundation::json::Value& message) {
    // A message without a payload is ignored quietly, whereas a payload that is not an object is
    // logged as an error.
    const auto envelope = core::network::PushEnvelope::Read(message);
    if (!envelope.Payload()) {
        return;
    }
    const auto payload = envelope.ObjectPayload();
    if (!payload) {
        Log::Error("Error while parsing socket response!", LogChannelName);
        return;
    }
    const auto event = payload->FindIgnoreCase("event");
    // The field name is found in any letter case, but its value must match exactly. Any other
    // event, or none, falls through and is read as a category map.
    if (event && event->IsString() && event->AsString() == "booster-spin-decrease") {
        ApplySpinDecrease(*payload);
        return;
    }
    try {
        // Reading throws before the merge begins, so a malformed push leaves the held categories
        // and the reason untouched.
        UpdateBoosterCategories(foundation::json::Read<CategoryMap>(*payload, SocketMatcher));
        Changed(ModifiedBy::SocketUpdate);
    } catch (const std::exception&) {
        Log::Error("Error while parsing socket response!", LogChannelName);
    }
}

void Feature::ApplySpinDecrease(const foundation::json::Value& payload) {
    try {
        const auto updates = payload.FindIgnoreCase("updates");
        // A missing "updates" field is treated like an empty list: no event is raised and nothing
        // is marked dirty.
        const auto list =
            updates ? foundation::json::Read<BoosterList>(*updates, SocketMatcher) : BoosterList{};
        if (list.empty()) {
            return;
        }
        // The held counts are updated first, so event handlers that query the feature see the new
        // values. The event is raised even when no categories are loaded.
        if (_categories) {
            _categories->UpdateSpinsCount(list);
        }
        OnBoosterSpinsDecreased.Raise(list);
        Changed(ModifiedBy::SpinsCountChanged);
    } catch (const std::exception& e) {
        Log::Error(std::string("Error while parsing 'booster-spin-decrease' socket!") + e.what(),
                   LogChannelName);
    }
}

// Updates existing boosters in place and adds none: an unknown type or multiplier is skipped. The
// caller has to mark the feature dirty.
void Feature::UpdateBoosterCategories(const CategoryMap& categories) {
    if (categories.empty() || !_categories || !_categories->DataByType) {
        return;
    }
    for (const auto& [key, category] : categories) {
        if (!category) {
            continue;
        }
        for (const auto& booster : category->Boosters) {
            if (!booster) {
                continue;
            }
            const auto& held = *_categories->DataByType;
            // Matches on the type carried by the booster itself, not on the key of the incoming
            // map, so a push may group its boosters under other keys.
            const auto it = std::find_if(held.begin(), held.end(), [&](const auto& entry) {
                return entry.second->Type == booster->Type;
            });
            if (it == held.end()) {
                continue;
            }
            if (const auto target = it->second->Find(booster->Multiplier)) {
                target->Update(*booster);
            }
        }
    }
}

// Rewrites the key in place and leaves the reward alone. For example, "piggybankbooster" becomes
// "piggy-bank-booster", while a key not in the table passes through unchanged.
void Feature::HandleReward(std::string& key, core::data::SerializedReward&) {
    for (const auto& legacy : LegacyRewardKeys) {
        if (key == legacy.from) {
            key = std::string(legacy.to);
            return;
        }
    }
}

void Feature::PrintSale() const {
    // Treats no loaded categories and a load without a sale the same way; both print "none".
    const auto sale = _categories ? _categories->Sale : nullptr;
    Log::Print(sale ? "Booster sale: " + sale->Type + "/" + sale->Subtype + " value " +
                          std::to_string(sale->Value) + ", expires " + std::to_string(sale->Expire)
                    : std::string("Booster sale: none"),
               LogChannelName);
}

}  // namespace features::progression::BoosterInventoryV2

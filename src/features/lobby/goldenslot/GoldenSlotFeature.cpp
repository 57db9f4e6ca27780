/*
 * Keeps the list of golden games and runs the two ways to add one, a store purchase and a free
 * unlock. The list changes on two paths: a get answer goes from GetRequest::HandleResponse to
 * ApplyGetAnswer and replaces it, while a push goes through ParseMessage and patches it. Buying
 * and unlocking never write the list themselves; they end in a new get request. Buying also needs
 * the store hooks, so SetServices must have run before it.
 */
#include "features/lobby/goldenslot/GoldenSlotFeature.h"

#include <exception>

#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/network/socket/PushEnvelope.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/goldenslot/GoldenSlotLogChannel.h"
#include "features/lobby/goldenslot/GoldenSlotRequests.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/SceneParameter.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"
#include "platform/engine/UnsetHooks.h"

namespace features::lobby::GoldenSlot {

namespace {

using foundation::Log;
constexpr std::string_view GoldenSlotFeatureLogTag = features::lobby::GoldenSlot::LogChannelName;

// A function-local static is built on first use, so hooks can be installed at any point of
// start-up, before a Feature exists.
Feature::Services& Installed() {
    static Feature::Services services;
    return services;
}

void WarnMissing(std::string_view hook) {
    Log::Warning("GoldenSlotServices." + std::string(hook) + " is not installed",
                 GoldenSlotFeatureLogTag);
}

// The catalogue's game of the slug; none for a slug it lacks (never its placeholder).
Feature::GamePtr CatalogueGame(const std::string& slug) {
    auto game = core::l10n::CoreExtensionMethods::ToGame(slug);
    return game && game->IsValid() ? game : nullptr;
}

}  // namespace

std::vector<std::string> Feature::Services::Unset() const {
    return platform::engine::UnsetHooks("GoldenSlotServices")
        .Check("productIdentifier", productIdentifier)
        .Check("purchase", purchase)
        .Check("subscribePurchaseSuccess", subscribePurchaseSuccess)
        .Check("loadProduct", loadProduct)
        .Names();
}

void Feature::SetServices(Services services) {
    Installed() = std::move(services);
}

const Feature::Services& Feature::GetServices() {
    return Installed();
}

// Games are matched by address, so the argument must be the same object the catalogue handed out;
// a copy is not found. The result points into _goldenSlots and must not be kept across a get
// answer or a push, which can replace or grow the vector.
const GoldenSlotData* Feature::SlotOf(const core::data::Data::Game& game) const {
    for (const auto& [slotGame, slot] : _goldenSlots) {
        if (slotGame.get() == &game) {
            return &slot;
        }
    }
    return nullptr;
}

// Measured against the server's time, not the device clock. An Expired of 1700604800 at server
// time 1700601200 gives 3600 seconds; fractions are cut toward zero.
std::chrono::seconds Feature::TimeLeft(const GoldenSlotData& slot) {
    const auto end = foundation::UnixTime::ToDateTime(slot.Expired).reading;
    const auto now = core::data::DataManager::CurrentServerTime().reading;
    return std::chrono::duration_cast<std::chrono::seconds>(end - now);
}

platform::engine::Task<void> Feature::InitializeAsync() {
    // Listening starts before the request is sent, so a push that arrives during the wait is still
    // applied. The answer then replaces the list whole.
    ListenToPush(std::string(SocketKey), [this](const auto& message) { ParseMessage(message); });
    co_await std::make_shared<GetRequest>()->RequestAsync();
}

void Feature::OnDestroy() {
    _purchaseSuccess.Reset();
    BaseFeature<Feature>::OnDestroy();
}

platform::engine::Task<std::shared_ptr<GetResponse>> Feature::UpdateData() {
    // The state is already updated when this resumes, because HandleResponse applied the answer;
    // the returned object only tells the caller what came back.
    co_return co_await std::make_shared<GetRequest>()->RequestAsync();
}

platform::engine::Task<void> Feature::Reload() {
    co_await std::make_shared<GetRequest>()->RequestAsync();
}

void Feature::ApplyGetAnswer(const GetResponse& response) {
    if (!response.Data) {
        return;
    }
    const GetResponseData& data = *response.Data;
    _unlockedDays = data.UnlockedDays;
    _mobilePrice = data.MobilePriceId;
    // The new list is built beside the old one and moved in at the end, which is how games missing
    // from the answer drop out. Going through Put folds two slugs of the same game into one entry,
    // with the later times.
    Slots slots;
    for (const auto& [slug, slot] : data.Slots) {
        if (auto game = CatalogueGame(slug)) {
            Put(slots, std::move(game), slot);
        }
    }
    const auto& item = data.CurrentFreeUnlockItem;
    // DurationDays 3 with FreeUnlockItemAmount 1 gives an unlock of 3 days. With amount 0 the flag
    // is cleared but _freeUnlockDays keeps its old number, so that number means something only
    // while the flag is set.
    _hasFreeUnlock = item && item->DurationDays != 0 && data.FreeUnlockItemAmount != 0;
    if (_hasFreeUnlock) {
        _freeUnlockDays = item->DurationDays;
    }
    _goldenSlots = std::move(slots);
    // Comes last, when every field already holds the new answer.
    SetDirty();
}

void Feature::ParseMessage(const foundation::json::Value& message) {
    // Read into a local first, so an exception halfway through leaves the feature's state as it
    // was.
    GoldenSlotSocketData push;
    try {
        push = foundation::json::Read<GoldenSlotSocketData>(
            core::network::PushEnvelope::Read(message).PayloadOrNull(), SocketKey);
    } catch (const std::exception& e) {
        Log::Warning("GoldenSlot push could not be read: " + std::string(e.what()),
                     GoldenSlotFeatureLogTag);
        return;
    }
    if (!push.booked) {
        Log::Warning("GoldenSlot push without \"booked\", nothing changed",
                     GoldenSlotFeatureLogTag);
        return;
    }
    // Games the push does not name stay in the list. An empty "booked" is therefore valid and
    // changes nothing, unlike a missing one.
    for (const auto& [slug, slot] : *push.booked) {
        if (auto game = CatalogueGame(slug)) {
            Put(_goldenSlots, std::move(game), slot);
        }
    }
}

// Replacing in place keeps a game's position, which matters because GoldenSlotIcon shows the first
// entry.
void Feature::Put(Slots& slots, GamePtr game, const GoldenSlotData& slot) {
    for (auto& [known, data] : slots) {
        if (known == game) {
            data = slot;
            return;
        }
    }
    slots.emplace_back(std::move(game), slot);
}

void Feature::ShowBuyScene(const GamePtr& game) const {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(BuySceneAddress),
                               foundation::SceneParameter("game", game));
    }
}

void Feature::ShowInfoScene() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(InfoSceneAddress));
    }
}

platform::engine::Task<void> Feature::BuyGoldenSlotAsync(GamePtr game) {
    if (!game) {
        co_return;
    }
    // The feature can be destroyed while the request is under way. The reference is taken before
    // the co_await and tested after it, before any member is touched.
    const platform::engine::Ref<Feature> self(this);
    auto answer = co_await std::make_shared<BuyRequest>(game->Slug())->RequestAsync();
    if (!self || !answer) {
        co_return;
    }
    if (!answer->Data) {
        Log::Error("BuyGoldenSlotAsync - the buy answer has no data, no purchase started",
                   GoldenSlotFeatureLogTag);
        co_return;
    }
    const Services& services = Installed();
    // The price is the one from the last get answer, not from the buy answer: a MobilePriceId of
    // 499 asks for the offer product of price point 499.
    const std::string productId =
        services.productIdentifier ? services.productIdentifier(_mobilePrice, true) : "";
    // The id is empty either because the hook is missing or because the hook returned nothing;
    // only the first case gets the extra warning.
    if (productId.empty()) {
        if (!services.productIdentifier) {
            WarnMissing("productIdentifier");
        }
        Log::Error("BuyGoldenSlotAsync - ProductIdentifier not set! MobilePrice:" +
                       std::to_string(_mobilePrice),
                   GoldenSlotFeatureLogTag);
        co_return;
    }
    // Checked before subscribing, so no listener is left behind for a purchase that cannot start.
    if (!services.purchase) {
        WarnMissing("purchase");
        co_return;
    }
    // Subscribing comes before the purchase so that an immediate success is not missed. The single
    // member holds one subscription, so a second purchase takes over from the first. Without this
    // hook the purchase still goes ahead, but no reload follows it.
    if (services.subscribePurchaseSuccess) {
        _purchaseSuccess = services.subscribePurchaseSuccess([self] {
            if (auto* feature = self.Get()) {
                feature->OnPurchaseSuccess();
            }
        });
    } else {
        WarnMissing("subscribePurchaseSuccess");
    }
    services.purchase(productId, answer->Data->ShoppingCartId);
}

void Feature::OnPurchaseSuccess() {
    // Makes the listener one-shot: later purchases of other products no longer trigger a reload
    // from here.
    _purchaseSuccess.Reset();
    UpdateData().Forget(GoldenSlotFeatureLogTag);
}

platform::engine::Task<void> Feature::UnlockGoldenSlotAsync(GamePtr game) {
    if (!_hasFreeUnlock || !game) {
        co_return;
    }
    const platform::engine::Ref<Feature> self(this);
    auto answer = co_await std::make_shared<UnlockFreeRequest>(game->Slug())->RequestAsync();
    if (!self || !answer) {
        co_return;
    }
    // The unlock answer carries no slot data, so the new golden period and the remaining free
    // items come from this get request.
    co_await self->UpdateData();
}

std::string Feature::GetRewardExtension(const std::string& rewardKey) const {
    return rewardKey == RewardKey ? std::string(RewardExtensionAddress) : std::string();
}

}  // namespace features::lobby::GoldenSlot

#pragma once
// GoldenSlot::Feature: the player's golden slots, games made "golden" for some days, and how
// a game becomes one: bought through a shopping cart and the store, or unlocked with a free
// item the player owns (namespace features::lobby::GoldenSlot).
//
//   auto* golden = GoldenSlot::Feature::Instance();
//   if (golden && golden->IsSlotGolden(*game)) AddFrame();     // the lobby's tiles
//   golden->ShowBuyScene(game);                                // the bet-select popup's offer
//   co_await golden->Reload();                                 // after another grant
//
// State. GoldenSlots keeps the games in the order they arrived with their start and end
// (the wire's 32-bit Unix seconds). Each "golden-slots/get" answer replaces it whole, without
// the slugs the catalogue lacks, sets UnlockedDays and MobilePrice, and HasFreeUnlock exactly
// when CurrentFreeUnlockItem is there with DurationDays and FreeUnlockItemAmount not 0
// (FreeUnlockDays then becomes DurationDays, else keeps its value); Updated follows in the
// frame's late step. A push "suite_user_user-golden-slots" patches it: each "booked" game the
// catalogue knows gets its times (replaced, or added at the end), without Updated. A push
// without "booked", or one that cannot be read, is logged on "GoldenSlot" and changes nothing.
// A game stays golden until a get answer leaves it out; its end passing changes nothing.
//
// Buying (BuyGoldenSlotAsync): "golden-slots/buy" for the game; no answer, or one without
// "data" (logged), ends it. The store product is the offer of MobilePrice; an empty id logs
// "BuyGoldenSlotAsync - ProductIdentifier not set! MobilePrice:<price>" on "GoldenSlot".
// Otherwise the feature listens for the next successful purchase of any product and starts
// the store purchase with the answer's shopping cart id; that success reloads the data. A
// purchase that fails leaves the listener until the next success.
//
// The store is reached through Services, which the app's wiring binds to the payment manager:
// an empty hook buys nothing, with the warning "GoldenSlotServices.<hook> is not installed".
//
// Rules: main thread only. Answers and pushes that arrive after the feature is gone (a reload)
// do nothing.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "features/lobby/goldenslot/GoldenSlotData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace core::data::Data {
class Game;
}
namespace features::lobby::GoldenSlot {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    using GamePtr = std::shared_ptr<core::data::Data::Game>;
    using Slots = std::vector<std::pair<GamePtr, GoldenSlotData>>;

    static constexpr std::string_view SocketKey = "suite_user_user-golden-slots";
    static constexpr std::string_view BuySceneAddress = "goldenslot/scenes/BuyDialog";
    static constexpr std::string_view InfoSceneAddress = "goldenslot/scenes/Info";
    static constexpr std::string_view RewardKey = "goldenslot";
    static constexpr std::string_view RewardExtensionAddress =
        "rewards/Goldenslot Reward Icon Extension";
    static constexpr std::string_view FrameOverlayAddress =
        "goldenslot/prefabs/GameIconFrameOverlay";
    static constexpr std::string_view UnderlayAddress = "goldenslot/prefabs/GameIconUnderlay";

    // What the feature reaches of the app; each hook's empty default is noted.
    struct Services {
        // StoreHelper::GetProductIdentifier(pricePoint, isOffer). Empty: "" (nothing bought).
        std::function<std::string(std::int32_t pricePoint, bool isOffer)> productIdentifier;
        // PaymentManager::Purchase(storeProductId, shopItemSlug "", shoppingCartId, no summary,
        // no subscription). Empty: nothing bought.
        std::function<void(const std::string& storeProductId, const std::string& shoppingCartId)>
            purchase;
        // PaymentManager::Success: the handler runs on every confirmed purchase of any product
        // while the subscription lives. Empty: no reload after a purchase.
        std::function<platform::engine::Subscription(std::function<void()>)>
            subscribePurchaseSuccess;
        // PaymentManager::LoadProduct(pricePoint, isOffer, onLoaded, onFailed): onLoaded with
        // the store's localised price text. Empty: onFailed.
        std::function<void(std::int32_t pricePoint, bool isOffer,
                           std::function<void(const std::string& priceText)> onLoaded,
                           std::function<void()> onFailed)>
            loadProduct;

        // "GoldenSlotServices.<member>" of every empty member.
        std::vector<std::string> Unset() const;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    // --- State
    const Slots& GoldenSlots() const { return _goldenSlots; }
    std::int32_t UnlockedDays() const { return _unlockedDays; }
    std::int32_t MobilePrice() const { return _mobilePrice; }
    bool HasFreeUnlock() const { return _hasFreeUnlock; }
    std::int32_t FreeUnlockDays() const { return _freeUnlockDays; }
    bool HasGoldenSlot() const { return !_goldenSlots.empty(); }
    bool IsSlotGolden(const core::data::Data::Game& game) const { return SlotOf(game) != nullptr; }
    const GoldenSlotData* SlotOf(const core::data::Data::Game& game) const;
    // The slot's end minus the server time (negative once it has passed).
    static std::chrono::seconds TimeLeft(const GoldenSlotData& slot);

    // --- Loading
    // A new get request; completes with its answer (null when it failed).
    platform::engine::Task<std::shared_ptr<GetResponse>> UpdateData();
    // Completes once the answer has been applied, or the request failed.
    platform::engine::Task<void> Reload();
    // The get request's answer hook; an answer without "data" changes nothing.
    void ApplyGetAnswer(const GetResponse& response);
    // One push of SocketKey (the whole message).
    void ParseMessage(const foundation::json::Value& message);

    // --- Scenes
    void ShowBuyScene(const GamePtr& game) const;
    static void ShowInfoScene();

    // --- Getting a golden slot (fire and forget)
    platform::engine::Task<void> BuyGoldenSlotAsync(GamePtr game);
    platform::engine::Task<void> UnlockGoldenSlotAsync(GamePtr game);

    std::string GetRewardExtension(const std::string& rewardKey) const override;

protected:
    platform::engine::Task<void> InitializeAsync() override;
    void OnDestroy() override;

private:
    void OnPurchaseSuccess();
    // Puts the game's slot into the list: replaced in place, or added at the end.
    static void Put(Slots& slots, GamePtr game, const GoldenSlotData& slot);

    Slots _goldenSlots;
    std::int32_t _unlockedDays = 0;
    std::int32_t _mobilePrice = 0;
    bool _hasFreeUnlock = false;
    std::int32_t _freeUnlockDays = 0;
    platform::engine::Subscription _purchaseSuccess;
};

}  // namespace features::lobby::GoldenSlot

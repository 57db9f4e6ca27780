#pragma once
// ThreeLuckySymbols::Feature: the scratch card of nine tiles, three of which the player turns
// (namespace features::bonuses::ThreeLuckySymbols; log channel "match3").
//
//   auto* card = ThreeLuckySymbols::Feature::Instance();
//   card->SetIsPaused(true);                       // the plus calendar's popup first
//   card->SendRevealRequest(4, onTurned, onMissing);
//
// A card is available while the heartbeat's matchThree.active is set or the inventory holds a
// "match-three-card" item. Init sends "match-three/get" at start-up and at every heartbeat
// while one is available, for every such item added, after a shop purchase and when a pause
// that owed one ends; while paused it only owes one (setting IsPaused false sends exactly
// one). A get answer stores the card; one not Collected queues the overlay of its type
// (unless that address is queued already), an unknown type logs "Match3 - InvalidScenePath
// not implemented yet! Type: <type>" and stops; then the feature is marked dirty. A get
// answer without a card leaves the trace "Three Lucky Symbols" / "OnInitRequestSuccess() got
// null data!" and keeps the previous card.
//
// State:
// - Data: the card of the last get, reveal or collect answer; none before the first.
// - IsPaused, and whether an Init is owed.
//
// Rules: main thread only. Answers after the feature is gone do nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/feature/BaseFeature.h"
#include "features/bonuses/scratchcard/ScratchCardData.h"
#include "platform/engine/Event.h"

namespace core::network {
class HeartbeatRequest;
}

namespace features::bonuses::ThreeLuckySymbols {

struct DefaultResponse;

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view DefaultScenePath =
        "threeluckysymbols/Scenes/ThreeLuckySymbolsScene";
    static constexpr std::string_view JokerScenePath =
        "threeluckysymbolsjoker/Scenes/ThreeLuckySymbolsJokerScene";
    static constexpr std::string_view DeluxeChipsScenePath =
        "threeluckysymbolsdeluxe/scenes/threeluckysymbolsdeluxescene";
    static constexpr std::string_view DeluxeJokerScenePath =
        "threeluckysymbolsdeluxe/scenes/threeluckysymbolsdeluxescenejoker";
    static constexpr std::string_view PrizesScenePath =
        "threeluckysymbolsprize/scenes/threeluckysymbolsprizescene";
    static constexpr std::string_view InvalidScenePath = "";
    static constexpr std::string_view InventoryItemType = "match-three-card";
    static constexpr std::string_view LogTag = "match3";

    // The card scene of a type; InvalidScenePath for any other.
    static std::string_view ScenePathFor(std::string_view type);

    const std::optional<Common::Data>& Data() const { return _data; }
    bool Match3Available() const;
    bool IsPaused() const { return _isPaused; }
    void SetIsPaused(bool paused);

    void Init();
    void SendRevealRequest(std::int32_t tileIndex, std::function<void(std::int32_t)> onSuccess,
                           std::function<void()> onError);
    void SendCollectRequest(std::function<void(bool)> onSuccess);
    void HandleReward(std::string& key, core::data::SerializedReward& reward) override;

    void OnInitRequestSuccess(const DefaultResponse& response);

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    platform::engine::Task<void> RevealAsync(std::int32_t tileIndex,
                                             std::function<void(std::int32_t)> onSuccess,
                                             std::function<void()> onError);
    platform::engine::Task<void> CollectAsync(std::function<void(bool)> onSuccess);

    std::optional<Common::Data> _data;
    bool _isPaused = false;
    bool _isInit = false;
    platform::engine::Subscription _heartbeat;
    platform::engine::Subscription _itemAdded;
};

}  // namespace features::bonuses::ThreeLuckySymbols

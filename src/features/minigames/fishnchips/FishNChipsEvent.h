#pragma once
// FishNChips::Event ("fish-n-chips"): the fishing event (namespace
// features::minigames::FishNChips; log channel "fishnchips"). The server owns the game; the
// event holds its last state (DataController), follows the push "_user_fish-n-chips" while it
// is active, supplies its four teasers and opens its scenes.
//
//   auto* event = FishNChips::Event::Instance();
//   event->StatusUpdate.Subscribe([&](const GameData&) { Redraw(event->Controller()); });
//   event->CheckNewRodScene([] { net.HideNet(); });
//
// StatusUpdate means that the held state may have changed: subscribers re-read
// Controller().GameData() and ignore the value given. A push whose payload is no object, or
// maps to no record, is ignored with one warning.
//
// New-rod check: with the held rod r below the number of rods and not already shown, the first
// rod r + 1 with a fish price that the fish total pays opens "fishnchips/scenes/NewRodPopUpScene"
// (once per level, in memory only); the action runs after that popup is removed, else at once.
//
// Rules: main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/feature/BaseEvent.h"
#include "features/minigames/fishnchips/DataController.h"
#include "features/minigames/fishnchips/FishNChipsData.h"
#include "platform/engine/Event.h"

namespace foundation::json {
class Value;
}

namespace features::minigames::FishNChips {

class Event : public core::feature::BaseEvent<Event> {
public:
    static constexpr std::string_view EventType = "fish-n-chips";
    static constexpr std::string_view SocketKey = "_user_fish-n-chips";
    static constexpr std::string_view LocalizationBaseString = "fishnchips.";
    static constexpr std::string_view GameTeaserAddress = "fishnchips/prefabs/gameview teaser";
    static constexpr std::string_view FeatureTeaserAddress = "fishnchips/event feature teaser";
    static constexpr std::string_view BarTeaserAddress = "fishnchips/event bar teaser";
    static constexpr std::string_view TabTeaserAddress = "fishnchips/tab teaser";
    static constexpr std::string_view RodPopupAddress = "fishnchips/scenes/rod popup";
    static constexpr std::string_view HelpSceneAddress = "fishnchips/scenes/helpscene";
    static constexpr std::string_view CollectSceneAddress = "fishnchips/scenes/collectscene";
    static constexpr std::string_view RodShopSceneAddress = "fishnchips/scenes/rodshopscene";
    static constexpr std::string_view NewRodPopupAddress = "fishnchips/scenes/NewRodPopUpScene";
    static constexpr std::string_view JokerPopupAddress = "fishnchips/scenes/JokerPopUpScene";
    static constexpr std::string_view RodIdParameter = "rodId";
    static constexpr std::string_view BoosterType = "fish-n-chips-booster";

    Event() : _controller(*this) {}

    platform::engine::Event<const GameData&> StatusUpdate;
    // The shark took fish off the hook (how many).
    platform::engine::Event<int> SharkTook;

    DataController& Controller() { return _controller; }
    const DataController& Controller() const { return _controller; }
    int NewRodShown() const { return _newRodShown; }

    // Raises StatusUpdate with the state.
    void SendUpdateEvent(const GameData& data) { StatusUpdate.Raise(data); }
    void ParseMessage(const foundation::json::Value& message);

    // --- Scenes
    void ShowRodScene();
    void ShowCollectScene();
    void ShowRodShopScene();
    void ShowHelpScene();
    void ShowJokerPopup(int rodId);
    void CloseCurrentPopupScene();
    void CheckNewRodScene(std::function<void()> action);

    // "fishnchips." + key.
    static std::string Slug(std::string_view key);

    std::optional<core::feature::TeaserList> GetGameTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;
    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetTabTeaser() override;

protected:
    bool IsEvent(const Config& config) const override;
    void Activate(bool addTeaserable) override;
    void Deactivate() override;
    void OnDestroy() override;

private:
    DataController _controller;
    int _newRodShown = 0;
    platform::engine::Subscription _newRodRemoved;
};

}  // namespace features::minigames::FishNChips

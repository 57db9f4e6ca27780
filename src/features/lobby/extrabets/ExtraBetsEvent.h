#pragma once
// ExtraBets::Event: the timed event "extra-bets" (namespace features::lobby::ExtraBets). While
// the player plays a game of the lobby category "extra-bet", it offers a side bet on the
// panel beside the game page (its Game teaser) and a tab that opens it; the backend pushes
// each win and miss of the side bet on the main socket.
//
//   auto* event = ExtraBets::Event::Instance();
//   event->GetDataReceived.Subscribe([&] { panel.Redraw(event->GetUserBetSize()); });
//   event->RequestSetSetting(50000, true, "joker-sevens");
//
// Activation (a heartbeat lists the event) registers no teasers; it adds the push parser
// "_user_extra-bets" and follows the two scene switches. The play scene's activation loads
// the data of the running game when that game is in the category "extra-bet"; an answer with
// data keeps it, raises GetDataReceived and rebuilds the teasers (so the tab shows), one
// without removes them. Back in the lobby the teasers go. A settings answer with data
// replaces the data and raises GetDataReceived; a failed settings call raises
// SetSettingFailed so that the panel redraws from the data it had. Failed gets are dropped.
//
// Pushes: "rewards" replaces the latest rewards of the data (when data was loaded) and raises
// WinUpdate with the won reward; "lost" raises LossUpdate; others do nothing.
//
// Rules: main thread only. Answers that arrive after the event is gone do nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/feature/BaseEvent.h"
#include "features/lobby/extrabets/ExtraBetsData.h"
#include "features/lobby/extrabets/ExtraBetsLogChannel.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Event.h"

namespace foundation::json {
class Value;
}

namespace features::lobby::ExtraBets {

class Event : public core::feature::BaseEvent<Event> {
public:
    static constexpr std::string_view EVENT_TYPE = "extra-bets";
    static constexpr std::string_view LogTag = features::lobby::ExtraBets::LogChannelName;
    static constexpr std::string_view SocketKey = "_user_extra-bets";
    static constexpr std::string_view CategoryName = "extra-bet";
    static constexpr std::string_view TabTeaserAddress = "extrabets/teaser/tab teaser";
    static constexpr std::string_view GameTeaserAddress =
        "extrabets/prefabs/teaser/GameView Teaser";
    static constexpr std::string_view HistoryLayerAddress = "extrabets/scenes/historyLayer";
    static constexpr std::string_view InfoLayerAddress = "extrabets/scenes/infolayer";

    // What the event reaches of the app.
    struct Services {
        // UserData::WalletChips. Empty: 0.
        std::function<std::int64_t()> walletChips;
        // The game slugs of the lobby category "extra-bet"; none without that category.
        // Empty: none.
        std::function<std::optional<std::vector<std::string>>()> extraBetGames;
        // The slug of the last played (the running) game; "" for none. Empty: "".
        std::function<std::string()> runningGameSlug;

        // "ExtraBetsServices.<member>" of every empty member.
        std::vector<std::string> Unset() const;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    platform::engine::Event<> GetDataReceived;
    platform::engine::Event<const core::data::SerializedReward&> WinUpdate;
    platform::engine::Event<> LossUpdate;
    platform::engine::Event<> SetSettingFailed;

    // --- State (none before the first answer with data)
    const std::optional<DataResponse>& GetData() const { return _data; }
    std::vector<std::int64_t> GetBetSizes() const;
    std::int64_t GetUserBetSize() const;
    bool GetUserBetActive() const;
    std::vector<LatestReward> GetLatestRewards() const;
    // The position of userBetSize among sizes; 0 when it is 0 or not among them.
    static int SizeIndex(const std::vector<std::int64_t>& sizes, std::int64_t userBetSize);
    // The size the panel shows: the size at SizeIndex, or userBetSize without sizes.
    std::int64_t ShownBetSize() const;
    // The game of the last RequestGet; "" before any.
    const std::string& GameSlug() const { return _gameSlug; }

    // --- Teasers
    std::optional<core::feature::TeaserList> GetTabTeaser() override;
    std::optional<core::feature::TeaserList> GetGameTeaser() override;

    // --- Requests and their answers (the answer handlers run on success only)
    void RequestGet(const std::string& gameSlug);
    void RequestSetSetting(std::int64_t betSize, bool isActive, const std::string& gameSlug);
    void OnGetAnswer(const GetResponse* response);
    void OnSetSettingAnswer(const GetResponse* response);

    // --- Socket
    void ParseMessage(const foundation::json::Value& message);

    // --- The scene switches (ScenesManager::PlaySceneActivated, LobbySceneActivated)
    void OnPlaySceneActivated();
    void OnLobbySceneActivated();

    // The player's chips (Services::walletChips).
    static std::int64_t WalletChips();

protected:
    bool IsEvent(const Config& config) const override;
    void Activate(bool addTeaserable) override;
    void Deactivate() override;
    void OnDestroy() override;

private:
    std::optional<DataResponse> _data;
    std::string _gameSlug;
    platform::engine::Subscription _playActivated;
    platform::engine::Subscription _lobbyActivated;
};

}  // namespace features::lobby::ExtraBets

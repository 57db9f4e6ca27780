#pragma once
// Worldcup::Event ("world-cup"): the football event (namespace features::minigames::Worldcup;
// log channel "worldcup"). The backend keeps the matches and the player's stakes; the event
// presents the open match of the player's country and settles stakes as they are pushed.
//
//   Activate    listens to "suite_user_world-cup-win" / "-loose", sends "world-cup/get/all"
//   get-all     stores the stakes; with an open match: the lobby teaser, the refetch
//               "WorldCupStart" 1–9 s after kick-off and (first time) the queued main scene;
//               then the first settled stake's collect popup. Without "data": no teaser.
//   push        1–9 s later (one timer per push) "world-cup/collectables/get", then the popup
//   collect     "world-cup/collect"; the next settled stake, else a get-all and a session reload
//
// State:
// - the stakes by id, in the order their ids were first stored; never cleared;
// - AllDataResponse: the "data" of the last get-all answer.
//
// Rules: main thread only. Answers after the event is gone do nothing; the pushes stay heard
// and a pending refetch stays scheduled after a deactivation.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/feature/BaseEvent.h"
#include "features/minigames/worldcup/WorldcupData.h"

namespace foundation::json {
class Value;
}

namespace features::minigames::Worldcup {

class Event : public core::feature::BaseEvent<Event> {
public:
    static constexpr std::string_view LogTag = "worldcup";
    static constexpr std::string_view WinKey = "suite_user_world-cup-win";
    static constexpr std::string_view LooseKey = "suite_user_world-cup-loose";
    static constexpr std::string_view RefetchId = "WorldCupStart";
    static constexpr std::string_view MainSceneAddress = "worldcup/scenes/mainscene";
    static constexpr std::string_view CollectSceneAddress = "worldcup/scenes/collectscene";
    static constexpr std::string_view HelpSceneAddress = "worldcup/scenes/helpscene";
    static constexpr std::string_view LobbyTeaserAddress =
        "worldcup/teaser/lobbyteaser/lobby teaser";
    static constexpr std::string_view CollectParameter = "collectData";
    static constexpr std::string_view FlagsFolder = "worldcup/images/flags/";

    struct Services {
        // A whole number of seconds from 1 to 9. Empty: uniformly random.
        std::function<int()> randomSeconds;
        // Session::Reload(force). Empty: nothing.
        std::function<void(bool force)> reloadSession;

        // "WorldcupServices.<member>" of every empty member that has no default.
        std::vector<std::string> Unset() const;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    bool IsEvent(const Config& config) const override;

    const std::optional<GetAllData>& AllDataResponse() const { return _allData; }
    const std::vector<std::pair<std::int32_t, WorldCupData>>& WorldCups() const {
        return _worldCups;
    }

    void GetRequest(bool showMainView);
    void ParseMessage(const foundation::json::Value& message);
    std::optional<Worldcup::Config> GetOpenGame() const;
    static std::string GetMyCountry();
    std::string GetLongCountyCode(const std::string& code) const;
    static std::string GetCountryNameById(const std::string& id);
    std::int32_t GetPercentageChipsMax() const;
    void SaveWorldCupData(const WorldCupData& entry);
    bool CheckAndShowCollectableRewards();
    void ShowCollectView(const WorldCupData& entry);
    void CollectReward(std::int32_t worldCupId);
    void ShowMainScene(bool queue);
    void ShowInfoView();

    void OnGetAll(const GetAllResponse& response, bool showMainView);
    void OnCollectables(const GetCollectablesResponse& response);
    void OnCollected(const CollectResponse& response);

protected:
    void Activate(bool addTeaserable) override;
    std::optional<core::feature::TeaserList> GetLobbyTeaser() override;
    platform::engine::Task<void> InitializeAsync() override { co_return; }

private:
    static int RandomSeconds();

    std::vector<std::pair<std::int32_t, WorldCupData>> _worldCups;
    std::optional<GetAllData> _allData;
};

}  // namespace features::minigames::Worldcup

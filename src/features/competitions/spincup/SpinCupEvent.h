#pragma once
// SpinCup::Event: the live competition "competitions2" / "SPIN-CUP" (namespace
// features::competitions::SpinCup): a cup ranks the matched players by score beside the
// running game, and the places win trophies. Each activation makes a new, unconnected service
// from the configuration's "socket" (or "socket_dev"), takes its "theme" and asks
// "competitions2/initial"; a visible answer registers the teasers. The content folder is
// "spincupextreme" for exactly that theme, else "spincup". The game teaser connects the service.
//
//   auto* cup = SpinCup::Event::Instance();
//   cup->Address("/teaser/SpinCup Game Teaser");   // "spincup/teaser/SpinCup Game Teaser"
//
// Reward keys "spincupbooster" and "spincupspinbooster" become the booster type
// "spincup-booster".
//
// Rules: main thread only. Answers that arrive after the event is gone do nothing.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/feature/BaseEvent.h"
#include "features/competitions/shared/Competition2Service.h"
#include "features/competitions/shared/CompetitionLogChannels.h"
#include "features/competitions/shared/InitDataRequest.h"
#include "platform/engine/Event.h"

namespace features::competitions::SpinCup {

class Event : public core::feature::BaseEvent<Event> {
public:
    static constexpr std::string_view LogTag = SpinCupLogChannel;
    static constexpr std::string_view EventType = "competitions2";
    static constexpr std::string_view SubType = "SPIN-CUP";
    static constexpr std::string_view DefaultFolder = "spincup";
    static constexpr std::string_view ExtremeFolder = "spincupextreme";
    static constexpr std::string_view GameTeaserPath = "/teaser/SpinCup Game Teaser";
    static constexpr std::string_view TabTeaserPath = "/teaser/SpinCup Tab";
    static constexpr std::string_view FeatureTeaserPath = "/teaser/EventFeature Teaser";
    static constexpr std::string_view BarTeaserPath = "/teaser/EventBar Teaser";
    static constexpr std::string_view BigTeaserPath = "/teaser/bigteaser/Big Teaser";
    static constexpr std::string_view HelpPath = "/Scenes/Help";
    static constexpr std::string_view BoosterReward = "spincup-booster";

    // The content folder of a theme.
    static std::string FolderOf(std::string_view theme);

    // What the game teaser shows, for the player view: each view ("qualify", "matching",
    // "countdown 5 s", "ranking", "pending place 3 | 200 trophies") and the user's place.
    platform::engine::Event<const std::string&> ViewShown;
    platform::engine::Event<int, int> PlaceChanged;

    Competition2Shared::Service* Service() const { return _service.get(); }
    const std::string& Theme() const { return _theme; }
    const std::string& BaseEventAddress() const { return _baseEventAddress; }
    // The content folder followed by the path.
    std::string Address(std::string_view path) const;

    std::optional<core::feature::TeaserList> GetBigTeaser() override;
    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetTabTeaser() override;
    std::optional<core::feature::TeaserList> GetGameTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;

    void HandleReward(std::string& key, core::data::SerializedReward& reward) override;
    void ShowInfoLayer();
    void ShowGameTeaserInPlayScene();

    // The answer of the activation's initial data request (public for the tests).
    void OnInitialData(const Endpoints::InitDataResponse& response);

protected:
    bool IsEvent(const Config& config) const override;
    void Activate(bool addTeaserable) override;
    void Deactivate() override;
    void OnDestroy() override;

private:
    void CloseService();

    std::unique_ptr<Competition2Shared::Service> _service;
    std::string _theme;
    std::string _baseEventAddress{DefaultFolder};
};

}  // namespace features::competitions::SpinCup

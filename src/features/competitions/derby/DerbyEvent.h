#pragma once
// Derby::Event: the live competition "competitions2" / "DERBY" (namespace
// features::competitions::Derby): up to four players race horses beside their slot game, for a
// chip wager or for free. Each activation makes a new, unconnected competition service from the
// configuration's "socket" (or "socket_dev") and asks "competitions2/initial"; a visible answer
// registers the teasers. The game teaser connects the service.
//
//   auto* derby = Derby::Event::Instance();
//   if (auto user = derby->UserPlayer()) ...      // none for a spectator
//   derby->ShowInfoLayer();                       // "derby/Scenes/HelpScene"
//
// Rules: main thread only. Answers that arrive after the event is gone do nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "features/competitions/shared/Competition2Service.h"
#include "features/competitions/shared/CompetitionEvent.h"
#include "features/competitions/shared/CompetitionLogChannels.h"
#include "features/competitions/shared/InitDataRequest.h"
#include "platform/engine/Event.h"

namespace features::competitions::Derby {

class Event : public Competition2Shared::CompetitionEvent<Event> {
public:
    static constexpr std::string_view LogTag = DerbyLogChannel;
    static constexpr std::string_view EventType = "competitions2";
    static constexpr std::string_view SubType = "DERBY";

    static constexpr std::string_view FeatureTeaserAddress = "derby/teaser/EventFeature Teaser";
    static constexpr std::string_view BarTeaserAddress = "derby/teaser/EventBar Teaser";
    static constexpr std::string_view BigTeaserAddress = "derby/teaser/Big Teaser";
    static constexpr std::string_view GameTeaserAddress = "derby/game/GameViewTeaser";
    static constexpr std::string_view TabTeaserAddress = "derby/teaser/Tab Teaser";
    static constexpr std::string_view HelpSceneAddress = "derby/Scenes/HelpScene";
    static constexpr std::string_view FinishLineAddress = "derby/Scenes/FinishLine";

    // What the game teaser shows, for the player view: each status view ("opt-in 25 000",
    // "paid", "race" ...), and the user's place among the horses with the score and whether it
    // counts trophies (else chips).
    platform::engine::Event<const std::string&> ViewShown;
    platform::engine::Event<int, int, std::int64_t, bool> StandingChanged;

    // The competitor of the service that is the user; none for a spectator or no service.
    Competition2Shared::PlayerPtr UserPlayer() const;

    std::optional<core::feature::TeaserList> GetBarTeaser() override;

    void ShowInfoLayer();
    // The derby's game teaser beside the running game.
    void ShowGameTeaserInPlayScene();
    // The last played game with the derby as its event.
    void PlayLastGame();

    // The answer of the activation's initial data request (public for the tests).
    void OnInitialData(const Endpoints::InitDataResponse& response);

protected:
    void Activate(bool addTeaserable) override;
    void Deactivate() override;
    void OnDestroy() override;
};

}  // namespace features::competitions::Derby

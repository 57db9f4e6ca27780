#pragma once
// DiamondBash::PlayView: the game teaser's view of the running race (namespace
// features::competitions::DiamondBash): the race track and the header with the player's gems
// and the time left. It takes the service's NewPlayerAdded and PlayerUpdated slots: each
// competitor goes to the track, the player's own gems to the header.
//
//   view.Initialize();       // track and header set up, the two slots taken
//   view.ClearRace();        // racers gone, gems hidden, countdown stopped
//
// Rules: main thread only. Destroying the view empties the two slots of the event's service.

#include "features/competitions/shared/Competition2Player.h"
#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace features::competitions::DiamondBash {

class RaceTrack;
class TeaserHeader;

class PlayView : public ui::SwitchViewController {
public:
    // --- Set in the template
    platform::engine::Ref<RaceTrack> raceTrack;
    platform::engine::Ref<TeaserHeader> header;

    RaceTrack* Track() const { return raceTrack.Get(); }

    void Initialize();
    void AddPlayer(const Competition2Shared::PlayerPtr& player);
    void UpdatePlayer(const Competition2Shared::PlayerPtr& player);
    void ClearRace();

protected:
    void OnDestroy() override;

private:
    void UserGems(const Competition2Shared::PlayerPtr& player);
};

}  // namespace features::competitions::DiamondBash

#pragma once
// SlotRace::RaceTrack: the race inside the game teaser (namespace
// features::competitions::SlotRace): one figure per competitor of the service, moved every
// frame towards its reported progress, ranked by the progress drawn (places are set before the
// frame's motion), drawn in the lower layer within the same stretch of every lap (the windows
// of LowerLaneWindows) and in the upper one elsewhere. The user's lap and place show in the
// track's displays; the place only once the user's figure has left the start.
//
//   track.Initialize(service);     // clears, follows NewPlayerAdded, spawns the known players
//   track.ClearRace();             // every figure gone, displays reset
//
// The closed lap is a Catmull-Rom path through pathPoints with the first point again at the
// end.
//
// Rules: main thread only. Avatar answers that arrive after the track or figure went do
// nothing. Destroying the track clears the service's NewPlayerAdded.

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "features/competitions/shared/Competition2Service.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vector.h"
#include "platform/tween/TweenPath.h"

namespace platform::engine {
class Object;
}

namespace features::competitions::SlotRace {

class Racer;
class Round;
class Place;

class RaceTrack : public platform::engine::Component {
public:
    static constexpr std::array<std::pair<double, double>, 5> LowerLaneWindows{
        {{0.134, 0.162}, {0.334, 0.362}, {0.534, 0.562}, {0.734, 0.762}, {0.934, 0.962}}};

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> lowerLane;
    platform::engine::Ref<platform::engine::Object> upperLane;
    platform::engine::Ref<platform::engine::Object> leaderBoardButton;
    platform::engine::Ref<Round> lapDisplay;
    platform::engine::Ref<Place> placeDisplay;
    platform::engine::TemplateBuilder racerDefaultPrefab;
    platform::engine::TemplateBuilder racerActivePrefab;
    std::vector<platform::engine::Vector3> pathPoints;

    // Raised at the end of every frame's update with the racers in place order.
    platform::engine::Event<const std::vector<Racer*>&> RaceUpdate;

    static bool InLowerLane(double progress);
    static int CompareProgress(const Racer& a, const Racer& b);

    void Initialize(Competition2Shared::Service& service);
    void OnSpawnPlayer(const Competition2Shared::PlayerPtr& player);
    void ClearRace();
    void OnGameUpdate(double deltaSeconds);

    const std::vector<Racer*>& Racers() const { return _racers; }
    Racer* UserRacer() const { return _userRacer.Get(); }
    const platform::tween::TweenPath& Path();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Figures are children of the lanes and go only through ClearRace or with the track.
    std::vector<Racer*> _racers;
    platform::engine::Ref<Racer> _userRacer;
    std::optional<platform::tween::TweenPath> _path;
    // The service whose NewPlayerAdded the track set; compared with the event's, never owned.
    Competition2Shared::Service* _service = nullptr;
};

}  // namespace features::competitions::SlotRace

#pragma once
// Derby::RaceTrack: the derby's race inside the game teaser (namespace
// features::competitions::Derby): one horse per competitor of the service, eased every frame
// towards its reported progress along the path from start (0) to finish (1), ranked by the
// progress drawn (a frame's places come from the positions before its moves). The user's horse
// is blue and drawn over the others; the others take yellow, purple and pink in the order they
// were reported, then blue with the default template. The user's place shows in placeDisplay.
//
//   track.Initialize(service);   // clears, follows NewPlayerAdded and the step rewards
//   track.ClearRace();           // every horse and step-reward object gone
//
// Step rewards. Each frame with a user's horse the list of the last game message is walked in
// progress order: the first one still ahead of the user's horse lies on the path with a punch,
// and the walk stops there; every one reached flies to its rest position (collectTransforms[i])
// once, or lands there at once when it was never on the path. A reached one without a rest
// position stays on the path (one warning) and the race goes on. A progress that is no number
// counts as 0.
//
// PlayerReachedPosition is raised on every frame in which some horse rests beyond 0.99.
//
// Rules: main thread only. Avatar answers that arrive after the track or horse went do
// nothing. Destroying the track clears the service's NewPlayerAdded and
// AdditionalRewardsUpdated when the service is still the event's.

#include <optional>
#include <vector>

#include "features/competitions/derby/RaceColor.h"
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

namespace features::competitions::Derby {

class AdditionalReward;
class Place;
class Racer;

class RaceTrack : public platform::engine::Component {
public:
    static constexpr double FinishedProgress = 0.99;

    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> lane;
    platform::engine::Ref<Place> placeDisplay;
    platform::engine::TemplateBuilder racerBlueDefaultPrefab;
    platform::engine::TemplateBuilder racerBlueActivePrefab;
    platform::engine::TemplateBuilder racerYellowDefaultPrefab;
    platform::engine::TemplateBuilder racerPurpleDefaultPrefab;
    platform::engine::TemplateBuilder racerPinkDefaultPrefab;
    std::vector<platform::engine::Ref<platform::engine::Object>> collectTransforms;
    platform::engine::TemplateBuilder additionalRewardPrefab;
    // The path's points in the lane, start to finish.
    std::vector<platform::engine::Vector3> pathPoints;

    platform::engine::Event<> PlayerReachedPosition;
    // The service's step-reward list of each game message, after the track took it.
    platform::engine::Event<const Competition2Shared::StepRewards&> StepRewardsUpdated;

    void Initialize(Competition2Shared::Service& service);
    void OnSpawnPlayer(const Competition2Shared::PlayerPtr& player);
    void OnRewardsUpdated(const Competition2Shared::StepRewards& rewards);
    void ClearRace();
    void OnGameUpdate(double deltaSeconds);
    void CollectStepRewards();
    bool IsPlayerInFinishedPos() const;

    const std::vector<Racer*>& Racers() const { return _racers; }
    Racer* UserRacer() const { return _userRacer.Get(); }
    const std::vector<AdditionalReward*>& AdditionalRewards() const { return _additionalRewards; }
    const std::optional<Competition2Shared::StepRewards>& StepRewards() const {
        return _stepRewards;
    }
    const platform::tween::TweenPath& Path();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    AdditionalReward* CreateStepReward(const Competition2Shared::GameStepReward& step);
    AdditionalReward* FindStepReward(const std::string& progress) const;
    void PutOnPath(AdditionalReward& reward, double fraction);
    const platform::engine::TemplateBuilder& TemplateOf(RaceColor color, bool user) const;

    std::vector<Racer*> _racers;
    platform::engine::Ref<Racer> _userRacer;
    std::vector<AdditionalReward*> _additionalRewards;
    std::optional<Competition2Shared::StepRewards> _stepRewards;
    std::optional<platform::tween::TweenPath> _path;
    // The service whose slots the track set; compared with the event's, never owned.
    Competition2Shared::Service* _service = nullptr;
};

}  // namespace features::competitions::Derby

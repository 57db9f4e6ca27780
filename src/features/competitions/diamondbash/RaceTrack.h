#pragma once
// DiamondBash::RaceTrack: the gem race's track in the play view (namespace
// features::competitions::DiamondBash): the content's gems in track order, a left and a right
// side that form a loop, and one racer per competitor made from the template. The service's
// competitors become racer positions (progress to gem index), its coin states gem states; the
// racers' contacts decide when a taken gem disappears and when a frozen racer falls asleep.
//
//   track.Initialize(service);           // gems hidden, follows the racers and CoinStateUpdated
//   track.AddPlayer(player);             // placed on the gem of its progress
//   track.UpdatePlayer(player);          // runs to the gem of its new progress
//   track.UpdateGemStates(*service.CoinStates());
//
// Paths: an end behind the start on the same side gives an empty path (racers never run
// back); one on the other side runs over the end of the start's side to the other side's
// first gem. A reach is handled once per gem for the whole track, until some racer reaches
// another gem.
//
// Rules: main thread only. The track handles the racers of its own map only. Destroying the
// track leaves the racers' notifications and empties the service's CoinStateUpdated when that
// service is still the event's.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/competitions/shared/Competition2Service.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
}

namespace features::competitions::DiamondBash {

class Gem;
class Racer;

// The first and last gem index of a side, both included.
struct Range {
    std::int32_t min = 0;
    std::int32_t max = 0;
};

enum class ProgressConvertType { Round = 0, Floor = 1, Ceil = 2 };

class RaceTrack : public platform::engine::Component {
public:
    static constexpr std::string_view BgAnimActionId = "BgAnim";
    static constexpr double BgAnimInterval = 5;
    static constexpr double BgFadeDuration = 2;

    // --- Set in the template
    std::vector<platform::engine::Ref<Gem>> gems;
    Range leftRange;
    Range rightRange;
    platform::engine::Ref<platform::engine::Object> racersHolder;
    platform::engine::TemplateBuilder racerPrefab;
    ProgressConvertType convertProgress = ProgressConvertType::Round;
    platform::engine::Ref<platform::ui::CanvasGroup> leftTrackBg;
    platform::engine::Ref<platform::ui::CanvasGroup> rightTrackBg;

    void Initialize(Competition2Shared::Service& service);
    void AddPlayer(const Competition2Shared::PlayerPtr& player);
    void UpdatePlayer(const Competition2Shared::PlayerPtr& player);
    void UpdateGemState(const Competition2Shared::CoinState& state);
    void UpdateGemStates(const Competition2Shared::Service::CoinStateMap& states);
    void UpdateGem(Gem* gem, const Competition2Shared::CoinState& state);
    void RacerReachGem(Racer& racer, Gem& gem);
    void UpdateRacerMovement(Racer& racer);
    void CheckOverTaken(Racer& moved, Racer& other);
    void ClearRace();
    void AnimateBg();

    std::int32_t ProgressToIndex(float progress) const;
    // None (and an error line) only on a track without gems.
    std::optional<std::vector<Gem*>> GetPath(std::int32_t start, std::int32_t end) const;
    std::vector<Gem*> GetRange(std::int32_t first, std::int32_t last) const;
    bool InRange(std::int32_t index) const;
    Gem* GetGemAt(std::int32_t index) const;
    void MoveRacer(Racer& racer, std::int32_t target);

    std::int32_t GemsAmount() const { return static_cast<std::int32_t>(gems.size()); }
    const std::map<std::string, Racer*>& AllRacers() const { return _allRacers; }
    Racer* UserRacer() const { return _userRacer.Get(); }
    std::optional<std::int32_t> LastReached() const { return _lastReached; }

protected:
    void OnDestroy() override;

private:
    bool Owns(const Racer& racer) const;
    void UpdateBgFx();
    // The service of the event whose CoinStateUpdated this track set; nullptr once replaced.
    Competition2Shared::Service* LiveService() const;

    std::map<std::string, Racer*> _allRacers;
    std::map<std::int32_t, Gem*> _gemsMap;
    platform::engine::Ref<Racer> _userRacer;
    std::optional<std::int32_t> _lastReached;
    bool _fxIsOnLeft = false;
    bool _isAnimStarted = false;
    Competition2Shared::Service* _service = nullptr;
    std::vector<platform::engine::Subscription> _subscriptions;
};

}  // namespace features::competitions::DiamondBash

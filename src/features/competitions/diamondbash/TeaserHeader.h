#pragma once
// DiamondBash::TeaserHeader: the play view's header (namespace
// features::competitions::DiamondBash): the race's time left, counted down once a second to the
// round end the service reports, and the player's gems, counted over half a second to each new
// total. Shown while a race end is known and ahead.
//
//   header.Initialize();           // hidden; follows the service's round end
//   header.UpdateTotalGems(5);     // counts from the last total to 5
//
// Rules: main thread only. Its countdown is its own delayed action and ends with it.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "features/competitions/shared/Competition2Service.h"
#include "foundation/UnixTime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Object;
}
namespace foundation {
class SkinableText;
}
namespace ui {
class ImageFX;
}

namespace features::competitions::DiamondBash {

class TeaserHeader : public platform::engine::Component {
public:
    static constexpr float GemsCountDuration = 0.5F;

    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> content;
    platform::engine::Ref<foundation::SkinableText> gemsAmount;
    platform::engine::Ref<ui::ImageFX> amountFx;
    platform::engine::Ref<foundation::SkinableText> remainingTime;

    // Each gem total shown at the end of its count, completed or replaced.
    platform::engine::Event<std::int32_t> GemsShown;

    bool Visibility() const { return _visibility; }
    void SetVisibility(bool visible);

    void Initialize();
    void TimeUpdated(const Competition2Shared::Service::RoundEndTime& endTime);
    void StartCounting(const foundation::DateTime& endTime);
    void UpdateTime();
    void StopTime();
    void UpdateTotalGems(std::int32_t total);
    void OnTapInfo();

    // The total asked for last, and the time left as the header writes it ("00:00" when none).
    std::int32_t TotalGems() const { return _targetGems; }
    std::string RemainingText() const;

protected:
    // A countdown started while the header's view was hidden ticks once the view shows.
    void OnEnable() override;
    void OnDestroy() override;

private:
    void GemsCountEnded(std::int32_t total);

    bool _visibility = false;
    std::optional<foundation::DateTime> _expireDate;
    std::chrono::seconds _remaining{0};
    std::int32_t _lastGemsAmount = 0;
    std::int32_t _targetGems = 0;
    platform::tween::TweenHandle _gemsAmountTween;
    platform::engine::Subscription _roundEnd;
};

}  // namespace features::competitions::DiamondBash

#pragma once
// FilterController: the avatar tab's filter bar (namespace features::profile::ProfileV2). It
// keeps the current AvatarFilter, sets or clears a chip's bits when the chip flips and raises
// FilterChanged; it answers which cells the filter shows, and fades and moves the bar in and
// out.
//
//   filter.Initialize(AvatarFilter::All);
//   item.SetIsVisible(filter.IsItemVisible(item));
//
// Visible: the filter holds Premium and the cell is not owned, or Standard and it is owned
// (pictures count as owned); Achievements and Events take no part.
//
// Rules: main thread only. The bar's opacity is a canvas group on it (added when missing).

#include <vector>

#include "features/profile/profile/ProfileTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace features::profile::ProfileV2 {

class FilterToggle;
class ViewItem;

class FilterController : public platform::engine::Component {
public:
    static constexpr double ShownY = -44.385;
    static constexpr double HiddenY = -10;
    static constexpr double MoveSeconds = 0.2;

    platform::engine::Event<> FilterChanged;

    // --- Set in the scene
    std::vector<platform::engine::Ref<FilterToggle>> toggles;

    void Initialize(AvatarFilter startingFilter);
    AvatarFilter CurrentFilter() const { return _currentFilter; }
    bool IsItemVisible(const ViewItem& item) const;
    static bool IsVisibleWith(AvatarFilter filter, bool purchased);
    void SetVisibility(bool visible);
    bool IsVisible() const { return _isVisible; }

protected:
    void OnDestroy() override;

private:
    void OnFilterChanged(AvatarFilter bits, bool on);

    AvatarFilter _currentFilter = AvatarFilter::All;
    bool _isVisible = false;
    platform::engine::Subscription _changed;
};

}  // namespace features::profile::ProfileV2

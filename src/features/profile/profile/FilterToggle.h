#pragma once
// FilterToggle: a chip of the avatar tab's filter bar (namespace features::profile::ProfileV2).
// On, it is opaque, shows its check mark and is as wide as its label plus edgeSpacing plus the
// mark; off, it is half transparent, without the mark and as wide as its label plus
// edgeSpacing. A tap flips it with a 0.2 s out-cubic animation and raises the static
// OnFilterChanged with the chip's bits and its new state.
//
//   chip.filterTarget = AvatarFilter::Premium;
//   chip.Initialize(true);                       // the look at once, no animation
//   FilterToggle::OnFilterChanged().Subscribe([](AvatarFilter bits, bool on) { ... });
//
// Rules: main thread only. The opacity is a canvas group on the chip (added when missing).

#include "features/profile/profile/ProfileTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class CanvasGroup;
class Text;
}  // namespace platform::ui

namespace features::profile::ProfileV2 {

class FilterToggle : public platform::engine::Component {
public:
    static constexpr double AnimationSeconds = 0.2;

    static platform::engine::Event<AvatarFilter, bool>& OnFilterChanged();

    // --- Set in the scene
    AvatarFilter filterTarget = AvatarFilter::None;
    platform::engine::Ref<platform::engine::Object> checkMark;
    platform::engine::Ref<platform::ui::Text> label;
    double edgeSpacing = 35;
    bool isOn = false;

    bool IsOn() const { return isOn; }
    AvatarFilter Filter() const { return filterTarget; }

    void Initialize(bool on);
    // Bound to the chip's button.
    void Toggle();

    // The look of a state: width, opacity, check-mark scale, label x.
    struct Look {
        double width = 0;
        double alpha = 1;
        double markScale = 1;
        double labelX = 0;
    };
    Look LookOf(bool on) const;

protected:
    void OnDestroy() override;

private:
    platform::ui::CanvasGroup& Group();
    void Apply(const Look& look);

    Look _shown;
};

}  // namespace features::profile::ProfileV2

#pragma once
// View: the base of the profile's four tabs (namespace features::profile::ProfileV2). A tab is
// a component whose first child, the holder, slides and fades when tabs change; the views
// manager calls Initialize once, UpdateView with every new personal-data answer, and Show /
// Hide with the other tab's order.
//
//   class AccountView : public View {
//   protected:
//       void UpdateView(const DataResponse& data) override { View::UpdateView(data); ... }
//   };
//
// The slide: a tab of order t moving relative to the other order o sits off screen at
// y = -moveDistance when (t > o) equals reverseScrollDirection, else at +moveDistance; the
// first tab (o = -1) comes from that side too. Show and Hide before Initialize log the error
// "Transition data is not initialized" and change nothing. A Show during a slide restarts the
// tweens from the off-screen position.
//
// Rules: main thread only. The holder needs a canvas group for the fade (added when missing).

#include <functional>
#include <optional>

#include "features/profile/profile/ProfileResponses.h"
#include "features/profile/profile/ProfileTypes.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
}

namespace features::profile::ProfileV2 {

class View : public platform::engine::Component {
public:
    // --- Set in the scene
    ViewType type = ViewType::Profile;
    // Whether the overlay scrolls vertically while this tab shows.
    bool isScrollable = false;

    int Order() const { return static_cast<int>(type); }
    // The last personal data given to the tab.
    const std::optional<DataResponse>& Data() const { return _data; }
    bool IsInitialized() const { return _transition.has_value(); }

    virtual void Initialize(const ViewTransitionData& transitionData);
    virtual void UpdateView(const DataResponse& data);
    virtual void Show(int lastOrder, std::function<void()> onShown);
    virtual void Hide(int nextOrder);
    void HideImmediately();

    // The holder's y off screen relative to the other order.
    double OffScreenY(int otherOrder) const;
    platform::engine::Object* Holder() const;

protected:
    void OnDestroy() override;

private:
    platform::ui::CanvasGroup* HolderGroup() const;
    void SetHolderY(double y);
    double HolderY() const;
    void KillTweens();

    std::optional<ViewTransitionData> _transition;
    std::optional<DataResponse> _data;
    platform::tween::TweenHandle _move;
    platform::tween::TweenHandle _fade;
};

}  // namespace features::profile::ProfileV2

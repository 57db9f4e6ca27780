#pragma once
// UpdatingStatus: the profile overlay's "updating" indicator (namespace
// features::profile::ProfileV2): transparent when created, Show fades it in and Hide out over
// fadeSpeed seconds, each stopping the running fade. With two overlapping requests the first
// finish hides it.
//
// Rules: main thread only. Needs a canvas group on its object (added when missing).

#include "platform/engine/Component.h"

namespace platform::ui {
class CanvasGroup;
}

namespace features::profile::ProfileV2 {

class UpdatingStatus : public platform::engine::Component {
public:
    // --- Set in the scene
    double fadeSpeed = 0.2;

    void Show();
    void Hide();
    // Where the fade is heading: true after Show, false after Hide.
    bool Showing() const { return _showing; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::ui::CanvasGroup& Group();
    void FadeTo(double alpha);

    bool _showing = false;
};

}  // namespace features::profile::ProfileV2

#pragma once
// DinoDigger::GameInactiveView: the side view's info panels while no game runs (namespace
// features::minigames::DinoDigger). Without autoTransition one panel, chosen at random, fades
// in; with it the panels take turns, infoDuration seconds each, the first at the first frame.
// Every fade moves a panel's opacity linearly to its target over transitionSpeed seconds.
//
// Rules: main thread only.

#include <vector>

#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace platform::ui {
class CanvasGroup;
}

namespace features::minigames::DinoDigger {

class GameInactiveView : public ui::SwitchViewController {
public:
    // --- Set in the scene
    std::vector<platform::engine::Ref<platform::ui::CanvasGroup>> infoList;
    bool autoTransition = true;
    double transitionSpeed = 0.5;
    double infoDuration = 4;

    void Initialize();
    void PlayCurrentInfo();

    int Index() const { return _index; }
    // The opacity panel i is fading to; 0 for an index outside the list.
    double Target(std::size_t i) const { return i < _targets.size() ? _targets[i] : 0; }

protected:
    void Update() override;

private:
    void FadeTo(std::size_t i, double alpha);

    std::vector<double> _targets;
    double _elapsed = 0;
    bool _counting = false;
    int _index = -1;
};

}  // namespace features::minigames::DinoDigger

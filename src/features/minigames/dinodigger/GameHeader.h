#pragma once
// DinoDigger::GameHeader and ShovelProgressBar: the counts over the digging map while a game
// runs. One icon per spin shovel held; the bar of the next spin-shovel slot shows the progress
// towards it (none once Max are held); "shovelsAmount" shows spin plus bought shovels,
// whichever record arrived last; "detectorsAmount" the detectors.
//
// Rules: main thread only.

#include <vector>

#include "features/minigames/dinodigger/DinoDiggerData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Text;
}

namespace features::minigames::DinoDigger {

class ShovelProgressBar : public platform::engine::Component {
public:
    // Shows the bar (at full opacity) filled to percent / 100.
    void SetFillAmount(int percent);
    void Hide();

    bool IsVisible() const { return _visible; }
    double Fill() const { return _fill; }

private:
    bool _visible = false;
    double _fill = 0;
};

class GameHeader : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::ui::Text> shovelsAmount;
    platform::engine::Ref<platform::ui::Text> detectorsAmount;
    std::vector<platform::engine::Ref<platform::engine::Object>> shovels;
    std::vector<platform::engine::Ref<ShovelProgressBar>> shovelsProgress;

    void SetVisible(bool visible);
    void UpdateView(const std::optional<ShovelData>& data);
    void UpdateView(const std::optional<UserData>& data);
    void ShowSpinShovels(int count);

    bool IsVisible() const { return _visible; }
    ShovelProgressBar* CurrentBar() const { return _currentBar.Get(); }

protected:
    void Awake() override;

private:
    void ShowShovelCount();

    bool _visible = true;
    int _spinShovels = 0;
    int _jokerShovels = 0;
    platform::engine::Ref<ShovelProgressBar> _currentBar;
};

}  // namespace features::minigames::DinoDigger

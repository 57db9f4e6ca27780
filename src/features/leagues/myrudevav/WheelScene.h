#pragma once
// WheelScene: the overlay "myrudevav/scenes/Wheel", the draw of the personal rudevav
// (namespace features::leagues::MyRudevav).
//
// Opening asks "draw/init": Open shows the spin button (and the hint with fewer than six
// numbers), Closed shows the unfinished draw with its drawn numbers and matches, Collectable
// the summary at once; a failed init closes the scene. The spin button starts the draw at
// once when the rudevav is Closed or holds six numbers, otherwise it asks first
// ("myrudevav/scenes/Warning", whose "Yes" sends {"spin": true}).
//
// The draw: hide the spin button; then, per spin, half a second and "draw/spin" together;
// a Collectable answer is not spun, the summary follows a second later; any other answer turns
// the wheel to its number, and once the wheel stands the drawn numbers, the matches, the
// spins left and the prize bar follow, and the next spin begins. A failed spin ends the draw
// with the wheel standing (reopening resumes it); a non-final answer without a number in
// 0..49 ends it with an error line and shows the spin button again. The draw belongs to the
// scene: once the scene is gone it sends nothing more and touches no view.
//
// The summary's collect pays "collectChips" after a win, "collectSolatium" otherwise, and
// closes the scene at once.
//
// DrawLine: "<number> hit|miss | prize <secured> of <prizes>" after each spin, "won <text>"
// or "consolation <text>" at the summary; DrawLineCount counts them.
//
// Rules: main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/leagues/myrudevav/MyRudevavDrawResponse.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
class Text;
}  // namespace platform::ui
namespace ui {
class Jukebox;
}

namespace features::leagues::MyRudevav {

class BallSlot;
class Wheel;
class WinBar;

class WheelScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> mainPanel;
    platform::engine::Ref<platform::engine::Object> notification;
    platform::engine::Ref<platform::engine::Object> summaryView;
    platform::engine::Ref<platform::engine::Object> consolationHeadline;
    platform::engine::Ref<platform::engine::Object> drawnNumbersDisplay;
    platform::engine::Ref<Wheel> wheel;
    platform::engine::Ref<WinBar> winBar;
    platform::engine::Ref<platform::ui::Text> spinsLeftLabel;
    platform::engine::Ref<platform::ui::Text> winAmountLabel;
    platform::engine::Ref<ui::Jukebox> jukebox;
    std::vector<platform::engine::Ref<BallSlot>> playerBalls;
    std::vector<platform::engine::Ref<BallSlot>> drawnBalls;
    std::vector<platform::engine::Ref<BallSlot>> summaryPlayerBalls;
    std::vector<platform::engine::Ref<BallSlot>> summaryDrawnBalls;

    void StartRudevav();
    void Collect();
    void ShowInfoPopup();
    void HandleMessage(const core::scenes::SceneParameter& parameter) override;

    // The last draw answer; null before the init answer.
    const std::shared_ptr<InitResponse>& RudevavState() const { return _rudevavState; }
    bool IsDrawing() const { return _drawing; }
    const std::string& DrawLine() const { return _drawLine; }
    int DrawLineCount() const { return _drawLineCount; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    platform::engine::Task<void> RudevavDrawingLoopAsync();
    void SetupScene();
    void ShowSpunNumbers(const std::vector<std::int32_t>& numbers);
    void DetectMatches(const std::vector<std::int32_t>& numbers);
    void ShowRudevavSummary();
    void PlayTrack(const char* name);
    void SetDrawLine(std::string line);

    std::shared_ptr<InitResponse> _rudevavState;
    bool _drawing = false;
    std::string _drawLine;
    int _drawLineCount = 0;
    // Completed by the wheel's end of spin, and by the scene's end so the draw can finish.
    std::shared_ptr<platform::engine::TaskCompletionSource<>> _spinSignal;
    platform::engine::Subscription _spinPressed;
};

}  // namespace features::leagues::MyRudevav

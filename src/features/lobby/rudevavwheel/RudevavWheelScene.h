#pragma once
// RudevavWheelScene: the overlay of a won rudevav (namespace features::lobby::RudevavWheel):
// an intro counting the rudevav's total, the wheel spinning to a field with the won amount,
// the win popup, and the collect.
//
//   scenes.QueueOverlayScene("rudevavwheel/normal/scenes/RudevavWheel",
//                            SceneParameter("RudevavWheelData", wheelData));
//
// Initialize: without "RudevavWheelData" (a RudevavWheelResponseData) the scene closes. The
// winning field is drawn with equal chance among the filled fields (at most the wheel's
// fields) whose value equals Amount, through the field picker (SetFieldPicker; tests pin it).
// A won amount on no filled field is logged and the scene closes.
//
// Intro (when the scene starts): "Intro", 1 second; three times "Kling" with the rudevav
// field highlighted, 0.2 seconds apart; "Rudevav Fill", a shine over the amount frame and the
// teaser counting up to RudevavAmount over 2.5 seconds; 3 seconds; the spin. The template
// binds the wheel's onSpinComplete to ShowReward and the popup's button to CollectWin.
//
// ShowReward: "Big Win"; 1 second later "Chips Fall", the win popup, and the win counting up
// to Amount over 3 seconds.
//
// CollectWin: the button goes non-interactive and "rudevav-wheel/collect" {"gameId"} is sent.
// A good answer reloads the session (Session::Reload(false)) and closes the scene. A failure
// logs "Rudevav Wheel couldn't be collected! <message>", keeps the wheel and the popup open
// and makes the button usable again; the template's close control always lets the player out.
//
// Rules: main thread only. Routines, delays and answers end with the scene.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/network/requests/games/RudevavWheelResponseData.h"
#include "core/scenes/SceneController.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Object;
}
namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class DefaultButton;
class Jukebox;
}  // namespace ui

namespace features::lobby::RudevavWheel {

class RudevavWheel;

class RudevavWheelScene : public core::scenes::SceneController {
public:
    using WheelData = core::network::RudevavWheelResponseData;
    // Picks one index in [0, count); count is at least 1.
    using FieldPicker = std::function<int(int count)>;

    enum class State { Waiting, Intro, Spinning, RewardShown, Collecting, Closed };

    static constexpr double IntroWait = 1;
    static constexpr int IntroKlings = 3;
    static constexpr double KlingGap = 0.2;
    static constexpr float TeaserCountSeconds = 2.5F;
    static constexpr double FillWait = 3;
    static constexpr double RewardDelay = 1;
    static constexpr float WinCountSeconds = 3;

    // Empty restores the engine's random source.
    static void SetFieldPicker(FieldPicker picker);

    // --- Set in the scene
    RudevavWheel* wheel = nullptr;
    foundation::SkinableImage* rudevavAmountFrame = nullptr;
    foundation::SkinableText* rudevavAmountTeaser = nullptr;
    ui::Jukebox* jukebox = nullptr;
    platform::engine::Object* winPopup = nullptr;
    foundation::SkinableText* winAmount = nullptr;
    ui::DefaultButton* collectButton = nullptr;

    void ShowReward();
    void CollectWin();

    State CurrentState() const { return _state; }
    const std::optional<WheelData>& Data() const { return _wheelData; }
    // -1 before a wheel was set up.
    int WinningField() const { return _winningField; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::engine::Routine Intro();
    platform::engine::Routine Reward();
    void OnCollected(bool success, const std::string& error);
    void PlayTrack(std::string_view track);
    void Close();

    std::optional<WheelData> _wheelData;
    int _winningField = -1;
    State _state = State::Waiting;
    platform::tween::TweenHandle _teaserCount;
    platform::tween::TweenHandle _winCount;
};

}  // namespace features::lobby::RudevavWheel

#pragma once
// DoubleFaceState: one two-sided view of a first daily login bonus tile (namespace
// features::bonuses::DailyLoginBonus), the base of MissedState and UnlockedState. It turns like
// a card between its face and its back: scaled flat on x, the side swapped, scaled back.
//
//   view.Initialize(day, currentDay, [this] { OnTapped(); });   // the button's action
//   view.FlipBack([this] { Redraw(); }, [this] { Done(); });     // middle, end
//
// The view's button (a ui::DefaultButton on its own object) works while the face shows; the
// today header shows on the current day. Invisible views keep their object inactive. Showing a
// side, flipped or not, makes it the side that counts as showing, so a view turned to its back
// without a flip can flip back to its face.
//
// Rules: main thread only. A new scale tween kills the running one.

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace ui {
class DefaultButton;
}

namespace features::bonuses::DailyLoginBonus {

class DoubleFaceState : public platform::engine::Component {
public:
    using Action = std::function<void()>;

    static constexpr std::string_view TodayChipsAddress = "dailyloginbonus/sprites/reward_day";

    // --- Set in the template
    double flipSpeed = 0.4;
    platform::tween::Ease flipEase = platform::tween::Ease::InOutQuad;
    platform::engine::Object* todayHeader = nullptr;
    platform::engine::Object* faceState = nullptr;
    platform::engine::Object* backState = nullptr;
    ui::DefaultButton* button = nullptr;

    virtual void Initialize(int day, int currentDay, Action onTap);
    void UpdateData(int day, int currentDay);
    void SetVisibility(bool visible);
    bool Visibility() const { return _visible; }
    virtual void SetFaceView();
    virtual void SetBackView();
    void ScaleOut(Action completed);
    void ScaleIn(Action completed);
    void FlipFace(Action middle, Action completed);
    void FlipBack(Action middle, Action completed);

    int Index() const { return _index; }
    bool IsFaceShowing() const { return _isFace; }
    // The reward icon's address for this day ("dailyloginbonus/sprites/reward_day<n>").
    std::string ChipsIconAddress() const;

protected:
    void OnDestroy() override;

private:
    void ScaleTo(double fromX, double toX, Action completed);

    int _currentDay = 0;
    int _index = 0;
    bool _visible = false;
    bool _isFace = true;
    platform::tween::TweenHandle _scaleTween;
};

}  // namespace features::bonuses::DailyLoginBonus

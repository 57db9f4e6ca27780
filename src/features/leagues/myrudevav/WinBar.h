#pragma once
// WinBar and WinField: the draw's ladder of prizes (namespace features::leagues::MyRudevav).
// A field is secured ("safe": full opacity, payout fill shown) once the matches reach it;
// the marker stands on the next prize within reach, the fields from it on at half opacity
// until the marker arrives.
//
// Rules: main thread only. Fades and the marker's move take 0.5 seconds.

#include <string>
#include <vector>

#include "features/leagues/myrudevav/MyRudevavDrawResponse.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
class Text;
}  // namespace platform::ui

namespace features::leagues::MyRudevav {

class WinField : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::ui::CanvasGroup> group;
    platform::engine::Ref<platform::engine::Object> payoutFill;
    platform::engine::Ref<platform::ui::Text> amountLabel;

    void SetAmountText(const std::string& text);
    void SetIsSafe(bool safe);
    bool IsSafe() const { return _safe; }
    void FadeIn();
    void FadeOut();

private:
    void FadeTo(double alpha);

    bool _safe = false;
};

class WinBar : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> indicator;
    std::vector<platform::engine::Ref<WinField>> winFields;

    void SetupBar(const std::vector<InitResponse::DrawPrize>& prizes);
    void SetSafeField(int index);
    void MoveIndicatorToPosition(int index);
    // The field the marker stands on or moves to; -1 before the first.
    int IndicatorField() const { return _indicatorField; }

private:
    WinField* Field(int index) const;
    void PlaceIndicator(int index, double duration);

    int _indicatorField = -1;
};

}  // namespace features::leagues::MyRudevav

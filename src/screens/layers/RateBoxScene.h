#pragma once
// RateBoxScene: the rating box, the overlay "feedback/scenes/Feedback" that the bonus wheel
// opens after a bonus when the remote start counts call for it (namespace screens::layers).
//
// The player picks a rating (SetRate, from the rating controls) and then either rates in the
// store (OnRateNowButton: the build's rating page, StorePage::RatingPage, then closes) or
// sends a text (OnSendFeedbackInput: "feedback" with "[<rating>]: <text>" and origin
// "ratebox" when the text is not empty, fire and forget, then closes). The labels get
// "appname", the app's localised name.
//
// Rules: main thread only. The fields are set by the scene template.

#include <string>
#include <string_view>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class InputField;
}
namespace foundation {
class SkinableText;
}
namespace ui {
class LocalizedText;
}

namespace screens::layers {

class RateBoxScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view Address = "feedback/scenes/Feedback";
    static constexpr std::string_view Origin = "ratebox";

    // --- Set in the scene template
    platform::engine::Ref<ui::LocalizedText> askRateLabel;
    platform::engine::Ref<ui::LocalizedText> titleLabel;
    platform::engine::Ref<ui::LocalizedText> feedbackTitleLabel;
    platform::engine::Ref<foundation::SkinableText> placeHolder;
    platform::engine::Ref<platform::ui::InputField> input;

    void SetRate(const std::string& rating);
    const std::string& Rating() const { return _rating; }
    void OnSendFeedbackInput();
    void OnRateNowButton();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    std::string _rating;
};

}  // namespace screens::layers

#pragma once
// ErrorInputField: one field of the registration form with its error line (namespace
// screens::account). The error shows over the input for about two seconds:
//
//   field.ShowError("emailregister.new_registration_error_email");
//
// ShowError puts the slug on the error label and fades the error group in over 0.2 s and,
// after 2 s, out over 0.3 s; the input group fades out and back in on the same times. A tap
// on the error label (OnTapErrorLabel) ends both at once and selects the input.
//
// Rules: main thread only. The fields are set by the scene template.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class CanvasGroup;
class InputField;
}  // namespace platform::ui
namespace ui {
class LocalizedText;
}

namespace screens::account {

class ErrorInputField : public platform::engine::Component {
public:
    static constexpr double FadeInSeconds = 0.2;
    static constexpr double ShownSeconds = 2.0;
    static constexpr double FadeOutSeconds = 0.3;

    // --- Set in the scene template
    platform::engine::Ref<platform::ui::CanvasGroup> inputGroup;
    platform::engine::Ref<platform::ui::InputField> inputField;
    platform::engine::Ref<platform::ui::CanvasGroup> errorGroup;
    platform::engine::Ref<ui::LocalizedText> errorLabel;

    std::string Text() const;
    void ShowError(const std::string& slug);
    void OnTapErrorLabel();
    // The slug of the error while its group is visible; empty otherwise.
    std::string ShownError() const;
};

}  // namespace screens::account

#pragma once
// ProfileTextField: one value of the account and personal tabs, shown and edited in a
// one-line input with an underline and a state icon (namespace features::profile::ProfileV2).
// It knows the datum it edits (targetUpdate) and, after its first UpdateField, the tab that
// holds it; it tracks whether the text differs from the baseline (the text last loaded or
// saved), and a changed value that is saved raises the static OnEndEdit, on which the update
// manager sends it. Fields chosen in a popup (birthday, gender, phone code) are plain fields
// whose Clicked the personal inputs take over.
//
//   field.UpdateField(view, "Ann", data.UsernameChangeAllowed);   // load: clean, baseline "Ann"
//   // the player taps, types "Anna", presses Return: Value "Anna", OnEndEdit(field, view)
//   field.SetAsValidAppearance();                                  // check mark
//
// Rules:
// - Before the first UpdateField every change of text or save does nothing.
// - The editability is fixed by the first UpdateField (true for good when allowed), unless
//   SetEditable is called.
// - A field with realtimeSave off (the three password fields) never raises OnEndEdit from an
//   edit, so a password never reaches the update manager.
// - Return while the input is being edited ends the edit (as the keyboard's done key).
// - Clicks closer than ClickGateSeconds (game time) raise Clicked once.
// Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "features/profile/profile/ProfileRequests.h"
#include "features/profile/profile/UpdateType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace platform::ui {
class InputField;
}
namespace foundation {
class SkinableImage;
}
namespace ui {
class DefaultButton;
}

namespace features::profile::ProfileV2 {

class View;

// How the field looks; the player line names it.
enum class FieldLook { Neutral, Valid, Error };

class ProfileTextField : public platform::engine::Component,
                         public platform::ui::IPointerClickHandler {
public:
    static constexpr std::string_view NormalLine = "profile/v2/images/line";
    static constexpr std::string_view RedLine =
        "profile/v2/images/error-massages-assets/line_error";
    static constexpr std::string_view EditIco = "profile/v2/images/ico_edit";
    static constexpr std::string_view ValidMark =
        "profile/v2/images/error-massages-assets/ico_checkmark";
    static constexpr std::string_view ErrorMark =
        "profile/v2/images/error-massages-assets/ico_error";
    static constexpr double ClickGateSeconds = 0.25;

    // A changed value was saved: the field and its tab.
    static platform::engine::Event<ProfileTextField&, View&>& OnEndEdit();
    // Every change of a field's look (the player line follows it).
    static platform::engine::Event<ProfileTextField&, FieldLook>& LookChanged();

    // --- Set in the scene
    UpdateType targetUpdate = UpdateType::Name;
    bool isEditable = false;
    bool realtimeSave = true;
    bool hasCustomIcon = false;
    platform::engine::Ref<ui::DefaultButton> selectBtn;
    platform::engine::Ref<foundation::SkinableImage> line;
    platform::engine::Ref<foundation::SkinableImage> fieldIcon;
    platform::engine::Ref<platform::ui::InputField> inputField;

    // The single listener of clicks (the owner sets it).
    std::function<void(UpdateType)> Clicked;

    // --- Data
    void UpdateField(View& parent, const std::string& value, bool allowedToEdit);
    void UpdateValue(const std::string& value);
    void SaveValue(const std::string& value, bool fromEndEdit);
    void SetValueAndNotify(const BirthDate& date);
    void SetValueAndNotify(const std::string& shown, const std::string& value);

    // --- Looks
    void SetDefaultAppearance();
    void SetAsValidAppearance();
    void SetAsErrorAppearance();
    // The input shows the baseline again.
    void Reset();
    FieldLook Look() const { return _look; }

    // --- Editing
    void Select();
    void Unselect();
    void OnPointerClick(platform::ui::PointerEventData& eventData) override;

    platform::ui::InputField* InputField() const { return inputField.Get(); }
    UpdateType TargetUpdate() const { return targetUpdate; }
    bool IsDirty() const { return _isDirty; }
    const std::string& Value() const { return _value; }
    void SetValue(std::string value) { _value = std::move(value); }
    bool IsInitialized() const { return _parent.Get() != nullptr; }
    bool Editable() const { return _editable; }
    // Also restores the neutral look.
    void SetEditable(bool editable);
    const std::optional<BirthDate>& Date() const { return _date; }
    // The text the input shows.
    std::string Text() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void PrepareField();
    void ProcessInputValue(const std::string& text);
    void UpdateDirtyFlag(const std::string& text);
    void SetLook(FieldLook look, std::string_view icon, std::string_view underline, bool showIcon);
    void SetInputText(const std::string& text);

    platform::engine::Ref<View> _parent;
    std::string _value;
    std::string _baseline;
    std::optional<BirthDate> _date;
    bool _isDirty = false;
    bool _editable = false;
    bool _wired = false;
    bool _clickGateOpen = true;
    bool _returnHeld = false;
    FieldLook _look = FieldLook::Neutral;
    platform::engine::Subscription _changed;
    platform::engine::Subscription _focused;
    platform::engine::Subscription _ended;
    platform::engine::Subscription _selected;
};

}  // namespace features::profile::ProfileV2

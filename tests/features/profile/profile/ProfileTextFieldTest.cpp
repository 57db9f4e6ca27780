// ProfileTextField: clean and dirty against the baseline, which saves raise OnEndEdit, the
// fixed editability, the looks and the click gate.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/profile/profile/ProfileFixture.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerEventData.h"

namespace profiletest {
namespace {

using ProfileV2::FieldLook;
using ProfileV2::ProfileTextField;
using ProfileV2::UpdateType;
using ProfileV2::ViewType;

// Types into fields and calls their setters, then compares the events they raise with the expected
// ones. UpdateField comes first in a field's life: it ties the field to a view, sets the baseline
// and fixes the editability, and until then saves are ignored. OnEndEdit is shared by all fields,
// so one subscription in the fixture records whatever a test's fields raise as value@order, for
// example "Anna@2" for the Account tab and "female@3" for Personal.
class ProfileTextFieldTest : public ProfileTest {
protected:
    ProfileTextFieldTest() {
        _ended = ProfileTextField::OnEndEdit().SubscribeScoped(
            [this](ProfileTextField& field, ProfileV2::View& view) {
                ended.push_back(field.Value() + "@" + std::to_string(view.Order()));
            });
    }
    std::vector<std::string> ended;

private:
    // Declared after ended: members are destroyed in reverse order, so the subscription ends
    // before the vector its handler writes to.
    platform::engine::Subscription _ended;
};

TEST_F(ProfileTextFieldTest, OnlyAChangedSavedValueRaisesOnEndEdit) {
    struct Case {
        const char* name;
        bool realtimeSave;
        std::string keys;
        std::vector<std::string> ended;
        std::string value;
        bool dirtyAfter;
    };
    // From the baseline "Ann", "\bna\n" deletes one letter, adds two and ends the edit with
    // "Anna", which is saved and leaves the field clean. "x\b\n" comes back to "Ann", so nothing
    // is raised. Without realtimeSave the newline saves nothing: Value() reads empty and the field
    // stays dirty.
    const std::vector<Case> cases = {
        {"changed", true, "\bna\n", {"Anna@2"}, "Anna", false},
        {"typed and restored", true, "x\b\n", {}, "Ann", false},
        {"password field", false, "secret\n", {}, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's list outlives a pass of the loop, so events of the case before would be
        // compared again.
        ended.clear();
        auto& view = AddView(ViewType::Account);
        auto& field = AddField(UpdateType::Name, c.realtimeSave);
        field.UpdateField(view, "Ann", true);
        Type(field, c.keys);
        EXPECT_EQ(ended, c.ended);
        EXPECT_EQ(field.Value(), c.value);
        EXPECT_EQ(field.IsDirty(), c.dirtyAfter);
        EXPECT_FALSE(field.InputField()->IsFocused());
    }
}

// UpdateField is never called here, so there is no view to report and no baseline to compare with.
// All three setters must return without storing a value or raising the event.
TEST_F(ProfileTextFieldTest, AFieldWithoutDataIgnoresSavesAndValues) {
    auto& field = AddField(UpdateType::City);
    field.UpdateValue("Bonn");
    field.SaveValue("Köln", false);
    field.SetValueAndNotify("shown", "saved");
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(field.Value(), "");
    EXPECT_FALSE(field.IsInitialized());
}

TEST_F(ProfileTextFieldTest, SetValueAndNotifySavesWhatItIsGiven) {
    auto& view = AddView(ViewType::Personal);
    auto& birthday = AddField(UpdateType::Birthday, false);
    birthday.UpdateField(view, "", true);
    // Saves at once although the field was made without realtimeSave; that flag holds back typed
    // text, not a value set by code. The date is shown as day-month-year with zeros, "05-03-1990".
    birthday.SetValueAndNotify(ProfileV2::BirthDate{5, 3, 1990});
    EXPECT_EQ(birthday.Text(), "05-03-1990");
    ASSERT_TRUE(birthday.Date().has_value());
    auto& gender = AddField(UpdateType::Gender);
    gender.UpdateField(view, "", true);
    // The first text is what the field shows, the second what it saves, so the event carries
    // "female" and not "Female".
    gender.SetValueAndNotify("Female", "female");
    EXPECT_EQ(ended, (std::vector<std::string>{"05-03-1990@3", "female@3"}));
}

// Tried in both directions: a field first loaded as read-only stays locked, and one first loaded
// as editable stays open, whatever the second UpdateField says.
TEST_F(ProfileTextFieldTest, TheFirstLoadFixesTheEditability) {
    auto& view = AddView(ViewType::Account);
    auto& name = AddField(UpdateType::Name);
    name.UpdateField(view, "Ann", false);
    name.UpdateField(view, "Ann", true);
    EXPECT_FALSE(name.Editable());
    EXPECT_FALSE(name.InputField()->IsInteractable());
    auto& email = AddField(UpdateType::Email);
    email.UpdateField(view, "a@b.invalid", true);
    email.UpdateField(view, "a@b.invalid", false);
    EXPECT_TRUE(email.Editable());
}

TEST_F(ProfileTextFieldTest, AResultLookGivesWayToTheNextChange) {
    auto& view = AddView(ViewType::Account);
    auto& field = AddField(UpdateType::Zip);
    field.UpdateField(view, "123", true);
    std::vector<FieldLook> looks;
    auto s = ProfileTextField::LookChanged().SubscribeScoped(
        [&](ProfileTextField&, FieldLook look) { looks.push_back(look); });
    // Of the two equal calls only the first raises LookChanged, so a single Error is expected.
    // Typing then turns the look to Neutral before Valid is set.
    field.SetAsErrorAppearance();
    field.SetAsErrorAppearance();
    Type(field, "4");
    field.SetAsValidAppearance();
    EXPECT_EQ(looks,
              (std::vector<FieldLook>{FieldLook::Error, FieldLook::Neutral, FieldLook::Valid}));
    // A reset shows the baseline, which a save already moved to the typed text.
    field.InputField()->SetTextWithoutNotify("999");
    field.Reset();
    // The typed "4" was not ended with a newline, so the baseline is still the loaded "123".
    EXPECT_EQ(field.Text(), "123");
}

TEST_F(ProfileTextFieldTest, ReturnEndsTheEdit) {
    auto& view = AddView(ViewType::Account);
    auto& field = AddField(UpdateType::Name);
    field.UpdateField(view, "Ann", true);
    Type(field, "e");
    loop.RunFrame();
    // Sends a real key press through the input state instead of a newline in the typed text. The
    // key is down for one frame and then released, because the state is global and would otherwise
    // reach later tests.
    platform::input::Input::SetKey(platform::input::Key::Return, true);
    loop.RunFrame();
    platform::input::Input::SetKey(platform::input::Key::Return, false);
    EXPECT_EQ(ended, (std::vector<std::string>{"Anne@2"}));
}

TEST_F(ProfileTextFieldTest, ClicksInsideTheGateRaiseClickedOnce) {
    auto& view = AddView(ViewType::Personal);
    auto& field = AddField(UpdateType::Gender);
    field.UpdateField(view, "", false);
    std::vector<UpdateType> clicked;
    field.Clicked = [&](UpdateType type) { clicked.push_back(type); };
    platform::ui::PointerEventData click;
    field.OnPointerClick(click);
    // The clicks fall at about 0, 0.1 and 0.3 seconds: the first and third are raised, the second
    // falls inside the gate. The field is loaded as not editable, which does not stop clicks.
    loop.RunFor(0.1);
    field.OnPointerClick(click);
    EXPECT_EQ(clicked.size(), 1U);
    loop.RunFor(0.2);
    field.OnPointerClick(click);
    EXPECT_EQ(clicked, (std::vector<UpdateType>{UpdateType::Gender, UpdateType::Gender}));
}

}  // namespace
}  // namespace profiletest

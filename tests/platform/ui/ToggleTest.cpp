/*
 * Drives toggles with simulated clicks and direct setters, then checks their state, their check
 * graphic and the order of their change reports. The fixture puts the toggles under one canvas and
 * subscribes each to a shared list of strings, so a test reads the whole history of several
 * toggles as one sequence. The group test empties that list between steps to see only what the
 * next step reports.
 */
#include "UiFixture.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace uitest {
namespace {

class ToggleTest : public UiTest {
protected:
    // These fields are built in the fixture's constructor, so both objects exist before SetUp
    // runs.
    EventSystem& events = Object::Create("EventSystem").AddComponent<EventSystem>();
    Object& canvas = MakeCanvas("Canvas");
    std::vector<std::string> changes;

    Toggle& MakeToggle(const std::string& name, Vector2 position) {
        Object& o = MakeImage(name, canvas, {100, 100}, position);
        auto& toggle = o.AddComponent<Toggle>();
        Object& check = MakeImage(name + "Check", o, {50, 50});
        // The check is a child lying over the middle of the toggle; as a raycast target it would
        // catch hits meant for the toggle itself.
        check.GetComponent<Image>()->SetRaycastTarget(false);
        toggle.SetGraphic(check.GetComponent<Image>());
        // The name is captured by copy, since the parameter may refer to a temporary that is gone
        // when the callback runs.
        toggle.OnValueChanged.Subscribe(
            [this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
        return toggle;
    }
};

TEST_F(ToggleTest, ClickFlipsAndTheGraphicFollows) {
    Toggle& sound = MakeToggle("Sound", {0, 0});
    EXPECT_FALSE(sound.GetGraphic()->Enabled());
    events.Click(sound.GetObject());
    EXPECT_TRUE(sound.IsOn());
    EXPECT_TRUE(sound.GetGraphic()->Enabled());
    events.Click(sound.GetObject());
    // The second click left the toggle off. The silent setter turns it on without a report, and
    // SetIsOn(true) then finds nothing to change, so the list stays at two entries.
    sound.SetIsOnWithoutNotify(true);
    sound.SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"Sound on", "Sound off"}));
    sound.SetInteractable(false);
    events.Click(sound.GetObject());
    EXPECT_TRUE(sound.IsOn());
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
    auto& group = canvas.AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle("A", {-200, 0});
    Toggle& b = MakeToggle("B", {0, 0});
    Toggle& c = MakeToggle("C", {200, 0});
    // A is on before it joins, so the group starts with one active toggle; the clear below drops
    // the "A on" entry this makes.
    a.SetIsOn(true);
    a.SetGroup(&group);
    b.SetGroup(&group);
    c.SetGroup(&group);
    changes.clear();

    events.Click(c.GetObject());
    // The order matters: the toggle that loses its place reports before the one that takes it.
    EXPECT_EQ(changes, (std::vector<std::string>{"A off", "C on"}));
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{&c}));
    changes.clear();
    events.Click(c.GetObject());
    EXPECT_TRUE(c.IsOn()) << "the last one on stays on";
    EXPECT_TRUE(changes.empty());

    group.SetAllowSwitchOff(true);
    events.Click(c.GetObject());
    EXPECT_FALSE(group.AnyTogglesOn());
    group.SetAllowSwitchOff(false);
    group.EnsureValidState();
    EXPECT_TRUE(a.IsOn()) << "the first is turned on when none is";
    // Turning all off works even while the group forbids a click to switch the last one off.
    group.SetAllTogglesOff(false);
    EXPECT_FALSE(group.AnyTogglesOn());

    // No frame runs in between, so a destroyed toggle must leave its group at once: three joined,
    // two remain.
    Object::DestroyImmediate(b.GetObject());
    EXPECT_EQ(group.Toggles().size(), 2u);
}

}  // namespace
}  // namespace uitest

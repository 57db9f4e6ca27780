// The buttons features put into the lobby's top bars: one slot each, right to left from the
// inset, in registration order; a second registration of a name replaces its builder in place.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/LobbyBarButtons.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"

namespace lobbybarbuttonstest {
namespace {

using platform::engine::Object;

// Each test registers named builders, lays the bar out with BuildLobbyBarButtons and reads two
// results back: the builders that ran, in order, as "slot:mark" entries in built, and where the
// slots ended up. The registering functions take no registry argument, so registrations outlive a
// test and the fixture removes them itself.
class LobbyBarButtonsTest : public ::testing::Test {
protected:
    // The builders capture this, so none may stay registered once the fixture is gone. Both names
    // are removed whatever the test registered, so a test that uses a third name has to add it
    // here.
    ~LobbyBarButtonsTest() override {
        for (const char* name : {"First", "Second"}) {
            content::UnregisterLobbyBarButton(name);
        }
    }

    void Register(const char* name, std::string mark) {
        content::RegisterLobbyBarButton(
            name, [this, mark](Object& slot) { built.push_back(slot.Name() + ":" + mark); });
    }

    static double CentreX(Object& bar, const char* name) {
        return platform::ui::AsRect(*bar.Find(name))->AnchoredPosition().x;
    }

    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    Object& bar = loop.Scenes().ActiveScene().CreateObject("TopBar");
    std::vector<std::string> built;
};

TEST_F(LobbyBarButtonsTest, SlotsGoRightToLeftInRegistrationOrder) {
    Register("First", "a");
    Register("Second", "b");
    content::BuildLobbyBarButtons(bar, 50);

    EXPECT_EQ(built, (std::vector<std::string>{"First:a", "Second:b"}));
    // Centres are negative because they count leftwards from the bar's right edge. With a width of
    // 80 and a gap of 10, an inset of 50 would put First at -(50 + 40) = -90 and Second at -(50 +
    // 80 + 10 + 40) = -180.
    const double width = content::LobbyBarButtonSize.x;
    EXPECT_DOUBLE_EQ(CentreX(bar, "First"), -(50 + width / 2));
    EXPECT_DOUBLE_EQ(CentreX(bar, "Second"),
                     -(50 + width + content::LobbyBarButtonGap + width / 2));
}

TEST_F(LobbyBarButtonsTest, ARegistrationAgainReplacesTheBuilderInItsPlace) {
    Register("First", "a");
    Register("Second", "b");
    // Were the name appended again instead of replaced, built would hold First:c after Second:b,
    // or a third entry.
    Register("First", "c");
    content::BuildLobbyBarButtons(bar, 0);

    EXPECT_EQ(built, (std::vector<std::string>{"First:c", "Second:b"}));
}

TEST_F(LobbyBarButtonsTest, AnUnregisteredButtonGetsNoSlot) {
    Register("First", "a");
    content::UnregisterLobbyBarButton("First");
    content::BuildLobbyBarButtons(bar, 0);

    EXPECT_TRUE(built.empty());
    EXPECT_EQ(bar.Find("First"), nullptr);
}

}  // namespace
}  // namespace lobbybarbuttonstest

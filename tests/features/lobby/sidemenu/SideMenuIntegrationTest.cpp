// The side menu against the backend emulator: for a player with a real e-mail address and an
// active account ("registered-player"), a tap on the newsletter row sends "user/setNewsletter"
// and the answer's user record reaches the player data.

#include <gtest/gtest.h>

#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "features/lobby/sidemenu/SideMenu.h"
#include "features/lobby/sidemenu/SideMenuContent.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/PointerEventData.h"
#include "ui/DefaultButton.h"
#include "ui/Setting.h"

namespace sidemenuintegration {
namespace {

class SideMenuIntegrationTest : public apptest::StartUpTest {};

TEST_F(SideMenuIntegrationTest, TheNewsletterRowSendsTheChoiceOfARegisteredPlayer) {
    sim.Scenario("registered-player");
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    auto& user = App()->Data()->User();
    ASSERT_TRUE(user.HasRealEmail());
    ASSERT_FALSE(user.NewsletterOptIn());

    auto& parent = loop.Scenes().ActiveScene().CreateObject("MenuTest");
    auto& menu = features::lobby::BuildSideMenu(parent);
    loop.RunFrames(1);
    ui::Setting* row = nullptr;
    for (auto* setting : menu.GetObject().GetComponentsInChildren<ui::Setting>(true)) {
        if (setting->GetObject().Name() == "NewsletterSetting") {
            row = setting;
        }
    }
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(row->IsOn());
    platform::ui::PointerEventData tap;
    row->button->OnPointerClick(tap);

    EXPECT_TRUE(RunUntil([this] { return CountRequests("/user/setNewsletter") == 1; }))
        << ::testing::PrintToString(RequestPaths());
    const auto log = foundation::json::Value::Parse(sim.Log());
    for (std::size_t i = 0; i < log.Size(); ++i) {
        if (log.At(i)["path"].AsString() == "/user/setNewsletter") {
            EXPECT_EQ(log.At(i)["json"]["newsletter"].AsString(), "1");
        }
    }
    EXPECT_TRUE(RunUntil([&user] { return user.NewsletterOptIn(); }));
    EXPECT_TRUE(row->IsOn());
}

}  // namespace
}  // namespace sidemenuintegration

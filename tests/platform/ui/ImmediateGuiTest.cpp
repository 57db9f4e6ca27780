// The immediate-mode GUI: handlers draw only inside a pass, in order, and a pass gives what
// they drew.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/ImmediateGui.h"

namespace {

using platform::ui::GuiCommand;
using platform::ui::ImmediateGui;

TEST(ImmediateGuiTest, APassGivesTheCommandsOfEveryHandlerInOrder) {
    auto first = ImmediateGui::Subscribe([] { ImmediateGui::DrawBox({1, 2, 3, 4}, {1, 0, 0, 1}); });
    auto second = ImmediateGui::Subscribe([] {
        ImmediateGui::DrawLabel({5, 6, 7, 8}, "16.7 ms", 20, {1, 1, 1, 1});
    });
    const auto commands = ImmediateGui::RunPass();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].kind, GuiCommand::Kind::Box);
    EXPECT_EQ(commands[0].rect.height, 4);
    EXPECT_EQ(commands[1].kind, GuiCommand::Kind::Label);
    EXPECT_EQ(commands[1].text, "16.7 ms");
    EXPECT_EQ(commands[1].fontSize, 20);

    second.Reset();
    EXPECT_EQ(ImmediateGui::RunPass().size(), 1u);
    first.Reset();
    EXPECT_TRUE(ImmediateGui::RunPass().empty());
}

TEST(ImmediateGuiTest, DrawingOutsideAPassIsIgnored) {
    ImmediateGui::DrawBox({0, 0, 5, 5}, {});
    ImmediateGui::DrawLabel({0, 0, 5, 5}, "late", 10, {});
    EXPECT_FALSE(ImmediateGui::InPass());
    EXPECT_TRUE(ImmediateGui::RunPass().empty());
}

TEST(ImmediateGuiTest, AThrowingHandlerEndsThePass) {
    auto broken = ImmediateGui::Subscribe([] { throw std::runtime_error("broken"); });
    EXPECT_THROW(ImmediateGui::RunPass(), std::runtime_error);
    EXPECT_FALSE(ImmediateGui::InPass());
    broken.Reset();
    auto box = ImmediateGui::Subscribe([] { ImmediateGui::DrawBox({0, 0, 1, 1}, {}); });
    EXPECT_EQ(ImmediateGui::RunPass().size(), 1u);
}

}  // namespace

// The close button of a toast view: its click lets the toast above it leave, and without a
// toast above it the click is an error line.

#include "ui/CloseNotificationButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/scenes/NotificationScene.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/ui/PointerEventData.h"

namespace closebuttontest {
namespace {

using platform::engine::Object;

class RecordingToast : public core::scenes::DefaultNotificationPrefab {
public:
    int closes = 0;
    void CloseNotification() override { ++closes; }
};

class CloseNotificationButtonTest : public ::testing::Test {
protected:
    static ui::CloseNotificationButton& AddButton(Object& parent) {
        auto& button = Object::Create("Close", &parent).AddComponent<ui::CloseNotificationButton>();
        button.clickSound = false;
        return button;
    }
    static void Click(ui::CloseNotificationButton& button) {
        platform::ui::PointerEventData data;
        button.OnPointerClick(data);
    }

    coretest::LogCapture log;
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
};

TEST_F(CloseNotificationButtonTest, AClickClosesTheNearestToastAbove) {
    Object& outer = Object::Create("Outer");
    auto& outerToast = outer.AddComponent<RecordingToast>();
    Object& inner = Object::Create("Inner", &outer);
    auto& innerToast = inner.AddComponent<RecordingToast>();
    Object& panel = Object::Create("Panel", &inner);
    auto& button = AddButton(panel);
    // Toast views switch themselves off when they wake; a shown toast is on.
    outer.SetActive(true);
    inner.SetActive(true);
    loop.RunFrames(1);
    ASSERT_TRUE(button.GetObject().ActiveInHierarchy());

    Click(button);
    EXPECT_EQ(innerToast.closes, 1);
    EXPECT_EQ(outerToast.closes, 0);
    EXPECT_TRUE(log.Texts(coretest::LogLevel::Error).empty());
}

TEST_F(CloseNotificationButtonTest, WithoutAToastAboveTheClickIsAnError) {
    auto& button = AddButton(Object::Create("Loose"));
    loop.RunFrames(1);
    Click(button);
    EXPECT_EQ(log.Texts(coretest::LogLevel::Error),
              std::vector<std::string>{
                  "CloseNotificationButton, didn't find its NotificationPrefabBase!"});
}

}  // namespace
}  // namespace closebuttontest

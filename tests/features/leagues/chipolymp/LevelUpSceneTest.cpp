// The level-up popup's timing: the targets count up after 1 second, the check mark grows in
// after 2, the reward counts after 1.4 and the collect button after 2.4 seconds; a popup
// without its "data" keeps its content and claims nothing of its own.

#include "features/leagues/chipolymp/LevelUpScene.h"

#include <gtest/gtest.h>

#include "features/leagues/chipolymp/ChipOlympData.h"
#include "foundation/SceneParameter.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace chipolymplevelupscenetest {
namespace {

using features::leagues::ChipOlymp::LevelUpScene;
using features::leagues::ChipOlymp::StageUpResponse;
using platform::engine::Object;

// Opens Initialize to the test, as the scene manager would call it.
class OpenedLevelUp : public LevelUpScene {
public:
    using LevelUpScene::Initialize;
};

// Drives the popup with a manual clock, so each test steps through its delays with RunFor and
// never waits in real time.
class LevelUpSceneTest : public ::testing::Test {
protected:
    LevelUpSceneTest() {
        Object& root = loop.Scenes().ActiveScene().CreateObject("LevelUp");
        popup = &root.AddComponent<OpenedLevelUp>();
        popup->targetText = &Text(root, "Target");
        popup->nextTargetText = &Text(root, "Next");
        popup->bonusText = &Text(root, "Bonus");
        popup->checkMark = &Object::Create("CheckMark", &root);
        popup->collectButton = &Object::Create("Collect", &root);
        loop.RunFrame();
    }

    static foundation::SkinableText& Text(Object& root, const char* name) {
        auto& text = Object::Create(name, &root).AddComponent<foundation::SkinableText>();
        // A recognisable text, so that a test can tell a label the popup has written from one it
        // has left untouched.
        text.SetText("content");
        return text;
    }

    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    OpenedLevelUp* popup = nullptr;
};

TEST_F(LevelUpSceneTest, CountersCheckMarkAndCollectButtonComeInTheirOrder) {
    popup->Initialize(foundation::SceneParameter(
        "data", StageUpResponse{.Target = 500000, .NextTarget = 550000, .Win = 50000}));
    // The full reward is available at once, while the labels still have to count up to their
    // amounts.
    EXPECT_EQ(popup->WinAmount(), 50000);
    EXPECT_EQ(popup->targetText->GetText(), "0");
    EXPECT_FALSE(popup->checkMark->ActiveSelf());
    EXPECT_FALSE(popup->collectButton->ActiveSelf());
    // 1.9 seconds lies between the start of the reward's count at 1.4 and the check mark at 2.
    loop.RunFor(1.9);
    EXPECT_FALSE(popup->checkMark->ActiveSelf());
    EXPECT_NE(popup->bonusText->GetText(), "0") << "the reward counts from 1.4 s";
    loop.RunFor(0.2);
    EXPECT_TRUE(popup->checkMark->ActiveSelf()) << "2.1 s";
    // The targets began counting at 1 second, so they must reach their final amounts within 1.1
    // seconds.
    EXPECT_EQ(popup->targetText->GetText(), "<nobr>500 000</nobr>");
    EXPECT_EQ(popup->nextTargetText->GetText(), "<nobr>550 000</nobr>");
    EXPECT_FALSE(popup->collectButton->ActiveSelf());
    // 2.5 seconds in all, just past the button's 2.4. The reward's count, begun at 1.4, must be
    // complete by now.
    loop.RunFor(0.4);
    EXPECT_TRUE(popup->collectButton->ActiveSelf()) << "2.5 s";
    EXPECT_EQ(popup->bonusText->GetText(), "<nobr>50 000</nobr>");
}

// The parameter carries a value under another name, so the popup finds no "data". The labels keep
// their text, but the collect button must still appear, or the player could not get past the
// popup.
TEST_F(LevelUpSceneTest, WithoutDataThePopupKeepsItsContentAndItsRewardIsZero) {
    popup->Initialize(foundation::SceneParameter("other", 5));
    // Longer than the latest delay of 2.4 seconds, so anything the popup would still change has
    // changed by now.
    loop.RunFor(3);
    EXPECT_EQ(popup->targetText->GetText(), "content");
    EXPECT_TRUE(popup->collectButton->ActiveSelf());
    EXPECT_EQ(popup->WinAmount(), 0);
}

}  // namespace
}  // namespace chipolymplevelupscenetest

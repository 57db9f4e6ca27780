// The achievement's small views: the card in its states with its buttons and its data events
// (another achievement's Collected leaves it alone), the badge's stage count, the stage rows,
// the reward rows, the attention mark and the side picture.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AchievementsFixture.h"
#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/profile/achievements/AchievementCard.h"
#include "features/profile/achievements/AchievementDetailRewardIconView.h"
#include "features/profile/achievements/AchievementIcon.h"
#include "features/profile/achievements/AchievementSideIcon.h"
#include "features/profile/achievements/AchievementStageInfoIcon.h"
#include "features/profile/achievements/AttentionMarkPrefab.h"
#include "foundation/assets/ImgFX.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/ui/Image.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/RemoteImage.h"
#include "ui/RewardItem.h"
#include "ui/layout/ImageFX.h"

namespace achievementstest {
namespace {

using Achievements::AchievementCard;
using Achievements::AchievementIcon;
using Achievements::AchievementStageInfoIcon;
using platform::engine::Object;
using StageState = AchievementStageInfoIcon::StageState;

// Parses a new object on each call, so two records with the same content still give different
// pointers. The card tests compare pointers to see which object a view holds.
AchievementPtr AchievementViewsTestMake(const std::string& json) {
    return std::make_shared<const Achievements::Achievement>(
        json::Read<Achievements::Achievement>(json::Value::Parse(json), "test"));
}

// Writes expected amounts with the core formatter, so the stage rows are checked for their values
// without fixing the number format here.
std::string Short(std::int64_t amount) {
    return core::l10n::CoreExtensionMethods::ToChipString(amount, false, true);
}

// An image without a material counts as not shining; that check has to come before the shader name
// is read.
bool Shining(const platform::ui::Image& image) {
    const auto& material = image.GetMaterial();
    return material && material->ShaderName() == foundation::ImgFX::SHINESHADER;
}

// A card with every part, as a list's template builds it.
struct CardParts {
    // The members are plain pointers to parts that belong to the scene's objects, so copying or
    // dropping this struct leaves the card alone.
    AchievementCard* card = nullptr;
    AchievementIcon* icon = nullptr;
    Achievements::AttentionMarkPrefab* mark = nullptr;
    Object* unlocked = nullptr;
    ui::ProgressBar* bar = nullptr;
    foundation::SkinableText* percent = nullptr;
    foundation::SkinableText* stages = nullptr;
    // Holds the stages text as a child, so hiding the group hides the number while the text keeps
    // its value.
    Object* stageGroup = nullptr;
    foundation::SkinableImage* button = nullptr;
    ui::LocalizedText* buttonText = nullptr;
    ui::LocalizedText* name = nullptr;
    foundation::SkinableImage* background = nullptr;
    foundation::SkinableImage* badge = nullptr;
};

// Adds the building of a complete card to the shared fixture. The tests of the smaller views put
// their few parts together themselves.
class AchievementViewsTest : public AchievementsTest {
protected:
    Object& Child(Object& parent, const std::string& name) { return Object::Create(name, &parent); }

    // Builds the object tree by hand and connects each part to the field its view reads. The
    // connections have to be in place before SetAchievementData, which fills the parts.
    CardParts BuildCard() {
        CardParts parts;
        Object& root = Scene().CreateObject("Card");
        parts.card = &root.AddComponent<AchievementCard>();
        Object& iconObject = Child(root, "Icon");
        parts.icon = &iconObject.AddComponent<AchievementIcon>();
        Object& badge = Child(iconObject, "Badge");
        parts.badge = &badge.AddComponent<foundation::SkinableImage>();
        parts.icon->achievementIcon = parts.badge;
        auto& badgeEffect = badge.AddComponent<ui::ImageFX>();
        badgeEffect.effect = ui::ImageFX::Effect::Shine;
        // The effect is set up but must not start by itself, or the badge would already shine and
        // the checks for no shine would fail.
        badgeEffect.tweenOnAwake = false;
        parts.icon->iconEffect = &badgeEffect;
        parts.stageGroup = &Child(iconObject, "Stages");
        parts.icon->stageTextGroup = parts.stageGroup;
        parts.stages = &Child(*parts.stageGroup, "Text").AddComponent<foundation::SkinableText>();
        parts.icon->stageTxt = parts.stages;
        parts.card->achievementIcon = parts.icon;
        Object& markObject = Child(root, "Mark");
        parts.mark = &markObject.AddComponent<Achievements::AttentionMarkPrefab>();
        parts.mark->icon = &Child(markObject, "Dot").AddComponent<foundation::SkinableImage>();
        parts.card->attentionMark = parts.mark;
        parts.unlocked = &Child(root, "Unlocked");
        parts.card->unlocked = parts.unlocked;
        Object& barObject = Child(root, "Bar");
        parts.bar = &barObject.AddComponent<ui::ProgressBar>();
        parts.bar->filler = &Child(barObject, "Fill");
        parts.card->progressBar = parts.bar;
        parts.percent = &Child(root, "Percent").AddComponent<foundation::SkinableText>();
        parts.card->percent = parts.percent;
        Object& buttonObject = Child(root, "Button");
        parts.button = &buttonObject.AddComponent<foundation::SkinableImage>();
        parts.card->bottomBtn = parts.button;
        Object& buttonLabel = Child(buttonObject, "Text");
        buttonLabel.AddComponent<foundation::SkinableText>();
        parts.buttonText = &buttonLabel.AddComponent<ui::LocalizedText>();
        parts.card->buttonText = parts.buttonText;
        Object& nameObject = Child(root, "Name");
        nameObject.AddComponent<foundation::SkinableText>();
        parts.name = &nameObject.AddComponent<ui::LocalizedText>();
        parts.card->descText = parts.name;
        Object& backgroundObject = Child(root, "Background");
        parts.background = &backgroundObject.AddComponent<foundation::SkinableImage>();
        auto& backgroundEffect = backgroundObject.AddComponent<ui::ImageFX>();
        backgroundEffect.effect = ui::ImageFX::Effect::Shine;
        backgroundEffect.tweenOnAwake = false;
        parts.card->backgroundEffect = &backgroundEffect;
        loop.RunFrame();
        return parts;
    }
};

// An achievement under way: 100 of 500 points, so not unlocked, and 3 of 8 towards the goal. Stage
// 3 is open, so there are rewards to collect. The capitals in the slug check that text keys and
// picture addresses come out in lower case.
const std::string Running =
    Record("Spin-Master", "games-general",
           R"("stagesAchieved": 3, "stagesTotal": 5, "progress": 3, "goal": 8, "pointsTotal": 500,
       "pointsAchieved": 100, "stages": [{"stage": 3, "gems": 5}], "openStages": [3])");
// All 500 points are reached, so this one is unlocked, and without openStages there is nothing to
// collect.
const std::string Done = Record(
    "spin-master", "games-general",
    R"("stagesAchieved": 0, "progress": 8, "goal": 8, "pointsTotal": 500, "pointsAchieved": 500)");

TEST_F(AchievementViewsTest, TheCardShowsProgressOrUnlockedAndTheButtonForWhatWaits) {
    Initialize();
    struct Case {
        const char* name;
        std::string json;
        bool unlocked;
        const char* buttonImage;
        const char* buttonText;
        bool mark;
        const char* stages;
        bool stagesShown;
    };
    // The button and the mark follow the waiting rewards, the progress part follows the points. In
    // the second case the stage text is still written, as 0, but its group is hidden.
    const Case cases[] = {
        {"3 of 5 stages, rewards waiting", Running, false,
         "achievements/Images/achievements/card_btn_cta", "achievements.card_button_collect", true,
         "3", true},
        {"unlocked, nothing waiting", Done, true, "achievements/Images/achievements/card_btn",
         "achievements.card_button_details", false, "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parts = BuildCard();
        parts.card->SetAchievementData(AchievementViewsTestMake(c.json));
        loop.RunFrame();
        EXPECT_EQ(parts.name->TranslationSlug(), "achievements.achievement_spin-master_name");
        EXPECT_EQ(parts.badge->Address(), "achievements/Images/icons/achievements/ico-spin-master");
        EXPECT_EQ(parts.unlocked->ActiveSelf(), c.unlocked);
        // Bar and percent are the opposite of the unlocked object: one side is active exactly when
        // the other is not.
        EXPECT_EQ(parts.bar->GetObject().ActiveSelf(), !c.unlocked);
        EXPECT_EQ(parts.percent->GetObject().ActiveSelf(), !c.unlocked);
        if (!c.unlocked) {
            EXPECT_FLOAT_EQ(parts.bar->Progress(), 3.0f / 8.0f);
            // 3 / 8 is 37.5 percent, and the text drops the fraction instead of rounding up to 38.
            EXPECT_EQ(parts.percent->GetText(), "37%");
        }
        EXPECT_EQ(parts.button->Address(), c.buttonImage);
        EXPECT_EQ(parts.buttonText->TranslationSlug(), c.buttonText);
        EXPECT_EQ(parts.mark->GetValue(), c.mark);
        // Checks the active state as well as the stored value, since a mark could hold the value
        // without showing it.
        EXPECT_EQ(parts.mark->GetActiveState(), c.mark);
        EXPECT_EQ(parts.stages->GetText(), c.stages);
        EXPECT_EQ(parts.stageGroup->ActiveSelf(), c.stagesShown);
    }
}

TEST_F(AchievementViewsTest, TheCardFollowsOnlyItsOwnAchievementAndShinesOnItsCollect) {
    Initialize();
    const auto parts = BuildCard();
    const auto mine = AchievementViewsTestMake(Running);
    parts.card->SetAchievementData(mine);
    loop.RunFrame();

    // Same slug and category, another game: another dictionary id.
    const auto other = AchievementViewsTestMake(
        Record("Spin-Master", "games-general", R"("stagesAchieved": 4)", "x"));
    // Both calls use the action that makes a card shine, so the unchanged pointer, count and
    // materials below show that they were ignored. The null one has no id to compare and must
    // simply pass without effect.
    Controller().FireAchievementDataUpdate(Action::Collected, other);
    Controller().FireAchievementDataUpdate(Action::Collected, nullptr);
    loop.RunFrames(2);
    EXPECT_EQ(parts.card->AchievementData(), mine);
    EXPECT_EQ(parts.stages->GetText(), "3");
    EXPECT_FALSE(Shining(*parts.badge));
    EXPECT_FALSE(Shining(*parts.background));

    // A different object with the same slug and category and no game, so its id equals that of
    // mine although the pointers differ. The empty openStages means nothing is left to collect.
    const auto collected = AchievementViewsTestMake(
        Record("Spin-Master", "games-general", R"("stagesAchieved": 4, "openStages": [])"));
    // An update swaps the data and redraws: the count goes from 3 to 4 and the mark goes off. It
    // has to come before the collect below, because afterwards a shine could no longer be blamed
    // on the update.
    Controller().FireAchievementDataUpdate(Action::UpdateData, collected);
    loop.RunFrames(2);
    EXPECT_EQ(parts.card->AchievementData(), collected);
    EXPECT_EQ(parts.stages->GetText(), "4");
    EXPECT_FALSE(parts.mark->GetValue());
    EXPECT_FALSE(Shining(*parts.badge)) << "only a collect shines";

    // Sends the object the card already holds, so the action is the one thing that differs from
    // the step before and the shine must come from it.
    Controller().FireAchievementDataUpdate(Action::Collected, collected);
    loop.RunFrames(2);
    EXPECT_TRUE(Shining(*parts.badge));
    EXPECT_TRUE(Shining(*parts.background));
}

TEST_F(AchievementViewsTest, TheCardButtonsOpenDetailsOrCollect) {
    Initialize();
    struct Case {
        std::string json;
        const char* details;
        const char* collect;
    };
    // With rewards waiting, both buttons lead to the collect scene. With none, the details button
    // opens the info popup and the collect button opens nothing, which the nullptr stands for.
    const Case cases[] = {
        {Running, "achievements/Scenes/CollectAchievementScene",
         "achievements/Scenes/CollectAchievementScene"},
        {Done, "achievements/Scenes/InfoPopupScene", nullptr},
    };
    for (const auto& c : cases) {
        const auto parts = BuildCard();
        const auto achievement = AchievementViewsTestMake(c.json);
        parts.card->SetAchievementData(achievement);
        shown.clear();
        parts.card->OnClickDetailButton();
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_EQ(shown[0].address, c.details);
        // Compared by pointer: the scene has to receive the very object the card was given, not a
        // copy.
        EXPECT_EQ(shown[0].achievement, achievement);
        shown.clear();
        parts.card->OnClickCollectButton();
        ASSERT_EQ(shown.size(), c.collect ? 1U : 0U);
        if (c.collect) {
            EXPECT_EQ(shown[0].address, c.collect);
        }
    }
}

TEST_F(AchievementViewsTest, StageRowsShowTheirStateAndFill) {
    struct Case {
        StageState state;
        // Runs from 0 to 100, while the fill below runs from 0 to 1, so 37.5 becomes 0.375.
        float percent;
        std::string progress;
        double fill;
        bool finished;
    };
    // The rows share a goal of 8 and a passed progress of 3. Done shows 8 / 8 whatever the
    // progress says, Running shows 3 / 8, which is 37.5 percent, and Wait shows the goal alone.
    const Case cases[] = {
        {StageState::Done, 100, Short(8) + " / " + Short(8), 1, true},
        {StageState::Running, 37.5f, Short(3) + " / " + Short(8), 0.375, false},
        {StageState::Wait, 0, Short(8), 0, false},
    };
    for (const auto& c : cases) {
        Object& root = Scene().CreateObject("Stage");
        auto& row = root.AddComponent<AchievementStageInfoIcon>();
        auto& number = Object::Create("Number", &root).AddComponent<foundation::SkinableText>();
        auto& progress = Object::Create("Progress", &root).AddComponent<foundation::SkinableText>();
        Object& titleObject = Object::Create("Title", &root);
        titleObject.AddComponent<foundation::SkinableText>();
        auto& title = titleObject.AddComponent<ui::LocalizedText>();
        auto& fill = Object::Create("Fill", &root).AddComponent<platform::ui::Image>();
        auto& finish = Object::Create("Finish", &root).AddComponent<foundation::SkinableImage>();
        row.stageNumberText = &number;
        row.stageProgressText = &progress;
        row.stageTitleText = &title;
        row.fillImage = &fill;
        row.finishImag = &finish;
        Achievements::StageConfig stage;
        stage.Stage = 2;
        stage.Goal = 8;
        row.InitData(stage, c.percent, 3, c.state, "Spin-Master", "");
        EXPECT_EQ(number.GetText(), "2");
        EXPECT_EQ(title.TranslationSlug(), "achievements.achievement_spin-master_stage");
        EXPECT_EQ(progress.GetText(), c.progress);
        EXPECT_DOUBLE_EQ(fill.FillAmount(), c.fill);
        // The finish picture is switched through its component, so Enabled is checked and not the
        // active state of its object.
        EXPECT_EQ(finish.Enabled(), c.finished);
    }
}

TEST_F(AchievementViewsTest, RewardRowsNameTheirStageAndACosmeticsGroup) {
    struct Case {
        const char* name;
        std::string type;
        std::string path;
        std::int32_t stage;
        const char* title;
        bool groupName;
    };
    // Stage 0 stands for the whole achievement and picks the total title, while 1 and 2 pick the
    // stage title. The group name needs a path besides the cosmetic type, which is what the third
    // case leaves out.
    const Case cases[] = {
        {"gems of stage 2", "gems", "", 2, "achievements.details_stage_reward", false},
        {"a cosmetic of the whole achievement", "cosmetic", "Hat", 0,
         "achievements.details_total_num_of", true},
        {"a cosmetic without a path", "cosmetic", "", 1, "achievements.details_stage_reward",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Object& root = Scene().CreateObject("Reward");
        auto& row = root.AddComponent<Achievements::AchievementDetailRewardIconView>();
        auto& item = Object::Create("Item", &root).AddComponent<ui::RewardItem>();
        auto& amount = Object::Create("Amount", &root).AddComponent<foundation::SkinableText>();
        item.amount = &amount;
        Object& titleObject = Object::Create("Title", &root);
        titleObject.AddComponent<foundation::SkinableText>();
        auto& title = titleObject.AddComponent<ui::LocalizedText>();
        row.rewardItem = &item;
        row.rewardTitle = &title;
        core::data::SerializedReward record;
        record.Type = c.type;
        record.Amount = "3";
        record.Path = c.path;
        const auto reward = core::data::RewardHelper::ToReward(record);
        row.SetReward(reward, c.stage);
        EXPECT_EQ(title.TranslationSlug(), c.title);
        if (c.groupName) {
            // The path Hat turns into the lower-case ending of the key, and the label shows this
            // name in place of the amount 3.
            EXPECT_EQ(amount.GetText(), "cosmetics.type_hat");
        } else {
            // The exact amount text is left open here: it must not be empty and must not be the
            // group name.
            EXPECT_NE(amount.GetText(), "cosmetics.type_hat");
            EXPECT_FALSE(amount.GetText().empty());
        }
    }
}

TEST_F(AchievementViewsTest, TheSidePictureIsTheCategoryOrTheGame) {
    struct Case {
        std::string json;
        const char* category;
        bool categoryShown;
        bool gameShown;
    };
    // The colon of the category becomes an underscore and capitals become small letters, so
    // Features:Daily-Bonus gives features_daily-bonus. An achievement with a game leaves the
    // category picture without an address and disabled, and the game picture takes over.
    const Case cases[] = {
        {Record("a", "Features:Daily-Bonus"),
         "achievements/Images/icons/categories/features_daily-bonus", true, false},
        {Record("a", "games-specific:x", "", "book-of-vantaro"), "", false, true},
    };
    for (const auto& c : cases) {
        Object& root = Scene().CreateObject("Side");
        auto& side = root.AddComponent<Achievements::AchievementSideIcon>();
        auto& category =
            Object::Create("Category", &root).AddComponent<foundation::SkinableImage>();
        auto& game = Object::Create("Game", &root).AddComponent<ui::RemoteImage>();
        // Starts disabled, so finding it enabled later proves that SetData turned it on. In the
        // category case it has to stay off.
        game.SetEnabled(false);
        side.categoryImage = &category;
        side.gameImage = &game;
        // The achievement is a temporary that is gone after this statement, so the checks below
        // see what the view took from it during the call.
        side.SetData(*AchievementViewsTestMake(c.json));
        EXPECT_EQ(category.Address(), c.category);
        EXPECT_EQ(category.Enabled(), c.categoryShown);
        EXPECT_EQ(game.Enabled(), c.gameShown);
    }
}

}  // namespace
}  // namespace achievementstest

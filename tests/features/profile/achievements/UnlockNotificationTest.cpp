// The unlock toast on a real scene manager and toast service: it shows the achievement for 6
// seconds, lays its row out again one frame after it starts, and its show-more opens the
// overlay on the achievement and closes the toast.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/NotificationContent.h"
#include "core/scenes/Notification.h"
#include "core/scenes/NotificationScene.h"
#include "core/scenes/ScenesFixture.h"
#include "features/profile/achievements/AchievementIcon.h"
#include "features/profile/achievements/AchievementsContent.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/UnlockAchievementNotification.h"
#include "features/profile/achievements/UnlockAchievementNotificationPrefab.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/content/BuiltInContent.h"

namespace achievementstoasttest {
namespace {

namespace Achievements = features::profile::Achievements;
using Achievements::UnlockAchievementNotification;
using Achievements::UnlockAchievementNotificationPrefab;
using core::scenes::Notification;

// Runs the toast through a real scene manager on the fixture's loop; only the opening of the
// overlay is replaced, by a callback that records its arguments. A test shows a notification built
// from the shared achievement, waits until View() finds the set-up prefab, then advances the loop
// and looks at the scene manager and the recorded overlays. The content and the services are
// registered through static calls, so SetUp puts them in place before the feature component exists
// and TearDown takes them out again.
const std::string SceneAddress(Notification::SceneAddress);

class UnlockNotificationTest : public scenestest::ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        content::RegisterNotificationContent({"skin"});
        Achievements::RegisterAchievementsContent({"skin"});
        UseScenes({});
        notifications = std::make_unique<Notification>();
        Achievements::Feature::Services services;
        // The pointer starts out null and the result of the read is ignored, so a call without
        // usable achievement data still adds an entry and then fails the comparison with the
        // expected achievement.
        services.showOverlayScene = [this](const std::string& address,
                                           foundation::SceneParameter parameter) {
            Achievements::AchievementPtr achievement;
            foundation::ExtensionMethods::TryGetValueAs(parameter, "achievementData", achievement);
            overlays.emplace_back(address, achievement);
        };
        Achievements::Feature::SetServices(std::move(services));
        loop.Scenes()
            .ActiveScene()
            .CreateObject("Achievements")
            .AddComponent<Achievements::Feature>();
        started = true;
        // The record is filled while it is still mutable and only then stored as the shared
        // pointer. The tests compare pointers, so the same object has to travel through the
        // notification, the view and the overlay parameter; an equal copy would not pass.
        auto record = std::make_shared<Achievements::Achievement>();
        record->AchievementSlug = "spin-master";
        record->StagesAchieved = 2;
        achievement = record;
    }
    void TearDown() override {
        // The recording callback captures this fixture, so it is replaced by empty services before
        // the fixture is destroyed.
        Achievements::Feature::SetServices({});
        using platform::content::BuiltInContent;
        BuiltInContent::Remove(std::string(UnlockAchievementNotification::Address),
                               platform::content::ResourceType::ObjectTemplate);
        BuiltInContent::Remove(content::NotificationSceneAddress,
                               platform::content::ResourceType::Scene);
        // No test here shows these two templates, but they are removed too, so that nothing stays
        // registered under their addresses for later tests.
        for (const auto address :
             {content::BadInternetNotificationAddress, content::NotificationExampleAddress}) {
            BuiltInContent::Remove(std::string(address),
                                   platform::content::ResourceType::ObjectTemplate);
        }
        ScenesTest::TearDown();
    }

    // Gives null while the scene has no handle, the handle has no scene, the scene has no prefab,
    // or the prefab has no notification yet. A non-null result therefore means the toast is set
    // up, which is why the tests poll this before they use it.
    UnlockAchievementNotificationPrefab* View() const {
        auto* handle = manager->FindSceneHandle(SceneAddress);
        auto* scene = handle ? handle->Scene() : nullptr;
        auto views = scene ? scene->FindComponents<UnlockAchievementNotificationPrefab>(true)
                           : std::vector<UnlockAchievementNotificationPrefab*>{};
        return views.empty() || !views.front()->GetNotificationBase() ? nullptr : views.front();
    }

    std::unique_ptr<Notification> notifications;
    Achievements::AchievementPtr achievement;
    std::vector<std::pair<std::string, Achievements::AchievementPtr>> overlays;
};

TEST_F(UnlockNotificationTest, TheToastShowsTheAchievementForSixSeconds) {
    notifications->ShowNotification(std::make_shared<UnlockAchievementNotification>(achievement));
    ASSERT_TRUE(Until([&] { return View() != nullptr; }));
    auto& view = *View();
    EXPECT_EQ(view.CurrentAchievementData(), achievement);
    EXPECT_EQ(view.achievementIcon->AchievementData(), achievement);
    // Read before any further frame runs, since the second pass follows as soon as the toast has
    // started.
    EXPECT_EQ(view.LayoutPasses(), 1);
    // Three frames are more than the second pass needs, so a count of exactly 2 also shows that
    // the layout is not repeated on every frame.
    loop.RunFrames(3);
    EXPECT_EQ(view.LayoutPasses(), 2) << "one more pass once it has started";

    // 6 s from its set-up (the base's 5 s would be over), then out over 0.2 s.
    loop.RunFor(5.8);
    EXPECT_TRUE(manager->IsSceneOpen(SceneAddress));
    EXPECT_EQ(View()->LayoutPasses(), 2);
    // The 0.6 s takes the run to a little over 6.4 s, enough for the display to end at 6 s and the
    // 0.2 s way out to finish.
    EXPECT_TRUE(Until([&] { return !manager->IsSceneOpen(SceneAddress); }, 0.6));
    EXPECT_TRUE(overlays.empty());
}

TEST_F(UnlockNotificationTest, ShowMoreOpensTheOverlayOnTheAchievementAndCloses) {
    notifications->ShowNotification(std::make_shared<UnlockAchievementNotification>(achievement));
    ASSERT_TRUE(Until([&] { return View() != nullptr; }));
    // Pressed at about 1.1 s and given 0.5 s to close, the toast is gone long before its 6 s are
    // over, so the closing must come from the press.
    loop.RunFor(1.1);
    View()->OnPressShowMore();
    ASSERT_EQ(overlays.size(), 1U);
    EXPECT_EQ(overlays[0].first, "achievements/Scenes/AchievementScene");
    EXPECT_EQ(overlays[0].second, achievement);
    EXPECT_TRUE(Until([&] { return !manager->IsSceneOpen(SceneAddress); }, 0.5));
}

}  // namespace
}  // namespace achievementstoasttest

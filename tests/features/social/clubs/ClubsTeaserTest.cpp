// The clubs teaser: the challenge's task progress and the badge, following every update.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ClubsFixture.h"
#include "core/feature/Teaser.h"
#include "features/social/clubs/FeatureTeaser.h"
#include "platform/engine/Object.h"
#include "ui/ProgressBar.h"

namespace clubstest {
namespace {

using platform::engine::Object;

// Builds a teaser view with a progress bar and a badge and checks both against a series of
// challenge states. Build wires the parts into the view and initializes it once with a teaser for
// the feature. From then on states go in through Take, and after the loop has run the view must
// have followed without another Initialize.
class ClubsTeaserTest : public ClubsTest {
protected:
    void Build() {
        Object& root = Scene().CreateObject("Feature Teaser");
        view = &root.AddComponent<Clubs::FeatureTeaser>();
        barObject = &Object::Create("ProgressBar", &root);
        Object& filler = Object::Create("Filler", barObject);
        bar = &barObject->AddComponent<ui::ProgressBar>();
        bar->filler = &filler;
        view->progressBar = bar;
        badge = &Object::Create("Badge", &root);
        view->badge = badge;
        // Kept in a member because the view is initialized with a reference to it, so the teaser
        // has to live on after Build returns.
        teaser = std::make_shared<core::Teasers::Teaser>(
            *feature, core::feature::TeaserType::Feature,
            std::string(Clubs::Feature::FeatureTeaserAddress), 0, [] { return true; });
        view->Initialize(*teaser);
    }

    Clubs::FeatureTeaser* view = nullptr;
    Object* barObject = nullptr;
    ui::ProgressBar* bar = nullptr;
    Object* badge = nullptr;
    std::shared_ptr<core::Teasers::Teaser> teaser;
};

TEST_F(ClubsTeaserTest, TheBarShowsFinishedOfTotalTasksAndTheBadgeACollectableTask) {
    Build();
    EXPECT_FALSE(barObject->ActiveSelf()) << "no challenge yet";
    EXPECT_FALSE(badge->ActiveSelf());

    struct Case {
        const char* challenge;
        bool barShown;
        const char* text;
        float progress;
        bool badgeShown;
    };
    // Progress is finished divided by total, 3 of 10 giving 0.3, and a total of 0 gives 0 without
    // a division. A task of status 2 lights the badge, one of status 1 does not. The null
    // challenge comes last, so it has to hide a bar that was shown before.
    const Case cases[] = {
        {R"({"taskTotal": 10, "taskFinished": 3, "tasks": [{"taskId": 1, "status": 1}]})", true,
         "3/10", 0.3F, false},
        {R"({"taskTotal": 4, "taskFinished": 4, "tasks": [{"taskId": 1, "status": 2}]})", true,
         "4/4", 1.0F, true},
        {R"({"taskTotal": 0, "taskFinished": 0, "tasks": []})", true, "0/0", 0.0F, false},
        {"null", false, "", 0.0F, false},
    };
    for (const auto& c : cases) {
        Take(StateJson(0, "club-1", "[]", std::string(R"("Challenge": )") + c.challenge));
        loop.RunFor(1);
        EXPECT_EQ(barObject->ActiveSelf(), c.barShown) << c.challenge;
        EXPECT_EQ(badge->ActiveSelf(), c.badgeShown) << c.challenge;
        // The text and the progress of a hidden bar are of no interest, so they are not compared.
        if (c.barShown) {
            EXPECT_EQ(bar->ProgressText(), c.text) << c.challenge;
            EXPECT_NEAR(bar->Progress(), c.progress, 1e-4) << c.challenge;
        }
    }
}

}  // namespace
}  // namespace clubstest

// The challenge tab's panels on the clubs state: key markers made in the holder, the vault's
// buttons, the best contributors and the collect of a task that is (not) collectable.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClubsFixture.h"
#include "features/social/clubs/BestContributorPrefab.h"
#include "features/social/clubs/ClubChallenges.h"
#include "features/social/clubs/KeyField.h"
#include "features/social/clubs/TaskPanel.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace clubstest {
namespace {

using platform::engine::Object;
using State = Clubs::KeyField::FieldState;

// Five tasks; the 2nd and 5th reward keys; `statuses` of the tasks in order.
std::string ChallengeJson(int status, const std::vector<int>& statuses, int vault,
                          const std::string& best = "[]") {
    // Returns a named member, "Challenge": {...}, without braces around it. It is meant to be put
    // into the object that StateJson builds and is not valid JSON by itself.
    std::string tasks;
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        // The index counts from 0, so 1 and 4 are the tasks with the ids 2 and 5.
        const bool key = i == 1 || i == 4;
        // A comma goes before each task except the first. Every task is equal apart from id,
        // status and reward, so a test controls the outcome through the statuses alone.
        tasks += (i ? "," : "") + std::string(R"({"taskId": )") + std::to_string(i + 1) +
                 R"(, "status": )" + std::to_string(statuses[i]) +
                 R"(, "type": "spin-count", "progress": 40, "rewards": [{"type": ")" +
                 (key ? "clubsvaultsymbol" : "chips") + R"(", "amount": "1"}]})";
    }
    // The challenge ends an hour after Now. The vault asks for two symbols, matching the two key
    // tasks.
    return R"("Challenge": {"status": )" + std::to_string(status) +
           R"(, "taskTotal": 5, "taskFinished": 2, "expireAt": )" + std::to_string(Now + 3600) +
           R"(, "tasks": [)" + tasks + R"(], "bestContributors": )" + best +
           R"(, "vault": {"status": )" + std::to_string(vault) +
           R"(, "symbolTotal": 2, "unlockJokerPrice": 50, "symbolCollected": [],
               "rewards": [{"type": "chips", "amount": "100000"}]}})";
}

// Stands for the key prefab: the view calls it with an empty object, which then gets the component
// and its three parts.
void BuildKey(Object& root) {
    auto& field = root.AddComponent<Clubs::KeyField>();
    field.key = &Object::Create("Key", &root);
    field.fail = &Object::Create("Fail", &root);
    field.preview = &Object::Create("Preview", &root);
}

// A row with just its component and none of its parts, which is enough to read back the member it
// was given.
void BuildRow(Object& root) {
    root.AddComponent<Clubs::BestContributorPrefab>();
}

// Each page is an object whose name identifies the view, so the names must match those the panel
// switches to. The manager is added last, when its pages already exist as children.
ui::SwitchViewManager& Views(Object& parent, const char* name,
                             std::initializer_list<const char*> pages) {
    Object& object = Object::Create(name, &parent);
    for (const char* page : pages) {
        Object& view = Object::Create(page, &object);
        view.AddComponent<platform::ui::CanvasGroup>();
        view.AddComponent<ui::SwitchViewController>();
    }
    return object.AddComponent<ui::SwitchViewManager>();
}

// Builds the challenge tab and its task panel by hand on top of a given state. Open runs first,
// because the pointers below are null until then; afterwards Take can push a new state into the
// open view.
class ClubChallengeViewTest : public ClubsTest {
protected:
    void Open(const std::string& challenge) {
        // The state is taken before the view exists, so the view finds its challenge when it is
        // activated. The club has one known member besides whatever the contributor list names.
        Take(StateJson(0, "club-1", "[" + MemberJson("u-best") + "]", challenge));
        Object& root = Scene().CreateObject("Challenges");
        // Kept inactive until all holders, prefabs and buttons are assigned, because the
        // components read them once active.
        root.SetActive(false);
        vault = &root.AddComponent<Clubs::ClubChallenges>();
        Object& holder = Object::Create("Holder", &root);
        // This width is what the markers are spread over: 500 for five tasks is 100 per task.
        platform::ui::EnsureRect(holder).SetSizeDelta({500, 40});
        vault->keyFieldsHolder = &holder;
        vault->keyFieldPrefab = &BuildKey;
        for (auto** button : {&open, &buy}) {
            *button = &Object::Create("Button", &root).AddComponent<ui::DefaultButton>();
        }
        vault->openButton = open;
        vault->buyKeysButton = buy;
        vault->timeLeft = &Object::Create("TimeLeft", &root).AddComponent<platform::ui::Text>();
        Object& panelObject = Object::Create("TaskPanel", &root);
        panel = &panelObject.AddComponent<Clubs::TaskPanel>();
        bottom =
            &Views(panelObject, "Bottom",
                   {"No Best Contributors", "Best Contributors", "Reward View", "Expired View"});
        panel->bottomArea = bottom;
        rows = &Object::Create("Rows", &panelObject);
        panel->bestContributorsHolder = rows;
        panel->bestContributorPrefab = &BuildRow;
        root.SetActive(true);
        loop.RunFrames(2);
    }
    // Returns the states of the key fields actually created, in the order of the bar.
    std::vector<State> Markers() const {
        std::vector<State> states;
        for (const auto* field : vault->KeyFields()) {
            states.push_back(field->State());
        }
        return states;
    }
    // Gives the active page's name, or an empty text while none is active, so a comparison fails
    // instead of dereferencing null.
    std::string Bottom() const {
        auto* view = bottom->ActiveView();
        return view ? view->GetObject().Name() : "";
    }

    Clubs::ClubChallenges* vault = nullptr;
    Clubs::TaskPanel* panel = nullptr;
    ui::DefaultButton* open = nullptr;
    ui::DefaultButton* buy = nullptr;
    ui::SwitchViewManager* bottom = nullptr;
    Object* rows = nullptr;
};

TEST_F(ClubChallengeViewTest, ARunningChallengeShowsItsMarkersAndBestContributors) {
    // Task 2 has status 3 and its marker is Achieved, task 5 has status 0 and its marker is None.
    // "u-gone" is not among the club's members.
    Open(ChallengeJson(0, {3, 3, 1, 0, 0}, 0, R"(["u-best", "u-gone"])"));
    // Stops the test before the fields are indexed if a marker was not made.
    ASSERT_EQ(vault->KeyFields().size(), 2u);
    // The positions are the ones the rules compute, 2 * 100 and 5 * 100, read back from the
    // created objects.
    EXPECT_DOUBLE_EQ(vault->KeyFields()[0]->GetObject().GetTransform().LocalPosition().x, 200);
    EXPECT_DOUBLE_EQ(vault->KeyFields()[1]->GetObject().GetTransform().LocalPosition().x, 500);
    EXPECT_EQ(Markers(), (std::vector<State>{State::Achieved, State::None}));
    EXPECT_FALSE(open->GetObject().ActiveSelf());
    EXPECT_FALSE(buy->GetObject().ActiveSelf());
    EXPECT_EQ(Bottom(), "Best Contributors");
    // The unknown contributor is skipped without leaving an empty row, so two ids make one row.
    ASSERT_EQ(rows->Children().size(), 1u) << "a row per known member";
    EXPECT_EQ(
        rows->Children()[0]->GetComponent<Clubs::BestContributorPrefab>()->MemberData()->userId,
        "u-best");
}

// The choice of view depends on the rows that remain, not on the length of the list sent: one
// unknown id counts as no contributor.
TEST_F(ClubChallengeViewTest, ContributorsOfNoMemberShowTheEmptyView) {
    Open(ChallengeJson(0, {3, 3, 1, 0, 0}, 0, R"(["u-gone"])"));
    EXPECT_EQ(Bottom(), "No Best Contributors");
}

TEST_F(ClubChallengeViewTest, AFinishedChallengeOffersTheVaultByItsStatus) {
    // The vault status 0 of a finished challenge offers the keys for sale and hides the open
    // button.
    Open(ChallengeJson(3, {3, 3, 3, 3, 4}, 0));
    EXPECT_TRUE(buy->GetObject().ActiveSelf());
    EXPECT_FALSE(open->GetObject().ActiveSelf());
    // The same view receives a new state with vault status 2 and must update in place. The buy
    // button disappears and the time becomes a dash, the look of a collected vault.
    Take(StateJson(0, "club-1", "[]", ChallengeJson(3, {3, 3, 3, 3, 4}, 2)));
    EXPECT_FALSE(buy->GetObject().ActiveSelf());
    // This is a different dash character from the one the chip share shows, so the two expected
    // texts are not interchangeable.
    EXPECT_EQ(vault->timeLeft->GetText(), "\xE2\x80\x93");
}

TEST_F(ClubChallengeViewTest, OnlyACollectableTaskIsCollected) {
    Open(ChallengeJson(0, {3, 3, 1, 0, 0}, 0));
    // The current task is number 3, with status 1. The panel refuses by itself: it writes a log
    // line with the task's id and sends nothing.
    panel->CollectRewards();
    EXPECT_TRUE(SentTo("clubs/user/task/rewards/collect").empty());
    EXPECT_TRUE(Logged("The CurrentTask is not collectable! Task ID: 3"));
    // Task 2 now has status 2 and becomes the current task ahead of number 3, so the request must
    // carry the id 2.
    Take(StateJson(0, "club-1", "[]", ChallengeJson(0, {3, 2, 1, 0, 0}, 0)));
    panel->CollectRewards();
    const auto bodies = SentTo("clubs/user/task/rewards/collect");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["taskId"].AsInt64(), 2);
    // The bottom area switches to the reward for a collectable task, where the contributors would
    // otherwise stand.
    EXPECT_EQ(Bottom(), "Reward View");
}

}  // namespace
}  // namespace clubstest

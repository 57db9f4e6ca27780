/*
 * Builds the club challenge tab as a tree of objects, with a vault panel on the left and a task
 * panel on the right. Each panel gets its component first, then its widgets are created and their
 * references stored in that component. Areas with several states are view switchers whose pages
 * are looked up by name. Repeated items are passed on as builder functions that fill an empty root
 * later. The tab stays inactive while it is filled, because enabling ClubChallenges draws at once.
 */
#include "features/social/clubs/ClubChallengeContent.h"

#include <initializer_list>
#include <string>

#include "content/SceneSkeleton.h"
#include "features/social/clubs/BestContributorPrefab.h"
#include "features/social/clubs/ClubChallenges.h"
#include "features/social/clubs/ClubsContentKit.h"
#include "features/social/clubs/KeyField.h"
#include "features/social/clubs/TaskPanel.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/RemoteImage.h"
#include "ui/RewardItem.h"
#include "ui/RewardSpawner.h"
#include "ui/SwitchViewManager.h"

namespace features::social::Clubs {

namespace {

using namespace ContentKit;
using platform::engine::Color;
using platform::engine::Object;
using platform::ui::EnsureRect;

constexpr Color Panel{0.17, 0.14, 0.25, 1};

// A view switcher whose pages are the named rects; the first starts shown.
ui::SwitchViewManager& AddViews(Object& parent, std::string name, double x, double y, double width,
                                double height, std::initializer_list<const char*> pages) {
    Object& object = content::AddRect(parent, std::move(name), x, y, width, height);
    // The manager sits on the parent of its pages and each page carries its own controller; Page
    // later reaches a page through this manager by name.
    auto& views = object.AddComponent<ui::SwitchViewManager>();
    bool first = true;
    for (const char* page : pages) {
        Object& view = content::AddRect(object, page, 0, 0, width, height);
        view.AddComponent<platform::ui::CanvasGroup>();
        auto& controller = view.AddComponent<ui::SwitchViewController>();
        // The order of the names matters, as only the first becomes the initial view. For the
        // vault's progress "Running View" comes before "Collected View", so the running page shows
        // until another one is activated.
        if (first) {
            views.SetInitialActiveView(&controller);
            first = false;
        }
    }
    return views;
}

// The result of the lookup is used unchecked, so the name must be one of those given to AddViews
// for this same manager, spelled the same way.
Object& Page(ui::SwitchViewManager& views, const char* name) {
    return views.GetView(name)->GetObject();
}

ui::ProgressBar& AddBar(Object& parent, std::string name, double y, double width) {
    Object& object = content::AddBox(parent, std::move(name), 0, y, width, 26, {0.1, 0.1, 0.1, 1});
    // The filler slides inside the bar's mask.
    object.AddComponent<platform::ui::RectMask2D>();
    // Same width and centre as the bar, so in its starting place the filler covers the bar
    // completely.
    Object& filler = content::AddBox(object, "Filler", 0, 0, width, 26, Gold);
    auto& bar = object.AddComponent<ui::ProgressBar>();
    // The caption is left to the owner: ClubChallenges writes a finished-of-total count with
    // SetProgressText, not a percentage.
    bar.showPercent = false;
    bar.filler = &filler;
    bar.progressText = &content::AddLabel(object, "ProgressText", 0, width, 18);
    return bar;
}

// Template for one entry in the best contributors' row. At 110 wide, three entries take 330 of the
// holder's 360.
void BuildBestContributor(Object& root) {
    EnsureRect(root).SetSizeDelta({110, 110});
    auto& row = root.AddComponent<BestContributorPrefab>();
    Object& avatar = content::AddRect(root, "Avatar", 0, 15, 70, 70);
    row.avatar = &avatar.AddComponent<ui::Avatar>();
    row.highestBet = &content::AddLabel(root, "HighestBet", -40, 110, 16);
}

// Template for one reward, handed to the RewardSpawner in the task panel. Its height of 90 fits
// the 100 of the "Rewards" row.
void BuildRewardItem(Object& root) {
    EnsureRect(root).SetSizeDelta({110, 90});
    auto& item = root.AddComponent<ui::RewardItem>();
    item.amount = &content::AddLabel(root, "Amount", 10, 110, 20);
    item.itemName = &content::AddLabel(root, "Name", -20, 110, 16);
}

void FillVaultPanel(Object& tab) {
    // Positions are offsets from the parent's centre. This panel runs from -385 to -15 and the
    // task panel from -5 to 385, which leaves a gap of 10.
    Object& panel = content::AddBox(tab, "ClubChallenges", -200, 0, 370, PageHeight - 20, Panel);
    auto& vault = panel.AddComponent<ClubChallenges>();
    vault.vaultImage = &content::AddRect(panel, "VaultImage", 0, 150, 180, 180)
                            .AddComponent<foundation::SkinableImage>();
    // Keeps the picture at 180 by 180 when ClubChallenges swaps the closed vault for the open one.
    vault.vaultImage->autoSetNativeSize = false;
    vault.vaultAmount = &content::AddLabel(panel, "VaultAmount", 40, 340, 28);
    vault.timeLeft = &content::AddLabel(panel, "TimeLeft", 5, 340, 20);
    // These page names must match the progressView names that ChallengeRules::VaultView returns,
    // since ClubChallenges passes those straight to ActivateViewByName.
    auto& progress =
        AddViews(panel, "ProgressViews", 0, -75, 350, 100, {"Running View", "Collected View"});
    vault.progressViewManager = &progress;
    Object& running = Page(progress, "Running View");
    vault.challengeProgress = &AddBar(running, "ChallengeProgress", 10, 320);
    // As wide as the progress bar, because ClubChallenges hands this rect's width to
    // ChallengeRules::KeyMarkers to place the markers. Change both widths together.
    Object& holder = content::AddRect(running, "KeyFieldsHolder", 0, 10, 320, 40);
    auto& holderRect = EnsureRect(holder);
    // Markers stand at the end of their task's share, measured from the bar's left end.
    holderRect.SetPivot({0, 0.5});
    // The bar is 320 wide and centred, so its left end is at -160. With the pivot on the left
    // edge, a marker at local x 160 stands at the middle of the bar.
    holderRect.SetAnchoredPosition({-160, 10});
    vault.keyFieldsHolder = &holder;
    vault.keyFieldPrefab = &BuildKeyField;
    vault.keysCollected =
        &AddLocalized(running, "KeysCollected", -30, 320, 18, "clubs.challenge_keys_collected");
    AddLocalized(Page(progress, "Collected View"), "CollectedText", 0, 320, 22,
                 "clubs.challenge_vault_collected");
    // Both buttons take the same place, so no more than one of them should be shown at a time.
    vault.openButton = &AddButton(panel, "OpenVaultButton", 0, -200, 320, Green,
                                  "clubs.challenge_open_vault", vault, &ClubChallenges::OpenVault);
    vault.buyKeysButton = &AddButton(panel, "BuyKeysButton", 0, -200, 320, Gold,
                                     "clubs.challenge_buy_keys", vault, &ClubChallenges::BuyKeys);
    // Hidden until ClubChallenges::OnDataUpdated picks one by status. Without a challenge that
    // method returns early and both stay hidden.
    vault.openButton->GetObject().SetActive(false);
    vault.buyKeysButton->GetObject().SetActive(false);
}

void FillTaskPanel(Object& tab) {
    // Three parts are stacked in this panel: the title at 240, the top area from 220 down to -40
    // and the bottom area from -80 down to -260.
    Object& panel = content::AddBox(tab, "TaskPanel", 190, 0, 390, PageHeight - 20, Panel);
    auto& task = panel.AddComponent<TaskPanel>();
    task.title = &AddLocalized(panel, "Title", 240, 370, 24, "clubs.challenge_task_title_running");
    auto& top = AddViews(panel, "TopArea", 0, 90, 370, 260, {"Task View", "Expired View"});
    task.topArea = &top;
    Object& taskView = Page(top, "Task View");
    Object& space = content::AddRect(taskView, "SlotSpace", -120, 60, 110, 110);
    task.slotSpace = &space;
    // The image sits on the slot space itself, so the icon takes the full 110 by 110 and the
    // golden mark is its child.
    task.slotIcon = &space.AddComponent<ui::RemoteImage>();
    // Centred at 40 and 30 wide, the mark reaches 55 both ways, which is exactly the upper right
    // corner of the 110 square.
    Object& golden = content::AddBox(space, "GoldenSlotIcon", 40, 40, 30, 30, Gold);
    golden.SetActive(false);
    task.goldenSlotIcon = &golden;
    task.challengeDescription = &AddText(taskView, "ChallengeDescription", 60, 70, 230, 18);
    task.challengeDescription->SetWordWrapping(true);
    // Wrapped text needs height for several lines, so the rect is enlarged to 90 after the text is
    // made.
    EnsureRect(task.challengeDescription->GetObject()).SetSizeDelta({230, 90});
    task.playSlotButton = &AddButton(taskView, "PlaySlotButton", 60, 0, 160, Green,
                                     "clubs.challenge_play", task, &TaskPanel::StartTask);
    // This switcher and the booster one are children of "Task View", so they belong to that page
    // and are independent of each other.
    auto& progress = AddViews(taskView, "ProgressViews", 0, -60, 360, 50,
                              {"Normal Progress", "Boosted Progress"});
    task.progressViewManager = &progress;
    task.progressBarNormal = &AddBar(Page(progress, "Normal Progress"), "ProgressBar", 0, 340);
    Object& boosted = Page(progress, "Boosted Progress");
    // Raised by 8 to make room for the member boost line below. Both pages name their bar
    // "ProgressBar", but TaskPanel holds a separate reference to each.
    task.progressBarBoosted = &AddBar(boosted, "ProgressBar", 8, 340);
    task.memberBoost =
        &AddLocalized(boosted, "MemberBoost", -18, 340, 16, "clubs.challenge_member_boost");
    auto& booster = AddViews(taskView, "BoosterViews", 0, -110, 360, 40, {"Inactive", "Active"});
    task.boosterViewManager = &booster;
    AddButton(Page(booster, "Inactive"), "BoosterButton", 0, 0, 320, Blue,
              "clubs.challenge_booster_inactive", task, &TaskPanel::ActivateBooster);
    task.boosterSpinsLeft = &AddLocalized(Page(booster, "Active"), "BoosterSpinsLeft", 0, 340, 18,
                                          "clubs.challenge_booster_spins_left");
    Object& expired = Page(top, "Expired View");
    AddLocalized(expired, "SummaryTitle", 90, 360, 22, "clubs.challenge_summary");
    // The three counters are 100 wide at steps of 110, which leaves 10 between neighbours.
    task.tasksCompleted = &AddText(expired, "TasksCompleted", -110, 30, 100, 26);
    task.tasksFailed = &AddText(expired, "TasksFailed", 0, 30, 100, 26);
    task.hintsFound = &AddText(expired, "HintsFound", 110, 30, 100, 26);
    task.newChallengeIn =
        &AddLocalized(expired, "NewChallengeIn", -40, 360, 18, "clubs.challenge_new_in");

    // "Expired View" exists in the top area too; there is no clash, as a lookup goes through one
    // manager. Here that page gets no content, so switching to it leaves the bottom area blank.
    auto& bottom =
        AddViews(panel, "BottomArea", 0, -170, 370, 180,
                 {"No Best Contributors", "Best Contributors", "Reward View", "Expired View"});
    task.bottomArea = &bottom;
    AddLocalized(Page(bottom, "No Best Contributors"), "NoContributors", 0, 360, 18,
                 "clubs.challenge_no_best_contributors");
    Object& best = Page(bottom, "Best Contributors");
    AddLocalized(best, "BestTitle", 70, 360, 18, "clubs.challenge_best_contributors");
    Object& holder = content::AddRect(best, "BestContributorsHolder", 0, -15, 360, 120);
    holder.AddComponent<platform::ui::HorizontalLayoutGroup>();
    task.bestContributorsHolder = &holder;
    task.bestContributorPrefab = &BuildBestContributor;
    Object& reward = Page(bottom, "Reward View");
    Object& rewards = content::AddRect(reward, "Rewards", 0, 25, 360, 100);
    rewards.AddComponent<platform::ui::HorizontalLayoutGroup>();
    auto& spawner = rewards.AddComponent<ui::RewardSpawner>();
    // The spawner receives a name and a builder, so reward items are made on demand and none exist
    // when the tab is built.
    spawner.rewardPrefab = {"ClubTaskReward", &BuildRewardItem};
    task.rewardSpawner = &spawner;
    AddButton(reward, "CollectButton", 0, -55, 200, Green, "clubs.challenge_collect", task,
              &TaskPanel::CollectRewards);
}

}  // namespace

// Three boxes of equal size lie on top of each other, one for each look of the marker, and
// KeyField switches between them.
void BuildKeyField(Object& root) {
    EnsureRect(root).SetSizeDelta({36, 36});
    auto& field = root.AddComponent<KeyField>();
    field.preview = &content::AddBox(root, "Preview", 0, 0, 30, 30, {0.5, 0.5, 0.5, 1});
    field.key = &content::AddBox(root, "Key", 0, 0, 30, 30, Gold);
    field.fail = &content::AddBox(root, "Fail", 0, 0, 30, 30, {0.7, 0.15, 0.15, 1});
    // A fresh marker shows the preview until SetState is called, which ClubChallenges does right
    // after creating it.
    field.key->SetActive(false);
    field.fail->SetActive(false);
}

void FillChallengesTab(Object& tabs) {
    Object& tab = AddPageObject(tabs, "challenges", 0, 780);
    // Woken once its references are set.
    tab.SetActive(false);
    // Makes the tab itself a switchable page, just like the inner pages that AddViews builds.
    tab.AddComponent<ui::SwitchViewController>();
    FillVaultPanel(tab);
    FillTaskPanel(tab);
    // Has to stay the last step: a reference set after this could miss the first draw.
    tab.SetActive(true);
}

}  // namespace features::social::Clubs

/*
 * Builds the clubs overlay's object tree in code and wires it to its controllers. BuildClubsScene
 * puts a ClubsScene on the root, then fills a window with a header, a back button and four pages
 * under one switch manager. The main page holds a second switch manager for the tabs and a side
 * menu that selects them. Each Fill function creates objects and stores references to them in the
 * component that works with them, so the controllers must exist before their content. Views are
 * found by object name, so the names here have to agree with those ClubsScene uses.
 */
#include "features/social/clubs/ClubsSceneContent.h"

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/social/clubs/ClubCard.h"
#include "features/social/clubs/ClubChallengeContent.h"
#include "features/social/clubs/ClubChatContent.h"
#include "features/social/clubs/ClubForms.h"
#include "features/social/clubs/ClubMessages.h"
#include "features/social/clubs/ClubOverview.h"
#include "features/social/clubs/ClubRanks.h"
#include "features/social/clubs/ClubRudevav.h"
#include "features/social/clubs/ClubSearch.h"
#include "features/social/clubs/ClubsContent.h"
#include "features/social/clubs/ClubsContentKit.h"
#include "features/social/clubs/ClubsInfoVideo.h"
#include "features/social/clubs/ClubsScene.h"
#include "features/social/clubs/SideMenu.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace features::social::Clubs {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;

constexpr Color Tab{0.25, 0.2, 0.35, 1};
using namespace ContentKit;

// Returns the page's controller because BuildClubsScene makes it the initial view. The panel and
// the video have the same position and size and take turns: the video starts hidden and the panel
// visible, which is the state ClubsScene::ToggleVideoTutorial reads at the first tap.
ui::SwitchViewController& FillInfoPage(Object& pages, ClubsScene& scene) {
    auto& page = AddPage(pages, ClubsScene::InfoPage);
    Object& panel = content::AddRect(page.GetObject(), "InfoPanel", 0, 100, 900, 300);
    AddLocalized(panel, "InfoTitle", 100, 860, 32, "clubs.info_title");
    AddLocalized(panel, "InfoText", 0, 860, 24, "clubs.info_text");
    scene.infoPanel = &panel;
    Object& video = content::AddBox(page.GetObject(), "InfoVideo", 0, 100, 900, 300, {0, 0, 0, 1});
    video.SetActive(false);
    auto& player = video.AddComponent<ClubsInfoVideo>();
    player.SetViewport(&video);
    scene.infoVideo = &player;
    // These three buttons are stored in the scene because ClubsScene disables them during a ban.
    // The video button below is not stored and so stays usable.
    scene.createButton = &AddButton(page.GetObject(), "CreateButton", -330, -200, 300, Green,
                                    "clubs.button_create", scene, &ClubsScene::CreateClub);
    scene.findButton = &AddButton(page.GetObject(), "FindButton", 0, -200, 300, Green,
                                  "clubs.button_find", scene, &ClubsScene::JoinRandomClub);
    scene.searchButton = &AddButton(page.GetObject(), "SearchButton", 330, -200, 300, Blue,
                                    "clubs.button_search", scene, &ClubsScene::ShowSearch);
    AddButton(page.GetObject(), "VideoButton", 420, 230, 120, Blue, "clubs.button_video", scene,
              &ClubsScene::ToggleVideoTutorial);
    return page;
}

void FillSearchPage(Object& pages) {
    // Here the page's own controller is the ClubSearch, while the create page and the tabs filled
    // here put their logic in a separate component.
    auto& search = AddPage<ClubSearch>(pages, ClubsScene::SearchPage);
    Object& page = search.GetObject();
    search.inputField = &AddInput(page, "SearchInput", 240, 500, "clubs.search_hint");
    AddButton(page, "SearchGoButton", 380, 240, 160, Blue, "clubs.button_search", search,
              &ClubSearch::FindClubs);
    search.results = &AddLocalized(page, "Results", 190, 600, 22, "clubs.search_results");
    // The "prefab" is a function that builds a card on an object given to it. The cards' holder is
    // the scroll view's content, so that they scroll with it.
    search.clubCardPrefab = &BuildClubCard;
    search.previewHolder = &AddScroll(page, "Previews", -90, 520).Content()->GetObject();
}

void FillCreatePage(Object& pages) {
    Object& page = AddPage(pages, ClubsScene::CreatePage).GetObject();
    auto& form = page.AddComponent<CreateClub>();
    form.clubNameInput = &AddInput(page, "ClubNameInput", 220, 500, "clubs.create_name_hint");
    form.clubDescriptionInput =
        &AddInput(page, "ClubDescriptionInput", 160, 500, "clubs.create_description_hint");
    Object& preview = content::AddRect(page, "ClubPreview", 0, -20, 600, 170);
    // Has to come before GetComponent, which picks up the ClubCard that this call puts on the
    // preview object.
    BuildClubCard(preview);
    form.clubCard = preview.GetComponent<ClubCard>();
    // The message is a child of the flag object, so switching the flag shows or hides the text
    // with it. It starts hidden.
    Object& error = content::AddRect(page, "ErrorFlag", 0, -140, 600, 40);
    form.errorMessage = &AddLocalized(error, "ErrorMessage", 0, 600, 22, "");
    error.SetActive(false);
    form.errorFlag = &error;
    form.createButton = &AddButton(page, "ClubCreateButton", 0, -220, 300, Green,
                                   "clubs.button_create", form, &CreateClub::ClubCreate);
}

// One tab button of the side menu with its badge; returns the badge.
Object& AddTab(Object& menu, std::string name, double y, const char* tab, std::string slug,
               ui::SwitchViewManager& tabs) {
    // The tab name is kept as a bare pointer in the click handler, so callers must pass text that
    // outlives the button, such as a string literal. It must also equal the name of a page under
    // the tab manager.
    auto& button =
        content::AddBoxButton<ui::DefaultButton>(menu, std::move(name), 0, y, 200, 64, Tab);
    AddLocalized(button.GetObject(), "Text", 0, 180, 22, std::move(slug));
    // Holds the manager through a Ref, so a click after the manager is gone does nothing.
    button.Clicked.Subscribe([to = Ref<ui::SwitchViewManager>(tabs), tab] {
        if (auto* manager = to.Get()) {
            manager->ActivateViewByName(tab);
        }
    });
    // A child of the button, which is how FillMainView gets from the returned badge back to the
    // button. It stays hidden until other code switches it on.
    Object& badge =
        content::AddBox(button.GetObject(), "Badge", 90, 25, 20, 20, {0.9, 0.1, 0.1, 1});
    badge.SetActive(false);
    return badge;
}

ui::SwitchViewController& FillOverviewTab(Object& tabs) {
    // This exact name is what ClubsScene::GotoTab falls back to and what the overview button
    // passes. ShownViewName compares it in lower case and reports it as "overview".
    auto& page = AddPage(tabs, "club Info", 0, 780);
    Object& view = page.GetObject();
    auto& overview = view.AddComponent<ClubOverview>();
    Object& panel = content::AddRect(view, "OverviewPanel", 0, 0, 780, PageHeight);
    overview.overviewPanel = &panel;
    Object& card = content::AddRect(panel, "ClubMainInfo", 0, 180, 600, 170);
    BuildClubCard(card);
    overview.clubMainInfo = card.GetComponent<ClubCard>();
    overview.memberAmount = &content::AddLabel(panel, "MemberAmount", 70, 600, 22);
    overview.memberCardPrefab = &BuildMemberCard;
    overview.memberCardHolder = &AddScroll(panel, "Members", -140, 280).Content()->GetObject();
    AddButton(panel, "ManageButton", 300, 250, 140, Blue, "clubs.button_manage", overview,
              &ClubOverview::ManageClub);
    AddButton(panel, "InviteButton", 300, 180, 140, Green, "clubs.button_invite", overview,
              &ClubOverview::InviteFriend);
    // A sibling of the overview panel, not a child, so either can be hidden without the other.
    // Both cover the whole tab, and this one starts hidden.
    Object& edit = content::AddRect(view, "EditPanel", 0, 0, 780, PageHeight);
    AddButton(edit, "StopManageButton", 300, 250, 140, Blue, "clubs.button_done", overview,
              &ClubOverview::StopManageClub);
    edit.SetActive(false);
    overview.editPanel = &edit;
    return page;
}

ui::ProgressBar& AddRankBar(Object& parent, std::string name, double x, double width) {
    Object& object =
        content::AddBox(parent, std::move(name), x, -55, width, 12, {0.1, 0.1, 0.1, 1});
    // The filler slides inside the bar's mask.
    object.AddComponent<platform::ui::RectMask2D>();
    // As wide as the bar, so at offset 0 it covers the bar fully; whatever slides past the edge is
    // cut off by the mask.
    Object& filler = content::AddBox(object, "Filler", 0, 0, width, 12, {0.95, 0.75, 0.15, 1});
    auto& bar = object.AddComponent<ui::ProgressBar>();
    bar.showPercent = false;
    bar.filler = &filler;
    return bar;
}

// One rank of the path: its badge and name, the level range with three bar parts, and the
// past, current or future part.
void BuildRankCard(Object& root) {
    // Builds the card on an object supplied by the caller, as ClubRanks receives this function as
    // its card prefab. It only lays out the parts and stores them in the RankCard; no rank data is
    // filled in here.
    EnsureRect(root).SetSizeDelta({600, 130});
    auto& background = root.AddComponent<foundation::SkinableImage>();
    // Keeps the image from taking its sprite's size, which would override the 600 by 130 set
    // above. The icons below turn it off for the same reason.
    background.autoSetNativeSize = false;
    background.SetColor({0.2, 0.17, 0.28, 1});
    auto& card = root.AddComponent<RankCard>();
    card.background = &background;
    Object& badgeObject = content::AddRect(root, "RankBadge", -240, 10, 80, 80);
    auto& badge = badgeObject.AddComponent<RankBadge>();
    badge.rankIcon = &badgeObject.AddComponent<foundation::SkinableImage>();
    badge.rankIcon->autoSetNativeSize = false;
    card.rankBadge = &badge;
    card.rankName = &content::AddLabel(root, "RankName", 40, 300, 26);
    card.level = &AddLocalized(root, "Level", 5, 300, 18, "clubs.rank_levels");
    // With centres 130 apart and a width of 120, the three parts leave gaps of 10: they span -160
    // to -40, -30 to 90 and 100 to 220.
    card.startP = &AddRankBar(root, "StartProgress", -100, 120);
    card.midP = &AddRankBar(root, "MidProgress", 30, 120);
    card.endP = &AddRankBar(root, "EndProgress", 160, 120);
    // The past, current and future parts occupy the same rectangle and all start hidden, so only
    // one of them should be switched on for a card.
    Object& past = content::AddRect(root, "PastRank", 200, 20, 180, 60);
    card.achievedOn = &content::AddLabel(past, "AchievedOn", 0, 180, 16);
    past.SetActive(false);
    card.pastRank = &past;
    Object& current = content::AddRect(root, "CurrentRank", 200, 20, 180, 60);
    card.currentLevel =
        &AddLocalized(current, "CurrentLevel", 10, 180, 18, "clubs.rank_current_level");
    // Built by hand because AddRankBar fixes the height at 12 and the vertical position at -55,
    // while this bar is 10 high and sits inside the current part.
    Object& xp = content::AddBox(current, "XpBar", 0, -15, 160, 10, {0.1, 0.1, 0.1, 1});
    xp.AddComponent<platform::ui::RectMask2D>();
    Object& xpFiller = content::AddBox(xp, "Filler", 0, 0, 160, 10, {0.3, 0.8, 0.4, 1});
    auto& xpBar = xp.AddComponent<ui::ProgressBar>();
    xpBar.showPercent = false;
    xpBar.filler = &xpFiller;
    card.xpBar = &xpBar;
    current.SetActive(false);
    card.currentRank = &current;
    Object& future = content::AddRect(root, "FutureRank", 200, 20, 180, 60);
    // The rewards component sits on the future part itself, so the unlock text and icon are shown
    // and hidden together with it.
    auto& rewards = future.AddComponent<RankRewards>();
    rewards.unlockDescription = &content::AddLabel(future, "UnlockDescription", -15, 180, 16);
    rewards.unlockIcon = &content::AddRect(future, "UnlockIcon", 0, 15, 30, 30)
                              .AddComponent<foundation::SkinableImage>();
    rewards.unlockIcon->autoSetNativeSize = false;
    card.rankRewards = &rewards;
    future.SetActive(false);
    card.futureRank = &future;
}

void FillRanksTab(Object& tabs) {
    Object& view = AddPage(tabs, "ranks", 0, 780).GetObject();
    auto& ranks = view.AddComponent<ClubRanks>();
    // ClubRanks gets the scroll view itself, where the member and share lists get only its content
    // object.
    ranks.scrollRect = &AddScroll(view, "RankList", 0, 520);
    ranks.rankCardPrefab = &BuildRankCard;
}

void FillRudevavTab(Object& tabs) {
    Object& view = AddPage(tabs, "rudevav", 0, 780).GetObject();
    auto& rudevav = view.AddComponent<ClubRudevav>();
    // Everything on this tab hangs below this object, including the blocked notice, so hiding it
    // clears the whole tab. The notice starts hidden and can be shown over the rest on its own.
    Object& current = content::AddRect(view, "CurrentRudevav", 0, 0, 780, PageHeight);
    rudevav.currentRudevav = &current;
    rudevav.rudevav = &content::AddLabel(current, "Rudevav", 220, 600, 40);
    rudevav.winnerBonus = &content::AddLabel(current, "WinnerBonus", 160, 600, 24);
    rudevav.share = &content::AddLabel(current, "Share", 110, 600, 24);
    rudevav.noUserShares =
        &AddLocalized(current, "NoUserShares", 0, 600, 22, "clubs.rudevav_no_shares");
    Object& blocked = content::AddRect(current, "RudevavBlocked", 0, -180, 600, 40);
    AddLocalized(blocked, "BlockedText", 0, 600, 22, "clubs.rudevav_blocked");
    blocked.SetActive(false);
    rudevav.rudevavBlocked = &blocked;
    rudevav.pages = &AddScroll(current, "Shares", -80, 200).Content()->GetObject();
}

void FillMainView(Object& pages, ClubsScene& scene) {
    Object& page = AddPage(pages, ClubsScene::MainPage).GetObject();
    // Centred at 110 with a width of 780, the tabs begin at -280. The side menu, centred at -400
    // and 200 wide, ends at -300, which leaves 20 between them.
    Object& tabsObject = content::AddRect(page, "Tabs", 110, 0, 780, PageHeight);
    auto& tabs = tabsObject.AddComponent<ui::SwitchViewManager>();
    scene.clubMainView = &tabs;
    // ClubsScene::Initialize reads this initial view for its first title when the tabs are active.
    tabs.SetInitialActiveView(&FillOverviewTab(tabsObject));
    FillMessagesTab(tabsObject, tabs);
    FillChallengesTab(tabsObject);
    FillRanksTab(tabsObject);
    FillRudevavTab(tabsObject);

    // Comes after the tabs because each button needs their manager. The buttons are 64 high and 80
    // apart, from 200 down to -120, which leaves gaps of 16.
    Object& menuObject = content::AddRect(page, "SideMenu", -400, 0, 200, PageHeight);
    auto& menu = menuObject.AddComponent<SideMenu>();
    menu.overviewNotification =
        &AddTab(menuObject, "OverviewTab", 200, "club Info", "clubs.tab_overview", tabs);
    menu.chatNotification =
        &AddTab(menuObject, "MessagesTab", 120, "messages", "clubs.tab_messages", tabs);
    menu.challengeNotification =
        &AddTab(menuObject, "ChallengesTab", 40, "challenges", "clubs.tab_challenges", tabs);
    // The returned badge is not kept, so the side menu has no reference to it and it stays hidden.
    AddTab(menuObject, "RanksTab", -40, "ranks", "clubs.tab_ranks", tabs);
    Object& rudevavBadge =
        AddTab(menuObject, "RudevavTab", -120, "rudevav", "clubs.tab_rudevav", tabs);
    menu.rudevavNotification = &rudevavBadge;
    // Stores the whole tab button, not the badge: ClubsScene hides it while the club has no
    // rudevav, and the badge disappears with it.
    scene.rudevavButton = rudevavBadge.Parent();
}

}  // namespace

void BuildClubsScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "Clubs");
    // Created before the window, because the header, the back button and the pages are all bound
    // to this controller while they are built.
    auto& controller = skeleton.root->AddComponent<ClubsScene>();
    content::BuildPopup(*skeleton.canvas, {.margin = 20}, [&controller](Object& window) {
        controller.headerText = &AddLocalized(window, "Header", 300, 800, 34, "");
        AddButton(window, "BackButton", -560, 300, 100, Tab, "clubs.button_back", controller,
                  &ClubsScene::BackOrClose);
        Object& pagesObject = content::AddRect(window, "Pages", 0, -30, PageWidth, PageHeight);
        auto& pages = pagesObject.AddComponent<ui::SwitchViewManager>();
        controller.subViews = &pages;
        // The information page is the starting view for everyone; the first update with a
        // confirmed status moves a member on to the main page.
        pages.SetInitialActiveView(&FillInfoPage(pagesObject, controller));
        FillSearchPage(pagesObject);
        FillCreatePage(pagesObject);
        FillMainView(pagesObject, controller);
    });
}

}  // namespace features::social::Clubs

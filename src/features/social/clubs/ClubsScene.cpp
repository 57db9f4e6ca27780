/*
 * Drives the clubs overlay: it turns the player's club status into the page shown, the popups
 * raised and the buttons enabled. Initialize records the scene as the current one, subscribes to
 * the feature's updates and applies the present state at once; only then does it handle a "goto"
 * value and begin to follow view changes for the title. Later updates arrive in OnFeatureUpdated,
 * which shows a page and hands over to the Check methods. The button handlers switch pages, raise
 * popups or call the feature.
 */
#include "features/social/clubs/ClubsScene.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <utility>

#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsInfoVideo.h"
#include "features/social/clubs/ClubsLogChannel.h"
#include "features/social/clubs/ClubsRequests.h"
#include "features/social/clubs/PopupLayouts.h"
#include "foundation/Log.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace features::social::Clubs {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Holds the scene that was initialised last. Initialize overwrites it and OnDestroy leaves it
// alone, so Current() depends on what the Ref still resolves to.
platform::engine::Ref<ClubsScene>& CurrentScene() {
    static platform::engine::Ref<ClubsScene> current;
    return current;
}

}  // namespace

ClubsScene* ClubsScene::Current() {
    return CurrentScene().Get();
}

std::string ClubsScene::ShownViewName() const {
    auto* pages = subViews.Get();
    auto* page = pages ? pages->ActiveView() : nullptr;
    if (!page) {
        return {};
    }
    auto* tabs = clubMainView.Get();
    // The tab counts only while the main page is active, since the tab manager may still name a
    // tab when another page is shown. With "Club Main View" and the tab "messages" the result is
    // "messages"; with "Club Info" it is "club info".
    auto* tab =
        tabs && Lower(page->GetObject().Name()) == Lower(MainPage) ? tabs->ActiveView() : nullptr;
    if (!tab) {
        return Lower(page->GetObject().Name());
    }
    // The overview tab shares its name with the information page.
    const std::string name = Lower(tab->GetObject().Name());
    return name == "club info" ? "overview" : name;
}

std::string ClubsScene::GotoTab(const std::string& value) {
    const std::string lower = Lower(value);
    constexpr std::array<const char*, 4> sameName{"messages", "challenges", "ranks", "rudevav"};
    for (const char* tab : sameName) {
        if (lower == tab) {
            return tab;
        }
    }
    // "overview" has no entry in the list and ends here as well. The spelling is that of the tab
    // object, with a small c, unlike the page name InfoPage.
    return "club Info";
}

std::string ClubsScene::HeaderSlug(const std::string& viewName) {
    std::string name = Lower(viewName);
    // For example, "Create Club" becomes "clubs.header_text_create_club".
    std::replace(name.begin(), name.end(), ' ', '_');
    return "clubs.header_text_" + name;
}

void ClubsScene::Initialize(const core::scenes::SceneParameter& parameter) {
    CurrentScene() = platform::engine::Ref<ClubsScene>(this);
    if (auto* feature = Feature::Instance()) {
        _updated = feature->Updated.SubscribeScoped(
            [self = platform::engine::Ref<ClubsScene>(this)](Feature& updated) {
                if (auto* scene = self.Get()) {
                    scene->OnFeatureUpdated(updated);
                }
            });
        // Applies the state that is already there, without waiting for the next update. It runs
        // before the "goto" step, so the page is chosen first and the tab inside it second.
        OnFeatureUpdated(*feature);
    }
    SetTitle("clubs.header_text_club_info");
    std::string target;
    if (foundation::ExtensionMethods::TryGetValueAs(parameter, "goto", target)) {
        SetTitle("clubs.header_text_overview");
        if (auto* tabs = clubMainView.Get()) {
            tabs->ActivateViewByName(GotoTab(target));
        }
    }
    // Shared by pages and tabs. It holds a Ref instead of this, so an event that arrives after the
    // scene is gone finds nothing to update.
    const auto follow =
        [self = platform::engine::Ref<ClubsScene>(this)](ui::SwitchViewController& view) {
            if (auto* scene = self.Get()) {
                scene->ApplyTitle(view);
            }
        };
    if (auto* pages = subViews.Get()) {
        _subViewActivated = pages->SubViewActivated.SubscribeScoped(follow);
    }
    if (auto* tabs = clubMainView.Get()) {
        _mainViewActivated = tabs->SubViewActivated.SubscribeScoped(follow);
    }
    auto* tabs = clubMainView.Get();
    // The tabs decide the first title only while they are active and enabled; otherwise the pages'
    // initial view does.
    auto* initial = tabs && tabs->IsActiveAndEnabled() ? tabs->InitialActiveView() : nullptr;
    if (!initial && subViews.Get()) {
        initial = subViews->InitialActiveView();
    }
    if (initial) {
        ApplyTitle(*initial);
    }
}

void ClubsScene::OnDestroy() {
    _updated.Reset();
    _subViewActivated.Reset();
    _mainViewActivated.Reset();
    SceneController::OnDestroy();
}

void ClubsScene::ApplyTitle(const ui::SwitchViewController& view) {
    SetTitle(HeaderSlug(view.GetObject().Name()));
}

void ClubsScene::SetTitle(const std::string& slug) {
    if (auto* text = headerText.Get()) {
        text->SetTranslationSlug(slug);
    }
}

void ClubsScene::ShowPage(const char* name) {
    if (auto* pages = subViews.Get()) {
        pages->ActivateViewByName(name);
    }
}

void ClubsScene::OnFeatureUpdated(Feature& feature) {
    SetTitle("clubs.header_text_club_info");
    const Member::UserStatus status = feature.MyStatus();
    switch (status) {
        case Member::UserStatus::Confirmed:
            _wasInClub = true;
            ShowPage(MainPage);
            // Has to follow ShowPage: activating the main page can run ApplyTitle, which would
            // leave "clubs.header_text_club_main_view" as the title.
            SetTitle("clubs.header_text_overview");
            if (auto* button = rudevavButton.Get()) {
                button->SetActive(feature.ClubRudevav() != nullptr);
            }
            if (feature.IsUserClubLeader()) {
                CheckNewRequests(feature);
            }
            CheckLevelAndRank(feature);
            CheckRudevavWin(feature);
            break;
        case Member::UserStatus::Requested:
            ShowPage(InfoPage);
            Feature::ShowPopup(PopupLayouts::NotificationRequestPending());
            break;
        case Member::UserStatus::Refused:
            ShowPage(InfoPage);
            Feature::ShowPopup(PopupLayouts::JoinRequestRejected(feature.MyClub(), [] {
                // Looks the feature up when the popup calls back instead of keeping the reference
                // from this update.
                if (auto* clubs = Feature::Instance()) {
                    clubs->LeaveClub(true);
                }
            }));
            break;
        case Member::UserStatus::Banned:
            ShowPage(InfoPage);
            CheckBan(feature);
            break;
        case Member::UserStatus::Pending:
        case Member::UserStatus::Dismissed:
            ShowPage(InfoPage);
            break;
    }
    // Acts once per departure, as only a confirmed status sets the flag again. With the history
    // kept, BackOrClose could lead a former member back to the club's main page.
    if (status != Member::UserStatus::Confirmed && _wasInClub) {
        _wasInClub = false;
        if (auto* pages = subViews.Get()) {
            pages->ClearViewHistory();
        }
    }
}

// Takes a missing ban end as 0, which is in the past. With an end of 1000, a server time of 999
// shows the popup and disables the buttons; at 1000 the ban counts as over and the buttons come
// back. An empty _reloadedBanEnd differs from 0, so a ban without an end still gets its one
// reload.
void ClubsScene::CheckBan(Feature& feature) {
    const auto& me = feature.Me();
    const std::int64_t end = me && me->bannedUntil ? *me->bannedUntil : 0;
    if (end > Feature::ServerTimeSeconds()) {
        Feature::ShowPopup(PopupLayouts::NotificationBanned(end));
        SetMainButtonsDisabled(true);
        return;
    }
    SetMainButtonsDisabled(false);
    // The backend may still report the ban for a moment; one reload per ban end.
    if (_reloadedBanEnd != end) {
        _reloadedBanEnd = end;
        std::make_shared<ClubGetRequest>()->Request();
    }
}

void ClubsScene::CheckNewRequests(Feature& feature) {
    const auto requests = feature.RequestingMembers();
    if (requests.empty()) {
        return;
    }
    // Copied by value, because both callbacks run after the local list of requests is gone.
    const std::string userId = requests.front()->userId;
    Feature::ShowPopup(PopupLayouts::AcceptMember(
        requests.front(), [userId] { std::make_shared<MemberConfirmRequest>(userId)->Request(); },
        [userId] { std::make_shared<MemberRefuseRequest>(userId)->Request(); }));
}

// Writes a record only when there is none. A first update at level 5 stores 5, and 5 < 5 shows
// nothing; with a stored 4, level 5 asks for the level-up scene. The records are not raised here,
// so the scene is requested at each update for as long as they stay behind. Level and rank are
// compared separately, and one update can request both scenes.
void ClubsScene::CheckLevelAndRank(Feature& feature) {
    const auto& club = feature.MyClub();
    const auto rank = club ? club->Rank() : nullptr;
    if (!rank) {
        return;
    }
    if (!Feature::LastLevel()) {
        Feature::SetLastLevel(club->rankLevel);
    }
    if (*Feature::LastLevel() < club->rankLevel) {
        core::scenes::SceneParameter parameter("clubRank", rank);
        parameter.Set("clubLevel", club->rankLevel);
        Feature::ShowPopupScene(LevelUpSceneAddress, std::move(parameter));
    }
    if (!Feature::LastRank()) {
        Feature::SetLastRank(rank->rank);
    }
    if (*Feature::LastRank() < rank->rank) {
        Feature::ShowPopupScene(RankUpSceneAddress, core::scenes::SceneParameter("clubRank", rank));
    }
}

void ClubsScene::CheckRudevavWin(Feature& feature) {
    const auto& rudevav = feature.ClubRudevav();
    if (rudevav && rudevav->openWin) {
        Feature::ShowPopupScene(RudevavWinSceneAddress, std::nullopt);
    }
}

void ClubsScene::SetMainButtonsDisabled(bool disabled) {
    for (auto* button : {createButton.Get(), findButton.Get(), searchButton.Get()}) {
        if (button) {
            button->SetDisabled(disabled);
        }
    }
}

void ClubsScene::BackOrClose() {
    auto* tabs = clubMainView.Get();
    auto* pages = subViews.Get();
    const bool tabsShown = tabs && tabs->GetObject().ActiveInHierarchy();
    // Page history is used only while the tabs are hidden; from a tab, going back closes the
    // overlay. The same happens when there is no earlier page to return to.
    if (!tabsShown && pages && pages->ActivatePreviousView()) {
        return;
    }
    auto* feature = Feature::Instance();
    if (feature && feature->IsUserInClub()) {
        CloseScene();
    } else {
        CloseSceneWithoutHistory();
    }
}

void ClubsScene::CreateClub() {
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const int minimum = feature->Config().clubCreateLevelMin;
    // The minimum itself is enough: with a minimum of 10, level 10 opens the page and level 9 gets
    // the popup.
    if (Feature::UserLevel() >= minimum) {
        ShowPage(CreatePage);
    } else {
        Feature::ShowPopup(PopupLayouts::NotificationLevelTooLowToCreate(minimum));
    }
}

void ClubsScene::JoinRandomClub() {
    if (auto* feature = Feature::Instance()) {
        feature->JoinClub();
    }
}

void ClubsScene::ToggleVideoTutorial() {
    auto* panel = infoPanel.Get();
    if (!panel) {
        return;
    }
    // Read before the switch: a visible panel means that the video is to be shown now. The panel
    // is switched even if there is no video object.
    const bool showVideo = panel->ActiveSelf();
    panel->SetActive(!showVideo);
    auto* video = infoVideo.Get();
    if (!video) {
        return;
    }
    video->GetObject().SetActive(showVideo);
    if (!showVideo) {
        // Blanks the page, so that the video does not play on behind the panel.
        video->Hide();
        video->Reset();
    }
}

}  // namespace features::social::Clubs

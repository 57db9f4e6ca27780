/*
 * Assembles the lobby scene in code: the game list in the middle, a rotating teaser strip at the
 * left, two top bars, a bottom bar and the side menu. BuildFirstVersionLobbyScene creates the
 * LobbyScene controller first and stores a pointer to each part in it as the part is built. The
 * bars and the teaser strip are placed at the controller's hidden positions, so they start out of
 * view until something moves them.
 */
#include "features/lobby/lobby/FirstVersionLobbyContent.h"

#include "content/BaseSceneFrame.h"
#include "content/LobbyBarButtons.h"
#include "content/SceneSkeleton.h"
#include "features/lobby/featurebar/FeatureBarContent.h"
#include "features/lobby/featurebar/OpenFeatureBarButton.h"
#include "features/lobby/lobby/LobbyScene.h"
#include "features/lobby/lobby/LobbySceneParts.h"
#include "features/lobby/lobby/OriginalGameList.h"
#include "features/lobby/lobbyteasers/LobbyTeaserListContent.h"
#include "features/lobby/sidemenu/SideMenu.h"
#include "features/lobby/sidemenu/SideMenuContent.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace features::lobby {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::EnsureRect;
using platform::ui::RectTransform;
using namespace lobbyscene;

constexpr Color BarColor{0.12, 0.08, 0.25, 1};
constexpr double StripMargin = 40;
// The room the teaser strip takes from the left edge, its margin included: a banner 300 wide would
// need 340.
constexpr double StripWidth = BannerSize.x + StripMargin;
// The side menu's tab strip stays in view at the right edge while the menu is collapsed.
constexpr double MenuStripWidth = SideMenu::HiddenX - SideMenu::CollapsedX;
// Centres the list between bars of different heights. With a top bar of 100 and a bottom bar of
// 120 the centre moves up by 10, so in a height of 1080 a list 860 high runs from 120 to 980.
constexpr double ListCentreY = (BottomBarHeight - TopBarHeight) / 2;

// Called once for the phone bar and once for the tablet bar. The two differ only in name, so a
// change here affects both.
RectTransform& BuildTopBar(LobbyScene& lobby, Object& parent, const char* name) {
    Object& bar = Bar(name, parent, true, TopBarHeight, BarColor);
    auto& home = AddButton<ui::DefaultButton>(bar, "HomeButton", {0, 0.5}, {150, 0},
                                              "lobby.category_all", {0.3, 0.22, 0.55, 1});
    // The button reaches the controller through a Ref resolved at each tap, so a tap after the
    // scene's controller is gone does nothing.
    const platform::engine::Ref<LobbyScene> owner(lobby);
    home.Clicked.Subscribe([owner] {
        if (auto* scene = owner.Get())
            scene->OnHomeButtonClicked();
    });
    AddTopBarLayout(bar);
    // Clear of the side menu's tab strip.
    content::BuildLobbyBarButtons(bar, MenuStripWidth + 10);
    auto& rect = EnsureRect(bar);
    rect.SetAnchoredPosition({0, LobbyScene::TopBarHiddenY});
    return rect;
}

// The rotating strip sits at the left edge; its own x is what slides.
RectTransform& BuildTeaserRotation(Object& parent) {
    Object& holder = Object::Create("TeaserRotationHolder", &parent);
    // The holder has no width, so it acts as a fixed point at the margin from which the strip's x
    // is measured.
    EnsureRect(holder).SetPlacement({0, 0.5}, {0, 0.5}, {StripMargin, ListCentreY},
                                    {0, BannerSize.y});
    BuildRotationTeaserStrip(holder);
    // Relies on the strip builder having added a child with exactly this name; the lookup result
    // is used directly.
    auto& strip = EnsureRect(*holder.Find("TeaserRotation"));
    // With the pivot on the left edge, x gives the position of the strip's left side whatever its
    // width.
    strip.SetPivot({0, 0.5});
    strip.SetPlacement({0, 0.5}, {0, 0.5}, {LobbyScene::TeaserRotationHiddenX, 0}, BannerSize);
    return strip;
}

}  // namespace

void BuildFirstVersionLobbyScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "Lobby");
    auto& lobby = skeleton.root->AddComponent<LobbyScene>();
    // Must come after the controller is added, which it takes as an argument. The canvas must hold
    // a child named "Content" before the next step, which uses it as the parent of the other
    // parts.
    content::BuildBaseSceneFrame(skeleton, lobby, {0.1, 0.08, 0.2, 1});
    // Under the backdrop, so the transition view stays on top.
    Object& content = *skeleton.canvas->Find("Content");

    Object& lobbyContent = Stretched("LobbyContent", content);
    Object& horizontal = Object::Create("HorizontalScroll", &lobbyContent);
    lobby.originalGameList = &BuildHorizontalList(horizontal);
    const double listLeft = MenuStripWidth + StripWidth;
    EnsureRect(horizontal)
        .SetPlacement({0, 0}, {1, 1}, {listLeft / 2, ListCentreY},
                      {-listLeft, -(TopBarHeight + BottomBarHeight)});
    lobby.lobbyContent = &lobbyContent;
    lobby.teaserRotation = &BuildTeaserRotation(content);

    lobby.topBarPhone = &BuildTopBar(lobby, content, "TopBarPhone");
    lobby.topBarTablet = &BuildTopBar(lobby, content, "TopBarTablet");
    Object& bottom = Bar("BottomBar", content, false, BottomBarHeight, BarColor);
    BuildLobbyTeaserStrip(bottom);
    // Centred in the bottom bar and two banners wide. The name must match the object that
    // BuildLobbyTeaserStrip creates.
    EnsureRect(*bottom.Find("LobbyTeasers"))
        .SetPlacement({0.5, 0.5}, {0.5, 0.5}, {0, 0}, {2 * BannerSize.x, StripHeight});
    // The feature bar opens from the bottom bar's right end.
    EnsureRect(BuildOpenFeatureBarButton(bottom).GetObject())
        .SetPlacement({1, 0.5}, {1, 0.5}, {-(MenuStripWidth + 80), 0}, {100, 100});
    auto& bottomRect = EnsureRect(bottom);
    // Moves the bar as a whole; the teasers and the feature bar button are its children and go
    // with it.
    bottomRect.SetAnchoredPosition({0, LobbyScene::BottomBarHiddenY});
    lobby.bottomBar = &bottomRect;

    lobby.sideMenu = &BuildSideMenu(content);
}

}  // namespace features::lobby

/*
 * Builds the lobby scene in code and registers it together with the templates for its tiles,
 * teasers and categories. BuildLobbyScene makes the frame and two switchable views, then has
 * BuildLobbyView fill the first and BuildLounge the second. The lobby view holds both game layouts
 * at once, and LobbyContent receives their scroll objects and lists so that it can choose between
 * them at run time. The builders create objects and store pointers to them in the controllers, so
 * an object has to exist before the line that wires it.
 */
#include "features/lobby/lobby/LobbySceneContent.h"

#include "content/BaseSceneFrame.h"
#include "content/LobbyBarButtons.h"
#include "content/SceneSkeleton.h"
#include "features/competitions/highroller/HighrollerLoungeButton.h"
#include "features/competitions/highroller/HighrollerLoungeContent.h"
#include "features/lobby/gameicons/GameIconContent.h"
#include "features/lobby/lobby/ComponentSelector.h"
#include "features/lobby/lobby/FirstVersionLobbyContent.h"
#include "features/lobby/lobby/GameListContent.h"
#include "features/lobby/lobby/GridGameList.h"
#include "features/lobby/lobby/GridGameListContent.h"
#include "features/lobby/lobby/LobbyContent.h"
#include "features/lobby/lobby/LobbySceneParts.h"
#include "features/lobby/lobby/LobbySceneV2.h"
#include "features/lobby/lobby/OriginalGameList.h"
#include "features/lobby/lobbyteasers/LobbyTeaserList.h"
#include "features/lobby/lobbyteasers/LobbyTeaserListContent.h"
#include "features/lobby/lobbyteasers/RotationTeaserList.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/SwitchViewButton.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace features::lobby {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::EnsureRect;
using platform::ui::RectTransform;
using namespace lobbyscene;

// The grid's feature list and the horizontal layout's bottom bar are both filled by
// BuildTeaserRow, so the list takes that row's height.
constexpr double FeatureListHeight = TeaserRowHeight;

ui::SwitchViewController& AddView(Object& parent, const char* name) {
    Object& view = Stretched(name, parent);
    view.AddComponent<platform::ui::CanvasGroup>();
    return view.AddComponent<ui::SwitchViewController>();
}

// The grid: features first, then the big-teaser block and the categories, one below the other.
GridGameList& BuildGridList(Object& scrollObject) {
    auto& rect = EnsureRect(scrollObject);
    // The anchors span the parent, so the size is a difference from it: -80 leaves 40 units free
    // on each side. The height shrinks by the top bar's height and the centre drops by half of it,
    // which frees exactly the bar's strip at the top. With a bar of 100, the view is 100 shorter
    // and sits 50 lower, its bottom edge still on the parent's.
    rect.SetPlacement({0, 0}, {1, 1}, {0, -TopBarHeight / 2}, {-80, -TopBarHeight});
    const ScrollView view = AddScrollView(scrollObject);
    Object* content = view.content;
    auto& scroll = *view.scroll;
    scroll.SetHorizontal(false);
    auto& contentRect = EnsureRect(*content);
    // With the pivot on the top edge the content grows downwards, so expanding a category does not
    // shift what stands above it.
    contentRect.SetPivot({0.5, 1});
    contentRect.SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, 0});
    auto& layout = content->AddComponent<platform::ui::VerticalLayoutGroup>();
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandHeight(false);
    layout.SetSpacing(20);
    layout.SetPadding({.left = 0, .right = 0, .top = 20, .bottom = 40});
    // The scroll range follows the rows. With a feature list of height F and a game list of height
    // L the content is 20 + F + 20 + 300 + 20 + L + 40 = 400 + F + L high; while the big teaser is
    // off, its 300 and one gap of 20 drop out, which leaves 80 + F + L.
    content->AddComponent<platform::ui::ContentSizeFitter>().SetVerticalFit(
        platform::ui::FitMode::PreferredSize);

    // The holder keeps the feature list's place while the list hides it out of view.
    Object& featureHolder = Object::Create("FeatureListHolder", content);
    EnsureRect(featureHolder);
    featureHolder.AddComponent<platform::ui::LayoutElement>().SetPreferredHeight(FeatureListHeight);
    Object& featureList = Stretched("FeatureList", featureHolder);
    featureList.AddComponent<platform::ui::Image>().SetColor({0.16, 0.12, 0.3, 1});
    BuildTeaserRow(featureList);
    Object& bigTeaser = Object::Create("BigTeaser", content);
    EnsureRect(bigTeaser);
    bigTeaser.AddComponent<platform::ui::LayoutElement>().SetPreferredHeight(300);
    bigTeaser.AddComponent<platform::ui::Image>().SetColor({0.2, 0.14, 0.36, 1});

    // The button hangs from the scroll object and not from the content, so it keeps its place
    // while the list scrolls.
    Object& featureButton = Object::Create("FeatureButton", &scrollObject);
    auto& buttonRect = EnsureRect(featureButton);
    buttonRect.SetPivot({0, 0});
    // This is the hidden place: from its lower left corner at (-150, -150) the 120-unit button
    // reaches only to (-30, -30), outside the scroll object's corner.
    buttonRect.SetPlacement({0, 0}, {0, 0}, {-150, -150}, {120, 120});
    featureButton.AddComponent<platform::ui::Image>().SetColor({0.9, 0.7, 0.2, 1});

    Object& listObject = Object::Create("GameList", content);
    // The list stays inactive until its fields are set, because it starts to work with them, the
    // big teaser among them, as soon as it wakes.
    listObject.SetActive(false);
    EnsureRect(listObject);
    auto& listLayout = listObject.AddComponent<platform::ui::VerticalLayoutGroup>();
    listLayout.SetChildControlHeight(true);
    listLayout.SetChildForceExpandHeight(false);
    auto& list = listObject.AddComponent<GridGameList>();
    list.scrollRect = &scroll;
    // The viewport doubles as the occlusion area, so tiles are hidden by the same edges that bound
    // the visible part of the list.
    list.occlusionArea = view.viewport;
    list.bigTeaser = &bigTeaser;
    list.featureList = &EnsureRect(featureList);
    list.featureButton = &buttonRect;
    list.categoryPrefab = std::string(GridGameCategoryAddress);
    listObject.SetActive(true);
    return list;
}

// Both views are passed in because the high-roller button needs the one it leaves and the one it
// leads to.
void BuildLobbyView(LobbySceneV2& lobby, ui::SwitchViewController& view,
                    ui::SwitchViewController& highrollerView) {
    Object& contentObject = Stretched("LobbyContent", view.GetObject());
    auto& content = contentObject.AddComponent<LobbyContent>();

    Object& top = Bar("TopBar", contentObject, true, TopBarHeight, {0.12, 0.08, 0.25, 1});
    AddTopBarLayout(top);
    auto& home = AddButton<ui::DefaultButton>(top, "HomeButton", {0, 0.5}, {150, 0},
                                              "lobby.category_all", {0.3, 0.22, 0.55, 1});
    const platform::engine::Ref<LobbySceneV2> owner(lobby);
    home.Clicked.Subscribe([owner] {
        if (auto* scene = owner.Get())
            scene->OnHomeButtonClicked();
    });
    auto& highroller = AddButton<competitions::Highroller::HighrollerLoungeButton>(
        top, "HighrollerButton", {1, 0.5}, {-150, 0},
        competitions::Highroller::HighrollerLoungeButton::LobbySlug, {0.55, 0.4, 0.1, 1});
    highroller.lobbyView = &view;
    highroller.highrollerView = &highrollerView;
    // This relies on AddButton naming the label's object "Text"; a new name there has to be
    // followed here.
    highroller.buttonText = highroller.GetObject().Find("Text")->GetComponent<ui::LocalizedText>();
    content::BuildLobbyBarButtons(top, 10);

    Object& bottom = Bar("BottomBar", contentObject, false, BottomBarHeight, {0.12, 0.08, 0.25, 1});
    BuildTeaserRow(bottom);
    // Both scroll views are built whatever the current layout is, so a change of layout takes only
    // another CustomizeLobby and no new scene.
    Object& horizontal = Object::Create("HorizontalScroll", &contentObject);
    Object& vertical = Object::Create("VerticalScroll", &contentObject);
    content.topBar = &top;
    content.bottomBar = &bottom;
    content.horizontalScroll = &horizontal;
    content.verticalScroll = &vertical;
    content.originalGameList = &BuildHorizontalList(horizontal);
    content.gridGameList = &BuildGridList(vertical);
    lobby.lobbyContent = &content;

    // The high-roller entry shows only to high rollers, on either screen shape.
    auto& selector = contentObject.AddComponent<ComponentSelector>();
    selector.phoneComponents = {&home.GetObject(), &highroller.GetObject()};
    selector.tabletComponents = {&home.GetObject(), &highroller.GetObject()};
    selector.highrollerComponents = {&highroller.GetObject()};
}

}  // namespace

void BuildLobbyScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "Lobby");
    auto& lobby = skeleton.root->AddComponent<LobbySceneV2>();
    content::BuildBaseSceneFrame(skeleton, lobby, {0.1, 0.08, 0.2, 1});

    // Under the backdrop, so the transition view stays on top.
    Object& views = Stretched("Views", *skeleton.canvas->Find("Content"));
    auto& manager = views.AddComponent<ui::SwitchViewManager>();
    // Both views have to exist before either is filled, since the lobby and the lounge are each
    // given the other's view.
    auto& lobbyView = AddView(views, "LobbyView");
    auto& highrollerView = AddView(views, "HighrollerView");
    manager.SetInitialActiveView(&lobbyView);
    lobby.lobbyView = &lobbyView;
    lobby.highrollerView = &highrollerView;
    BuildLobbyView(lobby, lobbyView, highrollerView);
    competitions::Highroller::BuildLounge(highrollerView, lobbyView);
}

void RegisterLobbySceneContent(std::vector<std::string> skinLabels, LobbyVersion version) {
    GameIcons::RegisterGameIconContent(skinLabels);
    RegisterLobbyTeaserListContent(skinLabels);
    RegisterGameListContent(skinLabels);
    RegisterGridGameListContent(skinLabels);
    // Both versions register under the same address, so code that loads the lobby does not depend
    // on the version. The labels are moved here, which is why this call comes after the four that
    // still read them.
    platform::content::BuiltInContent::RegisterScene(
        std::string(LobbySceneAddress), std::move(skinLabels),
        version == LobbyVersion::FirstVersion ? &BuildFirstVersionLobbyScene : &BuildLobbyScene);
}

}  // namespace features::lobby

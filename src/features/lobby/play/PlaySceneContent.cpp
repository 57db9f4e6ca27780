/*
 * Builds the play scene's object tree in code and registers two variants of it, which differ only
 * in root name and backdrop colour. BuildPlayFrame puts a PlayScene controller on the root,
 * creates the bars, tabs and containers below it, and stores each in the controller's public
 * fields. The controller later moves and switches these parts through those fields, so a part left
 * unassigned here is out of its reach. No web view is created at this stage; the controller only
 * receives the function that builds one.
 */
#include "features/lobby/play/PlaySceneContent.h"

#include "content/BaseSceneFrame.h"
#include "content/SceneSkeleton.h"
#include "content/TopBarContent.h"
#include "core/feature/TeaserType.h"
#include "features/lobby/featurebar/BottomBar.h"
#include "features/lobby/featurebar/FeatureBarContent.h"
#include "features/lobby/play/PlayScene.h"
#include "features/lobby/play/PlaySceneWebView.h"
#include "features/lobby/playteasers/GameTeaser.h"
#include "features/lobby/playteasers/PlayTeasersContent.h"
#include "features/lobby/playteasers/TabTeaserList.h"
#include "features/lobby/rudevavbar/RudevavBar.h"
#include "features/lobby/rudevavbar/RudevavBarContent.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/BaseSceneTransition.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace features::lobby {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

// A bar along one edge: anchored to it, `size` deep, placed at its shown position.
Object& Bar(Object& parent, const char* name, platform::ui::Vector2 anchorMin,
            platform::ui::Vector2 anchorMax, platform::ui::Vector2 pivot,
            platform::ui::Vector2 size) {
    Object& bar = Object::Create(name, &parent);
    auto& rect = EnsureRect(bar);
    rect.SetAnchors(anchorMin, anchorMax);
    // The pivot lies on the anchored edge, so position 0 puts the bar flush with it. PlayScene's
    // slides rely on this, as they treat 0 as shown and the Hidden constants as offsets from it.
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, 0});
    return bar;
}

// The way home while a game shows: at the left of the top bar, right of the left tabs.
void AddHomeButton(Object& topBar, PlayScene& controller) {
    Object& object = Object::Create(std::string(PlayScene::HomeButtonName), &topBar);
    // The left tabs are 134 units wide. With a centred pivot, a 200-wide button at x 260 spans 160
    // to 360 and so clears them.
    EnsureRect(object).SetPlacement({0, 0.5}, {0, 0.5}, {260, 0}, {200, 60});
    object.AddComponent<platform::ui::Image>().SetColor({0.3, 0.22, 0.55, 1});
    auto& label = content::AddLabel(object, "Text", 0, 180, 28);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = "play.home";
    // The handler holds a Ref and tests it on each click, so a click after the controller is gone
    // does nothing.
    const platform::engine::Ref<PlayScene> owner(controller);
    object.AddComponent<ui::DefaultButton>().Clicked.Subscribe([owner] {
        if (auto* scene = owner.Get()) {
            scene->ReturnToLobby();
        }
    });
}

// Above the transition, which stays up over a page that failed to load.
Object& AddPageFailedNotice(Object& transitionContainer) {
    auto& label = content::AddLabel(transitionContainer, "PageFailedNotice", -250, 900, 36);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = "play.page_failed";
    label.GetObject().SetActive(false);
    return label.GetObject();
}

// Passed on as webViewTemplate, so that each activation can get a fresh view instead of reusing
// the last game's page.
void BuildWebView(Object& root) {
    EnsureRect(root).StretchToParent();
    root.AddComponent<PlaySceneWebView>();
}

void BuildPlayFrame(platform::engine::Scene& scene, std::string rootName,
                    platform::engine::Color backdrop) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, std::move(rootName));
    // Added before the parts are built, because the home buttons need the controller to subscribe
    // to.
    auto& controller = skeleton.root->AddComponent<PlayScene>();
    const content::BaseSceneFrame frame = content::BuildBaseSceneFrame(skeleton, backdrop);
    Object& content = *frame.content;

    Object& webViews = Object::Create("WebViewContainer", &content);
    EnsureRect(webViews).StretchToParent();
    controller.webViewContainer = &webViews;
    controller.webViewTemplate = &BuildWebView;

    // The holders are 75 and 90 deep, but the bar inside may be taller. That is why PlayScene
    // hides it by TopBarHeight and not by the holder's size.
    controller.topBarPhone = &Bar(content, "TopBarPhone", {0, 1}, {1, 1}, {0.5, 1}, {0, 75});
    controller.topBarTablet = &Bar(content, "TopBarTablet", {0, 1}, {1, 1}, {0.5, 1}, {0, 90});
    // Only the bar of the screen's shape is shown, so one wallet counts at a time.
    content::BuildTopBar(*controller.topBarPhone);
    content::BuildTopBar(*controller.topBarTablet);
    // Both bars get a button, since either may be the one shown; both lead to the same controller.
    AddHomeButton(*controller.topBarPhone, controller);
    AddHomeButton(*controller.topBarTablet, controller);
    auto& bottomBar = BuildBottomBar(content);
    controller.bottomBar = &bottomBar;
    // The rudevav rows are the bottom bar's right part while the game has a rudevav.
    Object* rudevavPart = bottomBar.rightContentRudevav.Get();
    // Without a rudevav part in the bottom bar the rows go straight under the content, so the
    // controller's rudevavBar is set either way.
    controller.rudevavBar = &BuildRudevavBar(rudevavPart ? *rudevavPart : content);
    // The width of 134 must match TabsHiddenX (-134) and, for the right container,
    // TabsRightHiddenX (134). A wider container would still show a strip when hidden: at 150, 16
    // units would stay on screen.
    Object& left = Bar(content, "TabTeaserContainer", {0, 0}, {0, 1}, {0, 0.5}, {134, 0});
    controller.tabTeaserContainer = &left;
    controller.tabTeaser = &BuildTabTeaserList(left, core::feature::TeaserType::Tab);
    Object& right = Bar(content, "TabRightTeaserContainer", {1, 0}, {1, 1}, {1, 0.5}, {134, 0});
    controller.tabRightTeaserContainer = &right;
    controller.tabRightTeaser = &BuildTabTeaserList(right, core::feature::TeaserType::TabRight);
    controller.gameTeaser = &BuildGameTeaser(content);

    controller.transitionContent = frame.transitionContainer;
    controller.SetTransition(frame.transition);
    controller.pageFailedNotice = &AddPageFailedNotice(*frame.transitionContainer);
    // For these publishers the reveal starts RevealDelay (2 s) after loading, and the page itself
    // shows ShowPageDelay (0.5 s) later, about 2.5 s in all.
    controller.delayedPublishers = {std::string(PlayScene::PartnerPublisher),
                                    std::string(PlayScene::OwnPublisher)};
}

}  // namespace

void BuildPlayScene(platform::engine::Scene& scene) {
    BuildPlayFrame(scene, "Play", {0, 0, 0, 1});
}

void BuildHighrollerPlayScene(platform::engine::Scene& scene) {
    BuildPlayFrame(scene, "HighrollerPlay", {0.05, 0, 0.1, 1});
}

void RegisterPlaySceneContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // This call copies the labels and the next one moves them. Moving them here already would
    // leave the second scene without dependable labels.
    BuiltInContent::RegisterScene(std::string(PlaySceneAddress), skinLabels, &BuildPlayScene);
    BuiltInContent::RegisterScene(std::string(HighrollerPlaySceneAddress), std::move(skinLabels),
                                  &BuildHighrollerPlayScene);
}

}  // namespace features::lobby

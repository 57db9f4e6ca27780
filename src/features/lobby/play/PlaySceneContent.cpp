#include "features/lobby/play/PlaySceneContent.h"

#include "content/BaseSceneFrame.h"
#include "content/SceneSkeleton.h"
#include "core/feature/TeaserType.h"
#include "features/lobby/featurebar/BottomBar.h"
#include "features/lobby/featurebar/FeatureBarContent.h"
#include "features/lobby/play/PlayScene.h"
#include "features/lobby/play/PlaySceneWebView.h"
#include "features/lobby/playteasers/GameTeaser.h"
#include "features/lobby/playteasers/PlayTeasersContent.h"
#include "features/lobby/playteasers/TabTeaserList.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui/BaseSceneTransition.h"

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
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, 0});
    return bar;
}

void BuildWebView(Object& root) {
    EnsureRect(root).StretchToParent();
    root.AddComponent<PlaySceneWebView>();
}

void BuildPlayFrame(platform::engine::Scene& scene, std::string rootName,
                    platform::engine::Color backdrop) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, std::move(rootName));
    auto& controller = skeleton.root->AddComponent<PlayScene>();
    const content::BaseSceneFrame frame = content::BuildBaseSceneFrame(skeleton, backdrop);
    Object& content = *frame.content;

    Object& webViews = Object::Create("WebViewContainer", &content);
    EnsureRect(webViews).StretchToParent();
    controller.webViewContainer = &webViews;
    controller.webViewTemplate = &BuildWebView;

    controller.topBarPhone = &Bar(content, "TopBarPhone", {0, 1}, {1, 1}, {0.5, 1}, {0, 75});
    controller.topBarTablet = &Bar(content, "TopBarTablet", {0, 1}, {1, 1}, {0.5, 1}, {0, 90});
    controller.bottomBar = &BuildBottomBar(content);
    Object& left = Bar(content, "TabTeaserContainer", {0, 0}, {0, 1}, {0, 0.5}, {134, 0});
    controller.tabTeaserContainer = &left;
    controller.tabTeaser = &BuildTabTeaserList(left, core::feature::TeaserType::Tab);
    Object& right = Bar(content, "TabRightTeaserContainer", {1, 0}, {1, 1}, {1, 0.5}, {134, 0});
    controller.tabRightTeaserContainer = &right;
    controller.tabRightTeaser = &BuildTabTeaserList(right, core::feature::TeaserType::TabRight);
    controller.gameTeaser = &BuildGameTeaser(content);

    controller.transitionContent = frame.transitionContainer;
    controller.SetTransition(frame.transition);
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
    BuiltInContent::RegisterScene(std::string(PlaySceneAddress), skinLabels, &BuildPlayScene);
    BuiltInContent::RegisterScene(std::string(HighrollerPlaySceneAddress), std::move(skinLabels),
                                  &BuildHighrollerPlayScene);
}

}  // namespace features::lobby

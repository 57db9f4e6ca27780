/*
 * Registers three compiled-in scenes by address and builds each from one shared template.
 * Registration stores only a builder function per address. When a builder runs, it makes the
 * skeleton, adds the controller to the root, lays out backdrop and transition container under the
 * canvas, and then links the container and the transition to the controller. The scenes differ in
 * controller type, root name and backdrop colour alone.
 */
#include "content/BaseScenesContent.h"

#include "content/SceneSkeleton.h"
#include "core/scenes/BaseSceneController.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/BaseSceneTransition.h"
#include "ui/RemoteImage.h"

namespace content {

using platform::engine::Object;
using platform::ui::EnsureRect;

namespace {

// This helper is local to the file. BaseSceneFrame.cpp has its own function of the same name with
// a wider, labelled home button, so a change to one does not reach the other.
ui::BaseSceneTransition& AddTransition(Object& container) {
    Object& object = Object::Create("GameLoadingTransition", &container);
    EnsureRect(object).StretchToParent();
    auto& transition = object.AddComponent<ui::BaseSceneTransition>();

    Object& background = Object::Create("Background", &object);
    EnsureRect(background).StretchToParent();
    transition.backgroundImage = &background.AddComponent<ui::RemoteImage>();

    Object& loadingIcon = Object::Create("LoadingIcon", &object);
    EnsureRect(loadingIcon).SetSizeDelta({320, 320});
    loadingIcon.AddComponent<platform::ui::CanvasGroup>();
    Object& icon = Object::Create("Icon", &loadingIcon);
    EnsureRect(icon).StretchToParent();
    icon.AddComponent<ui::RemoteImage>();
    transition.loadingIcon = &loadingIcon;

    Object& home = Object::Create("HomeButton", &object);
    auto& homeRect = EnsureRect(home);
    homeRect.SetAnchors({0, 1}, {0, 1});
    // With a centred pivot the 100 by 100 button keeps 30 from the left and top edges, since 80 -
    // 100 / 2 = 30.
    homeRect.SetAnchoredPosition({80, -80});
    homeRect.SetSizeDelta({100, 100});
    home.AddComponent<platform::ui::Image>().SetColor({1, 1, 1, 1});
    home.AddComponent<platform::ui::Button>();
    home.SetActive(false);
    transition.homeButton = &home;

    // The whole transition is switched off last, once its parts are linked. The home button has
    // its own switch, so activating the transition alone does not reveal it.
    object.SetActive(false);
    return transition;
}

// Controller must be a component with a transitionContainer field and a SetTransition method; a
// type without them fails to compile at the call that names it.
template <class Controller>
void BuildBaseScene(platform::engine::Scene& scene, std::string rootName,
                    platform::engine::Color backdrop) {
    SceneSkeleton skeleton = MakeSceneSkeleton(scene, std::move(rootName));
    auto& controller = skeleton.root->AddComponent<Controller>();

    Object& content = Object::Create("Content", skeleton.canvas);
    EnsureRect(content).StretchToParent();
    content.AddComponent<platform::ui::Image>().SetColor(backdrop);

    Object& container = Object::Create("TransitionContainer", skeleton.canvas);
    EnsureRect(container).StretchToParent();
    controller.transitionContainer = &container;
    controller.SetTransition(&AddTransition(container));
}

}  // namespace

void BuildLobbyScene(platform::engine::Scene& scene) {
    BuildBaseScene<core::scenes::DefaultLobbyScene>(scene, "Lobby", {0.1, 0.08, 0.2, 1});
}

void BuildPlayScene(platform::engine::Scene& scene) {
    BuildBaseScene<core::scenes::DefaultPlayScene>(scene, "Play", {0, 0, 0, 1});
}

// Uses the same controller type as the ordinary play scene, so behaviour added to DefaultPlayScene
// reaches both.
void BuildHighrollerPlayScene(platform::engine::Scene& scene) {
    BuildBaseScene<core::scenes::DefaultPlayScene>(scene, "HighrollerPlay", {0.05, 0, 0.1, 1});
}

void RegisterBaseScenesContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterScene(std::string(LobbySceneAddress), skinLabels, &BuildLobbyScene);
    BuiltInContent::RegisterScene(std::string(PlaySceneAddress), skinLabels, &BuildPlayScene);
    // The labels are copied for the first two scenes and moved here, so this call has to stay
    // last: a registration added after it would see a moved-from vector.
    BuiltInContent::RegisterScene(std::string(HighrollerPlaySceneAddress), std::move(skinLabels),
                                  &BuildHighrollerPlayScene);
}

}  // namespace content

/*
 * Builds the objects a base scene needs under its canvas: a backdrop, then a container with an
 * inactive transition inside. One overload returns the pieces as borrowed pointers for a
 * controller that wires itself; the other calls it and hands the container and the transition to
 * the given controller. The objects belong to the scene tree, so the pointers are good only while
 * those objects live.
 */
#include "content/BaseSceneFrame.h"

#include "content/SceneSkeleton.h"
#include "core/scenes/BaseSceneController.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/BaseSceneTransition.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace content {

using platform::engine::Object;
using platform::ui::EnsureRect;

namespace {

// Builds the tree from the outside in and stores each part in the transition's fields as it is
// made. These fields are the links to the parts, so a part that is rebuilt or replaced must be
// assigned again.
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
    // The field gets the outer object with the canvas group, not the Icon inside it, so fading the
    // group fades the image too.
    transition.loadingIcon = &loadingIcon;

    Object& home = Object::Create("HomeButton", &object);
    auto& homeRect = EnsureRect(home);
    // Both anchors sit on the parent's top-left corner. With a centred pivot, 130 across and 80
    // down leave a margin of 30 on each side: 130 - 200 / 2 and 80 - 100 / 2.
    homeRect.SetAnchors({0, 1}, {0, 1});
    homeRect.SetAnchoredPosition({130, -80});
    homeRect.SetSizeDelta({200, 100});
    home.AddComponent<platform::ui::Image>().SetColor({0.3, 0.22, 0.55, 1});
    home.AddComponent<platform::ui::Button>();
    auto& label = AddLabel(home, "Text", 0, 180, 28);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = "play.home";
    home.SetActive(false);
    transition.homeButton = &home;

    object.SetActive(false);
    return transition;
}

}  // namespace

BaseSceneFrame BuildBaseSceneFrame(const SceneSkeleton& skeleton,
                                   platform::engine::Color backdrop) {
    Object& content = Object::Create("Content", skeleton.canvas);
    EnsureRect(content).StretchToParent();
    content.AddComponent<platform::ui::Image>().SetColor(backdrop);

    Object& container = Object::Create("TransitionContainer", skeleton.canvas);
    EnsureRect(container).StretchToParent();
    return {&content, &container, &AddTransition(container)};
}

void BuildBaseSceneFrame(const SceneSkeleton& skeleton,
                         core::scenes::BaseSceneController& controller,
                         platform::engine::Color backdrop) {
    // The backdrop object is not passed on, because the controller is given only the container and
    // the transition.
    const BaseSceneFrame frame = BuildBaseSceneFrame(skeleton, backdrop);
    controller.transitionContainer = frame.transitionContainer;
    controller.SetTransition(frame.transition);
}

}  // namespace content

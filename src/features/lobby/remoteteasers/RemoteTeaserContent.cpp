/*
 * Builds the remote teasers' views and their overlay in code and registers the builders under the
 * addresses by which they are looked up. RegisterRemoteTeaserContent walks the size table and
 * registers one template for each row, then the full-screen scene. The builders run later, when
 * the content is created, and they only lay out objects and set the fields of the controllers;
 * addresses, texts and actions arrive with each controller's Initialize.
 */
#include "features/lobby/remoteteasers/RemoteTeaserContent.h"

#include <string_view>

#include "content/SceneSkeleton.h"
#include "core/feature/TeaserType.h"
#include "features/lobby/remoteteasers/DynamicRemoteTeaserable.h"
#include "features/lobby/remoteteasers/RemoteImageFullscreenTeaserScene.h"
#include "features/lobby/remoteteasers/RemoteImageTeaser.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/CloseButton.h"
#include "ui/DefaultButton.h"
#include "ui/RemoteImage.h"

namespace features::lobby::RemoteTeaser {

namespace {

using core::feature::TeaserType;
using platform::engine::Object;
using platform::ui::EnsureRect;

// The size of the generic view of one kind. A kind needs a row in Views to get a template, and its
// address comes from GenericViewAddress, so the two have to cover the same kinds.
struct ViewSize {
    TeaserType type;
    double width;
    double height;
};

// The rotation and lobby views fill the lobby's banner box (600 x 260) and its teaser strip
// (220 high), so their picture shows whole.
constexpr ViewSize Views[] = {
    {TeaserType::Rotation, 600, 260}, {TeaserType::Lobby, 300, 220},
    {TeaserType::Bar, 160, 160},      {TeaserType::Feature, 220, 220},
    {TeaserType::Big, 640, 420},      {TeaserType::TabRight, 220, 320},
};

ui::RemoteImage& AddRemoteImage(Object& parent, const char* name) {
    Object& object = Object::Create(name, &parent);
    EnsureRect(object).StretchToParent();
    auto& image = object.AddComponent<ui::RemoteImage>();
    // The address is known only once the controller is initialised, so nothing may load on awake.
    // The native size is off so that a downloaded picture keeps the stretched box instead of
    // resizing it.
    image.loadOnAwake = false;
    image.applyNativeSize = false;
    return image;
}

void BuildView(Object& root, const ViewSize& size) {
    EnsureRect(root).SetSizeDelta({size.width, size.height});
    // Fully transparent, so the root itself paints nothing over or around the picture.
    root.AddComponent<platform::ui::Image>().SetColor({0, 0, 0, 0});
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<RemoteImageTeaser>();
    view.remoteImage = &AddRemoteImage(root, "RemoteImage");

    Object& spinner = Object::Create("Spinner", &root);
    EnsureRect(spinner).SetSizeDelta({64, 64});
    spinner.AddComponent<platform::ui::Image>().SetColor({1, 1, 1, 0.5});
    // RemoteImageTeaser destroys this object after the first successful load, so nothing else of
    // the view should be placed under it.
    view.spinner = &spinner;

    Object& countDown = Object::Create("CountDown", &root);
    auto& countDownRect = EnsureRect(countDown);
    // Places the box near the lower edge, whatever the view's height: the rotation view, 260 high,
    // gives -130 + 24 = -106, and the bar view, 160 high, gives -80 + 24 = -56.
    countDownRect.SetAnchoredPosition({0, -size.height / 2 + 24});
    countDownRect.SetSizeDelta({size.width, 40});
    countDown.AddComponent<platform::ui::Image>().SetColor({0, 0, 0, 0.6});
    view.countDownContent = &countDown;
    view.countDownLabel = &content::AddLabel(countDown, "Label", 0, size.width, 24);
}

void BuildFullscreenScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton =
        content::MakeSceneSkeleton(scene, "Fullscreen Teaser Remote Image Scene");
    auto& controller = skeleton.root->AddComponent<RemoteImageFullscreenTeaserScene>();
    controller.background = &AddRemoteImage(*skeleton.canvas, "Background");

    Object& buttonObject = Object::Create("Button", skeleton.canvas);
    auto& buttonRect = EnsureRect(buttonObject);
    buttonRect.SetAnchoredPosition({0, -300});
    buttonRect.SetSizeDelta({360, 120});
    // The picture sits on the button object itself, so hiding the button for a teaser without an
    // action hides its picture too.
    auto& buttonImage = buttonObject.AddComponent<ui::RemoteImage>();
    buttonImage.loadOnAwake = false;
    buttonImage.applyNativeSize = false;
    auto& button = buttonObject.AddComponent<ui::DefaultButton>();
    controller.button = &button;
    controller.buttonImage = &buttonImage;
    // The handler belongs to the button, not to the controller, so it holds a Ref and does nothing
    // once the controller is gone.
    platform::engine::Ref<RemoteImageFullscreenTeaserScene> self(controller);
    button.Clicked.Subscribe([self] {
        if (auto* teaser = self.Get()) {
            teaser->RunAction();
        }
    });

    Object& close = Object::Create("CloseButton", skeleton.canvas);
    auto& closeRect = EnsureRect(close);
    closeRect.SetAnchoredPosition({440, 560});
    closeRect.SetSizeDelta({80, 80});
    close.AddComponent<platform::ui::Image>().SetColor({0.55, 0.2, 0.2, 1});
    close.AddComponent<ui::CloseButton>();
    content::AddCloseMark(close);
}

}  // namespace

void RegisterRemoteTeaserContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // The labels are copied for each template, and each builder keeps its own copy of the row,
    // since it runs after this loop has ended.
    for (const auto& size : Views) {
        BuiltInContent::RegisterTemplate(
            content::RegistryAddress(DynamicRemoteTeaserable::GenericViewAddress(size.type)),
            skinLabels, [size](Object& root) { BuildView(root, size); });
    }
    // The last use of skinLabels, so it may be moved from here; moving it inside the loop would
    // leave the later registrations without labels.
    BuiltInContent::RegisterScene(
        content::RegistryAddress(RemoteImageFullscreenTeaserScene::SceneAddress),
        std::move(skinLabels), &BuildFullscreenScene);
}

}  // namespace features::lobby::RemoteTeaser

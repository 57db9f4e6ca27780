#include "content/NotificationContent.h"

#include "content/SceneSkeleton.h"
#include "core/scenes/NotificationScene.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {

using platform::engine::Object;

void BuildNotificationScene(platform::engine::Scene& scene) {
    SceneSkeleton skeleton = MakeSceneSkeleton(scene, "Notification");
    auto& controller = skeleton.root->AddComponent<core::scenes::NotificationScene>();

    Object& parent = Object::Create("NotificationParent", skeleton.canvas);
    platform::ui::EnsureRect(parent).SetInsetAndSizeFromParentEdge(platform::ui::RectEdge::Top, 0,
                                                                   200);
    controller.notificationParent = &parent;
}

void BuildBadInternetNotification(Object& root) {
    auto& rect = platform::ui::EnsureRect(root);
    rect.SetSizeDelta({720, 110});
    root.AddComponent<platform::ui::Image>().SetColor({0.55, 0.12, 0.12, 0.95});
    // At the root, where the toast popup looks for the view; it has no data to fill in.
    root.AddComponent<core::scenes::DefaultNotificationPrefab>();
    AddLabel(root, "Text", 0, 680, 30).SetText(Translated(std::string(BadInternetTextSlug)));
}

void RegisterNotificationContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterTemplate(std::string(BadInternetNotificationAddress),
                                                        skinLabels, &BuildBadInternetNotification);
    platform::content::BuiltInContent::RegisterScene(
        std::string(NotificationSceneAddress), std::move(skinLabels), &BuildNotificationScene);
}

}  // namespace content

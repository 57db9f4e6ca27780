#include "content/NotificationContent.h"

#include "content/SceneSkeleton.h"
#include "core/scenes/NotificationScene.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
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

void RegisterNotificationContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterScene(
        std::string(NotificationSceneAddress), std::move(skinLabels), &BuildNotificationScene);
}

}  // namespace content

#include "content/NotificationContent.h"

#include <exception>
#include <memory>
#include <string>

#include "content/SceneSkeleton.h"
#include "content/TopBarContent.h"
#include "core/scenes/NotificationExamplePrefab.h"
#include "core/scenes/NotificationScene.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "ui/Jukebox.h"

namespace content {

using platform::engine::Object;

namespace {

void PlayJukeboxTrack(platform::engine::Component& component, const std::string& track) {
    auto* jukebox = dynamic_cast<ui::Jukebox*>(&component);
    if (!jukebox) {
        return;
    }
    try {
        jukebox->PlayTrack(track);
    } catch (const std::exception& e) {
        foundation::Log::Error(e.what());
    }
}

// A toast hangs from the top of the strip; it slides in from above, where the strip's mask hides
// it behind the top bar. Its background lets taps through to the screen below.
void HangFromTop(Object& root, double width, double height, platform::engine::Color color) {
    auto& rect = platform::ui::EnsureRect(root);
    rect.SetPlacement({0.5, 1}, {0.5, 1}, {0, 0}, {width, height});
    rect.SetPivot({0.5, 1});
    auto& background = root.AddComponent<platform::ui::Image>();
    background.SetColor(color);
    background.SetRaycastTarget(false);
}

}  // namespace

void BuildNotificationScene(platform::engine::Scene& scene) {
    SceneSkeleton skeleton = MakeSceneSkeleton(scene, "Notification");
    auto& controller = skeleton.root->AddComponent<core::scenes::NotificationScene>();

    // The strip under the top bar, so a toast hides neither the wallet nor the level.
    Object& parent = Object::Create("NotificationParent", skeleton.canvas);
    auto& strip = platform::ui::EnsureRect(parent);
    strip.SetPlacement({0, 1}, {1, 1}, {0, -TopBarHeight}, {0, 200});
    strip.SetPivot({0.5, 1});
    parent.AddComponent<platform::ui::RectMask2D>();
    controller.notificationParent = &parent;

    // This platform's clips carry only a length.
    Object& sounds = Object::Create("Jukebox", skeleton.root);
    Object::Create(std::string(core::scenes::NotificationScene::StartTrack), &sounds)
        .AddComponent<platform::device::AudioSource>()
        .SetClip(std::make_shared<platform::device::AudioClip>(std::string(NotificationSoundName),
                                                               NotificationSoundSeconds));
    controller.jukebox = &sounds.AddComponent<ui::Jukebox>();
}

void BuildNotificationExample(Object& root) {
    HangFromTop(root, 720, 150, {0.10, 0.25, 0.45, 0.95});
    auto& view = root.AddComponent<core::scenes::NotificationExamplePrefab>();
    view.nameText = &AddLabel(root, "Name", 25, 680, 30);
    view.numberText = &AddLabel(root, "Number", -25, 680, 30);
}

void BuildBadInternetNotification(Object& root) {
    HangFromTop(root, 720, 110, {0.55, 0.12, 0.12, 0.95});
    // At the root, where the toast popup looks for the view; it has no data to fill in.
    root.AddComponent<core::scenes::DefaultNotificationPrefab>();
    AddLabel(root, "Text", 0, 680, 30).SetText(Translated(std::string(BadInternetTextSlug)));
}

void RegisterNotificationContent(std::vector<std::string> skinLabels) {
    core::scenes::NotificationScene::SetTrackPlayer(&PlayJukeboxTrack);
    platform::content::BuiltInContent::RegisterTemplate(std::string(BadInternetNotificationAddress),
                                                        skinLabels, &BuildBadInternetNotification);
    platform::content::BuiltInContent::RegisterTemplate(std::string(NotificationExampleAddress),
                                                        skinLabels, &BuildNotificationExample);
    platform::content::BuiltInContent::RegisterScene(
        std::string(NotificationSceneAddress), std::move(skinLabels), &BuildNotificationScene);
}

}  // namespace content

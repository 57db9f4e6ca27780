#include "screens/layers/LayersContent.h"

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "screens/layers/UpdateReminderScene.h"
#include "ui/CloseButton.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace screens::layers {

namespace {

using platform::engine::Object;
using platform::engine::Ref;

void BuildUpdateReminder(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "UpdateReminder");
    auto& reminder = skeleton.root->AddComponent<UpdateReminderScene>();
    const content::PopupFrame frame = content::BuildPopup(
        *skeleton.canvas,
        {.size = {640, 520},
         .title = content::PopupTitle{.slug = "update_reminder.title", .y = 210, .width = 520},
         .close = content::PopupCloseButton{.position = {270, 210}}},
        [&reminder](Object& window) {
            content::AddLabel(window, "Text", 80, 560, 26)
                .GetObject()
                .AddComponent<ui::LocalizedText>()
                .translationSlug = "update_reminder.text";
            reminder.chipsAmount = &content::AddLabel(window, "ChipsAmount", 0, 560, 34);
            auto& update = content::AddBoxButton<ui::DefaultButton>(window, "UpdateButton", 0, -160,
                                                                    320, 80, {0.2, 0.65, 0.3, 1});
            content::AddLabel(update.GetObject(), "Text", 0, 300, 28)
                .GetObject()
                .AddComponent<ui::LocalizedText>()
                .translationSlug = "update_reminder.button";
            update.Clicked.Subscribe([to = Ref<UpdateReminderScene>(reminder)] {
                if (auto* shown = to.Get()) {
                    shown->OnTapUpdateButton();
                }
            });
        });
    reminder.closeButton = &frame.close->GetObject();
}

}  // namespace

void RegisterLayersContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterScene(
        content::RegistryAddress(UpdateReminderScene::Address), std::move(skinLabels),
        &BuildUpdateReminder);
}

}  // namespace screens::layers

/*
 * Builds the gift popup in code and registers the builder under the address the event opens. The
 * builder makes the scene skeleton, puts the controller on its root and fills the window with
 * icon, labels and button. On the way it sets the controller's two references, which Initialize
 * later fills with the gifted game.
 */
#include "features/minigames/xmasgift/XMasGiftContent.h"

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/lobby/gameicons/SimpleGameIcon.h"
#include "features/minigames/xmasgift/XMasGiftEvent.h"
#include "features/minigames/xmasgift/XmasGift2022Scene.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace features::minigames::XMasGift {

namespace {

using platform::engine::Object;

void BuildPopup(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "XmasGift");
    // The controller is added before the window is built because the window callback writes
    // gameIcon and gameNameLabel into it.
    auto& popup = skeleton.root->AddComponent<XmasGift2022Scene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {640, 600},
         .color = {0.55, 0.1, 0.15, 1},
         .title = content::PopupTitle{.slug = "xmasgift.title", .y = 250, .width = 560}},
        [&popup](Object& window) {
            Object& icon = Object::Create("GameIcon", &window);
            auto& rect = platform::ui::EnsureRect(icon);
            // With a centred pivot the 220 high icon spans y -50 to 170, between the title at 250
            // and the name at -90.
            rect.SetAnchoredPosition({0, 60});
            rect.SetSizeDelta({220, 220});
            auto& image = icon.AddComponent<ui::RemoteImage>();
            auto& thumbnail = icon.AddComponent<lobby::GameIcons::SimpleGameIcon>();
            // The thumbnail draws through this image, so the two components are linked here before
            // the popup is given the thumbnail.
            thumbnail.remoteImage = &image;
            popup.gameIcon = &thumbnail;
            // The name label gets no translation slug, unlike the two texts below: Initialize
            // writes the game's name into it.
            popup.gameNameLabel = &content::AddLabel(window, "GameName", -90, 560, 30);
            content::AddLabel(window, "Description", -140, 560, 20)
                .GetObject()
                .AddComponent<ui::LocalizedText>()
                .translationSlug = "xmasgift.description";
            auto& collect = content::AddBoxButton<ui::DefaultButton>(
                window, "CollectButton", 0, -230, 300, 70, {0.2, 0.65, 0.3, 1});
            content::AddLabel(collect.GetObject(), "Text", 0, 280, 26)
                .GetObject()
                .AddComponent<ui::LocalizedText>()
                .translationSlug = "xmasgift.collect";
            // The handler keeps a Ref and looks the popup up at each click, so a click that
            // arrives after the popup is gone does nothing.
            collect.Clicked.Subscribe([to = platform::engine::Ref<XmasGift2022Scene>(popup)] {
                if (auto* shown = to.Get()) {
                    shown->OnTapCollect();
                }
            });
        });
}

}  // namespace

void RegisterXMasGiftContent(std::vector<std::string> skinLabels) {
    // The address comes from Event::PopupAddress, the constant Activate passes to ShowPopupScene,
    // so registration and opening cannot drift apart.
    platform::content::BuiltInContent::RegisterScene(content::RegistryAddress(Event::PopupAddress),
                                                     std::move(skinLabels), &BuildPopup);
}

}  // namespace features::minigames::XMasGift

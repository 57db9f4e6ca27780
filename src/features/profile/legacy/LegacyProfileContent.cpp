#include "features/profile/legacy/LegacyProfileContent.h"

#include <utility>

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/profile/legacy/AvatarRewardPrefab.h"
#include "features/profile/legacy/CosmeticsList.h"
#include "features/profile/legacy/ProfileOverlay.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace features::profile::Profile {

namespace {

using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;

ui::DefaultButton& AddButton(Object& parent, const char* name, double x, double y,
                             const char* slug) {
    Object& object = content::AddBox(parent, name, x, y, 240, 56, {0.3, 0.3, 0.6, 1});
    auto& label = content::AddLabel(object, "Text", 0, 230, 22);
    label.SetRaycastTarget(false);
    if (slug) {
        label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = slug;
    }
    return object.AddComponent<ui::DefaultButton>();
}

void FillScene(Object& window, Profile& scene) {
    auto& name = content::AddLabel(window, "Username", 330, 600, 36);
    scene.username = Ref<foundation::SkinableText>(name);
    auto& id = content::AddLabel(window, "UserId", 280, 600, 22);
    scene.userId = Ref<foundation::SkinableText>(id);

    Object& preview = content::AddRect(window, "AvatarPreview", -330, 80, 200, 200);
    Object& picture = content::AddRect(preview, "Picture", 0, 0, 180, 180);
    auto& image = picture.AddComponent<ui::RemoteImage>();
    image.SetRaycastTarget(false);
    auto& avatar = preview.AddComponent<ui::Avatar>();
    avatar.userAvatar = false;
    avatar.remoteImg = &image;
    for (auto [slotName, slot] : {std::pair{"Frame", &avatar.frame}, std::pair{"Hat", &avatar.hat},
                                  std::pair{"Effect", &avatar.effect}}) {
        Object& container = Object::Create(slotName, &preview);
        EnsureRect(container).SetSizeDelta({200, 200});
        *slot = &container;
    }

    Object& grid = content::AddRect(window, "CosmeticsGrid", 150, 40, 600, 360);
    auto& layout = grid.AddComponent<platform::ui::GridLayoutGroup>();
    layout.SetCellSize({110, 110});
    layout.SetSpacing({10, 10});
    auto& list = window.AddComponent<CosmeticsList>();
    list.grid = Ref<Object>(grid);
    list.previewAvatar = Ref<ui::Avatar>(avatar);
    auto& save = AddButton(window, "SaveCosmeticsButton", -330, -120, "avatar.save");
    auto& buy = AddButton(window, "BuyCosmeticsButton", -330, -120, nullptr);
    list.buyText = Ref<platform::ui::Text>(
        *buy.GetObject().Find("Text")->GetComponent<foundation::SkinableText>());
    auto& reset = AddButton(window, "ResetCosmeticsButton", -330, -190, "avatar.reset");
    list.saveButton = Ref<ui::DefaultButton>(save);
    list.buyButton = Ref<ui::DefaultButton>(buy);
    list.resetButton = Ref<ui::DefaultButton>(reset);
    const Ref<CosmeticsList> owner(list);
    save.Clicked.Subscribe([owner] {
        if (auto* l = owner.Get()) {
            l->ActivateCosmetics();
        }
    });
    buy.Clicked.Subscribe([owner] {
        if (auto* l = owner.Get()) {
            l->BuyCosmetics();
        }
    });
    reset.Clicked.Subscribe([owner] {
        if (auto* l = owner.Get()) {
            l->ClearSelection();
        }
    });
    scene.cosmeticsList = Ref<CosmeticsList>(list);
}

void BuildScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "Profile");
    auto& controller = skeleton.root->AddComponent<Profile>();
    content::BuildPopup(*skeleton.canvas,
                        {.margin = 20,
                         .color = {0.08, 0.1, 0.16, 1},
                         .close = content::PopupCloseButton{.position = {-50, 50},
                                                            .anchor = content::BoxAnchor::TopRight},
                         .exitSeconds = 0},
                        [&controller](Object& window) { FillScene(window, controller); });
}

void BuildAvatarReward(Object& root) {
    EnsureRect(root).SetSizeDelta({100, 100});
    Object& picture = Object::Create("Image", &root);
    EnsureRect(picture).StretchToParent();
    auto& image = picture.AddComponent<ui::RemoteImage>();
    image.SetLoadOnAwake(false);
    image.SetRaycastTarget(false);
    auto& extension = root.AddComponent<AvatarRewardPrefab>();
    extension.replaceRewardIcon = true;
    extension.image = Ref<ui::RemoteImage>(image);
}

void BuildCosmeticReward(Object& root) {
    EnsureRect(root).SetSizeDelta({100, 100});
    Object& place = Object::Create("Content", &root);
    EnsureRect(place).StretchToParent();
    auto& extension = root.AddComponent<CosmeticRewardPrefab>();
    extension.replaceRewardIcon = true;
    extension.content = Ref<Object>(place);
}

}  // namespace

void RegisterLegacyProfileContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterScene(content::RegistryAddress(Profile::Address), skinLabels,
                                  &BuildScene);
    BuiltInContent::RegisterTemplate(std::string(AvatarRewardPrefab::Address), skinLabels,
                                     &BuildAvatarReward);
    BuiltInContent::RegisterTemplate(std::string(CosmeticRewardPrefab::Address),
                                     std::move(skinLabels), &BuildCosmeticReward);
}

}  // namespace features::profile::Profile

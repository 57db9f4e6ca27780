#include "features/lobby/favorites/FavoritesContent.h"

#include "content/SceneSkeleton.h"
#include "features/lobby/favorites/FavoritesFeature.h"
#include "features/lobby/favorites/MakeFavoriteScene.h"
#include "features/lobby/gameicons/GameIconRegistry.h"
#include "features/lobby/gameicons/SimpleGameIcon.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "ui/CloseButton.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace features::lobby::Favorites {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

Object& Box(Object& parent, const char* name, double x, double y, double w, double h,
            platform::engine::Color color) {
    Object& object = Object::Create(name, &parent);
    auto& rect = EnsureRect(object);
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({w, h});
    object.AddComponent<platform::ui::Image>().SetColor(color);
    return object;
}

void BuildMakeFavorite(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "MakeFavorite");
    auto& popup = skeleton.root->AddComponent<MakeFavoriteScene>();

    Object& backdrop = Object::Create("Backdrop", skeleton.canvas);
    EnsureRect(backdrop).StretchToParent();
    backdrop.AddComponent<platform::ui::Image>().SetColor({0, 0, 0, 0.7});
    Object& window = Object::Create("Window", skeleton.canvas);
    EnsureRect(window).SetSizeDelta({600, 520});
    window.AddComponent<platform::ui::Image>().SetColor({0.12, 0.1, 0.18, 1});
    content::AddExitScale(window, 0.2);

    Object& icon = Object::Create("GameIcon", &window);
    auto& iconRect = EnsureRect(icon);
    iconRect.SetAnchoredPosition({0, 110});
    iconRect.SetSizeDelta({200, 200});
    auto& image = icon.AddComponent<ui::RemoteImage>();
    auto& thumbnail = icon.AddComponent<GameIcons::SimpleGameIcon>();
    thumbnail.remoteImage = &image;
    popup.gameIcon = &thumbnail;

    auto& description = content::AddLabel(window, "Description", -40, 540, 26);
    popup.description = &description.GetObject().AddComponent<ui::LocalizedText>();
    popup.description->translationSlug = std::string(MakeFavoriteScene::AddTextSlug);

    Object& heart = Box(window, "Heart", 0, -160, 100, 100, {0.85, 0.2, 0.3, 1});
    popup.heartToggle = &heart.AddComponent<platform::ui::Toggle>();
    platform::engine::Ref<MakeFavoriteScene> controller(popup);
    popup.heartToggle->OnValueChanged.Subscribe([controller](bool) {
        if (auto* favorite = controller.Get()) {
            favorite->ToggleFavorite();
        }
    });

    Object& close = Box(window, "CloseButton", 250, 210, 60, 60, {0.55, 0.2, 0.2, 1});
    close.AddComponent<ui::CloseButton>();
}

}  // namespace

void RegisterFavoritesContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterScene("favorites/makefavorite",
                                                     std::move(skinLabels), &BuildMakeFavorite);
    GameIcons::GameIconRegistry::RegisterHoldAction(
        "favorites", [](const auto& game) { Feature::ShowFavoritePopup(game); });
}

}  // namespace features::lobby::Favorites

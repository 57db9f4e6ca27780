/*
 * Builds the favourite popup's object tree and makes it reachable. RegisterFavoritesContent hands
 * BuildMakeFavorite to the built-in content registry and adds a hold action that opens the popup
 * for the held game. When the scene is built, the controller goes on the skeleton's root first,
 * then FillMakeFavorite creates the window's parts and stores pointers to them in that controller,
 * which later fills them from its scene parameter.
 */
#include "features/lobby/favorites/FavoritesContent.h"

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/lobby/favorites/FavoritesFeature.h"
#include "features/lobby/favorites/MakeFavoriteScene.h"
#include "features/lobby/gameicons/GameIconRegistry.h"
#include "features/lobby/gameicons/SimpleGameIcon.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace features::lobby::Favorites {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

void FillMakeFavorite(Object& window, MakeFavoriteScene& popup) {
    Object& icon = Object::Create("GameIcon", &window);
    auto& iconRect = EnsureRect(icon);
    iconRect.SetAnchoredPosition({0, 110});
    iconRect.SetSizeDelta({200, 200});
    auto& image = icon.AddComponent<ui::RemoteImage>();
    auto& thumbnail = icon.AddComponent<GameIcons::SimpleGameIcon>();
    // The icon component draws through the image next to it, so it needs this link before the
    // controller gives it a game.
    thumbnail.remoteImage = &image;
    popup.gameIcon = &thumbnail;

    auto& description = content::AddLabel(window, "Description", -40, 540, 26);
    popup.description = &description.GetObject().AddComponent<ui::LocalizedText>();
    // A starting text; the controller's Initialize replaces it with the remove text when the game
    // is already a favourite.
    popup.description->translationSlug = std::string(MakeFavoriteScene::AddTextSlug);

    Object& heart = content::AddBox(window, "Heart", 0, -160, 100, 100, {0.85, 0.2, 0.3, 1});
    popup.heartToggle = &heart.AddComponent<platform::ui::Toggle>();
    platform::engine::Ref<MakeFavoriteScene> controller(popup);
    // The toggle's new value is ignored because ToggleFavorite flips the controller's own state.
    // The Ref is looked up at each change, so a change after the controller is gone does nothing.
    popup.heartToggle->OnValueChanged.Subscribe([controller](bool) {
        if (auto* favorite = controller.Get()) {
            favorite->ToggleFavorite();
        }
    });
}

void BuildMakeFavorite(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "MakeFavorite");
    auto& popup = skeleton.root->AddComponent<MakeFavoriteScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {600, 520}, .close = content::PopupCloseButton{.position = {250, 210}}},
        [&popup](Object& window) { FillMakeFavorite(window, popup); });
}

}  // namespace

void RegisterFavoritesContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterScene("favorites/makefavorite",
                                                     std::move(skinLabels), &BuildMakeFavorite);
    GameIcons::GameIconRegistry::RegisterHoldAction(
        "favorites", [](const auto& game) { Feature::ShowFavoritePopup(game); });
}

}  // namespace features::lobby::Favorites

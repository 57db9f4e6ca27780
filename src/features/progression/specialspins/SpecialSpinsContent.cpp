/*
 * Builds the two templates of the spins in code, the badge on a game tile and the reward view, and
 * registers them with the built-in content. The builders create the child objects and hand
 * pointers to them to the components, which fill in pictures and texts later. The overlay is also
 * entered in the tiles' icon registry, with a test that asks the feature for open spins.
 */
#include "features/progression/specialspins/SpecialSpinsContent.h"

#include <string>
#include <utility>

#include "content/SceneSkeleton.h"
#include "features/lobby/gameicons/GameIconRegistry.h"
#include "features/lobby/gameicons/SimpleGameIcon.h"
#include "features/progression/specialspins/SpecialSpinRewardPrefab.h"
#include "features/progression/specialspins/SpecialSpinsFeature.h"
#include "features/progression/specialspins/SpecialSpinsGameIconOverlay.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui/RemoteImage.h"

namespace features::progression::SpecialSpins {

namespace {

using platform::engine::Object;

constexpr int UpperRight = 2;

void BuildOverlay(Object& root) {
    platform::ui::EnsureRect(root).StretchToParent();
    auto& overlay = root.AddComponent<SpecialSpinsGameIconOverlay>();
    overlay.position = UpperRight;
    Object& badge = content::AddRect(root, "SpinBadge", 8, 8, 72, 44, content::BoxAnchor::TopRight);
    auto& image = badge.AddComponent<foundation::SkinableImage>();
    // Coloured until a skin brings the badge pictures.
    image.SetColor({0.55, 0.2, 0.75, 0.9});
    // A picture that arrives later is fitted to the rect given above instead of resizing the
    // badge.
    image.SetAutoSetNativeSize(false);
    overlay.spinBadge = &image;
    overlay.spinCount = &content::AddLabel(badge, "SpinCount", 0, 68, 24);
}

// The reward view of spins: the game's thumbnail with the kind's badge and the amount.
void BuildRewardExtension(Object& root) {
    platform::ui::EnsureRect(root).StretchToParent();
    auto& extension = root.AddComponent<SpecialSpinRewardPrefab>();
    extension.replaceRewardIcon = true;
    Object& icon = content::AddRect(root, "GameIcon", 0, 10, 80, 80);
    auto& thumbnail = icon.AddComponent<lobby::GameIcons::SimpleGameIcon>();
    // The thumbnail and its remote image sit on the same object, and the link between them has to
    // be set by hand here.
    thumbnail.remoteImage = &icon.AddComponent<ui::RemoteImage>();
    extension.gameIcon = &thumbnail;
    auto& badge = content::AddRect(root, "RewardIcon", 30, 35, 36, 36)
                      .AddComponent<foundation::SkinableImage>();
    badge.SetAutoSetNativeSize(false);
    extension.rewardIcon = &badge;
    extension.amountLabel = &content::AddLabel(root, "Amount", -40, 100, 20);
}

}  // namespace

void RegisterSpecialSpinsContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // The labels are copied here and moved into the second call, so a further template must be
    // registered before that one or it would find them gone.
    BuiltInContent::RegisterTemplate(content::RegistryAddress(GameIconOverlayAddress), skinLabels,
                                     &BuildOverlay);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::RewardExtensionAddress),
                                     std::move(skinLabels), &BuildRewardExtension);
    // The address must be the one the template was registered under above, which is why both use
    // the same constant.
    lobby::GameIcons::GameIconRegistry::RegisterOverlay(
        "specialspins", 20, std::string(GameIconOverlayAddress),
        [](const auto& game, lobby::GameIcons::IconShape) {
            // Looked up at each call instead of captured, so the test simply says no while there
            // is no feature.
            auto* spins = Feature::Instance();
            return spins && spins->GameHasSpecialSpins(game);
        });
}

}  // namespace features::progression::SpecialSpins

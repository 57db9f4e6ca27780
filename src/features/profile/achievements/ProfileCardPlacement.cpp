/*
 * Adds an achievements card to whichever of the two profile scenes becomes active. Follow listens
 * for scene activations and hands each address to Place, which picks the matching scene, finds its
 * root and lets PlaceV2 or PlaceLegacy build the card unless one is there already. The two Build
 * functions assemble the card's objects in code, fill the fields a scene would otherwise set, and
 * bind the button to the card's OpenFeature.
 */
#include "features/profile/achievements/ProfileCardPlacement.h"

#include <algorithm>
#include <cctype>

#include "content/BoxButton.h"
#include "content/SceneSkeleton.h"
#include "core/scenes/ScenesManager.h"
#include "features/profile/achievements/AchievementsFeatureCard.h"
#include "features/profile/achievements/ProfileAchievementFeature.h"
#include "features/profile/legacy/ProfileOverlay.h"
#include "features/profile/profile/ProfileScene.h"
#include "features/profile/profile/ProfileView.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace features::profile::Achievements::ProfileCardPlacement {

namespace {

using platform::engine::Object;
using platform::engine::Ref;
// These names serve both to create the cards and to find them again, so a builder and its Place
// function must use the same one.
constexpr const char* V2CardName = "AchievementsProfileCard";
constexpr const char* LegacyCardName = "ProfileAchievementCard";
constexpr platform::engine::Color CardColor{0.2, 0.26, 0.45, 1};

// Ignores letter case. Giving both ends to std::equal makes different lengths unequal, so a mere
// prefix does not match, and the casts are needed because tolower is undefined for negative char
// values.
bool SameAddress(const std::string& a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Null when the scene has no handle or its handle has no controller; Place then adds nothing for
// that activation.
Object* SceneRoot(core::scenes::ScenesManager& scenes, const std::string& address) {
    const auto* handle = scenes.FindSceneHandle(address);
    auto* controller = handle ? handle->Controller() : nullptr;
    return controller ? &controller->GetObject() : nullptr;
}

// Works for any component with an OpenFeature method. The click handler holds a Ref, so a click
// after the card is gone does nothing.
template <class Card>
void Bind(ui::DefaultButton& button, Card& card) {
    const Ref<Card> target(card);
    button.Clicked.Subscribe([target] {
        if (auto* c = target.Get()) {
            c->OpenFeature();
        }
    });
}

void PlaceV2(Object& root) {
    auto views = root.GetComponentsInChildren<ProfileV2::ProfileView>(true);
    if (views.empty()) {
        return;
    }
    auto& view = *views.front();
    // Without a Holder child the card goes directly under the view.
    Object* holder = view.GetObject().Find("Holder");
    Object& parent = holder ? *holder : view.GetObject();
    // A scene can be activated more than once; finding the card by name keeps a second one from
    // being added.
    if (parent.Find(V2CardName)) {
        return;
    }
    auto& card = BuildAchievementsProfileCard(parent);
    // The card joins the view's feature list and is then initialized here, a step the legacy card
    // does not get from PlaceLegacy.
    view.features.emplace_back(card);
    card.Initialize();
}

void PlaceLegacy(Object& root) {
    Object* window = root.Find("Canvas/Window");
    // The same guard as in PlaceV2: no window means nowhere to put the card, and an existing card
    // is kept.
    if (!window || window->Find(LegacyCardName)) {
        return;
    }
    BuildProfileAchievementCard(*window);
}

}  // namespace

AchievementsFeature& BuildAchievementsProfileCard(Object& parent) {
    auto& button = content::AddBoxButton<ui::DefaultButton>(parent, V2CardName, -300, -200, 280,
                                                            110, CardColor);
    Object& root = button.GetObject();
    auto& card = root.AddComponent<AchievementsFeature>();
    Object& icon = content::AddRect(root, "Icon", -90, 0, 80, 80);
    card.featureIcon = &icon.AddComponent<foundation::SkinableImage>();
    // The icon lies over the button, so it must not take raycasts, or presses on it would not
    // reach the button.
    card.featureIcon->SetRaycastTarget(false);
    Object& fallback = content::AddRect(root, "DefaultIcon", -90, 0, 80, 80);
    card.defaultIcon = &fallback.AddComponent<foundation::SkinableImage>();
    card.defaultIcon->SetRaycastTarget(false);
    auto& status = content::AddLabel(root, "Status", 0, 160, 22);
    // Moves the label to the right, clear of the icon centred at -90.
    platform::ui::EnsureRect(status.GetObject()).SetAnchoredPosition({50, 0});
    card.featureStatus = &status;
    Bind(button, card);
    return card;
}

ProfileAchievementFeature& BuildProfileAchievementCard(Object& parent) {
    auto& button = content::AddBoxButton<ui::DefaultButton>(parent, LegacyCardName, -150, -330, 360,
                                                            130, CardColor);
    Object& root = button.GetObject();
    auto& card = root.AddComponent<ProfileAchievementFeature>();
    // Status, detail and bar are built under Active while the icon hangs on the root, so switching
    // Active off does not take the icon with it.
    Object& active = content::AddRect(root, "Active", 0, 0, 360, 130);
    Object& inactive = content::AddRect(root, "Inactive", 0, 0, 360, 130);
    card.activeContent = &active;
    card.inactiveContent = &inactive;
    Object& icon = content::AddRect(root, "BigIcon", -130, 0, 90, 90);
    auto& image = icon.AddComponent<foundation::SkinableImage>();
    image.SetRaycastTarget(false);
    card.bigIcon = &image;
    auto& status = content::AddLabel(active, "Status", 40, 200, 24);
    platform::ui::EnsureRect(status.GetObject()).SetAnchoredPosition({40, 40});
    // The localized text is added to the label's own object, since UpdateUI sets the rank by
    // translation slug; the detail below stays a plain label that receives finished text.
    card.status = &status.GetObject().AddComponent<ui::LocalizedText>();
    auto& detail = content::AddLabel(active, "Detail", 0, 230, 14);
    platform::ui::EnsureRect(detail.GetObject()).SetAnchoredPosition({40, 5});
    card.detail = &detail;
    Object& barObject = content::AddRect(active, "ProgressBar", 40, -35, 200, 24);
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    // UpdateUI supplies its own progress text of points and next-rank points, so the percentage is
    // turned off.
    bar.showPercent = false;
    bar.filler = &content::AddBox(barObject, "Filler", 0, 0, 200, 24, {0.95, 0.75, 0.15, 1});
    bar.progressText = &content::AddLabel(barObject, "ProgressText", 0, 200, 18);
    card.progressBar = &bar;
    Bind(button, card);
    return card;
}

// Addresses other than the two profile scenes are ignored.
void Place(core::scenes::ScenesManager& scenes, const std::string& address) {
    if (SameAddress(address, ProfileV2::ProfileScene::Address)) {
        if (auto* root = SceneRoot(scenes, address)) {
            PlaceV2(*root);
        }
    } else if (SameAddress(address, Profile::Profile::Address)) {
        if (auto* root = SceneRoot(scenes, address)) {
            PlaceLegacy(*root);
        }
    }
}

// The caller owns the returned subscription and must keep it for as long as cards should be
// placed. A scene activated before this call gets no card until it is activated again.
platform::engine::Subscription Follow(core::scenes::ScenesManager& scenes) {
    const Ref<core::scenes::ScenesManager> manager(scenes);
    return scenes.SceneActivated.SubscribeScoped([manager](const std::string& address) {
        if (auto* s = manager.Get()) {
            Place(*s, address);
        }
    });
}

}  // namespace features::profile::Achievements::ProfileCardPlacement

/*
 * Builds the lock overlays and locked-game popups in code and registers them with the content
 * system and the tile registry. The builders create the objects and hand their pointers to the
 * overlay or popup component, which later drives them. Both popups go through BuildLockedPopup and
 * differ in the parts their fill callback adds. RegisterLocksContent binds the builders to
 * addresses, then tells GameIconRegistry which games get which overlay and adds the loyalty play
 * rule.
 */
#include "features/lobby/locks/LocksContent.h"

#include <functional>
#include <string>

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "core/data/Game.h"
#include "features/lobby/gameicons/GameIconRegistry.h"
#include "features/lobby/lobby/LobbySkins.h"
#include "features/lobby/locks/LevelLockOverlay.h"
#include "features/lobby/locks/LoyaltyLockOverlay.h"
#include "features/lobby/locks/PublisherOverlay.h"
#include "features/lobby/locks/SlotLevelLockedScene.h"
#include "features/lobby/locks/SlotLoyaltyLockedScene.h"
#include "features/progression/loyalty/LoyaltyFeature.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace features::lobby {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

constexpr int MiddleCentre = 4;
constexpr int LowerLeft = 6;

// The dimmed cover of a locked tile, off until the overlay's rule shows it.
Object& AddLockContent(Object& root) {
    Object& lock = content::AddPanel(root, "LockContent", {0, 0, 0, 0.55});
    lock.SetActive(false);
    return lock;
}

// The padlock and the level label are children of the lock content, so LevelLockOverlay shows or
// hides them all by switching that one object.
void BuildLevelLockOverlay(Object& root) {
    EnsureRect(root).StretchToParent();
    auto& overlay = root.AddComponent<LevelLockOverlay>();
    overlay.position = MiddleCentre;
    Object& lock = AddLockContent(root);
    Object& padlock = Object::Create("Padlock", &lock);
    EnsureRect(padlock).SetSizeDelta({64, 64});
    padlock.AddComponent<platform::ui::Image>().SetColor({0.85, 0.7, 0.25, 1});
    overlay.lockContent = &lock;
    // LevelLockOverlay::Initialize writes the unlock level into this label, so it needs no text
    // here.
    overlay.levelLock = &content::AddLabel(lock, "Level", -56, 120, 28);
}

void BuildLoyaltyLockOverlay(Object& root) {
    EnsureRect(root).StretchToParent();
    auto& overlay = root.AddComponent<LoyaltyLockOverlay>();
    overlay.position = MiddleCentre;
    Object& lock = AddLockContent(root);
    Object& icon = Object::Create("LoyaltyIcon", &lock);
    EnsureRect(icon).SetSizeDelta({80, 80});
    overlay.lockContent = &lock;
    overlay.loyaltyIcon = &icon.AddComponent<foundation::SkinableImage>();
    // Native sizing is off so that the 80 by 80 rect set above holds for whichever tier icon is
    // loaded.
    overlay.loyaltyIcon->autoSetNativeSize = false;
}

// Unlike the two locks, this overlay has no cover to switch: the logo image sits on the root
// itself and is visible as soon as it has a picture.
void BuildPublisherOverlay(Object& root) {
    auto& rect = EnsureRect(root);
    rect.SetSizeDelta({96, 40});
    auto& overlay = root.AddComponent<PublisherOverlay>();
    overlay.position = LowerLeft;
    overlay.publisherLogo = &root.AddComponent<foundation::SkinableImage>();
    overlay.publisherLogo->autoSetNativeSize = false;
}

ui::LocalizedText& AddLocalizedLabel(Object& parent, const char* name, double y, const char* slug) {
    auto& label = content::AddLabel(parent, name, y, 640, 26);
    // The localised text goes on the label's own object, next to the text component it belongs
    // with; the caller keeps the returned pointer to fill the text later.
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = slug;
    return text;
}

ui::RemoteImage& AddPicture(Object& parent, const char* name, double x, double y, double size) {
    Object& picture = Object::Create(name, &parent);
    auto& rect = EnsureRect(picture);
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({size, size});
    return picture.AddComponent<ui::RemoteImage>();
}

// The bullet texts below the lock's own parts.
void AddBulletPoints(LockedGameScene& popup, Object& window, const char* bulletSlug) {
    Object& bullets = Object::Create("BulletPoints", &window);
    auto& bulletsRect = EnsureRect(bullets);
    bulletsRect.SetAnchoredPosition({0, -150});
    bulletsRect.SetSizeDelta({640, 140});
    // The group places the bullets, which is why the labels below are all created at y 0.
    bullets.AddComponent<platform::ui::VerticalLayoutGroup>();
    for (int i = 1; i <= 3; ++i) {
        // Slugs are numbered from 1: "lobby.levellocked_bullet" gives "lobby.levellocked_bullet1"
        // to "lobby.levellocked_bullet3". A new bullet needs a matching translation for each
        // popup.
        const std::string slug = std::string(bulletSlug) + std::to_string(i);
        auto& label = content::AddLabel(bullets, "Bullet" + std::to_string(i), 0, 640, 22);
        label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = slug;
    }
    // LockedGameScene lays out the groups under this object again a frame after it opens; left
    // null, that step is skipped.
    popup.bulletPoints = &bullets;
}

// The popup both locks share: the pictures, the lock's own parts (`fill`), then the bullet
// texts.
void BuildLockedPopup(LockedGameScene& popup, Object& canvas, const char* bulletSlug,
                      const std::function<void(Object& window)>& fill) {
    // The callback captures the popup, the slug and `fill` by reference, so it is valid only while
    // this function runs.
    content::BuildPopup(
        canvas,
        {.size = {760, 620},
         .color = {0.12, 0.1, 0.2, 1},
         .close = content::PopupCloseButton{.position = {330, 260}, .size = {70, 70}}},
        [&](Object& window) {
            popup.previewIcon = &AddPicture(window, "PreviewIcon", 0, 170, 260);
            popup.slotIcon = &AddPicture(window, "SlotIcon", -250, 170, 140);
            fill(window);
            AddBulletPoints(popup, window, bulletSlug);
        });
}

void BuildLevelLocked(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "LevelLocked");
    auto& popup = skeleton.root->AddComponent<SlotLevelLockedScene>();
    // The captured popup is a component of the scene's root, so the pointers set here refer to
    // objects of the same scene.
    BuildLockedPopup(popup, *skeleton.canvas, "lobby.levellocked_bullet", [&popup](Object& window) {
        popup.lockLevel = &content::AddLabel(window, "LockLevel", 20, 200, 48);
        popup.levelNeeded =
            &AddLocalizedLabel(window, "LevelNeeded", -40, "lobby.levellocked_needed");
    });
}

void BuildLoyaltyLocked(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "LoyaltyLocked");
    auto& popup = skeleton.root->AddComponent<SlotLoyaltyLockedScene>();
    BuildLockedPopup(
        popup, *skeleton.canvas, "lobby.loyaltylocked_bullet", [&popup](Object& window) {
            Object& icon = content::AddRect(window, "LoyaltyIcon", 0, 20, 90, 90);
            popup.loyaltyIcon = &icon.AddComponent<foundation::SkinableImage>();
            // Keeps the icon in its 90 by 90 rect, as on the tile overlay.
            popup.loyaltyIcon->autoSetNativeSize = false;
            popup.statusNeeded =
                &AddLocalizedLabel(window, "StatusNeeded", -40, "lobby.loyaltylocked_needed");
        });
}

}  // namespace

void RegisterLocksContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterTemplate(content::RegistryAddress(LevelLockOverlayAddress), skinLabels,
                                     &BuildLevelLockOverlay);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(LoyaltyLockOverlayAddress),
                                     skinLabels, &BuildLoyaltyLockOverlay);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(PublisherOverlayAddress), skinLabels,
                                     &BuildPublisherOverlay);
    BuiltInContent::RegisterScene(content::RegistryAddress(LevelLockOverlay::PopupAddress),
                                  skinLabels, &BuildLevelLocked);
    // The last use of skinLabels, hence the move. A registration placed after this one would get a
    // moved-from list, so new ones belong above it.
    BuiltInContent::RegisterScene(content::RegistryAddress(LoyaltyLockOverlay::PopupAddress),
                                  std::move(skinLabels), &BuildLoyaltyLocked);

    using GameIcons::GameIconRegistry;
    using Game = core::data::Data::Game;
    // Chooses by the game alone: an unlock level of 1 gets no overlay, one of 20 does, even for a
    // player at level 30. LevelLockOverlay then decides whether the lock shows, so it can open or
    // close without the overlay being added or removed.
    GameIconRegistry::RegisterOverlay(
        "locks/level", 50, std::string(LevelLockOverlayAddress),
        [](const Game& game, GameIcons::IconShape) { return game.UnlockLevel() > 1; });
    // Group 0 means no tier is required, since no tier from 0 up is below it.
    GameIconRegistry::RegisterOverlay(
        "locks/loyalty", 60, std::string(LoyaltyLockOverlayAddress),
        [](const Game& game, GameIcons::IconShape) { return game.UnlockGroup() > 0; });
    // The game plays no part here; the edition's layout decides for all tiles alike.
    GameIconRegistry::RegisterOverlay(
        "locks/publisher", 80, std::string(PublisherOverlayAddress),
        [](const Game&, GameIcons::IconShape) { return LobbySkins::UseSingleRow(); });
    // The counterpart of LoyaltyLockOverlay::Apply, which locks on tier < UnlockGroup; change both
    // together or a tile could look locked and still pass this rule. A tier 2 player fails for
    // group 3 and passes for group 2. The feature is looked up on each evaluation, so the current
    // tier counts, and group 0 passes even without the feature.
    GameIconRegistry::RegisterPlayRule("locks/loyalty", [](const Game& game) {
        auto* loyalty = progression::Loyalty::Feature::Instance();
        return (loyalty ? loyalty->Level() : 0) >= game.UnlockGroup();
    });
}

}  // namespace features::lobby

/*
 * Draws the chest and switches its surroundings between collecting, locked and openable.
 * Initialize picks the skin, either directly or through the animated Upgrade, and hooks up the
 * upgrade button once. UpdateChest derives the state from the feature's chest on every call and
 * starts the Cooldown routine when the chest is locked. The two events report the upgrade tap and
 * the end of the cooldown to whoever listens; the view does not act on them itself.
 */
#include "features/collection/vovedarochest/Chest.h"

#include <algorithm>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "features/collection/vovedarochest/ChestTweens.h"
#include "features/collection/vovedarochest/VovedaroChestFeature.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/DefaultButton.h"
#include "ui/SetShown.h"
#include "ui/layout/ImageFX.h"

namespace features::collection::VovedaroChest::Components {

namespace {

using core::l10n::CoreExtensionMethods;

template <class C>
platform::engine::Object* ObjectOf(const platform::engine::Ref<C>& component) {
    auto* target = component.Get();
    return target ? &target->GetObject() : nullptr;
}

// Used where a label sits in a container that has to appear and vanish as a whole; null if the
// label or its parent is missing.
template <class C>
platform::engine::Object* ParentOf(const platform::engine::Ref<C>& component) {
    auto* object = ObjectOf(component);
    return object ? object->Parent() : nullptr;
}

// The result is a folder name within the asset address, so it has to match the asset tree. Any
// other value falls back to the normal chest.
const char* SkinName(ChestSkins skin) {
    switch (skin) {
        case ChestSkins::RedChest:
            return "RedChest";
        case ChestSkins::GoldChest:
            return "GoldChest";
        default:
            return "NormalChest";
    }
}

void SetImage(const platform::engine::Ref<foundation::SkinableImage>& image,
              const std::string& address) {
    if (auto* target = image.Get()) {
        target->SetAddress(address);
    }
}

}  // namespace

// For example, GoldChest with "ft_chest_glow" gives "fortunachest/Chests/GoldChest/ft_chest_glow".
std::string Chest::SkinAddress(ChestSkins skin, std::string_view file) {
    return "fortunachest/Chests/" + std::string(SkinName(skin)) + "/" + std::string(file);
}

void Chest::OnDestroy() {
    // Assigning an empty subscription drops the scoped one, so the button no longer calls into
    // this component.
    _upgradeTap = {};
}

// Adds the canvas group on first use if the image has none, so null means only that the image
// itself is missing.
platform::ui::CanvasGroup* Chest::ChestGroup() {
    auto* image = ObjectOf(staticChestImg);
    if (!image) {
        return nullptr;
    }
    auto* group = image->GetComponent<platform::ui::CanvasGroup>();
    return group ? group : &image->AddComponent<platform::ui::CanvasGroup>();
}

// May be called again with another skin: the pictures and visibility are redone, while
// _isInitialized keeps a second call from subscribing to the button again and raising OnTapUpgrade
// twice per tap.
void Chest::Initialize(ChestSkins skin) {
    _skin = skin;
    auto* feature = Feature::Instance();
    if (feature && feature->IsUpgrade()) {
        Upgrade(skin);
    } else {
        SetSkin(skin);
    }
    if (!_isInitialized) {
        _isInitialized = true;
        if (auto* button = upgradeBtn.Get()) {
            const platform::engine::Ref<Chest> self(this);
            _upgradeTap = button->onClickEvent.SubscribeScoped([self] {
                if (auto* chest = self.Get()) {
                    chest->OnTapUpgrade.Raise();
                }
            });
        }
    }
    if (auto* group = upgradedChestCg.Get(); group && skin != ChestSkins::NormalChest) {
        group->SetAlpha(1);
        group->GetObject().SetActive(true);
    }
    // Only a normal chest can still be upgraded, so the button is hidden for the red and gold
    // ones.
    ui::SetShown(ObjectOf(upgradeBtn), skin == ChestSkins::NormalChest);
    if (auto* group = optionalComponents.Get()) {
        group->SetAlpha(0);
    }
}

// Swaps the pictures only; _skin is recorded by Initialize. Both wings use the same picture.
void Chest::SetSkin(ChestSkins skin) {
    SetImage(staticChestImg, SkinAddress(skin, "ft_challenge_chest"));
    SetImage(chestOpenAnimation, SkinAddress(skin, "chest_open_sequence/chestopen_sprite"));
    SetImage(increasedGlow, SkinAddress(skin, "ft_chest_glow"));
    SetImage(fortunaBody, SkinAddress(skin, "ft_fortuna_body"));
    SetImage(fortunaLeftWin, SkinAddress(skin, "ft_fortuna_wing"));
    SetImage(fortunaRightWin, SkinAddress(skin, "ft_fortuna_wing"));
    // Fades in only from a partly transparent state, so changing the skin of a fully visible chest
    // does not start a fade.
    if (auto* group = ChestGroup(); group && group->Alpha() < 1) {
        Fade(*group, 1, 0.5);
    }
}

// Shows the chest at full alpha at once, which also means that SetSkin later skips its own fade.
// The new pictures follow 0.4 seconds after the glow starts, while the upgraded group is still in
// its one-second fade.
void Chest::Upgrade(ChestSkins skin) {
    if (auto* group = ChestGroup()) {
        group->SetAlpha(1);
    }
    ui::SetShown(ObjectOf(upgradeBtn), false);
    if (auto* group = upgradedChestCg.Get()) {
        group->GetObject().SetActive(true);
        group->SetAlpha(0);
        Fade(*group, 1, 1);
    }
    if (auto* glow = staticChestGlow.Get()) {
        glow->Play();
    }
    StartRoutine(SetSkinLater(skin));
}

platform::engine::Routine Chest::SetSkinLater(ChestSkins skin) {
    co_await platform::engine::WaitForSeconds{0.4};
    SetSkin(skin);
}

void Chest::UpdateIndicators() {
    const auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    // The flags are read by indicator index, so the list has to hold an entry for each of the
    // three marks.
    const auto flags = feature->Chest().CompletedTasksOrdered();
    for (std::size_t i = 0; i < chestIndicators.size(); ++i) {
        ui::SetShown(chestIndicators[i].Get(), flags[i]);
    }
}

// There are hints for 0, 1 and 2 finished tasks. Any other count, such as 3 for a full chest,
// leaves the text as it was.
void Chest::SetHint(int count) {
    if (count < 0 || count > 2) {
        return;
    }
    CoreExtensionMethods::SetSlug(hint.Get(), "fortuna.hint" + std::to_string(count));
}

// Chooses one of three states. Each branch sets every control it depends on, both shown and
// hidden, because the previous state is not known here.
void Chest::UpdateChest() {
    const auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const auto& chest = feature->Chest();
    SetHint(chest.CompletedTasksCount());
    // A chest without tasks does not count as complete, whatever Completed reports, so it stays in
    // the collecting state.
    const bool complete = chest.Completed() && !chest.Tasks.empty();
    if (complete && chest.CanBeOpenedIn().count() > 0) {
        ui::SetShown(ParentOf(hint), false);
        ui::SetShown(premiumTimer.Get(), true);
        // UpdateChest may run many times while locked; the flag keeps it to one routine. It is set
        // before the start because Cooldown clears it on its own when it ends.
        if (!_timerRoutine) {
            _timerRoutine = true;
            StartRoutine(Cooldown());
        }
        if (auto* label = jokerUnlock.Get()) {
            auto* localization = core::l10n::LocalizationManager::Running();
            label->SetText(std::to_string(feature->JokerPriceClaim()) +
                           foundation::TextIcons::JokerBig() + " " +
                           (localization ? localization->GetTranslatedText("joker.open_now")
                                         : std::string("joker.open_now")));
        }
        ui::SetShown(open.Get(), false);
        ui::SetShown(ParentOf(jokerUnlock), true);
        return;
    }
    if (complete) {
        ui::SetShown(open.Get(), true);
        ui::SetShown(ParentOf(jokerUnlock), false);
        ui::SetShown(premiumTimer.Get(), false);
        ui::SetShown(ObjectOf(hint), false);
        return;
    }
    ui::SetShown(ParentOf(jokerUnlock), false);
    ui::SetShown(open.Get(), false);
    ui::SetShown(premiumTimer.Get(), false);
    // The locked state hides the hint's parent and the openable state the hint itself, so both
    // have to be shown again.
    ui::SetShown(ParentOf(hint), true);
    ui::SetShown(ObjectOf(hint), true);
}

// Reads the remaining time anew each round instead of counting down, so a changed lock time is
// picked up within a second. With 2 seconds left it writes the time, waits, writes again, and ends
// once the value is 0 or less.
platform::engine::Routine Chest::Cooldown() {
    for (;;) {
        auto* feature = Feature::Instance();
        if (!feature) {
            _timerRoutine = false;
            co_return;
        }
        const auto left = feature->Chest().CanBeOpenedIn();
        if (left.count() <= 0) {
            // Cleared before the event, so that a listener calling UpdateChest can start a new
            // routine if the chest is locked again.
            _timerRoutine = false;
            OnColdDown.Raise(*feature);
            co_return;
        }
        if (auto* label = timer.Get()) {
            label->SetText(CoreExtensionMethods::Formatted(left, true, true));
        }
        co_await platform::engine::WaitForSeconds{1};
    }
}

// Marks the increase as taken: the glow appears and the button gets its active picture but no
// longer reacts to taps.
void Chest::JokerIncrease() {
    ui::SetShown(ObjectOf(increasedGlow), true);
    if (auto* image = jokerIncreaseBtn.Get()) {
        image->SetAddress(std::string(RewardIncreaseActive));
        if (auto* button = image->GetObject().GetComponent<ui::DefaultButton>()) {
            button->SetInteractable(false);
        }
    }
}

void Chest::FadeOptionalData(float opacity, float duration) {
    if (auto* group = optionalComponents.Get()) {
        Fade(*group, opacity, duration);
    }
}

// Switches the button's parent, so the button's own shown state, set by Initialize and Upgrade, is
// kept.
void Chest::SetButtonVisibility(bool visible) {
    _buttonVisibility = visible;
    ui::SetShown(ParentOf(upgradeBtn), visible);
}

}  // namespace features::collection::VovedaroChest::Components

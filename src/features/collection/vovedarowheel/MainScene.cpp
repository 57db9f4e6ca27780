/*
 * Builds a row of tiles from the feature's inventory and keeps the preview, use bar and main
 * button in line with the selected tile. Changes flow one way: the feature raises Updated, the
 * tiles take the new items, UpdatePreviewState picks the button's state from the selected tile,
 * and UpdatePreview draws it. Taps go back to the feature, which spins, claims or opens other
 * scenes. The tiles hold the item data that the other methods read, so they must be refreshed
 * before the preview.
 */
#include "features/collection/vovedarowheel/MainScene.h"

#include <string>

#include "content/BoxButton.h"
#include "content/SceneSkeleton.h"
#include "core/config/Device.h"
#include "core/data/OfferManager.h"
#include "features/collection/vovedarowheel/Button.h"
#include "features/collection/vovedarowheel/InventoryItem.h"
#include "features/collection/vovedarowheel/ProgressBar.h"
#include "features/collection/vovedarowheel/VovedaroWheelFeature.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableSpriteSheetAnimator.h"
#include "foundation/assets/SkinableText.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Task.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"

namespace features::collection::VovedaroWheel {

namespace {

using platform::engine::Object;
using platform::engine::Ref;

// A platform that Device does not support counts as not iOS, so ControlBuyButton leaves the buy
// button visible there instead of letting the exception stop the selection.
bool IsIos() {
    try {
        return core::app::Device::CurrentPlatform() == core::app::Device::Platform::IOS;
    } catch (const core::app::PlatformNotSupportedError&) {
        return false;
    }
}

}  // namespace

// Builds the widgets only; the caller fills in the item and appends the tile to _inventoryItems.
// Without a container the tile hangs directly under the scene's own object.
InventoryItem& MainScene::MakeTile(const Item& item) {
    Object* container = inventoryContainer.Get();
    Object& parent = container ? *container : GetObject();
    // The slot comes from the number of tiles already stored, so each tile must be appended before
    // the next is made. The third tile has index 2 and sits at x = -450 + 2 * 130 = -190.
    const int index = static_cast<int>(_inventoryItems.size());
    auto& button = content::AddBoxButton<Button>(
        parent, "Tile " + ToLowerString(item.Type) + " " + ToLowerString(item.Rarity),
        -450 + index * 130, 0, 120, 120, {0.3, 0.2, 0.45, 1});
    Object& tileObject = button.GetObject();
    auto& tile = tileObject.AddComponent<InventoryItem>();
    Object& picture = content::AddRect(tileObject, "Picture", 0, 10, 90, 90);
    tile.itemImg =
        Ref<foundation::SkinableImage>(picture.AddComponent<foundation::SkinableImage>());
    Object& animated = content::AddRect(tileObject, "Animated", 0, 10, 90, 90);
    animated.AddComponent<platform::ui::Image>();
    tile.itemAnim = Ref<foundation::SkinableSpriteSheetAnimator>(
        animated.AddComponent<foundation::SkinableSpriteSheetAnimator>());
    tile.amountTxt =
        Ref<foundation::SkinableText>(content::AddLabel(tileObject, "Amount", -45, 110, 22));
    Object& box = content::AddBox(tileObject, "Selection", 0, -58, 110, 6, {1, 0.85, 0.2, 1});
    tile.selectionBox = Ref<Object>(box);
    tile.SetSelected(false);
    // The click handler holds a Ref, not the tile itself, so a click after the tile is gone does
    // nothing.
    const Ref<InventoryItem> tileRef(tile);
    button.onClickEvent.Subscribe([tileRef] {
        if (auto* target = tileRef.Get()) {
            target->OnClick();
        }
    });
    return tile;
}

void MainScene::Initialize(const core::scenes::SceneParameter&) {
    auto* feature = Feature::Instance();
    // The mute is set before the fade-in, so with sound switched off the loop starts silent. This
    // runs even without a feature, when no tiles are made.
    if (auto* box = jukebox.Get(); box && box->GetTrack("Loop")) {
        box->GetTrack("Loop")->SetMute(!Feature::SoundEnabled());
        box->FadeIn("Loop", 1.0);
    }
    if (!feature) {
        return;
    }
    const Ref<MainScene> self(this);
    for (const auto& item : feature->Inventory()) {
        auto& tile = MakeTile(item);
        tile.SetItem(item);
        tile.OnItemClicked.Subscribe([self](InventoryItem& clicked) {
            if (auto* scene = self.Get()) {
                scene->OnItemClicked(clicked);
            }
        });
        _inventoryItems.push_back(&tile);
    }
    // Selecting needs the finished tile list, because the remembered item is looked up by type and
    // rarity among the tiles.
    if (const auto& last = feature->LastSelectedItem()) {
        SelectItem(GetInventoryItem(last->Type, last->Rarity));
    } else {
        SelectDefaultItem();
    }
    if (auto* offers = core::data::OfferManager::Running()) {
        offers->BlockOffersWithTimer(20);
    }
    // Both subscriptions begin after the tiles exist, so a handler never meets a half-built row.
    // They are kept in members, which ties them to the scene's life.
    _updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
        if (auto* scene = self.Get()) {
            scene->OnDataUpdate(updated);
        }
    });
    _sound = feature->SoundStatusChanged.SubscribeScoped([self](bool active) {
        if (auto* scene = self.Get()) {
            scene->OnSoundStatusChanged(active);
        }
    });
    if (feature->OpenReward()) {
        feature->OpenRewardScene();
    }
}

void MainScene::SelectDefaultItem() {
    for (auto* tile : _inventoryItems) {
        if (tile->Data().Amount > 0) {
            SelectItem(tile);
            return;
        }
    }
    if (!_inventoryItems.empty()) {
        SelectItem(_inventoryItems.front());
    }
}

// Runs through the whole list, so with two tiles of one kind the later one is returned; null means
// that no tile matches.
InventoryItem* MainScene::GetInventoryItem(CreditType type, Rarity rarity) const {
    InventoryItem* found = nullptr;
    for (auto* tile : _inventoryItems) {
        if (tile->Data().SameKind(type, rarity)) {
            found = tile;
        }
    }
    return found;
}

// A null tile leaves the current selection as it is, so callers may pass a lookup result straight
// in.
void MainScene::SelectItem(InventoryItem* tile) {
    if (!tile) {
        return;
    }
    if (_selectedItem) {
        _selectedItem->SetSelected(false);
    }
    ControlBuyButton(tile->Data());
    tile->SetSelected(true);
    // Must be set before the two preview calls below, since both read _selectedItem; the old tile
    // was deselected above while the pointer still named it.
    _selectedItem = tile;
    if (auto* feature = Feature::Instance()) {
        feature->SetLastSelectedItem(tile->Data());
    }
    UpdatePreviewState();
    UpdatePreview();
}

// A tap on the selected tile is ignored, which avoids restarting the preview animation and the
// shine delay.
void MainScene::OnItemClicked(InventoryItem& tile) {
    if (&tile != _selectedItem) {
        SelectItem(&tile);
    }
}

// The order matters: the state is worked out from the tile's new data, and the preview then draws
// that state.
void MainScene::OnDataUpdate(Feature&) {
    UpdateInventoryItems();
    UpdatePreviewState();
    UpdatePreview();
}

void MainScene::UpdateInventoryItems() {
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    // Only existing tiles are refreshed. A kind that joins the inventory while the scene is open
    // gets no tile here, and a kind that leaves it keeps its last data.
    for (const auto& item : feature->Inventory()) {
        if (auto* tile = GetInventoryItem(item.Type, item.Rarity)) {
            tile->SetItem(item);
        }
    }
}

void MainScene::UpdatePreviewState() {
    if (!_selectedItem) {
        return;
    }
    const Item& item = _selectedItem->Data();
    // The use count is tested before the amount, so an item that has reached UsageGoal offers its
    // free claim even when its Amount is 0.
    if (item.UsageCount >= Feature::UsageGoal) {
        _openBtnState = OpenButtonStates::ClaimFreeToken;
    } else if (item.Amount == 0) {
        _openBtnState = OpenButtonStates::OpenTokenShop;
    } else {
        _openBtnState = OpenButtonStates::SpinWheel;
    }
}

// Redraws everything that depends on the selected tile, relying on _openBtnState being up to date.
// It runs on selection and on each data update, so it must bear being repeated.
void MainScene::UpdatePreview() {
    if (!_selectedItem) {
        return;
    }
    const Item& item = _selectedItem->Data();
    if (auto* text = itemPreviewTxt.Get()) {
        text->SetTranslationSlug(ItemNameSlug(item.Type, item.Rarity));
    }
    if (auto* image = itemPreviewImg.Get()) {
        image->StopAnimation(false);
        image->SetAddress(AnimatedPictureAddress(item.Type, item.Rarity));
        image->Animate(true);
    }
    if (auto* flyer = nextItemFlyerImg.Get()) {
        flyer->StopAnimation(false);
        flyer->SetAddress(
            AnimatedPictureAddress(item.Type, Feature::FindNextRarity(item.Type, item.Rarity)));
        // The next rarity's picture is seen from 10 uses on: at 9 it stays hidden, at 10 it
        // appears and starts to play, ready for PlayFlyerAnimation.
        flyer->GetObject().SetActive(item.UsageCount > 9);
        if (item.UsageCount > 9) {
            flyer->Animate(true);
        }
    }
    if (auto* bar = progressBar.Get()) {
        bar->UpdateProgress(item, false);
    }
    auto* button = openButton.Get();
    auto* label = openButtonTxt.Get();
    auto* picture = openButtonImage.Get();
    const bool shop = _openBtnState == OpenButtonStates::OpenTokenShop;
    if (button) {
        button->SetInteractable(!shop);
        // Claim and shop clear the disabled look; in the spin state the flag is left as it was.
        if (_openBtnState != OpenButtonStates::SpinWheel) {
            button->SetDisabled(false);
        }
    }
    if (picture) {
        picture->SetAddress(shop ? OpenDisabledPicture : OpenPicture);
    }
    if (label) {
        label->SetTranslationSlug(_openBtnState == OpenButtonStates::ClaimFreeToken ? BonusInfoSlug
                                                                                    : SpinNowSlug);
    }
    // Each redraw takes a new ticket, which cancels a shine still waiting. With redraws at 0 s and
    // 0.3 s, the callback at 0.5 s holds the older number and does nothing; the one at 0.8 s
    // starts the shine.
    const int ticket = ++_shineTicket;
    _shining = false;
    if (item.Amount == 0) {
        const Ref<MainScene> self(this);
        platform::engine::Delay(0.5).OnCompleted([self, ticket] {
            if (auto* scene = self.Get(); scene && scene->_shineTicket == ticket) {
                scene->BuyButtonShine();
            }
        });
    }
}

void MainScene::BuyButtonShine() {
    // The flag is raised even if there is no picture or material to animate, and stays up until
    // the next UpdatePreview lowers it.
    _shining = true;
    auto* button = buyButton.Get();
    auto* picture = button ? button->GetObject().GetComponent<platform::ui::Image>() : nullptr;
    if (!picture || !picture->GetMaterial()) {
        return;
    }
    // The tween shares ownership of the material, so it stays valid for the whole run, while the
    // picture is only watched through a Ref.
    const std::shared_ptr<platform::ui::Material> material = picture->GetMaterial();
    const Ref<platform::ui::Image> target(*picture);
    platform::tween::Tweens::Float(0, 1, ShineSeconds,
                                   [material, target](double position) {
                                       material->SetFloat(ShineProperty, position);
                                       if (auto* shown = target.Get()) {
                                           shown->SetMaterialDirty();
                                       }
                                   })
        .SetEase(platform::tween::Ease::Linear)
        .SetTarget(*picture);
}

// Called on each selection and always writes the flag, so moving from the hidden case to another
// tile brings the button back.
void MainScene::ControlBuyButton(const Item& item) {
    if (auto* button = buyButton.Get()) {
        button->SetHidden(IsIos() && item.Type == CreditType::Token && item.Rarity == Rarity::R7);
    }
}

void MainScene::OnOpenButtonClicked() {
    auto* feature = Feature::Instance();
    if (!_selectedItem || !feature) {
        return;
    }
    const Item& item = _selectedItem->Data();
    switch (_openBtnState) {
        case OpenButtonStates::SpinWheel:
            feature->Spin(item.Type, item.Rarity);
            break;
        case OpenButtonStates::ClaimFreeToken:
            if (item.UsageCount > 9) {
                PlayFlyerAnimation(item.Type, item.Rarity);
            }
            break;
        case OpenButtonStates::OpenTokenShop:
            feature->OpenTokenShopScene(item.Type, item.Rarity);
            break;
    }
}

// Flies the flyer to the next rarity's tile and claims on landing, so the feature's data changes
// after the flight and not during it.
void MainScene::PlayFlyerAnimation(CreditType type, Rarity rarity) {
    // A second tap during the flight stops here, so one flight leads to one claim.
    if (_flying) {
        return;
    }
    const Rarity next = Feature::FindNextRarity(type, rarity);
    InventoryItem* target = GetInventoryItem(type, next);
    // With no tile for the next rarity, the flyer heads for the selected tile instead.
    if (!target) {
        target = _selectedItem;
    }
    auto* flyer = nextItemFlyerImg.Get();
    _flying = true;
    const Ref<MainScene> self(this);
    // Takes type and rarity by value, so a changed selection during the flight does not change
    // what is claimed. The flying flag drops before the claim, so a handler set off by the claim
    // finds the flight over.
    const auto claim = [self, type, rarity] {
        if (auto* scene = self.Get()) {
            scene->_flying = false;
        }
        if (auto* feature = Feature::Instance()) {
            feature->ClaimFree(type, rarity);
        }
    };
    // Without a flyer or a target there is nothing to animate, and the claim goes through at once.
    if (!flyer || !target) {
        claim();
        return;
    }
    if (!flyer->IsPlaying()) {
        flyer->Animate(false);
    }
    auto& transform = flyer->GetObject().GetTransform();
    const auto start = transform.Position();
    const auto end = target->GetObject().GetTransform().Position();
    const Ref<Object> flyerRef(flyer->GetObject());
    const Ref<foundation::SkinableSpriteSheetAnimator> sheet(*flyer);
    platform::tween::Tweens::Float(
        0, 1, FlySeconds,
        [flyerRef, start, end](double t) {
            if (auto* object = flyerRef.Get()) {
                // Moves in a straight line and keeps the start's depth: from x = 100 to x = 300, t
                // = 0.25 gives 150.
                object->GetTransform().SetPosition(
                    {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t, start.z});
            }
        })
        .SetTarget(transform)
        .OnComplete([flyerRef, sheet, start, claim] {
            // The flyer goes back to its starting place before the claim, because the next flight
            // reads its start from the current position.
            if (auto* object = flyerRef.Get()) {
                object->GetTransform().SetPosition(start);
            }
            if (auto* frames = sheet.Get()) {
                frames->StopAnimation(true);
            }
            claim();
        });
}

void MainScene::OnBuyButtonClicked() {
    auto* feature = Feature::Instance();
    if (_selectedItem && feature) {
        feature->OpenTokenShopScene(_selectedItem->Data().Type, _selectedItem->Data().Rarity);
    }
}

void MainScene::Help() {
    if (auto* feature = Feature::Instance(); feature && _selectedItem) {
        feature->OpenHelpScene();
    }
}

void MainScene::OnOpenPrizePoolButtonClicked() {
    if (auto* feature = Feature::Instance(); feature && _selectedItem) {
        feature->OpenPrizePoolScene(_selectedItem->Data().Type, _selectedItem->Data().Rarity);
    }
}

// Sets the same "Loop" track that Initialize muted or unmuted, so the switch takes effect without
// restarting the music.
void MainScene::OnSoundStatusChanged(bool active) {
    if (auto* box = jukebox.Get(); box && box->GetTrack("Loop")) {
        box->GetTrack("Loop")->SetMute(!active);
    }
}

}  // namespace features::collection::VovedaroWheel

/*
 * Builds the overlay's objects in code and registers the builders under their addresses.
 * BuildScene makes the skeleton and the controller, then the popup window, which FillScene fills:
 * FillAccount makes the account block, FillFilter the toggles, and FillScene itself the preview,
 * the grid and the buttons. The builders lay out objects and hand Refs to the components, whose
 * own methods do the work after a click. Handlers carry a Ref and test it at each click, so a
 * component that is gone is skipped.
 */
#include "features/profile/legacy/LegacyProfileContent.h"

#include <utility>

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/profile/legacy/Account.h"
#include "features/profile/legacy/AvatarRewardPrefab.h"
#include "features/profile/legacy/Cosmetic.h"
#include "features/profile/legacy/CosmeticsList.h"
#include "features/profile/legacy/ImageUpload.h"
#include "features/profile/legacy/ProfileOverlay.h"
#include "features/profile/profile/LevelReward.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/RemoteImage.h"

namespace features::profile::Profile {

namespace {

using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;

constexpr double AccountHeight = 320;

ui::DefaultButton& AddButton(Object& parent, const char* name, double x, double y,
                             const char* slug) {
    Object& object = content::AddBox(parent, name, x, y, 240, 56, {0.3, 0.3, 0.6, 1});
    auto& label = content::AddLabel(object, "Text", 0, 230, 22);
    label.SetRaycastTarget(false);
    // A null slug leaves the text to the caller: the buy button's label is written through
    // buyText, and a LocalizedText would be a second writer.
    if (slug) {
        label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = slug;
    }
    return object.AddComponent<ui::DefaultButton>();
}

// A label that shows the translation of slug.
ui::LocalizedText& AddSlug(Object& parent, const char* name, double y, double width, double size,
                           const char* slug) {
    auto& text = content::AddLabel(parent, name, y, width, size)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = slug;
    return text;
}

// A rect hung from its parent's top edge, `top` units below it.
Object& AddTopRect(Object& parent, const char* name, double top, double width, double height) {
    Object& object = content::AddRect(parent, name, 0, 0, width, height);
    // Anchor and pivot both sit at the top centre, so a new height grows downwards only and the
    // top edge stays put. With top 65 and height 40 the rect covers 65 to 105 units below the
    // parent's top edge.
    EnsureRect(object).SetPlacement({0.5, 1}, {0.5, 1}, {0, -top}, {width, height});
    EnsureRect(object).SetPivot({0.5, 1});
    return object;
}

// Makes one reward card for Account's grid. Its 100 x 110 equals the cell size set in FillAccount,
// so the two must change together.
ProfileV2::LevelReward* MakeRewardRow(Object& grid) {
    Object& row = content::AddBox(grid, "LevelReward", 0, 0, 100, 110, {0.2, 0.2, 0.35, 1});
    auto& reward = row.AddComponent<ProfileV2::LevelReward>();
    Object& iconBox = content::AddRect(row, "IconBox", 0, 25, 50, 50);
    auto& icon =
        content::AddRect(iconBox, "Icon", 0, 0, 50, 50).AddComponent<foundation::SkinableImage>();
    icon.SetRaycastTarget(false);
    reward.rewardIcon = Ref<foundation::SkinableImage>(icon);
    Object& titleBox = content::AddRect(row, "TitleBox", 0, -30, 100, 50);
    reward.rewardTitle =
        Ref<foundation::SkinableText>(content::AddLabel(titleBox, "Title", 10, 96, 14));
    reward.rewardSubtitle =
        Ref<foundation::SkinableText>(content::AddLabel(titleBox, "Subtitle", -12, 96, 14));
    return &reward;
}

// --- The account block: name, id, level with progress, the expandable level-up rewards.
void FillAccount(Object& window, Profile& scene) {
    Object& block = content::AddRect(window, "Account", -620, 0, 560, AccountHeight);
    EnsureRect(block).SetPlacement({0.5, 1}, {0.5, 1}, {-620, -30}, {560, AccountHeight});
    EnsureRect(block).SetPivot({0.5, 1});
    auto& account = block.AddComponent<Account>();
    scene.account = Ref<Account>(account);
    account.username = Ref<foundation::SkinableText>(
        content::AddLabel(AddTopRect(block, "Name", 10, 540, 50), "Username", 0, 540, 34));
    Object& idRow = AddTopRect(block, "IdRow", 65, 540, 40);
    auto& idText = content::AddLabel(idRow, "UserId", 0, 380, 20);
    // The id moves left to make room: 380 wide around -75, it spans -265 to 115. The copy button,
    // cut to 140 around 200, spans 130 to 270, which is the right edge of the 540 row.
    EnsureRect(idText.GetObject()).SetAnchoredPosition({-75, 0});
    account.userId = Ref<foundation::SkinableText>(idText);
    auto& copy = AddButton(idRow, "CopyIdButton", 200, 0, "profile.copy_id");
    EnsureRect(copy.GetObject()).SetSizeDelta({140, 40});
    const Ref<Account> owner(account);
    copy.Clicked.Subscribe([owner] {
        if (auto* a = owner.Get()) {
            a->CopyUserIdToClipboard();
        }
    });

    // The extender starts at the retracted height and ContentMask begins at that same offset
    // inside it, so the rewards start just where the closed block ends.
    Object& extender = AddTopRect(block, "ContentExtender", 120, 540, Account::RetractedHeight);
    account.contentExtender = Ref<Object>(extender);
    account.levelLabel =
        Ref<ui::LocalizedText>(AddSlug(AddTopRect(extender, "Level", 0, 540, 40), "LevelLabel", 0,
                                       300, 26, "profile.level_number"));
    Object& track = content::AddBox(AddTopRect(extender, "LevelBar", 50, 540, 30), "Track", 0, 0,
                                    440, 24, {0.15, 0.15, 0.22, 1});
    // The fill slides; the track shows only its own part of it.
    track.AddComponent<platform::ui::RectMask2D>();
    auto& bar = track.AddComponent<ui::ProgressBar>();
    bar.showPercent = false;
    // The filler has the track's full size: unshifted it covers the bar, and moved left by 220 of
    // the 440 units it leaves half of it filled.
    bar.filler = Ref<Object>(content::AddBox(track, "Filler", 0, 0, 440, 24, {0.3, 0.8, 0.45, 1}));
    account.progressBar = Ref<ui::ProgressBar>(bar);
    Object& detailsRow = AddTopRect(extender, "DetailsRow", 100, 540, 60);
    auto& details = AddButton(detailsRow, "DetailsButton", 0, 0, "profile.level_rewards");
    details.Clicked.Subscribe([owner] {
        if (auto* a = owner.Get()) {
            a->ToggleDetails();
        }
    });
    Object& arrow = content::AddBox(detailsRow, "Arrow", 150, 0, 30, 20, {0.9, 0.9, 0.9, 1});
    account.extendArrow = Ref<Object>(arrow);
    // With height 0 the RectMask2D clips the whole grid, so no card shows until the mask is given
    // a height.
    Object& mask = AddTopRect(extender, "ContentMask", Account::RetractedHeight, 540, 0);
    mask.AddComponent<platform::ui::RectMask2D>();
    account.contentMask = Ref<Object>(mask);
    Object& grid = AddTopRect(mask, "AdditionalInfoGrid", 0, 540, 0);
    auto& layout = grid.AddComponent<platform::ui::GridLayoutGroup>();
    layout.SetCellSize({100, 110});
    layout.SetSpacing({8, 10});
    layout.SetConstraint(platform::ui::GridConstraint::FixedColumnCount);
    // The column count is Account's own constant, so both split the cards into the same lines. The
    // width holds five at most: 5 x 100 + 4 x 8 = 532 of 540 units.
    layout.SetConstraintCount(static_cast<int>(Account::CardsPerLine));
    account.additionalInfoGrid = Ref<Object>(grid);
    account.rewardPrefab = &MakeRewardRow;
}

// --- One shop item: its pack's object in the middle, the price, the check mark.
Cosmetic* MakeCosmetic(Object& grid) {
    Object& cell = content::AddBox(grid, "Cosmetic", 0, 0, 110, 110, {0.2, 0.2, 0.32, 1});
    // Raised by 10, the preview spans -30 to 50 in the 110 high cell, which leaves the bottom to
    // the price.
    Object& center = content::AddRect(cell, "PreviewCenter", 0, 10, 80, 80);
    auto& price = content::AddLabel(cell, "Price", -38, 100, 18);
    price.SetRaycastTarget(false);
    Object& check = content::AddBox(cell, "Selected", 40, 40, 24, 24, {0.3, 0.9, 0.4, 1});
    check.SetActive(false);
    auto& item = cell.AddComponent<Cosmetic>();
    item.animate = false;
    item.clickSound = false;
    item.previewCenter = Ref<Object>(center);
    item.price = Ref<platform::ui::Text>(price);
    item.selected = Ref<Object>(check);
    return &item;
}

// --- The shop's filter: one toggle per group flag and the owned-only flag.
void FillFilter(Object& window, CosmeticsList& list) {
    Object& bar = content::AddRect(window, "Filter", 300, 330, 760, 50);
    auto& layout = bar.AddComponent<platform::ui::HorizontalLayoutGroup>();
    layout.SetSpacing(12);
    // With child control off the group only positions the toggles, which keep their 170 x 46. Four
    // of them and three gaps take 4 x 170 + 3 x 12 = 716 of the bar's 760 units.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    const Ref<CosmeticsList> owner(list);
    using Setter = void (CosmeticsList::*)(bool);
    // The numbers are CosmeticFilter values. Each must be the flag that its row's setter changes,
    // or the toggle would start in a state that differs from the filter.
    const struct {
        const char* name;
        const char* slug;
        int flag;
        Setter set;
    } toggles[] = {
        {"HatsToggle", "profile.avatar_hats", 2, &CosmeticsList::SetFilterHats},
        {"FramesToggle", "profile.avatar_frames", 4, &CosmeticsList::SetFilterFrames},
        {"EffectsToggle", "profile.avatar_effects", 8, &CosmeticsList::SetFilterEffects},
        {"OwnedToggle", "profile.filter_owned", 1, &CosmeticsList::SetFilterBought},
    };
    for (const auto& t : toggles) {
        Object& object = content::AddBox(bar, t.name, 0, 0, 170, 46, {0.25, 0.25, 0.4, 1});
        AddSlug(object, "Text", 0, 120, 20, t.slug)
            .GetObject()
            .GetComponent<foundation::SkinableText>()
            ->SetRaycastTarget(false);
        auto* mark = content::AddBox(object, "Check", 68, 0, 20, 20, {0.3, 0.9, 0.4, 1})
                         .GetComponent<platform::ui::Image>();
        mark->SetRaycastTarget(false);
        auto& toggle = object.AddComponent<platform::ui::Toggle>();
        toggle.SetGraphic(mark);
        // With the default filter 2 | 4 | 8 = 14, hats give 14 & 2 = 2 and start on, while owned
        // gives 14 & 1 = 0 and starts off. No notification is needed, as the filter already holds
        // this state.
        toggle.SetIsOnWithoutNotify((list.filter & t.flag) != 0);
        // The setter is copied into the handler because the table is a local that ends with this
        // function.
        toggle.OnValueChanged.Subscribe([owner, set = t.set](bool on) {
            if (auto* l = owner.Get()) {
                (l->*set)(on);
            }
        });
    }
}

// The list must exist before FillFilter, which reads its filter and binds the toggles to it. The
// list component sits on the window, not on the grid, whose children are the item cells.
void FillScene(Object& window, Profile& scene) {
    FillAccount(window, scene);
    Object& preview = content::AddRect(window, "AvatarPreview", -150, 180, 200, 200);
    Object& picture = content::AddRect(preview, "Picture", 0, 0, 180, 180);
    auto& image = picture.AddComponent<ui::RemoteImage>();
    image.SetRaycastTarget(false);
    auto& avatar = preview.AddComponent<ui::Avatar>();
    avatar.userAvatar = false;
    avatar.remoteImg = &image;
    // Each slot is an empty 200 x 200 container, 10 units wider on every side than the 180
    // picture, so a frame or hat can reach past its edge. They become children of the preview
    // after Picture, in the order given here.
    for (auto [slotName, slot] : {std::pair{"Frame", &avatar.frame}, std::pair{"Hat", &avatar.hat},
                                  std::pair{"Effect", &avatar.effect}}) {
        Object& container = Object::Create(slotName, &preview);
        EnsureRect(container).SetSizeDelta({200, 200});
        *slot = &container;
    }

    Object& grid = content::AddRect(window, "CosmeticsGrid", 300, 20, 760, 560);
    // No column count is set, so the width decides: six cells take 6 x 110 + 5 x 10 = 710 of the
    // 760 units, and a seventh would need 830.
    auto& layout = grid.AddComponent<platform::ui::GridLayoutGroup>();
    layout.SetCellSize({110, 110});
    layout.SetSpacing({10, 10});
    auto& list = window.AddComponent<CosmeticsList>();
    list.grid = Ref<Object>(grid);
    list.cosmeticsPrefab = &MakeCosmetic;
    FillFilter(window, list);
    list.previewAvatar = Ref<ui::Avatar>(avatar);
    // Save and buy lie on the same spot, which works because the list shows just one of them at a
    // time.
    auto& save = AddButton(window, "SaveCosmeticsButton", -150, 20, "avatar.save");
    auto& buy = AddButton(window, "BuyCosmeticsButton", -150, 20, nullptr);
    // This lookup depends on the name AddButton gives its label, so a rename there must be made
    // here too.
    list.buyText = Ref<platform::ui::Text>(
        *buy.GetObject().Find("Text")->GetComponent<foundation::SkinableText>());
    auto& reset = AddButton(window, "ResetCosmeticsButton", -150, -50, "avatar.reset");
    auto& upload = AddButton(window, "UploadButton", -150, -150, "profile.avatar_upload");
    auto& imageUpload = upload.GetObject().AddComponent<ImageUpload>();
    const Ref<ImageUpload> uploader(imageUpload);
    upload.Clicked.Subscribe([uploader] {
        if (auto* u = uploader.Get()) {
            u->PickImage();
        }
    });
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
    // The controller must exist before the window is filled, since FillAccount and FillScene store
    // their Refs in it.
    auto& controller = skeleton.root->AddComponent<Profile>();
    content::BuildPopup(*skeleton.canvas,
                        {.margin = 20,
                         .color = {0.08, 0.1, 0.16, 1},
                         .close = content::PopupCloseButton{.position = {-120, 50},
                                                            .anchor = content::BoxAnchor::TopRight},
                         .exitSeconds = 0},
                        [&controller](Object& window) { FillScene(window, controller); });
}

void BuildAvatarReward(Object& root) {
    EnsureRect(root).SetSizeDelta({100, 100});
    Object& picture = Object::Create("Image", &root);
    EnsureRect(picture).StretchToParent();
    auto& image = picture.AddComponent<ui::RemoteImage>();
    // The template sets no picture of its own, so the image must not load at creation;
    // AvatarRewardPrefab gets it through the Ref below.
    image.SetLoadOnAwake(false);
    image.SetRaycastTarget(false);
    auto& extension = root.AddComponent<AvatarRewardPrefab>();
    extension.replaceRewardIcon = true;
    extension.image = Ref<ui::RemoteImage>(image);
}

// Content stays empty in the template: it is the stretched parent handed to CosmeticRewardPrefab
// for the reward's object.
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
    // The first two registrations copy the labels and this last one moves them. A further
    // registration must go above it, or it would get a vector that has already been moved from.
    BuiltInContent::RegisterTemplate(std::string(CosmeticRewardPrefab::Address),
                                     std::move(skinLabels), &BuildCosmeticReward);
}

}  // namespace features::profile::Profile

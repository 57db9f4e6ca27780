/*
 * Builds the avatar page's object tree in code and returns its AvatarView with the scene fields
 * filled in. BuildAvatarView works from the outside in: view and holder first, then preview,
 * buttons, tabs, tab mark and filter bar. Each helper creates objects under the parent it is given
 * and returns the component to be wired. Since fields are set as the objects appear, the view must
 * be initialized only after the build has returned. Item cells are not made during the build; the
 * view receives two factory functions for them.
 */
#include "features/profile/profile/AvatarViewContent.h"

#include <string>

#include "content/SceneSkeleton.h"
#include "features/profile/profile/AvatarItem.h"
#include "features/profile/profile/AvatarTab.h"
#include "features/profile/profile/AvatarView.h"
#include "features/profile/profile/CosmeticItem.h"
#include "features/profile/profile/CosmeticSelectFx.h"
#include "features/profile/profile/FilterController.h"
#include "features/profile/profile/FilterToggle.h"
#include "features/profile/profile/SelectMark.h"
#include "features/profile/profile/TabBody.h"
#include "features/profile/profile/UnselectCosmeticButton.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace features::profile::ProfileV2 {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;
using GroupType = AvatarView::GroupType;

// Side of a grid cell; the bodies, the grid and the filter holder take their sizes from it.
// Offsets inside a cell, such as the price badge at -48, are fixed numbers and do not follow a
// change here.
constexpr double Cell = 130;
constexpr Color CellColor{0.18, 0.18, 0.3, 1};
constexpr Color ButtonColor{0.3, 0.3, 0.6, 1};

// The label ignores raycasts so that a tap on it reaches the box behind it, which carries the
// button.
void AddSlugLabel(Object& parent, const char* slug, double width, double fontSize = 22) {
    auto& label = content::AddLabel(parent, "Text", 0, width, fontSize);
    label.SetRaycastTarget(false);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = slug;
}

ui::DefaultButton& AddButton(Object& parent, const char* name, double x, double y, double width,
                             const char* slug) {
    Object& object = content::AddBox(parent, name, x, y, width, 56, ButtonColor);
    // The label is 10 narrower than its button: a tab 130 wide leaves 120 for the text.
    AddSlugLabel(object, slug, width - 10);
    return object.AddComponent<ui::DefaultButton>();
}

// The frame and glow every selectable cell carries.
Ref<CosmeticSelectFx> AddSelection(Object& cell, Ref<Object>* frameOut) {
    Object& frame = content::AddBox(cell, "SelectFrame", 0, 0, Cell, Cell, {0.95, 0.75, 0.15, 0.5});
    frame.GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    auto& group = frame.AddComponent<platform::ui::CanvasGroup>();
    // A new cell starts unselected, so the frame is inactive from the start; the effect below gets
    // its CanvasGroup and the caller can get the object itself.
    frame.SetActive(false);
    // Alpha 0 keeps the glow invisible until its colour is changed.
    Object& glow = content::AddBox(cell, "Glow", 0, 0, Cell, Cell, {1, 1, 0.8, 0});
    glow.GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    auto& fx = glow.AddComponent<CosmeticSelectFx>();
    fx.selectFrame = Ref<platform::ui::CanvasGroup>(group);
    if (frameOut) {
        *frameOut = Ref<Object>(frame);
    }
    return Ref<CosmeticSelectFx>(fx);
}

// Factory stored in cosmeticItemPrefab; each call builds a new cell under the given parent. The
// preview centre is left empty and the price text unset, so the caller has to fill the item with
// its data.
CosmeticItem& MakeCosmeticItem(Object& parent) {
    Object& cell = content::AddBox(parent, "CosmeticItem", 0, 0, Cell, Cell, CellColor);
    Ref<Object> frame;
    auto fx = AddSelection(cell, &frame);
    Object& center = content::AddRect(cell, "PreviewCenter", 0, 10, 90, 90);
    // The badge is 30 tall and centred at -48, so it reaches down to -63, just inside the cell's
    // lower edge at -65.
    Object& badge = content::AddBox(cell, "PriceBadge", 0, -48, 110, 30, {0.1, 0.1, 0.1, 0.9});
    badge.GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    auto& price = content::AddLabel(badge, "PriceText", 0, 100, 20);
    price.SetRaycastTarget(false);
    auto& item = cell.AddComponent<CosmeticItem>();
    item.animate = false;
    item.clickSound = false;
    item.selectFrame = frame;
    item.selectFx = fx;
    item.previewCenter = Ref<Object>(center);
    item.priceTxt = Ref<platform::ui::Text>(price);
    return item;
}

AvatarItem& MakeAvatarItem(Object& parent) {
    Object& cell = content::AddBox(parent, "AvatarItem", 0, 0, Cell, Cell, CellColor);
    Ref<Object> frame;
    auto fx = AddSelection(cell, &frame);
    Object& picture = content::AddRect(cell, "Picture", 0, 0, 110, 110);
    auto& image = picture.AddComponent<ui::RemoteImage>();
    // No picture has been assigned when the cell is built, so loading must not start on awake.
    image.SetLoadOnAwake(false);
    image.SetRaycastTarget(false);
    auto& item = cell.AddComponent<AvatarItem>();
    item.animate = false;
    item.clickSound = false;
    item.selectFrame = frame;
    item.selectFx = fx;
    item.avatarImage = Ref<ui::RemoteImage>(image);
    return item;
}

// Nests scroll rect, clipping viewport and grid. The width of 570 holds four cells and three gaps
// of 10 (550) with 20 to spare; the height of 430 shows three rows (410), and further rows are
// reached by scrolling.
TabBody& AddBody(Object& holder, const std::string& name, bool canUnselect) {
    Object& object =
        content::AddRect(holder, name + "Body", 170, -90, 4 * Cell + 50, 3 * Cell + 40);
    auto& body = object.AddComponent<TabBody>();
    auto& scroll = object.AddComponent<platform::ui::ScrollRect>();
    scroll.SetHorizontal(false);
    Object& viewport = Object::Create("Viewport", &object);
    EnsureRect(viewport).StretchToParent();
    viewport.AddComponent<platform::ui::RectMask2D>();
    scroll.SetViewport(&EnsureRect(viewport));
    Object& grid = Object::Create("Grid", &viewport);
    auto& gridRect = EnsureRect(grid);
    // With the pivot on the top edge, the grid grows downwards when the size fitter changes its
    // height, so the first row stays in place.
    gridRect.SetPivot({0.5, 1});
    gridRect.SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, 3 * Cell + 40});
    auto& layout = grid.AddComponent<platform::ui::GridLayoutGroup>();
    layout.SetCellSize({Cell, Cell});
    layout.SetSpacing({10, 10});
    layout.SetConstraint(platform::ui::GridConstraint::FixedColumnCount);
    // Must agree with the body width: a fifth column would need 690 where the body has 570.
    layout.SetConstraintCount(4);
    grid.AddComponent<platform::ui::ContentSizeFitter>().SetVerticalFit(
        platform::ui::FitMode::PreferredSize);
    scroll.SetContent(&gridRect);
    body.scrollRect = Ref<platform::ui::ScrollRect>(scroll);
    body.canUnselect = canUnselect;
    // For a group that can't be emptied, unselectBtn stays an empty Ref, so code using the body
    // must allow for that.
    if (canUnselect) {
        Object& none = content::AddBox(grid, name + "None", 0, 0, Cell, Cell, CellColor);
        AddSlugLabel(none, "profile.avatar_none", Cell - 10);
        Ref<Object> frame;
        auto fx = AddSelection(none, &frame);
        auto& button = none.AddComponent<UnselectCosmeticButton>();
        button.animate = false;
        button.clickSound = false;
        button.selectFx = fx;
        body.unselectBtn = Ref<UnselectCosmeticButton>(button);
    }
    // Pointers to the body's own fields let one loop fill all three: i = 0 creates PlaceHolder1
    // and stores it in placeHolder1.
    Ref<Object>* holders[] = {&body.placeHolder1, &body.placeHolder2, &body.placeHolder3};
    for (int i = 0; i < 3; ++i) {
        Object& filler = content::AddBox(grid, "PlaceHolder" + std::to_string(i + 1), 0, 0, Cell,
                                         Cell, {0.12, 0.12, 0.2, 1});
        filler.GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
        *holders[i] = Ref<Object>(filler);
    }
    return body;
}

// The tab "<name>Tab" with its body "<name>Body" (and none cell "<name>None").
AvatarTab& AddTab(Object& holder, const std::string& name, double x, GroupType group,
                  const char* slug, bool canUnselect) {
    auto& button = AddButton(holder, (name + "Tab").c_str(), x, 320, 130, slug);
    // The tab component shares the button's object, while the body hangs under the holder, so a
    // body can be hidden without hiding its tab.
    auto& tab = button.GetObject().AddComponent<AvatarTab>();
    tab.group = group;
    tab.button = Ref<ui::DefaultButton>(button);
    tab.targetBody = Ref<TabBody>(AddBody(holder, name, canUnselect));
    return tab;
}

FilterToggle& AddChip(Object& bar, const char* name, double x, AvatarFilter target,
                      const char* slug) {
    Object& chip = content::AddBox(bar, name, x, 0, 160, 40, {0.25, 0.25, 0.45, 1});
    Object& check = content::AddBox(chip, "CheckMark", -60, 0, 24, 24, {0.3, 0.9, 0.4, 1});
    check.GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    auto& label = content::AddLabel(chip, "Label", 0, 120, 20);
    label.SetRaycastTarget(false);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = slug;
    auto& toggle = chip.AddComponent<FilterToggle>();
    toggle.filterTarget = target;
    toggle.checkMark = Ref<Object>(check);
    toggle.label = Ref<platform::ui::Text>(label);
    auto& button = chip.AddComponent<ui::DefaultButton>();
    button.animate = false;
    button.clickSound = false;
    // The click handler keeps a Ref by value and looks the toggle up on each tap; if the toggle is
    // gone, the tap does nothing.
    const Ref<FilterToggle> self(toggle);
    button.Clicked.Subscribe([self] {
        if (auto* t = self.Get()) {
            t->Toggle();
        }
    });
    return toggle;
}

ui::Avatar& AddPreview(Object& holder) {
    Object& object = content::AddRect(holder, "AvatarPreview", -340, 190, 220, 220);
    Object& picture = content::AddRect(object, "Picture", 0, 0, 200, 200);
    auto& image = picture.AddComponent<ui::RemoteImage>();
    image.SetLoadOnAwake(false);
    image.SetRaycastTarget(false);
    auto& avatar = object.AddComponent<ui::Avatar>();
    avatar.userAvatar = false;
    avatar.remoteImg = &image;
    // Each pair joins an object name to the address of the avatar field that receives the
    // container, so a name and its slot must be changed together.
    for (auto [name, slot] : {std::pair{"Frame", &avatar.frame}, std::pair{"Hat", &avatar.hat},
                              std::pair{"Effect", &avatar.effect}}) {
        Object& container = Object::Create(name, &object);
        EnsureRect(container).SetSizeDelta({220, 220});
        *slot = &container;
    }
    return avatar;
}

}  // namespace

AvatarView& BuildAvatarView(Object& content, double width, double height) {
    Object& view = Object::Create("AvatarView", &content);
    // Anchored to the parent's top centre and lowered by half its height: with a centred pivot and
    // a height of 800, the centre lies 400 down and the top edges meet.
    EnsureRect(view).SetPlacement({0.5, 1}, {0.5, 1}, {0, -height / 2}, {width, height});
    Object& holder = Object::Create("Holder", &view);
    EnsureRect(holder).StretchToParent();
    auto& avatarView = view.AddComponent<AvatarView>();
    avatarView.type = ViewType::Avatar;
    avatarView.isScrollable = false;
    avatarView.defaultTab = GroupType::Hat;
    avatarView.avatarPreview = Ref<ui::Avatar>(AddPreview(holder));
    avatarView.resetButton = Ref<ui::DefaultButton>(
        AddButton(holder, "ResetAvatarButton", -340, 20, 220, "profile.avatar_reset"));
    avatarView.uploadButton = Ref<ui::DefaultButton>(
        AddButton(holder, "UploadAvatarButton", -340, -60, 220, "profile.avatar_upload"));

    // Tabs are 130 wide and 140 apart, leaving gaps of 10. Their middle, (-40 + 380) / 2 = 170, is
    // also the x of the bodies and the filter holder, so moving one means moving all.
    avatarView.tabs.emplace_back(
        AddTab(holder, "Hats", -40, GroupType::Hat, "profile.avatar_hats", true));
    avatarView.tabs.emplace_back(
        AddTab(holder, "Frames", 100, GroupType::Frame, "profile.avatar_frames", true));
    avatarView.tabs.emplace_back(
        AddTab(holder, "Effects", 240, GroupType::Effect, "profile.avatar_effects", true));
    // Pictures gets no none cell: a profile picture is replaced by another one, not unselected.
    avatarView.tabs.emplace_back(
        AddTab(holder, "Pictures", 380, GroupType::Profile, "profile.avatar_pictures", false));
    // Shares x and width with the Hats tab, matching defaultTab above; a different default tab
    // needs a different starting x.
    Object& mark =
        content::AddBox(holder, "AvatarTabMark", -40, 286, 130, 6, {0.95, 0.75, 0.15, 1});
    mark.GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    avatarView.selectMark = Ref<SelectMark>(mark.AddComponent<SelectMark>());

    Object& filterHolder = content::AddRect(holder, "FilterHolder", 170, 300, 4 * Cell + 50, 1);
    // The bar starts at the controller's hidden offset, measured from the holder. Its two chips,
    // 160 wide at -90 and 90, span 340 of the 400 with a gap of 20 between them.
    Object& bar =
        content::AddRect(filterHolder, "FilterBar", 0, FilterController::HiddenY, 400, 44);
    auto& filter = bar.AddComponent<FilterController>();
    filter.toggles.emplace_back(
        AddChip(bar, "FilterOwned", -90, AvatarFilter::Standard, "profile.avatar_owned"));
    filter.toggles.emplace_back(
        AddChip(bar, "FilterShop", 90, AvatarFilter::Premium, "profile.avatar_shop"));
    avatarView.filterController = Ref<FilterController>(filter);

    // These are plain functions with no captured state, so the view can call them at any time
    // after this build.
    avatarView.cosmeticItemPrefab = &MakeCosmeticItem;
    avatarView.avatarItemPrefab = &MakeAvatarItem;
    return avatarView;
}

}  // namespace features::profile::ProfileV2

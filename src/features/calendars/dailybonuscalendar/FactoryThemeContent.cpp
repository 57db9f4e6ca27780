/*
 * Builds the trophy factory's page and its upgrade popup out of boxes, labels and buttons, and
 * hands the parts to the components that drive them. A component is added before the buttons that
 * call it, since each click handler is bound to a live component, and its pointer fields are then
 * filled as the parts are created. The page gets one column per production line, while the popup
 * gets one group of talent slots per line. Later changes to texts, progress and visibility go
 * through those pointers, so a part that is left unassigned here stays out of its component's
 * reach.
 */
#include "features/calendars/dailybonuscalendar/FactoryThemeContent.h"

#include <string>
#include <vector>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/calendars/dailybonuscalendar/DefaultThemeKit.h"
#include "features/calendars/dailybonuscalendar/TalentUpgradeScene.h"
#include "features/calendars/dailybonuscalendar/TalentUpgradeSlot.h"
#include "features/calendars/dailybonuscalendar/TalentsFactoryView.h"
#include "features/calendars/dailybonuscalendar/TalentsStatus.h"
#include "features/calendars/dailybonuscalendar/TrophyShopButton.h"
#include "features/calendars/dailybonuscalendar/UpgradeItem.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/device/animation/SkeletonData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace features::calendars::DailyBonusCalendar {

namespace {

using namespace DefaultThemeKit;
using platform::engine::Object;
using platform::ui::EnsureRect;

// The factory's loops and the collect, for every level the emulator's tables reach.
constexpr const char* FactorySkeleton = R"({"skeleton": "dbc-factory", "animations": {
    "production_bg1": {"duration": 1}, "production_bg2": {"duration": 1},
    "production_bg3": {"duration": 1}, "production_bg4": {"duration": 1},
    "production_idle1": {"duration": 1}, "production_idle2": {"duration": 1},
    "production_idle3": {"duration": 1}, "production_idle4": {"duration": 1},
    "storage_sleep1": {"duration": 1}, "storage_sleep2": {"duration": 1},
    "storage_sleep3": {"duration": 1}, "storage_idle1": {"duration": 1},
    "storage_idle2": {"duration": 1}, "storage_idle3": {"duration": 1},
    "storage_collect1": {"duration": 1.2}, "storage_collect2": {"duration": 1.2},
    "storage_collect3": {"duration": 1.2}, "casino_idle1": {"duration": 1},
    "casino_idle2": {"duration": 1}, "casino_idle3": {"duration": 1}}})";

constexpr platform::engine::Color Gold{0.85, 0.65, 0.2, 1};

// Each call parses the shared skeleton text into data of its own. The box spans y from -30 to 150,
// which keeps it between a column's name at 170 and the progress bar or status text at -50.
platform::device::SkeletonAnimation& AddSkeleton(Object& parent, const char* name, double x) {
    return content::AddBox(parent, name, x, 60, 200, 180, {0.25, 0.15, 0.35, 1})
        .AddComponent<platform::device::SkeletonAnimation>(
            platform::device::SkeletonData::Parse(FactorySkeleton));
}

// The filler starts as wide as the track, and the mask on the track clips whatever part of it
// reaches outside. The bar's own percentage is switched off; a caller that wants a figure adds a
// separate label, as the collection column does.
ui::ProgressBar& AddProgressBar(Object& parent, const char* name, double x, double y) {
    Object& track = content::AddBox(parent, name, x, y, 200, 20, {0, 0, 0, 0.5});
    track.AddComponent<platform::ui::RectMask2D>();
    auto& bar = track.AddComponent<ui::ProgressBar>();
    bar.showPercent = false;
    bar.filler = &content::AddBox(track, "Filler", 0, 0, 200, 20, Gold);
    return bar;
}

foundation::SkinableText& AddText(Object& parent, const char* name, double x, double y,
                                  double width = 220, double fontSize = 22) {
    auto& text = content::AddLabel(parent, name, y, width, fontSize);
    // The label helper takes only a y, so the x is applied afterwards by setting the whole
    // position again.
    EnsureRect(text.GetObject()).SetAnchoredPosition({x, y});
    return text;
}

// Serves as the row template of a slot's level list, so it fills a root object that it is given
// instead of creating one. It must set the root's size itself, because the list's layout group
// does not size its children. Across the width of 280 the icon covers -135 to -95, the texts -100
// to 100 and the arrow 117 to 133.
void BuildUpgradeItem(Object& root) {
    EnsureRect(root).SetSizeDelta({280, 56});
    auto& item = root.AddComponent<UpgradeItem>();
    item.icon = &AddImage(root, "Icon", -115, 0, 40);
    item.iconText = &AddText(root, "IconText", -115, -20, 60, 16);
    item.title = &AddLocalized(root, "Title", 12, "", 18, 200);
    item.desc = &AddLocalized(root, "Description", -12, "", 14, 200);
    item.arrow = &content::AddBox(root, "Arrow", 125, 0, 16, 16, Gold);
}

// A purchase button showing the price icon and the price; returns its object.
Object& AddPriceButton(Object& parent, double y, std::function<void()> onClick,
                       foundation::SkinableImage*& icon, foundation::SkinableText*& price) {
    auto& button =
        content::AddBoxButton<ui::DefaultButton>(parent, "BuyTalentButton", 0, y, 220, 64, Gold);
    button.Clicked.Subscribe(std::move(onClick));
    // Both pointers are references to the caller's fields, so the slot has its price icon and
    // price text as soon as the call returns. The price replaces the translated label that
    // AddButton would have added.
    icon = &AddImage(button.GetObject(), "PriceIcon", -60, 0, 36);
    price = &AddText(button.GetObject(), "Price", 20, 0, 140, 24);
    return button.GetObject();
}

// The mark of a complete talent where its purchase button was.
Object& AddCompleteMark(Object& parent, double y) {
    Object& mark = content::AddBox(parent, "OkButton", 0, y, 220, 64, {0.2, 0.55, 0.3, 1});
    AddLocalized(mark, "Text", 0, "dbc_default.talent_complete", 24, 210);
    return mark;
}

// Builds one talent in two views under a common root: a small card and a larger one with status
// texts and the list of levels. Both views feed the same TalentUpgradeSlot, and their purchase
// buttons call the same operation, so a change to one view usually needs its counterpart in the
// other. The talent's type is also the name of the root object.
void AddTalentSlot(Object& parent, const std::string& type, double x) {
    Object& root = content::AddRect(parent, type, x, 0, 300, 400);
    auto& slot = root.AddComponent<TalentUpgradeSlot>();
    slot.type = type;

    Object& small = content::AddBox(root, "Small", 0, 0, 300, 400, {0.22, 0.12, 0.32, 1});
    slot.smallContent = &EnsureRect(small);
    slot.icon = &AddImage(small, "Icon", 0, 130, 90);
    // The text is a child of the icon, so its offset counts from the icon's centre and it moves
    // along with the icon.
    slot.iconText = &AddText(slot.icon->GetObject(), "IconText", 0, -40, 90, 20);
    slot.lockIcon = &content::AddBox(small, "Lock", 110, 170, 30, 30, {0.1, 0.1, 0.1, 1});
    slot.titleLabel = &AddLocalized(small, "Title", 60, "", 22, 280);
    slot.descLabel = &AddLocalized(small, "Description", 20, "", 16, 280);
    slot.bottomDescLabel = &AddLocalized(small, "BottomDescription", -20, "", 14, 280);
    slot.requirementLabel =
        &AddLocalized(small, "Requirement", -50, "dbc_default.requirement", 14, 280);
    slot.purchaseButton = &AddPriceButton(
        small, -110, Call<TalentUpgradeSlot>(slot, &TalentUpgradeSlot::OnTapBuyButton),
        slot.purchaseButtonIcon, slot.purchaseButtonLabel);
    // The mark has the same position and size as the purchase button, so the two would cover each
    // other if both were shown.
    slot.okButton = &AddCompleteMark(small, -110);
    AddButton(small, "InfoButton", 0, -180, "dbc_default.talent_info",
              Call<TalentUpgradeSlot>(slot, &TalentUpgradeSlot::OnTapInfoButton),
              {0.3, 0.35, 0.6, 1});

    Object& extended = content::AddBox(root, "Extended", 0, 0, 300, 520, {0.18, 0.1, 0.28, 1});
    slot.extendedContent = &EnsureRect(extended);
    slot.extendedIcon = &AddImage(extended, "Icon", 0, 200, 60);
    slot.extendedLockIcon =
        &content::AddBox(extended, "Lock", 110, 230, 30, 30, {0.1, 0.1, 0.1, 1});
    slot.extendedTitleLabel = &AddLocalized(extended, "Title", 150, "", 22, 280);
    slot.statusTitleLabel = &AddText(extended, "StatusTitle", 0, 120, 280, 18);
    slot.statusDescLabel = &AddText(extended, "StatusDescription", 0, 95, 280, 18);
    slot.extendedDescLabel = &AddLocalized(extended, "Description", 65, "", 16, 280);
    slot.extraDescLabel = &AddLocalized(extended, "ExtraDescription", 35, "", 14, 280);
    // A row of 56 and a gap of 4 fit the height of 160 twice with 40 to spare, so three levels,
    // 176 high in all, already need scrolling. The width of 290 leaves room for the rows of 280.
    slot.upgradeItemContent = &AddScrollList(extended, "Levels", 0, -60, {290, 160}, false, 4);
    // The builder itself is stored, not a finished row, so rows can be made from it once the
    // levels are known.
    slot.upgradeItem = &BuildUpgradeItem;
    slot.extendedPurchaseButton = &AddPriceButton(
        extended, -180, Call<TalentUpgradeSlot>(slot, &TalentUpgradeSlot::OnTapBuyButton),
        slot.extendedPurchaseButtonIcon, slot.extendedPurchaseButtonLabel);
    slot.extendedOkButton = &AddCompleteMark(extended, -180);
    AddButton(extended, "CloseInfoButton", 0, -245, "dbc_default.talent_close",
              Call<TalentUpgradeSlot>(slot, &TalentUpgradeSlot::OnTapCloseButton),
              {0.45, 0.2, 0.2, 1});
    // The slot starts in its small view. Hiding comes last, after the parts of the extended view
    // have been created and assigned.
    extended.SetActive(false);
    // The root takes the size of the view that is shown first, 300 by 400. The extended view is
    // 520 high around the same centre, so when shown at this root size it would reach 60 beyond
    // the root at the top and bottom.
    EnsureRect(root).SetSizeDelta(slot.smallContent->SizeDelta());
}

Object& AddLine(Object& window, const char* name, const std::vector<std::string>& talents) {
    Object& line = content::AddRect(window, name, 0, -20, 960, 440);
    const double step = 320;
    // Centres the slots around x 0: one talent gives 0, two give -160 and 160, three give -320, 0
    // and 320. Slots are 300 wide, so neighbours are 20 apart, and three just fit the line's 960.
    // The count is converted before the subtraction because an unsigned zero minus one would wrap
    // round.
    double x = -step * (static_cast<double>(talents.size()) - 1) / 2;
    for (const auto& talent : talents) {
        AddTalentSlot(line, talent, x);
        x += step;
    }
    return line;
}

// The factory's one-line summary: production per hour, storage and the next trophy.
void AddSummary(Object& page) {
    Object& summary = content::AddRect(page, "Summary", -440, 220, 320, 60);
    auto& status = summary.AddComponent<TalentsStatus>();
    status.speedLabel = &AddLocalized(summary, "Speed", 15, "div.hour", 18, 150);
    // The helper for translated texts has no x, so the label is moved to the left column after it
    // is made.
    EnsureRect(status.speedLabel->GetObject()).SetAnchoredPosition({-80, 15});
    status.amountLabel = &AddText(summary, "Amount", 80, 15, 150, 18);
    status.timerLabel = &AddText(summary, "Timer", -80, -15, 150, 18);
    // The full notice ends up at the same spot as the timer, -80 and -15, so only one of them can
    // be readable at a time.
    status.fullState =
        &AddLocalized(summary, "Full", -15, "dbc_default.factory_full", 16, 150).GetObject();
    EnsureRect(*status.fullState).SetAnchoredPosition({-80, -15});
    status.progressBar = &AddProgressBar(summary, "Progress", 80, -15);
    EnsureRect(status.progressBar->GetObject()).SetSizeDelta({140, 14});
}

}  // namespace

// The view component is added first because the upgrade and collect buttons bind to it. It is
// returned with its skeletons, bars and labels assigned, ready for the scene that owns the page.
TalentsFactoryView& FillFactoryPage(Object& page) {
    auto& view = page.AddComponent<TalentsFactoryView>();
    AddLocalized(page, "Title", 220, "dbc_default.factory_title");
    AddSummary(page);
    // This component lives on the page itself, while the button of the same name is a child object
    // that only forwards its click.
    auto& shop = page.AddComponent<TrophyShopButton>();
    AddButton(page, "TrophyShopButton", 480, 220, "dbc_default.trophy_shop",
              Call<TrophyShopButton>(shop, &TrophyShopButton::OpenTrophyShop), {0.3, 0.35, 0.6, 1});

    // The three columns stand at -400, 0 and 400 and are 360 wide, which leaves gaps of 40 and
    // keeps them inside a page of 1240.
    Object& production = content::AddRect(page, "Production", -400, 0, 360, 420);
    AddLocalized(production, "Name", 170, "dbc_default.factory_production", 22, 300);
    view.productionSkeleton = &AddSkeleton(production, "Skeleton", 0);
    view.productionProgressBar = &AddProgressBar(production, "Progress", 0, -50);
    view.productionReadyInLabel = &AddText(production, "ReadyIn", 0, -80);
    // Shares its place with the ready-in text, so the two are alternatives and not a pair of
    // lines.
    view.productionFullLabel =
        &AddLocalized(production, "Full", -80, "dbc_default.factory_full", 20, 300).GetObject();
    AddButton(production, "UpgradeProductionButton", 0, -150, "dbc_default.upgrade",
              Call<TalentsFactoryView>(view, &TalentsFactoryView::OnUpgradeProductionButtonTap));

    Object& storage = content::AddRect(page, "Storage", 0, 0, 360, 420);
    AddLocalized(storage, "Name", 170, "dbc_default.factory_storage", 22, 300);
    view.storageSkeleton = &AddSkeleton(storage, "Skeleton", 0);
    view.storageStatusLabel = &AddText(storage, "Status", 0, -50);
    // This column holds two buttons, so they are set 70 apart; at a height of 64 that leaves 6
    // between them.
    AddButton(storage, "CollectTrophiesButton", 0, -95, "dbc_default.factory_collect",
              Call<TalentsFactoryView>(view, &TalentsFactoryView::OnCollectStorageButtonTap));
    AddButton(storage, "UpgradeStorageButton", 0, -165, "dbc_default.upgrade",
              Call<TalentsFactoryView>(view, &TalentsFactoryView::OnUpgradeStorageButtonTap));

    Object& collection = content::AddRect(page, "Collection", 400, 0, 360, 420);
    AddLocalized(collection, "Name", 170, "dbc_default.factory_collection", 22, 300);
    view.collectSkeleton = &AddSkeleton(collection, "Skeleton", 0);
    view.collectProgressBar = &AddProgressBar(collection, "Progress", 0, -50);
    view.collectProgressLabel = &AddText(collection, "Percent", 0, -80);
    AddButton(collection, "UpgradeCollectionButton", 0, -150, "dbc_default.upgrade",
              Call<TalentsFactoryView>(view, &TalentsFactoryView::OnUpgradeCollectButtonTap));
    return view;
}

void BuildUpgradeScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "DbcUpgrade");
    auto& popup = skeleton.root->AddComponent<TalentUpgradeScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {1040, 620},
         .color = {0.16, 0.08, 0.28, 1},
         .title =
             content::PopupTitle{
                 .slug = "dbc_default.upgrade_title", .y = 270, .width = 800, .fontSize = 30},
         .close = content::PopupCloseButton{.position = {480, 270}}},
        [&](Object& window) {
            // All three lines are laid over one another at the same place in the window, and none
            // is hidden here; the popup receives a pointer to each so that it can choose. An
            // extended slot reaches from -280 to 240 there, which stays inside the window's height
            // of 620. The strings are talent types, so they must match the types used in the
            // calendar's data.
            popup.productionContent = &AddLine(window, "Production", {"production-speed-1"});
            popup.storageContent =
                &AddLine(window, "Storage", {"storage-expansion-1", "storekeeper-1"});
            popup.collectionContent = &AddLine(window, "Collection", {"marketing-1-1"});
        });
}

}  // namespace features::calendars::DailyBonusCalendar

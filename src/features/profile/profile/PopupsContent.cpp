/*
 * Builds the profile's four popup scenes and registers a builder function for each under the
 * address it is opened by. Each builder makes a scene skeleton, adds the popup's layer component
 * to the root and then calls BuildPopup with a callback that puts the controls into the window.
 * The callback also fills the layer's references, which are the layer's link to its buttons,
 * entries and item factories. The three pickers share the panel helper, and two of them the list
 * and item helpers, while the purchase confirmation places its controls straight on the window.
 */
#include "features/profile/profile/PopupsContent.h"

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/profile/profile/ConfirmPurchaseLayer.h"
#include "features/profile/profile/CountryCodeItem.h"
#include "features/profile/profile/DateEntry.h"
#include "features/profile/profile/DatePickerLayer.h"
#include "features/profile/profile/GenderItem.h"
#include "features/profile/profile/OtherPhoneCodeItem.h"
#include "features/profile/profile/PhoneCodesManager.h"
#include "features/profile/profile/ProfilePhoneInput.h"
#include "features/profile/profile/SelectCountryCodeLayer.h"
#include "features/profile/profile/SelectGenderLayer.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace features::profile::ProfileV2 {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;

constexpr Color PanelColor{0.14, 0.12, 0.24, 1};
constexpr Color ButtonColor{0.3, 0.3, 0.6, 1};
constexpr Color ItemColor{0.2, 0.2, 0.35, 1};
constexpr Color MarkColor{0.95, 0.75, 0.15, 1};
constexpr double RowHeight = 56;

ui::DefaultButton& AddButton(Object& parent, const char* name, double x, double y, double width,
                             double height, const char* label, bool slug) {
    auto& button =
        content::AddBoxButton<ui::DefaultButton>(parent, name, x, y, width, height, ButtonColor);
    auto& text = content::AddLabel(button.GetObject(), "Text", 0, width - 10, 24);
    text.SetRaycastTarget(false);
    // With slug set, the label is a translation key; otherwise it is shown as it stands, as for
    // the "+" and "-" of a date entry.
    if (slug) {
        text.GetObject().AddComponent<ui::LocalizedText>().translationSlug = label;
    } else {
        text.SetText(label);
    }
    return button;
}

platform::ui::InputField& AddInput(Object& parent, double x, double width,
                                   platform::ui::InputContentType type) {
    // The name is fixed, so inputs are told apart by their parent, such as the Value row of one
    // date entry.
    Object& object = content::AddBox(parent, "Input", x, 0, width, 50, {0.08, 0.08, 0.14, 1});
    auto& text = content::AddLabel(object, "Text", 0, width - 10, 26);
    text.SetRaycastTarget(false);
    auto& input = object.AddComponent<platform::ui::InputField>();
    input.SetContentType(type);
    input.SetTextComponent(&text);
    return input;
}

// The popup's panel under the window, with its title and confirm button.
Object& AddPanel(Object& window, ProfilePopup& popup, double height, const char* titleSlug) {
    // Positions count from the panel's centre: a height of 480 puts the title at 240 - 40 = 200
    // and the confirm button at -240 + 50 = -190.
    Object& panel = content::AddBox(window, "Panel", 0, 0, 640, height, PanelColor);
    content::AddLabel(panel, "Title", height / 2 - 40, 600, 30)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = titleSlug;
    popup.popupHolder = Ref<Object>(panel);
    // The popup keeps its own copy of the height, so it has to agree with the box made above.
    popup.targetPopupHeight = height;
    popup.startPopupPos = {-200, 0};
    popup.confirmBtn = Ref<ui::DefaultButton>(
        AddButton(panel, "ConfirmButton", 0, -height / 2 + 50, 260, 60, "profile.confirm", true));
    return panel;
}

// A clear window just round the panel, its close control on the panel's corner.
content::PopupLook PickerLook(double panelHeight) {
    // The panel is 640 wide, so a 680 window leaves 20 at each side; the added 40 does the same
    // above and below, a panel of 480 giving a window of 520.
    return {.size = {680, panelHeight + 40},
            .color = {0, 0, 0, 0},
            .close = content::PopupCloseButton{.position = {-20, 20},
                                               .anchor = content::BoxAnchor::TopRight},
            .exitSeconds = 0};
}

DateEntry& AddDateEntry(Object& panel, const char* name, double x, DateEntry::DateEntryType type,
                        std::pair<int, int> range) {
    // The buttons sit at 70 and -70 and are 50 high, so the upper one covers 45 to 95 and stays
    // clear of the input's -25 to 25; the lower one mirrors it.
    Object& object = content::AddRect(panel, name, x, 10, 180, 200);
    auto& entry = object.AddComponent<DateEntry>();
    entry.type = type;
    entry.range = range;
    entry.increaseBtn =
        Ref<ui::DefaultButton>(AddButton(object, "IncreaseButton", 0, 70, 80, 50, "+", false));
    Object& inputRow = content::AddRect(object, "Value", 0, 0, 160, 50);
    entry.inputValue = Ref<platform::ui::InputField>(
        AddInput(inputRow, 0, 120, platform::ui::InputContentType::IntegerNumber));
    entry.decreaseBtn =
        Ref<ui::DefaultButton>(AddButton(object, "DecreaseButton", 0, -70, 80, 50, "-", false));
    return entry;
}

void BuildDatePicker(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "DatePicker");
    auto& layer = skeleton.root->AddComponent<DatePickerLayer>();
    content::BuildPopup(*skeleton.canvas, PickerLook(480), [&layer](Object& window) {
        Object& panel = AddPanel(window, layer, 480, "profile.date_picker_title");
        using Type = DateEntry::DateEntryType;
        // The three columns are 200 apart and 180 wide, which leaves 20 between neighbours.
        layer.dayEntry = Ref<DateEntry>(AddDateEntry(panel, "DayEntry", -200, Type::Day, {1, 31}));
        layer.monthEntry =
            Ref<DateEntry>(AddDateEntry(panel, "MonthEntry", 0, Type::Month, {1, 12}));
        layer.yearEntry =
            Ref<DateEntry>(AddDateEntry(panel, "YearEntry", 200, Type::Year, {1900, 2100}));
    });
}

// A list item: the toggle's box, its on mark and its label.
template <class Item>
Item& AddItem(Object& holder, const char* name, double labelX) {
    // The box is 6 lower than a row, and the list's spacing of 6 makes up the difference, so items
    // repeat every 56.
    Object& object = content::AddBox(holder, name, 0, 0, 560, RowHeight - 6, ItemColor);
    auto& item = object.AddComponent<Item>();
    item.clickSound = false;
    item.animate = false;
    Object& mark = content::AddBox(object, "On", -260, 0, 20, 20, MarkColor);
    // The mark lies over the toggle's box and must not take the tap meant for it.
    mark.GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    item.toggleOn = Ref<Object>(mark);
    auto& label = content::AddLabel(object, "Label", 0, 360, 24);
    // AddLabel takes no x, so the label is moved afterwards. Country items pass 30: their 360 wide
    // label then starts at -150, clear of the flag, which ends at -186.
    EnsureRect(label.GetObject()).SetAnchoredPosition({labelX, 0});
    label.SetRaycastTarget(false);
    item.labelTxt = Ref<foundation::SkinableText>(label);
    return item;
}

Object& AddList(Object& panel, double y, double height, double contentHeight) {
    Object& scrollObject = content::AddRect(panel, "List", 0, y, 580, height);
    auto& scroll = scrollObject.AddComponent<platform::ui::ScrollRect>();
    scroll.SetHorizontal(false);
    Object& viewport = Object::Create("Viewport", &scrollObject);
    EnsureRect(viewport).StretchToParent();
    viewport.AddComponent<platform::ui::RectMask2D>();
    scroll.SetViewport(&EnsureRect(viewport));
    Object& items = Object::Create("Items", &viewport);
    auto& rect = EnsureRect(items);
    // With pivot and anchors on the top edge, the content hangs from the viewport's top and a
    // greater height extends it downwards. The anchors span the viewport, so a width of 0 in the
    // size means the full width.
    rect.SetPivot({0.5, 1});
    rect.SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, contentHeight});
    scroll.SetContent(&rect);
    auto& layout = items.AddComponent<platform::ui::VerticalLayoutGroup>();
    layout.SetSpacing(6);
    layout.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
    // The group places the items but leaves their size alone, so they keep the 560 by 50 they were
    // built with.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    return items;
}

void BuildGenderPicker(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "SelectGender");
    auto& layer = skeleton.root->AddComponent<SelectGenderLayer>();
    content::BuildPopup(*skeleton.canvas, PickerLook(420), [&layer](Object& window) {
        Object& panel = AddPanel(window, layer, 420, "profile.gender_picker_title");
        // Three items need 3 * 50 + 2 * 6 = 162, which fits both the content's 3 * 56 = 168 and
        // the 200 that the list shows.
        layer.itemHolder = Ref<Object>(AddList(panel, 20, 200, 3 * RowHeight));
        // Captures nothing, so the factory can be kept and called after this builder has returned.
        layer.itemPrefab = [](Object& holder) { return &AddItem<GenderItem>(holder, "Item", 0); };
    });
}

void BuildCodePicker(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "SelectPhoneCode");
    auto& layer = skeleton.root->AddComponent<SelectCountryCodeLayer>();
    content::BuildPopup(*skeleton.canvas, PickerLook(600), [&layer](Object& window) {
        Object& panel = AddPanel(window, layer, 600, "profile.phone_code_picker_title");
        Object& items = AddList(panel, 20, 400, 20 * RowHeight);
        layer.itemsHolder = Ref<Object>(items);
        // Built once and in place, before the factory below is even set, because this row differs
        // from the country items: it carries an input and a fixed flag.
        auto& other = AddItem<OtherPhoneCodeItem>(items, "Other", 0);
        Object& flagObject = content::AddRect(other.GetObject(), "Flag", -210, 0, 48, 32);
        auto& flagImage = flagObject.AddComponent<foundation::SkinableImage>();
        flagImage.SetRaycastTarget(false);
        flagImage.SetAddress(PhoneCodesManager::GetFlagAddress("other"));
        other.flagImage = Ref<foundation::SkinableImage>(flagImage);
        // The plus is a label of its own, left of an input of integer type, so the text being
        // edited need not hold it.
        auto& plus = content::AddLabel(other.GetObject(), "Plus", 0, 40, 26);
        plus.SetText("+");
        plus.SetRaycastTarget(false);
        EnsureRect(plus.GetObject()).SetAnchoredPosition({-120, 0});
        other.input = Ref<platform::ui::InputField>(
            AddInput(other.GetObject(), 20, 200, platform::ui::InputContentType::IntegerNumber));
        layer.otherCodeItem = Ref<OtherPhoneCodeItem>(other);
        // The factory leaves the flag's address and the label's text unset, as both depend on the
        // country the item will stand for.
        layer.itemPrefab = [](Object& holder) {
            auto& item = AddItem<CountryCodeItem>(holder, "Item", 30);
            Object& flagBox = content::AddRect(item.GetObject(), "Flag", -210, 0, 48, 32);
            auto& image = flagBox.AddComponent<foundation::SkinableImage>();
            image.SetRaycastTarget(false);
            item.flagImage = Ref<foundation::SkinableImage>(image);
            return &item;
        };
    });
}

void BuildConfirmPurchase(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "ConfirmPurchase");
    auto& layer = skeleton.root->AddComponent<ConfirmPurchaseLayer>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {640, 520},
         .color = PanelColor,
         .title =
             content::PopupTitle{.slug = "profile.confirm_purchase_title", .y = 210, .width = 600},
         .exitSeconds = 0},
        [&layer](Object& window) {
            Object& picture = content::AddRect(window, "Picture", 0, 60, 200, 200);
            layer.profileImagePreview =
                Ref<ui::RemoteImage>(picture.AddComponent<ui::RemoteImage>());
            // Shares the picture's centre but measures 220 against 200, so it reaches 10 past it
            // on each side; being added later, it draws on top.
            Object& cosmetic = content::AddRect(window, "Cosmetic", 0, 60, 220, 220);
            auto& image = cosmetic.AddComponent<platform::ui::Image>();
            image.SetRaycastTarget(false);
            layer.cosmeticPreview = Ref<platform::ui::Image>(image);
            auto& cost = content::AddLabel(window, "JokerCost", -100, 400, 30);
            layer.jokerCostTxt = Ref<foundation::SkinableText>(cost);
            // This popup does not go through AddPanel, which sets the confirm button for the
            // pickers, so the reference is filled here.
            layer.confirmBtn = Ref<ui::DefaultButton>(
                AddButton(window, "ConfirmButton", -140, -190, 240, 60, "profile.confirm", true));
            layer.declineBtn = Ref<ui::DefaultButton>(
                AddButton(window, "DeclineButton", 140, -190, 240, 60, "profile.decline", true));
        });
}

}  // namespace

// The labels are copied for the first three registrations and moved into the last. A further
// registration belongs before that move, since afterwards the list may be empty.
void RegisterProfilePopupsContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterScene(content::RegistryAddress(DatePickerLayer::Address), skinLabels,
                                  &BuildDatePicker);
    BuiltInContent::RegisterScene(content::RegistryAddress(SelectGenderLayer::Address), skinLabels,
                                  &BuildGenderPicker);
    // Registered under the address that the phone input declares, not one of the layer's own; the
    // other three use their layer's address.
    BuiltInContent::RegisterScene(
        content::RegistryAddress(ProfilePhoneInput::SelectCountryCodeAddress), skinLabels,
        &BuildCodePicker);
    BuiltInContent::RegisterScene(content::RegistryAddress(ConfirmPurchaseLayer::Address),
                                  std::move(skinLabels), &BuildConfirmPurchase);
}

}  // namespace features::profile::ProfileV2

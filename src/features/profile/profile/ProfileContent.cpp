/*
 * Builds the profile scene as a tree of objects and connects its components by filling their
 * references. RegisterProfileContent registers BuildProfileScene, which sets up the popup window
 * and has FillScene put in the menu, the scroll area with its four views, the updating status and
 * the toast. Each view has its own builder, and those for account and personal data compose their
 * rows from AddField and a FieldSetup. Child order matters throughout, because later siblings lie
 * above earlier ones. Callbacks hold a Ref to their target and ask it at the time of the click, so
 * they do nothing once the target is gone.
 */
#include "features/profile/profile/ProfileContent.h"

#include <utility>

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/profile/profile/AccountView.h"
#include "features/profile/profile/AvatarView.h"
#include "features/profile/profile/AvatarViewContent.h"
#include "features/profile/profile/CountryCodes.h"
#include "features/profile/profile/LevelReward.h"
#include "features/profile/profile/OverviewCards.h"
#include "features/profile/profile/PersonalView.h"
#include "features/profile/profile/PopupsContent.h"
#include "features/profile/profile/ProfileBirthdateInput.h"
#include "features/profile/profile/ProfileGenderInput.h"
#include "features/profile/profile/ProfileLogChannel.h"
#include "features/profile/profile/ProfileMenu.h"
#include "features/profile/profile/ProfilePhoneInput.h"
#include "features/profile/profile/ProfileScene.h"
#include "features/profile/profile/ProfileTextField.h"
#include "features/profile/profile/ProfileV2Feature.h"
#include "features/profile/profile/ProfileView.h"
#include "features/profile/profile/ProfileViewsManager.h"
#include "features/profile/profile/ToastMessage.h"
#include "features/profile/profile/UpdatingStatus.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace features::profile::ProfileV2 {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;

// Width and ViewHeight size the scroll area and the views alike, so at the start one view fills
// the visible part exactly.
constexpr double Width = 1000;
constexpr double ViewHeight = 760;
constexpr Color ProfileContentButtonColor{0.3, 0.3, 0.6, 1};

foundation::SkinableText& AddText(Object& parent, const char* name, double x, double y,
                                  double width, double fontSize = 28) {
    auto& label = content::AddLabel(parent, name, y, width, fontSize);
    // AddLabel takes only a y, so the position is set again here with both coordinates.
    EnsureRect(label.GetObject()).SetAnchoredPosition({x, y});
    return label;
}

void AddSlug(Object& parent, const char* name, double x, double y, double width, const char* slug) {
    AddText(parent, name, x, y, width, 24)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = slug;
}

ui::DefaultButton& ProfileContentAddButton(Object& parent, const char* name, double x, double y,
                                           double width, const char* slug) {
    Object& object = content::AddBox(parent, name, x, y, width, 60, ProfileContentButtonColor);
    // A null slug gives a button without any label object.
    if (slug) {
        content::AddLabel(object, "Text", 0, width - 10, 24)
            .GetObject()
            .AddComponent<ui::LocalizedText>()
            .translationSlug = slug;
    }
    return object.AddComponent<ui::DefaultButton>();
}

foundation::SkinableImage& AddImage(Object& parent, const char* name, double x, double y,
                                    double width, double height) {
    Object& object = content::AddRect(parent, name, x, y, width, height);
    auto& image = object.AddComponent<foundation::SkinableImage>();
    image.SetRaycastTarget(false);
    return image;
}

// The layout and behaviour of one field; what a caller leaves out keeps the default. Callers use
// designated initializers, which C++ accepts only in declaration order, so moving a member here
// can break their code.
struct FieldSetup {
    UpdateType type = UpdateType::Name;
    bool editable = false;
    bool realtimeSave = true;
    platform::ui::InputContentType content = platform::ui::InputContentType::Standard;
    const char* placeholderSlug = nullptr;
    // Picked in a popup: the field's own box takes the tap instead of a select button.
    bool picked = false;
    // With these defaults a field covers -260 to 380, just right of the label AddField puts at
    // -380, whose width of 220 ends at -270.
    double x = 60;
    double width = 640;
};

// A field: underline, state icon, the input and, last (above them), the tap area.
ProfileTextField& AddField(Object& parent, const char* name, double y, const char* labelSlug,
                           const FieldSetup& look) {
    const double width = look.width;
    // A picked field needs a box because the box has an image that can take the tap, even in a
    // fully clear colour; a plain rect has none. The other fields get their tap area at the end of
    // this function.
    Object& object = look.picked ? content::AddBox(parent, name, look.x, y, width, 56, {0, 0, 0, 0})
                                 : content::AddRect(parent, name, look.x, y, width, 56);
    // The label goes under the parent, beside the field and not inside it, so its x does not
    // follow look.x. A null slug leaves it out, which suits two fields sharing one row.
    if (labelSlug) {
        AddSlug(parent, "Label", -380, y, 220, labelSlug);
    }
    auto& field = object.AddComponent<ProfileTextField>();
    field.targetUpdate = look.type;
    field.isEditable = look.editable;
    field.realtimeSave = look.realtimeSave;
    field.line = Ref<foundation::SkinableImage>(AddImage(object, "Line", 0, -26, width, 4));
    field.fieldIcon =
        Ref<foundation::SkinableImage>(AddImage(object, "Icon", width / 2 - 20, 0, 32, 32));

    // Shifted left by 20 and narrowed by 60 to leave room for the icon: at width 640 the input
    // covers -310 to 270, and the icon starts at 284.
    Object& inputObject = content::AddRect(object, "Input", -20, 0, width - 60, 50);
    auto& text = content::AddLabel(inputObject, "Text", 0, width - 80, 26);
    text.SetRaycastTarget(false);
    auto& input = inputObject.AddComponent<platform::ui::InputField>();
    input.SetContentType(look.content);
    input.SetTextComponent(&text);
    if (look.placeholderSlug) {
        // The 560 equals the text's width - 80 at the default width of 640. The fields with a
        // placeholder all use that width; a narrower one would need this number to change too.
        auto& hint = content::AddLabel(inputObject, "Placeholder", 0, 560, 26);
        hint.GetObject().AddComponent<ui::LocalizedText>().translationSlug = look.placeholderSlug;
        hint.SetRaycastTarget(false);
        input.SetPlaceholder(&hint);
    }
    field.inputField = Ref<platform::ui::InputField>(input);
    // Picked fields stop here: selectBtn stays unset and no tap area covers the field's own box.
    if (look.picked) {
        return field;
    }

    // Added after the input so that it lies above it and takes the first tap. It is clear, and
    // animate is off.
    Object& tap = content::AddBox(object, "SelectButton", 0, 0, width, 56, {0, 0, 0, 0});
    auto& select = tap.AddComponent<ui::DefaultButton>();
    select.animate = false;
    field.selectBtn = Ref<ui::DefaultButton>(select);
    return field;
}

// Creates a view and the Holder inside it, and returns the Holder. Controls go into the Holder,
// while the view component belongs on its parent, which the builders reach through Parent().
Object& AddViewObject(Object& content, const char* name) {
    Object& view = Object::Create(name, &content);
    auto& rect = EnsureRect(view);
    // Anchored at the content's top middle and lowered by half its height, 380, so that the view's
    // top edge meets the content's. Views made here share that one place and overlap.
    rect.SetPlacement({0.5, 1}, {0.5, 1}, {0, -ViewHeight / 2}, {Width, ViewHeight});
    Object& holder = Object::Create("Holder", &view);
    EnsureRect(holder).StretchToParent();
    return holder;
}

// Creates one reward card in the next free place of a grid with four columns. It is a plain
// function so that the profile view can keep it as its factory and call it whenever it needs
// another card.
LevelReward* MakeLevelReward(Object& holder) {
    // Read before the card is added, as the card itself would raise the count. All children of the
    // holder count, whatever they are.
    const auto index = static_cast<double>(holder.ChildCount());
    // Index 5 gives column 5 % 4 = 1 and row 5 / 4 = 1, so x = -330 + 220 = -110 and y = 30 - 50 =
    // -20. The casts to int are needed: a double has no remainder operator, and its division would
    // give 1.25 rows.
    Object& card =
        content::AddBox(holder, "LevelReward", -330 + 220 * (static_cast<int>(index) % 4),
                        30 - 50 * (static_cast<int>(index) / 4), 200, 44, {0.2, 0.2, 0.35, 1});
    auto& reward = card.AddComponent<LevelReward>();
    Object& iconBox = content::AddRect(card, "IconBox", -80, 0, 36, 36);
    reward.rewardIcon = Ref<foundation::SkinableImage>(AddImage(iconBox, "Icon", 0, 0, 36, 36));
    Object& titleBox = content::AddRect(card, "TitleBox", 20, 0, 150, 44);
    reward.rewardTitle = Ref<foundation::SkinableText>(AddText(titleBox, "Title", 0, 10, 150, 16));
    reward.rewardSubtitle =
        Ref<foundation::SkinableText>(AddText(titleBox, "Subtitle", 0, -10, 150, 16));
    return &reward;
}

// The cards other features registered, side by side below the reward cards.
void AddFeatureCards(Object& holder, ProfileView& view) {
    Object& row = content::AddRect(holder, "FeatureCards", 0, -180, 900, 200);
    auto& layout = row.AddComponent<platform::ui::HorizontalLayoutGroup>();
    layout.SetSpacing(20);
    layout.SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
    // The group only places the cards; their own width and height are left as the card's content
    // set them.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    for (const auto& address : OverviewCards()) {
        Object* card = platform::engine::Instantiate(content::RegistryAddress(address), &row);
        if (card) {
            // Names the card after the address's last part, so "a/b/card" becomes "card". Without
            // a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole text.
            card->SetName(address.substr(address.rfind('/') + 1));
        }
        auto* feature = card ? card->GetComponentInChildren<ProfileV2Feature>(true) : nullptr;
        // Covers both a card that could not be made and one without the feature component, with
        // the same error for both. A card that does exist is destroyed so that it leaves no gap in
        // the row, and the loop goes on with the next address.
        if (!feature) {
            foundation::Log::Error(
                "Profile overview card '" + address + "' has no ProfileV2Feature", LogChannelName);
            if (card) {
                Object::Destroy(*card);
            }
            continue;
        }
        view.features.emplace_back(*feature);
    }
}

ProfileView& BuildProfileView(Object& content) {
    Object& holder = AddViewObject(content, "ProfileView");
    auto& view = holder.Parent()->AddComponent<ProfileView>();
    // The same type is given to the menu button of this tab, which is what ties the two together;
    // the other views follow the same pattern.
    view.type = ViewType::Profile;
    view.usernameText = Ref<foundation::SkinableText>(AddText(holder, "Username", 0, 300, 600, 40));
    view.userIdText = Ref<foundation::SkinableText>(AddText(holder, "UserId", 0, 240, 600, 24));
    auto& copy = ProfileContentAddButton(holder, "CopyIdButton", 380, 240, 160, "profile.copy_id");
    const Ref<ProfileView> self(view);
    copy.Clicked.Subscribe([self] {
        if (auto* v = self.Get()) {
            v->CopyUserIdToClipboard();
        }
    });
    Object& mark = content::AddRect(holder, "CopyMark", 380, 190, 200, 30);
    AddSlug(mark, "Text", 0, 0, 200, "profile.copied");
    view.copyMark = Ref<Object>(mark);
    AddSlug(holder, "LevelLabel", -100, 170, 200, "profile.level");
    view.userLevelText = Ref<foundation::SkinableText>(AddText(holder, "Level", 60, 170, 160, 34));
    Object& rewards = content::AddRect(holder, "RewardHolder", 0, 40, 900, 120);
    view.levelRewardHolder = Ref<Object>(rewards);
    // The placeholder lives inside the reward holder, next to the cards the factory will add
    // there.
    view.placeHolder = Ref<Object>(content::AddRect(rewards, "PlaceHolder", 0, 0, 200, 44));
    view.levelRewardPrefab = &MakeLevelReward;
    // The row is 200 high and centred at -180, so it starts at -80, below the reward holder's
    // lower edge at 40 - 60 = -20.
    AddFeatureCards(holder, view);
    return view;
}

AccountView& BuildAccountView(Object& content) {
    Object& holder = AddViewObject(content, "AccountView");
    auto& view = holder.Parent()->AddComponent<AccountView>();
    view.type = ViewType::Account;
    view.isScrollable = false;
    using platform::ui::InputContentType;
    // Shown but not editable, as FieldSetup's default leaves editing off; the email below turns it
    // on.
    view.usernameField = Ref<ProfileTextField>(
        AddField(holder, "UsernameField", 300, "profile.username", {.type = UpdateType::Name}));
    view.emailField = Ref<ProfileTextField>(AddField(
        holder, "EmailField", 220, "profile.email",
        {.type = UpdateType::Email, .editable = true, .content = InputContentType::EmailAddress}));
    // The shared setup of the three password fields, copied for each so that only the placeholder
    // differs. realtimeSave is off because they belong to the submit button below them.
    const FieldSetup password{.type = UpdateType::Password,
                              .editable = true,
                              .realtimeSave = false,
                              .content = InputContentType::Password};
    AddSlug(holder, "PasswordTitle", 0, 140, 600, "profile.change_password");
    FieldSetup current = password;
    current.placeholderSlug = "profile.password_current";
    view.passwordCurrentField = Ref<ProfileTextField>(
        AddField(holder, "PasswordCurrentField", 70, "profile.password_current", current));
    FieldSetup next = password;
    next.placeholderSlug = "profile.password_new";
    view.passwordNewField = Ref<ProfileTextField>(
        AddField(holder, "PasswordNewField", 0, "profile.password_new", next));
    FieldSetup repeat = password;
    repeat.placeholderSlug = "profile.password_repeat";
    view.passwordRepeatField = Ref<ProfileTextField>(
        AddField(holder, "PasswordRepeatField", -70, "profile.password_repeat", repeat));
    view.submitButton = Ref<ui::DefaultButton>(
        ProfileContentAddButton(holder, "SubmitButton", 0, -150, 300, "profile.submit_password"));
    // For display: editing stays off, and so does realtimeSave.
    view.linkedAccountField =
        Ref<ProfileTextField>(AddField(holder, "LinkedAccountField", -240, "profile.linked_account",
                                       {.type = UpdateType::Name, .realtimeSave = false}));
    return view;
}

PersonalView& BuildPersonalView(Object& content) {
    Object& holder = AddViewObject(content, "PersonalView");
    auto& view = holder.Parent()->AddComponent<PersonalView>();
    view.type = ViewType::Personal;
    view.isScrollable = false;
    // Makes one editable text row that saves with the default realtimeSave. The rows are 65 apart
    // and 56 high, leaving 9 between them, and the phone, gender and birthday rows below continue
    // the same step from -60 to -255.
    auto plain = [&holder](const char* name, double y, const char* slug, UpdateType type) {
        return Ref<ProfileTextField>(
            AddField(holder, name, y, slug, {.type = type, .editable = true}));
    };
    view.firstNameField = plain("FirstNameField", 330, "profile.forename", UpdateType::Forename);
    view.lastNameField = plain("LastNameField", 265, "profile.lastname", UpdateType::Lastname);
    view.addressField = plain("AddressField", 200, "profile.address", UpdateType::Address);
    view.countryField = plain("CountryField", 135, "profile.country", UpdateType::Country);
    view.cityField = plain("CityField", 70, "profile.city", UpdateType::City);
    view.stateField = plain("StateField", 5, "profile.state", UpdateType::State);
    view.zipCodeField = plain("ZipField", -60, "profile.zip", UpdateType::Zip);

    // This row and the two after it span the full width at x 0, so x positions inside them mean
    // the same as in the holder, while y restarts at 0.
    Object& phoneObject = content::AddRect(holder, "PhoneField", 0, -125, Width, 56);
    auto& phone = phoneObject.AddComponent<ProfilePhoneInput>();
    // Labels the whole row once, which is why the code and number fields pass a null label slug.
    AddSlug(phoneObject, "Label", -380, 0, 220, "profile.phone");
    phone.selectedFlag =
        Ref<foundation::SkinableImage>(AddImage(phoneObject, "Flag", -230, 0, 48, 32));
    // The parts sit side by side: the flag covers -254 to -206, the code -190 to -30 and the
    // number -20 to 320. The code is picked in a popup, so it gets neither editing nor a select
    // button.
    phone.codeField = Ref<ProfileTextField>(
        AddField(phoneObject, "CodeField", 0, nullptr,
                 {.type = UpdateType::Phone, .picked = true, .x = -110, .width = 160}));
    phone.numberField =
        Ref<ProfileTextField>(AddField(phoneObject, "NumberField", 0, nullptr,
                                       {.type = UpdateType::Phone,
                                        .editable = true,
                                        .content = platform::ui::InputContentType::IntegerNumber,
                                        .x = 150,
                                        .width = 340}));
    view.phoneField = Ref<ProfilePhoneInput>(phone);

    // The input component sits on the row and the text field is its child. The field is picked, so
    // its tap is what leads to the gender popup.
    Object& genderObject = content::AddRect(holder, "Gender", 0, -190, Width, 56);
    auto& gender = genderObject.AddComponent<ProfileGenderInput>();
    gender.genderTxt =
        Ref<ProfileTextField>(AddField(genderObject, "GenderField", 0, "profile.gender",
                                       {.type = UpdateType::Gender, .picked = true}));
    view.genderField = Ref<ProfileGenderInput>(gender);

    Object& birthObject = content::AddRect(holder, "Birthdate", 0, -255, Width, 56);
    auto& birthday = birthObject.AddComponent<ProfileBirthdateInput>();
    birthday.birthdateTxt =
        Ref<ProfileTextField>(AddField(birthObject, "BirthdateField", 0, "profile.birthday",
                                       {.type = UpdateType::Birthday, .picked = true}));
    view.birthDateField = Ref<ProfileBirthdateInput>(birthday);
    return view;
}

// Puts the MenuButton on the same object as the clickable button and links the two, so the menu
// gets both the click and the view type it stands for.
MenuButton& AddMenuButton(Object& bar, const char* name, double x, ViewType type,
                          const char* slug) {
    auto& button = ProfileContentAddButton(bar, name, x, 0, 220, slug);
    auto& menuButton = button.GetObject().AddComponent<MenuButton>();
    menuButton.type = type;
    menuButton.button = Ref<ui::DefaultButton>(button);
    return menuButton;
}

// Furnishes the window from the menu to the toast and fills the scene's references on the way. The
// toast comes last so that it lies above the views it overlaps.
void FillScene(Object& window, ProfileScene& scene) {
    Object& bar = content::AddRect(window, "Menu", 0, 440, Width, 70);
    auto& menu = bar.AddComponent<ProfileMenu>();
    // The buttons are 230 apart and 220 wide, leaving 10 between them, and stand in the same order
    // as the views added further down.
    menu.buttons.emplace_back(
        AddMenuButton(bar, "ProfileMenuButton", -330, ViewType::Profile, "profile.tab_profile"));
    menu.buttons.emplace_back(
        AddMenuButton(bar, "AvatarMenuButton", -100, ViewType::Avatar, "profile.tab_avatar"));
    menu.buttons.emplace_back(
        AddMenuButton(bar, "AccountMenuButton", 130, ViewType::Account, "profile.tab_account"));
    menu.buttons.emplace_back(
        AddMenuButton(bar, "PersonalMenuButton", 360, ViewType::Personal, "profile.tab_personal"));
    // Starts under the profile button, with that button's x and width. At y 400 it lies just below
    // the bar, whose lower edge is at 440 - 35 = 405.
    Object& mark = content::AddBox(window, "SelectMark", -330, 400, 220, 6, {0.95, 0.75, 0.15, 1});
    mark.GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    menu.selectMark = Ref<Object>(mark);
    scene.menu = Ref<ProfileMenu>(menu);

    Object& scrollObject = content::AddRect(window, "Scroll", 0, -20, Width, ViewHeight);
    auto& scroll = scrollObject.AddComponent<platform::ui::ScrollRect>();
    scroll.SetHorizontal(false);
    Object& viewport = Object::Create("Viewport", &scrollObject);
    EnsureRect(viewport).StretchToParent();
    viewport.AddComponent<platform::ui::RectMask2D>();
    scroll.SetViewport(&EnsureRect(viewport));
    Object& content = Object::Create("Content", &viewport);
    auto& contentRect = EnsureRect(content);
    // The top pivot and the anchors along the top edge make a taller content extend downwards from
    // the viewport's top. A width of 0 means the viewport's full width.
    contentRect.SetPivot({0.5, 1});
    contentRect.SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, ViewHeight});
    scroll.SetContent(&contentRect);

    auto& views = scrollObject.AddComponent<ProfileViewsManager>();
    views.scrollRect = Ref<platform::ui::ScrollRect>(scroll);
    auto& overview = BuildProfileView(content);
    views.views.emplace_back(overview);
    // Added here and not in BuildProfileView because the click needs the scene, which that builder
    // does not receive. Holder() is dereferenced unchecked, so the view must already have its
    // Holder.
    auto& editAvatar = ProfileContentAddButton(*overview.Holder(), "EditAvatarButton", 380, 300,
                                               200, "profile.edit_avatar");
    const Ref<ProfileScene> owner(scene);
    editAvatar.Clicked.Subscribe([owner] {
        if (auto* s = owner.Get()) {
            s->ShowAvatarView();
        }
    });
    // The avatar view is built elsewhere, so it is handed the size that the other views take from
    // the constants.
    views.views.emplace_back(BuildAvatarView(content, Width, ViewHeight));
    views.views.emplace_back(BuildAccountView(content));
    views.views.emplace_back(BuildPersonalView(content));
    scene.viewsManager = Ref<ProfileViewsManager>(views);

    Object& updating = content::AddRect(window, "UpdatingStatus", 380, 440, 200, 40);
    AddSlug(updating, "Text", 0, 0, 200, "profile.updating");
    scene.updatingStatus = Ref<UpdatingStatus>(updating.AddComponent<UpdatingStatus>());

    Object& toastObject = content::AddRect(window, "Toast", 0, -380, 700, 80);
    auto& toast = toastObject.AddComponent<ToastMessage>();
    Object& panel = content::AddBox(toastObject, "ToastPanel", 0, 0, 700, 80, {0.1, 0.1, 0.1, 0.9});
    // The toast covers -420 to -340 while the scroll area reaches down to -400, so the panel must
    // let taps through to the view behind it.
    panel.GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    toast.toast = Ref<Object>(panel);
    toast.icon = Ref<foundation::SkinableImage>(AddImage(panel, "Icon", -310, 0, 40, 40));
    auto& message = AddText(panel, "Message", 30, 0, 600, 24);
    message.SetRaycastTarget(false);
    toast.messageTxt = Ref<platform::ui::Text>(message);
    scene.toastMessage = Ref<ToastMessage>(toast);
    scene.countryCodes = DefaultCountryCodes();
}

void BuildProfileScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "ProfileV2");
    // Created before the window, because the callback that fills the window writes its references
    // into this component.
    auto& controller = skeleton.root->AddComponent<ProfileScene>();
    content::BuildPopup(*skeleton.canvas,
                        {.margin = 20,
                         .color = {0.08, 0.07, 0.16, 1},
                         .close = content::PopupCloseButton{.position = {-120, 50},
                                                            .anchor = content::BoxAnchor::TopRight},
                         .exitSeconds = 0},
                        [&controller](Object& window) { FillScene(window, controller); });
}

}  // namespace

// Registers the popups along with the scene, as the inputs built here open them. The labels are
// copied first and moved on last; the other way round, the scene could be registered with an empty
// list.
void RegisterProfileContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterScene(
        content::RegistryAddress(ProfileScene::Address), skinLabels, &BuildProfileScene);
    RegisterProfilePopupsContent(std::move(skinLabels));
}

}  // namespace features::profile::ProfileV2

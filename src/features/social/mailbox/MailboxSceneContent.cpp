/*
 * Builds the mailbox popup in code and registers it under the address that Feature::ShowMessages
 * opens. BuildMainScene assembles the filters, the scroll list, the delete dialog and the collect
 * screen, and stores pointers to them in the fields of Scenes::Main. Message views are not built
 * with the scene: Main receives their build functions as templates. The helpers mostly follow one
 * pattern: create an object, attach its component, fill the component's fields and connect its
 * buttons through Bind.
 */
#include "features/social/mailbox/MailboxSceneContent.h"

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/social/mailbox/CollectScreen.h"
#include "features/social/mailbox/DeleteMessageWindow.h"
#include "features/social/mailbox/FilterButton.h"
#include "features/social/mailbox/MailboxFeature.h"
#include "features/social/mailbox/MainActionButton.h"
#include "features/social/mailbox/MainScene.h"
#include "features/social/mailbox/Message.h"
#include "features/social/mailbox/MessageBody.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/ConfirmButton.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"
#include "ui/RewardItem.h"
#include "ui/RewardSpawner.h"

namespace features::social::Mailbox {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::EnsureRect;

constexpr double ViewWidth = 860;
constexpr double ListHeight = 520;
constexpr Color Green{0.2, 0.6, 0.3, 1};
constexpr Color Grey{0.35, 0.35, 0.4, 1};
constexpr Color Red{0.7, 0.2, 0.2, 1};

// Runs `press` on the target while it lives.
template <class Target>
void Bind(ui::DefaultButton& button, Target& target, void (Target::*press)()) {
    // The lambda holds a Ref rather than a reference, so a click after the target is destroyed
    // finds null and does nothing.
    button.Clicked.Subscribe([to = platform::engine::Ref<Target>(&target), press] {
        if (auto* t = to.Get()) {
            (t->*press)();
        }
    });
}

// The LocalizedText is attached to the label's own object, so text and translation share one
// object. The caller gets the LocalizedText, not the label.
ui::LocalizedText& AddLocalized(Object& parent, std::string name, double y, double width,
                                double size, std::string slug) {
    auto& text = content::AddLabel(parent, std::move(name), y, width, size)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// A label placed at (x, y) from its parent's top-left corner.
foundation::SkinableText& AddCornerLabel(Object& parent, std::string name, double x, double y,
                                         double width, double size) {
    auto& label = content::AddLabel(parent, std::move(name), 0, width, size);
    // Half the width is added because x names the left edge while the placement is given for the
    // centre. The title at x 110 with width 500 is placed at 360, and its size of 26 gives a
    // height of 39.
    EnsureRect(label.GetObject())
        .SetPlacement({0, 1}, {0, 1}, {x + width / 2, -y}, {width, size * 1.5});
    return label;
}

// Position is left at 0, 0 because the callers put these buttons in a row whose layout group
// places them. The caption is 16 narrower than the button, which leaves 8 on each side.
ui::ConfirmButton& AddConfirm(Object& parent, std::string name, double width, Color color,
                              std::string slug) {
    auto& button =
        content::AddBoxButton<ui::ConfirmButton>(parent, std::move(name), 0, 0, width, 56, color);
    button.label = &AddLocalized(button.GetObject(), "Text", 0, width - 16, 22, std::move(slug));
    return button;
}

// Shared by the reward spawners of the message body and of the collect screen, so a change here
// shows in both.
void BuildRewardItem(Object& root) {
    EnsureRect(root).SetSizeDelta({110, 90});
    auto& item = root.AddComponent<ui::RewardItem>();
    item.amount = &content::AddLabel(root, "Amount", 10, 110, 20);
    item.itemName = &content::AddLabel(root, "Name", -20, 110, 16);
}

// One look of the main action button: its caption, the arrow and, when timed, the time.
Object& AddLook(Object& button, std::string name, std::string slug, bool timed) {
    Object& look = content::AddRect(button, std::move(name), 0, 0, 180, 70);
    AddLocalized(look, "Caption", 12, 170, 20, std::move(slug));
    content::AddBox(look, "Arrow", 70, 12, 20, 14, {1, 1, 1, 1});
    if (timed) {
        content::AddLabel(look, "ExpireTime", -20, 170, 16);
    }
    // All looks of a button cover the same 180 by 70 area and start hidden. Two active at once
    // would overlap.
    look.SetActive(false);
    return look;
}

Components::MainActionButton& AddMainActionButton(Object& header) {
    auto& button = content::AddBoxButton<ui::DefaultButton>(header, "MainActionButton", 20, 35, 180,
                                                            70, Grey, content::BoxAnchor::TopRight);
    // The clickable button and the MainActionButton component sit on the same object, and the six
    // looks are its children. They pair up by action (expand, collect, redirect), each with and
    // without a time label.
    Object& object = button.GetObject();
    auto& main = object.AddComponent<Components::MainActionButton>();
    main.expandWithExpiration = &AddLook(object, "ExpandWithExpiration", "mailbox.expand", true);
    main.expandWithoutExpiration =
        &AddLook(object, "ExpandWithoutExpiration", "mailbox.expand", false);
    main.collectWithExpiration = &AddLook(object, "CollectWithExpiration", "mailbox.collect", true);
    main.collectWithoutExpiration =
        &AddLook(object, "CollectWithoutExpiration", "mailbox.collect", false);
    main.redirectWithExpiration = &AddLook(object, "RedirectWithExpiration", "mailbox.open", true);
    main.redirectWithoutExpiration =
        &AddLook(object, "RedirectWithoutExpiration", "mailbox.open", false);
    Bind(button, main, &Components::MainActionButton::OnClick);
    return main;
}

// Sets the size itself because the body's layout group does not control its children's sizes. The
// width is 860 - 40 = 820.
platform::ui::RectTransform& AddElement(Object& parent, std::string name, double height) {
    Object& element = Object::Create(std::move(name), &parent);
    auto& rect = EnsureRect(element);
    rect.SetSizeDelta({ViewWidth - 40, height});
    return rect;
}

Components::MessageBody& AddBody(Object& root, double top) {
    Object& object = Object::Create("Body", &root);
    auto& rect = EnsureRect(object);
    // The pivot and anchors at the top make the body hang from a fixed line and grow downwards.
    // With top at 140 it starts right below a header of height 140, stretched to the parent's
    // width.
    rect.SetPivot({0.5, 1});
    rect.SetPlacement({0, 1}, {1, 1}, {0, -top}, {0, 0});
    auto& layout = object.AddComponent<platform::ui::VerticalLayoutGroup>();
    layout.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
    // Control and forced expansion are off, so each element keeps the size given by AddElement and
    // the group only stacks them.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    auto& body = object.AddComponent<Components::MessageBody>();

    // The elements stack in the order they are created, from the text down to the button row.
    // Moving a block here moves it on screen.
    auto& textRect = AddElement(object, "Text", 110);
    body.text = &textRect.GetObject().AddComponent<foundation::SkinableText>();
    auto& spacer01 = AddElement(object, "Spacer01", 10);
    body.spacer01 = &spacer01.GetObject();
    auto& rewards = AddElement(object, "Rewards", 100);
    rewards.GetObject().AddComponent<platform::ui::HorizontalLayoutGroup>();
    body.rewardSpawner = &rewards.GetObject().AddComponent<ui::RewardSpawner>();
    body.rewardSpawner->rewardPrefab = {"MailboxReward", &BuildRewardItem};
    auto& collected = AddElement(object, "AlreadyCollectedMessage", 36);
    // The text component goes on before the LocalizedText, the same pairing AddLocalized makes on
    // a label.
    collected.GetObject().AddComponent<foundation::SkinableText>();
    body.alreadyCollectedMessage = &collected.GetObject().AddComponent<ui::LocalizedText>();
    auto& spacer02 = AddElement(object, "Spacer02", 10);
    body.spacer02 = &spacer02.GetObject();
    auto& row = AddElement(object, "ButtonRow", 70);
    auto& rowLayout = row.GetObject().AddComponent<platform::ui::HorizontalLayoutGroup>();
    rowLayout.SetSpacing(20);
    rowLayout.SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
    // The buttons keep their own widths. All three together need 220 + 220 + 160 plus two gaps of
    // 20, which is 640 of the row's 820.
    rowLayout.SetChildControlWidth(false);
    rowLayout.SetChildControlHeight(false);
    body.collectButton =
        &AddConfirm(row.GetObject(), "CollectButton", 220, Green, "mailbox.collect");
    Bind(*body.collectButton, body, &Components::MessageBody::OnCollectClick);
    body.deeplinkActionButton =
        &AddConfirm(row.GetObject(), "OpenButton", 220, Green, "mailbox.open");
    Bind(*body.deeplinkActionButton, body, &Components::MessageBody::OnOpenClick);
    // MessageBody gets no pointer to this button, just its click, whereas the collect and open
    // buttons are stored in fields.
    auto& collapse = AddConfirm(row.GetObject(), "CollapseButton", 160, Grey, "mailbox.collapse");
    Bind(collapse, body, &Components::MessageBody::OnCollapseClick);
    // Lists every stacked element, in stacking order; a new element has to be added here too. The
    // addresses are those of components on the created objects, not of locals, so they stay valid
    // after this function returns. The heights add up to 110 + 10 + 100 + 36 + 10 + 70 = 336.
    body.contentElements = {&textRect, &spacer01, &rewards, &collected, &spacer02, &row};
    // The body starts hidden, so a new message shows just its header.
    object.SetActive(false);
    return body;
}

// Builds either message view; the two differ only in header height, which also sets the position
// of the sent date and of the body.
void BuildMessage(Object& root, double headerHeight) {
    auto& rect = EnsureRect(root);
    rect.SetSizeDelta({ViewWidth, headerHeight});
    // Measured from its top, so the snap to an expanded view brings its header to the top.
    rect.SetPivot({0.5, 1});
    auto& view = root.AddComponent<Components::Message>();
    // Anchored to the top left, so the header stays in place when the root's height changes.
    Object& header = content::AddRect(root, "Background", 0, 0, ViewWidth, headerHeight,
                                      content::BoxAnchor::TopLeft);
    view.background = &header.AddComponent<ui::RemoteImage>();
    view.background->SetColor({0.2, 0.18, 0.3, 1});
    // The texts start at 110, to the right of the reward icon, which covers 20 to 90.
    view.title = &AddCornerLabel(header, "Title", 110, 30, 500, 26);
    view.subtitle = &AddCornerLabel(header, "Subtitle", 110, 70, 500, 20);
    // Measured from the header's lower edge: y is 120 in a header of 140 and 240 in one of 260.
    view.sentDate = &AddCornerLabel(header, "SentDate", 110, headerHeight - 20, 200, 16);
    view.notReadYetBadge = &content::AddBox(header, "NotReadYetBadge", 10, 10, 24, 24,
                                            {0.9, 0.1, 0.1, 1}, content::BoxAnchor::TopLeft);
    view.pinnedBadge = &content::AddBox(header, "PinnedBadge", 40, 10, 24, 24,
                                        {0.95, 0.75, 0.15, 1}, content::BoxAnchor::TopLeft);
    Object& icon =
        content::AddRect(header, "RewardIcon", 20, 40, 70, 70, content::BoxAnchor::TopLeft);
    view.rewardIcon = &icon.AddComponent<foundation::SkinableImage>();
    // Keeps the icon at its 70 by 70 box instead of taking the picture's own size.
    view.rewardIcon->autoSetNativeSize = false;
    // Icon and amount both start hidden, so a message without a reward needs no extra step.
    icon.SetActive(false);
    view.rewardAmount = &AddCornerLabel(header, "RewardAmount", 110, 100, 400, 22);
    view.rewardAmount->GetObject().SetActive(false);
    view.mainActionButton = &AddMainActionButton(header);
    // Sits left of the main action button, which covers 20 to 200 from the right edge; this one
    // starts at 210. Both are centred 70 below the top, so a change to one position or size
    // affects the other.
    auto& remove = content::AddBoxButton<ui::DefaultButton>(header, "DeleteButton", 210, 45, 50, 50,
                                                            Red, content::BoxAnchor::TopRight);
    content::AddCloseMark(remove.GetObject());
    Bind(remove, view, &Components::Message::OnDeleteClicked);
    // Added to the root rather than to the header, at the header's height, so it opens directly
    // beneath it.
    view.body = &AddBody(root, headerHeight);
}

Scenes::FilterButton& AddFilter(Object& parent, std::string name, double x, std::string slug) {
    // The button's own box is fully transparent. The visible colour comes from the Active and
    // Inactive boxes, which cover the same area, so just one of them should be on at a time.
    auto& button = content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), x, 0, 220, 56,
                                                            {0, 0, 0, 0});
    Object& object = button.GetObject();
    auto& filter = object.AddComponent<Scenes::FilterButton>();
    filter.active = &content::AddBox(object, "Active", 0, 0, 220, 56, Green);
    filter.inactive = &content::AddBox(object, "Inactive", 0, 0, 220, 56, Grey);
    // Added after both boxes, so one caption serves either state.
    AddLocalized(object, "Text", 0, 200, 22, std::move(slug));
    Bind(button, filter, &Scenes::FilterButton::OnClick);
    return filter;
}

platform::ui::ScrollRect& AddScroll(Object& parent) {
    // The list spans from 210 down to -310 around the window's centre, so its top edge meets the
    // bottom of the filter row (240 - 30 = 210). The extra 20 of width leaves 10 on each side of a
    // message.
    Object& view = content::AddRect(parent, "ScrollView", 0, -50, ViewWidth + 20, ListHeight);
    auto& scroll = view.AddComponent<platform::ui::ScrollRect>();
    scroll.SetHorizontal(false);
    Object& viewport = Object::Create("Viewport", &view);
    EnsureRect(viewport).StretchToParent();
    // Clips messages that are scrolled out of the viewport.
    viewport.AddComponent<platform::ui::RectMask2D>();
    scroll.SetViewport(&EnsureRect(viewport));
    Object& list = Object::Create("Content", &viewport);
    auto& rect = EnsureRect(list);
    // With the pivot at the top the content grows downwards, so adding messages does not shift the
    // first one.
    rect.SetPivot({0.5, 1});
    rect.SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, 0});
    auto& layout = list.AddComponent<platform::ui::VerticalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
    // Messages keep their own sizes, so one that changes its height moves those below it instead
    // of being squeezed.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    // Makes the content as high as its stacked messages. The initial height is 0, so without this
    // the scroll view would have no range to scroll.
    list.AddComponent<platform::ui::ContentSizeFitter>().SetVerticalFit(
        platform::ui::FitMode::PreferredSize);
    // BuildMainScene reads this back through Content(), so it has to be set before the function
    // returns.
    scroll.SetContent(&rect);
    return scroll;
}

Scenes::DeleteMessageWindow& AddDeleteWindow(Object& window) {
    Object& object =
        content::AddBox(window, "DeleteMessageWindow", 0, 0, 620, 360, {0.1, 0.08, 0.14, 0.97});
    auto& dialog = object.AddComponent<Scenes::DeleteMessageWindow>();
    // The two boxes share one position and size, and both are left active here; the dialog has to
    // show just one, or their texts overlap. Only the text of the reward variant is stored in a
    // field, the other stays fixed.
    dialog.confirmationBoxWithRewards = &content::AddRect(object, "WithRewards", 0, 50, 580, 160);
    dialog.textIfRewardAvailable = &AddLocalized(*dialog.confirmationBoxWithRewards, "Text", 0, 560,
                                                 24, "mailbox.delete_message_with_reward");
    dialog.confirmationBoxWithoutRewards =
        &content::AddRect(object, "WithoutRewards", 0, 50, 580, 160);
    AddLocalized(*dialog.confirmationBoxWithoutRewards, "Text", 0, 560, 24,
                 "mailbox.delete_message");
    // Two buttons 220 wide at -130 and 130 leave a gap of 40 between them.
    auto& confirm = content::AddBoxButton<ui::DefaultButton>(object, "ConfirmDeleteButton", -130,
                                                             -110, 220, 64, Red);
    AddLocalized(confirm.GetObject(), "Text", 0, 200, 22, "mailbox.delete_confirm");
    Bind(confirm, dialog, &Scenes::DeleteMessageWindow::OnConfirmClicked);
    auto& cancel = content::AddBoxButton<ui::DefaultButton>(object, "CancelDeleteButton", 130, -110,
                                                            220, 64, Grey);
    AddLocalized(cancel.GetObject(), "Text", 0, 200, 22, "mailbox.delete_cancel");
    Bind(cancel, dialog, &Scenes::DeleteMessageWindow::OnCancelClicked);
    object.SetActive(false);
    return dialog;
}

// Both the screen and its reward area start hidden, so each must be activated before a reward can
// be seen.
Scenes::CollectScreen& AddCollectScreen(Object& window) {
    Object& object =
        content::AddBox(window, "CollectScreen", 0, 0, 700, 500, {0.05, 0.04, 0.08, 0.95});
    auto& screen = object.AddComponent<Scenes::CollectScreen>();
    AddLocalized(object, "Title", 180, 600, 30, "mailbox.collect_title");
    Object& reward = content::AddRect(object, "Reward", 0, 0, 200, 160);
    screen.reward = &reward;
    screen.rewardSpawner = &reward.AddComponent<ui::RewardSpawner>();
    // Uses the same item layout as the message body under a different prefab name.
    screen.rewardSpawner->rewardPrefab = {"CollectedReward", &BuildRewardItem};
    reward.SetActive(false);
    object.SetActive(false);
    return screen;
}

void BuildMainScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "main");
    auto& main = skeleton.root->AddComponent<Scenes::Main>();
    // Functions, not built objects: a view is made by running one of them on an empty root.
    main.defaultMessageTemplate = &BuildDefaultMessage;
    main.largeMessageTemplate = &BuildLargeMessage;
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {960, 720},
         .title = content::PopupTitle{.slug = "mailbox.title", .y = 310, .width = 700},
         .close = content::PopupCloseButton{.position = {430, 310}}},
        [&main](Object& window) {
            // Three filters 220 wide, 240 apart, run from -350 to 350 and so fit the row's width
            // of 720.
            Object& filters = content::AddRect(window, "Filters", 0, 240, 720, 60);
            main.filterAll = &AddFilter(filters, "FilterAll", -240, "mailbox.filter_all");
            main.filterGift = &AddFilter(filters, "FilterGift", 0, "mailbox.filter_gift");
            main.filterInfo = &AddFilter(filters, "FilterInfo", 240, "mailbox.filter_info");
            main.scrollView = &AddScroll(window);
            // Valid only after AddScroll, which creates the content and assigns it to the scroll
            // view.
            main.scrollContent = main.scrollView->Content();
            main.noMessage =
                &AddLocalized(window, "NoMessage", 0, 600, 28, "mailbox.no_message").GetObject();
            // Hidden at first, so the empty notice does not show before the list has been filled.
            main.noMessage->SetActive(false);
            // The dialog and the collect screen are added last, which puts them after the list
            // among the window's children and so above it when shown.
            main.deleteMessageWindow = &AddDeleteWindow(window);
            main.collectScreen = &AddCollectScreen(window);
        });
}

}  // namespace

void BuildDefaultMessage(Object& root) {
    BuildMessage(root, 140);
}

// Differs from the default view by 120 more header height; texts, badges and buttons other than
// the sent date keep their distance from the top.
void BuildLargeMessage(Object& root) {
    BuildMessage(root, 260);
}

// Takes its address from the same constant that ShowMessages uses, so the two cannot drift apart.
// This only registers the builder; BuildMainScene is handed over as a function and not called
// here.
void RegisterMailboxSceneContent(const std::vector<std::string>& skinLabels) {
    platform::content::BuiltInContent::RegisterScene(
        content::RegistryAddress(Feature::MainSceneAddress), skinLabels, &BuildMainScene);
}

}  // namespace features::social::Mailbox

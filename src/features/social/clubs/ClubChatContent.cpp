/*
 * Builds the club chat tab: the message list, the input with its buttons, and the filter popup.
 * ClubMessages is added to an inactive object and given a builder for each kind of message and for
 * the two dividers. Such a builder gets an empty root, sizes it, adds the view component for that
 * kind and stores the widget references in it. Parts that depend on the message's state start
 * hidden, for the view to turn on. The tab is activated last, when ClubMessages has its
 * references.
 */
#include "features/social/clubs/ClubChatContent.h"

#include <cstddef>
#include <string>

#include "content/SceneSkeleton.h"
#include "features/social/clubs/ChipsShareMessage.h"
#include "features/social/clubs/ClubMessages.h"
#include "features/social/clubs/ClubRanks.h"
#include "features/social/clubs/ClubsContentKit.h"
#include "features/social/clubs/MemberMessage.h"
#include "features/social/clubs/SystemMessageViews.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RayCastTarget.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace features::social::Clubs {

namespace {

using namespace ContentKit;
using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;
using Template = ChatItems::Template;

constexpr Color Bubble{0.2, 0.17, 0.28, 1};
// Background shared by the plain system, special, challenge, level and rank rows; the chips share
// and rudevav rows pass their own colours.
constexpr Color System{0.16, 0.2, 0.3, 1};
// Width of each row template. Children are placed from the centre, so their x values must stay
// within -300 to 300, and changing this number means moving them too.
constexpr double Width = 600;

foundation::SkinableImage& AddImage(Object& parent, std::string name, double x, double y,
                                    double size) {
    // The icons are square, so one size serves as both width and height.
    auto& image = content::AddRect(parent, std::move(name), x, y, size, size)
                      .AddComponent<foundation::SkinableImage>();
    // The icons keep the template's size whatever the picture's.
    image.autoSetNativeSize = false;
    return image;
}

ui::LocalizedText& AddTranslated(Object& parent, std::string name, double x, double y, double width,
                                 double size, std::string slug) {
    // AddLocalized takes no x, so the text is made first and then moved. The new position sets
    // both axes, which is why y is given again.
    auto& text = AddLocalized(parent, std::move(name), y, width, size, std::move(slug));
    EnsureRect(text.GetObject()).SetAnchoredPosition({x, y});
    return text;
}

// The view's background at its height.
void Frame(Object& root, double height, Color color) {
    EnsureRect(root).SetSizeDelta({Width, height});
    root.AddComponent<platform::ui::Image>().SetColor(color);
}

// With a slug the divider carries a fixed translated text; without one it gets a plain label that
// can take text at run time.
void BuildDivider(Object& root, const std::string& slug) {
    EnsureRect(root).SetSizeDelta({Width, 36});
    if (slug.empty()) {
        content::AddLabel(root, "Text", 0, Width, 20);
    } else {
        AddLocalized(root, "Text", 0, Width, 20, slug);
    }
}

// One builder serves the user's own messages and those of other members; FillMessagesTab wraps it
// twice with different colours. It does not use Frame, because the background here is a skinable
// image that the view needs a reference to.
void BuildMemberMessage(Object& root, Color color) {
    EnsureRect(root).SetSizeDelta({Width, 110});
    auto& view = root.AddComponent<MemberMessage>();
    // The bubble is an image on the root itself, so it covers the whole 600 by 110 row.
    auto& bubble = root.AddComponent<foundation::SkinableImage>();
    bubble.autoSetNativeSize = false;
    bubble.SetColor(color);
    view.bubble = &bubble;
    // At 20 wide around -290 the tip spans -300 to -280, flush with the row's left edge. It takes
    // the bubble's colour, so that the two look like one shape.
    view.bubbleTip = &AddImage(root, "BubbleTip", -290, -40, 20);
    view.bubbleTip->SetColor(color);
    Object& avatar = content::AddRect(root, "Avatar", -245, 5, 80, 80);
    view.avatar = &avatar.AddComponent<ui::Avatar>();
    // The avatar's lower right corner is at -205, -35, so the lamp lies over the avatar's edge
    // near that corner.
    view.onlineLamp = &AddImage(root, "OnlineLamp", -215, -35, 16);
    view.memberName = &AddText(root, "MemberName", 0, 35, 360, 22);
    view.postedAt = &AddText(root, "PostedAt", 230, 35, 100, 18);
    view.message = &AddText(root, "Message", 30, -10, 460, 22);
    view.message->SetWordWrapping(true);
    // Gives wrapped text a fixed area from 20 down to -40, below the line with the name and time
    // at 35. The row's height does not grow with the text.
    EnsureRect(view.message->GetObject()).SetSizeDelta({460, 60});
    auto& pin = content::AddBoxButton<ui::DefaultButton>(root, "PinButton", 270, -30, 40, 40,
                                                         {0.4, 0.4, 0.5, 1});
    pin.GetObject().AddComponent<foundation::SkinableImage>();
    // The handler keeps a Ref and looks the view up at click time, so a click after the view is
    // gone does nothing.
    pin.Clicked.Subscribe([to = Ref<MemberMessage>(view)] {
        if (auto* message = to.Get()) {
            message->TogglePin();
        }
    });
    view.pinButton = &pin;
}

void BuildSimpleSystem(Object& root) {
    Frame(root, 70, System);
    auto& view = root.AddComponent<SimpleSystemMessage>();
    Object& space = content::AddRect(root, "IconSpace", -270, 0, 48, 48);
    // The icon is a child of this space, so a view turns the space on to show it; a message
    // without an icon leaves it off.
    space.SetActive(false);
    view.iconSpace = &space;
    view.icon = &AddImage(space, "Icon", 0, 0, 48);
    view.message = &AddTranslated(root, "Message", 0, 5, 460, 22, "");
    view.dateTime = &AddText(root, "DateTime", 240, -22, 100, 16);
}

void BuildSpecialSystem(Object& root) {
    Frame(root, 80, System);
    auto& view = root.AddComponent<SpecialSystemMessage>();
    view.icon = &AddImage(root, "Icon", -260, 0, 56);
    view.message = &AddTranslated(root, "Message", 0, 8, 440, 22, "");
    view.dateTime = &AddText(root, "DateTime", 240, -26, 100, 16);
    // Groups the arrow and the league icon under one object, so a single switch shows or hides
    // both. At -20 and 20 they fit side by side in its width of 80.
    Object& league = content::AddRect(root, "LeagueExtraDisplay", 250, 10, 80, 40);
    league.SetActive(false);
    view.leagueExtraDisplay = &league;
    view.upIndicator = &AddImage(league, "UpIndicator", -20, 0, 24);
    view.leagueIcon = &AddImage(league, "LeagueIcon", 20, 0, 32);
}

void BuildChallenge(Object& root) {
    Frame(root, 90, System);
    auto& view = root.AddComponent<ChallengeMessage>();
    view.text1 = &AddTranslated(root, "Text1", -60, 18, 440, 22, "");
    view.text2 = &AddTranslated(root, "Text2", -60, -18, 440, 20, "");
    auto& button =
        content::AddBoxButton<ui::DefaultButton>(root, "GoToButton", 230, 0, 120, 50, Blue);
    AddLocalized(button.GetObject(), "Text", 0, 110, 20, "clubs.chat_goto_challenge");
    // No click handler is attached in this builder; the view receives the button by reference.
    view.goToButton = &button;
}

void BuildChipsShare(Object& root) {
    Frame(root, 120, {0.25, 0.2, 0.1, 1});
    auto& view = root.AddComponent<ChipsShareMessage>();
    view.text1 = &AddTranslated(root, "Text1", -60, 30, 440, 20, "");
    // Room for a second line at size 20. Centred at 30, the text spans 2 to 58 and so stays inside
    // the row's upper edge at 60.
    EnsureRect(view.text1->GetObject()).SetSizeDelta({440, 56});
    view.text2 = &AddTranslated(root, "Text2", -60, -5, 440, 16, "");
    view.chipsAmount = &AddText(root, "ChipsAmount", -60, -25, 440, 24);
    view.messageCountdown = &AddText(root, "MessageCountdown", 230, 40, 120, 18);
    // Collectable, blocked and expired share the same place at 230, -20, so the view should show
    // one of them at a time.
    Object& collectable = content::AddRect(root, "Collectable", 230, -20, 130, 60);
    auto& collect = content::AddBoxButton<ui::DefaultButton>(collectable, "CollectButton", 0, 0,
                                                             130, 50, Green);
    AddLocalized(collect.GetObject(), "Text", 0, 120, 20, "clubs.chat_reward_collect");
    view.collectButton = &collect;
    // The view switches this parent and not the button, which hides the button and its label
    // together.
    view.collectable = &collectable;
    Object& blocked = content::AddBox(root, "Blocked", 230, -20, 130, 50, {0.4, 0.4, 0.4, 1});
    view.blockedButtonText = &AddText(blocked, "BlockedButtonText", 0, 0, 120, 20);
    view.blocked = &blocked;
    Object& expired = content::AddBox(root, "Expired", 230, -20, 130, 50, {0.3, 0.3, 0.3, 1});
    view.unInteractableButtonText = &AddTranslated(expired, "Text", 0, 0, 120, 20, "");
    view.expired = &expired;
    // None of the three states shows until the view has chosen one for the message.
    collectable.SetActive(false);
    blocked.SetActive(false);
    expired.SetActive(false);
}

void BuildRudevav(Object& root) {
    Frame(root, 80, {0.1, 0.28, 0.2, 1});
    auto& view = root.AddComponent<RudevavMessage>();
    // The slug is fixed in the template, so this row serves a single sentence, as do the level and
    // rank rows below.
    view.replaceUsername = &AddTranslated(root, "ReplaceUsername", 0, 15, 540, 22,
                                          "clubs.chat_system_message_rudevav_cracked");
    view.rudevavAmount = &AddText(root, "RudevavAmount", 0, -18, 540, 24);
}

void BuildLevelUp(Object& root) {
    Frame(root, 70, System);
    auto& view = root.AddComponent<LevelUpMessage>();
    view.icon = &AddImage(root, "Icon", -260, 0, 48);
    view.message = &AddTranslated(root, "Message", 0, 5, 440, 22,
                                  "clubs.chat_system_message_club_rank_level_up");
    view.dateTime = &AddText(root, "DateTime", 240, -22, 100, 16);
}

void BuildRankUp(Object& root) {
    Frame(root, 80, System);
    auto& view = root.AddComponent<RankUpMessage>();
    Object& badge = content::AddRect(root, "RankBadge", -250, 0, 60, 60);
    // The badge component and its icon share one object. The badge holds the icon and the view
    // holds the badge, so the view sets a rank through RankBadge.
    auto& rankBadge = badge.AddComponent<RankBadge>();
    rankBadge.rankIcon = &badge.AddComponent<foundation::SkinableImage>();
    rankBadge.rankIcon->autoSetNativeSize = false;
    view.rankBadge = &rankBadge;
    view.replaceRank = &AddTranslated(root, "ReplaceRank", 20, 0, 460, 22,
                                      "clubs.chat_system_message_club_rank_achieved");
}

// Adds one checkbox row to the filter popup. The setter comes as a member function pointer, so the
// same code serves the user and the system filter.
void AddFilterToggle(Object& popup, const char* name, double y, const std::string& slug,
                     ClubMessages& chat, void (ClubMessages::*set)(bool)) {
    Object& row = content::AddRect(popup, name, 0, y, 260, 44);
    Object& box = content::AddBox(row, "Checkbox", -100, 0, 36, 36, Green);
    box.AddComponent<ui::RayCastTarget>();
    auto& toggle = box.AddComponent<platform::ui::Toggle>();
    // Ticked before the handler is subscribed, so setting the start state cannot call the chat's
    // setter while the tab is still being built.
    toggle.SetIsOn(true);
    // The Ref and the setter are captured by value, since the handler runs long after this
    // function has returned.
    toggle.OnValueChanged.Subscribe([to = Ref<ClubMessages>(chat), set](bool on) {
        if (auto* view = to.Get()) {
            (view->*set)(on);
        }
    });
    AddTranslated(row, "Label", 30, 0, 180, 20, slug);
}

void AddFilterPopup(Object& view, ClubMessages& chat) {
    // The two rows are 44 high at 30 and -30, so they span 8 to 52 and -52 to -8, inside the
    // popup's half height of 65.
    Object& popup = content::AddBox(view, "FilterPopup", 250, 120, 280, 130, {0.1, 0.1, 0.15, 1});
    AddFilterToggle(popup, "UserMessagesFilter", 30, "clubs.chat_filter_user", chat,
                    &ClubMessages::SetFilterUserMessages);
    AddFilterToggle(popup, "SystemMessagesFilter", -30, "clubs.chat_filter_system", chat,
                    &ClubMessages::SetFilterSystemMessages);
    // Show and Hide are two named animations on the same object. Show unfolds the popup by scaling
    // its height from 0 to 1 while the width stays as it is.
    auto& show = popup.AddComponent<platform::tween::TweenAnimation>("Show");
    show.Settings().kind = platform::tween::TweenAnimationKind::Scale;
    show.Settings().from = platform::engine::Vector3{1, 0, 1};
    show.Settings().to = {1, 1, 1};
    show.Settings().duration = 0.2;
    // Auto play is off for both, so activating the popup does not start either one; the chat has
    // to play them.
    show.SetAutoPlay(false);
    auto& hide = popup.AddComponent<platform::tween::TweenAnimation>("Hide");
    hide.Settings().kind = platform::tween::TweenAnimationKind::Scale;
    // Sets an end value and no start value, unlike Show, which gives both.
    hide.Settings().to = {1, 0, 1};
    hide.Settings().duration = 0.2;
    hide.SetAutoPlay(false);
    hide.SetAutoKill(true);
    popup.SetActive(false);
    chat.filterWindow = &popup;
}

}  // namespace

// Fills the tab in a fixed order: the component on an inactive object, then its references and
// builders, then activation. The main view switcher is handed to the chat as it is.
void FillMessagesTab(Object& tabs, ui::SwitchViewManager& mainView) {
    Object& view = content::AddRect(tabs, "messages", 0, 0, 780, PageHeight);
    // Woken once its references are set.
    view.SetActive(false);
    view.AddComponent<platform::ui::CanvasGroup>();
    auto& chat = view.AddComponent<ClubMessages>();
    chat.clubMainView = &mainView;
    chat.chatScrollRect = &AddScroll(view, "ChatList", 40, 400, 620);
    // The list is moved left, as the filter and scroll buttons stand at x 300 on the right.
    EnsureRect(chat.chatScrollRect->GetObject()).SetAnchoredPosition({-70, 40});
    // A builder takes just the root, so small lambdas supply the slug. They capture nothing and
    // can safely be kept after this function ends.
    chat.dayDivider = [](Object& root) { BuildDivider(root, ""); };
    chat.newDivider = [](Object& root) { BuildDivider(root, "clubs.chat_new_messages"); };
    // Returns the slot for a kind by using the enum's value as the index, so messageTemplates
    // needs a slot for each Template value used here. A new kind of message needs its own
    // assignment below.
    auto at = [&chat](Template kind) -> platform::engine::TemplateBuilder& {
        return chat.messageTemplates[static_cast<std::size_t>(kind)];
    };
    at(Template::Me) = [](Object& root) { BuildMemberMessage(root, {0.22, 0.3, 0.45, 1}); };
    at(Template::Member) = [](Object& root) { BuildMemberMessage(root, Bubble); };
    at(Template::SimpleSystem) = &BuildSimpleSystem;
    at(Template::SpecialSystem) = &BuildSpecialSystem;
    at(Template::Challenge) = &BuildChallenge;
    at(Template::ChipsShare) = &BuildChipsShare;
    at(Template::Rudevav) = &BuildRudevav;
    at(Template::LevelUp) = &BuildLevelUp;
    at(Template::RankUp) = &BuildRankUp;
    // The chat reads the typed text through this reference, while the send button calls
    // PostMessage without passing any text.
    chat.inputField = &AddInput(view, "ChatInput", -220, 460, "clubs.chat_input_hint");
    EnsureRect(chat.inputField->GetObject()).SetAnchoredPosition({-110, -220});
    chat.charactersLeft = &content::AddLabel(view, "CharactersLeft", -260, 200, 20);
    AddButton(view, "SendButton", 250, -220, 140, Green, "clubs.chat_send", chat,
              &ClubMessages::PostMessage);
    AddButton(view, "FilterButton", 300, 250, 150, Blue, "clubs.chat_filter", chat,
              &ClubMessages::ToggleFilterPopup);
    AddButton(view, "ScrollTopButton", 300, 180, 150, Blue, "clubs.chat_scroll_top", chat,
              &ClubMessages::ScrollToTop);
    AddFilterPopup(view, chat);
    // Activation comes after the filter popup too, because filterWindow is set there.
    view.SetActive(true);
}

}  // namespace features::social::Clubs

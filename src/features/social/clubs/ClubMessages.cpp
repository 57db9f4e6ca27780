/*
 * Shows the club chat and sends what the player types. Awake subscribes to the feature's messages,
 * the input and the scroll position; each change of the messages goes to UpdateMessages, which
 * rebuilds the list from ChatItems::Build and reapplies the filters. LoadMoreMessages asks for
 * older messages when the list is pulled past its end, and then scrolls back to the message that
 * was on top. One process-wide reference names the chat on show. Message views get their data
 * through SetMessageData and fill in sender names once the avatar cache answers.
 */
#include "features/social/clubs/ClubMessages.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>

#include "core/data/AvatarDataCache.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsLogChannel.h"
#include "features/social/clubs/ClubsRequests.h"
#include "features/social/clubs/ClubsViewRules.h"
#include "foundation/Log.h"
#include "foundation/extensions/ScrollHelpers.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace features::social::Clubs {

namespace {

// A Ref rather than a pointer, so Shown gives null once the chat is gone.
platform::engine::Ref<ClubMessages>& ShownChat() {
    static platform::engine::Ref<ClubMessages> shown;
    return shown;
}

// Empty text is blank too, since all_of holds for an empty range. The unsigned char parameter
// matters: isspace is undefined for negative values, which UTF-8 bytes can be as char.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// --- MessagePrefabBase

void MessagePrefabBase::SetMessageData(const Message& message) {
    // Stored before SetAppearance, because SystemMessageTranslationSlug and ReplaceUsername read
    // the stored message.
    _messageData = message;
    SetAppearance(message);
}

std::string MessagePrefabBase::SystemMessageTranslationSlug() const {
    // For example, the slug "challenge_finish" gives "clubs.chat_system_message_challenge_finish".
    return "clubs.chat_system_message_" + _messageData.Slug().value_or("");
}

// Looks only in the avatar cache and starts no load, so a sender who is not cached yet gets the
// general "someone" text. ReplaceUsername is the variant that loads.
std::string MessagePrefabBase::SenderName(const Message& message) {
    core::data::AvatarDataCache::AvatarPtr avatar;
    if (message.userId && core::data::AvatarDataCache::TryGet(*message.userId, avatar) && avatar &&
        !avatar->Name.empty()) {
        return avatar->Name;
    }
    return Feature::SomeoneString();
}

void MessagePrefabBase::ReplaceUsername(ui::LocalizedText* text,
                                        std::optional<core::l10n::TextReplacement> replacements) {
    if (!text) {
        return;
    }
    // The caller's other replacements are kept; only "username" is added or replaced.
    auto values = replacements.value_or(core::l10n::TextReplacement());
    const auto& userId = _messageData.userId;
    if (!userId) {
        values.AddOrReplace("username", Feature::SomeoneString());
        text->SetReplacements(values);
        return;
    }
    // The answer may come after the view is destroyed, so the callback holds a weak label and its
    // own copies of the id and values, and touches nothing of this object.
    core::data::AvatarDataCache::Load(
        {*userId}, [label = platform::engine::Ref<ui::LocalizedText>(text), values,
                    id = *userId](const core::data::AvatarDataCache::AvatarMap& answer) mutable {
            auto* shown = label.Get();
            if (!shown) {
                return;
            }
            const auto found = answer.find(id);
            const bool named =
                found != answer.end() && found->second && !found->second->Name.empty();
            // Only a real name goes through LiteralMarkup; the fallback text is used as it is.
            values.AddOrReplace("username", named ? ViewRules::LiteralMarkup(found->second->Name)
                                                  : Feature::SomeoneString());
            shown->SetReplacements(values);
        });
}

// --- ClubMessages

ClubMessages* ClubMessages::Shown() {
    return ShownChat().Get();
}

void ClubMessages::Awake() {
    // The handlers below capture this reference instead of this, and do nothing once the chat is
    // gone.
    const platform::engine::Ref<ClubMessages> self(this);
    if (auto* feature = Feature::Instance()) {
        _messagesChanged =
            feature->MessagesChanged.SubscribeScoped([self](const std::vector<Message>& messages) {
                if (auto* chat = self.Get()) {
                    chat->UpdateMessages(messages);
                }
            });
    }
    if (auto* input = inputField.Get()) {
        _inputChanged = input->OnValueChanged.SubscribeScoped([self](const std::string& text) {
            if (auto* chat = self.Get()) {
                chat->UpdateCharacterLimit(text);
            }
        });
    }
    if (auto* scroll = chatScrollRect.Get()) {
        _scrolled = scroll->OnValueChanged.SubscribeScoped([self](platform::engine::Vector2 at) {
            if (auto* chat = self.Get()) {
                chat->ChatScrolled(at);
            }
        });
    }
    auto* feature = Feature::Instance();
    // The event reports later changes only, so the messages already there are fetched once here.
    UpdateMessages(feature ? feature->Messages() : std::nullopt);
    UpdateCharacterLimit(inputField ? std::string(inputField->GetText()) : std::string());
}

void ClubMessages::OnDestroy() {
    // Unsubscribed before marking as read, so a change of the messages raised by that cannot
    // rebuild a list that is being destroyed.
    _messagesChanged.Reset();
    _inputChanged.Reset();
    _scrolled.Reset();
    if (GetObject().ActiveInHierarchy()) {
        if (auto* feature = Feature::Instance()) {
            feature->MarkMessagesAsRead();
        }
    }
    SwitchViewController::OnDestroy();
}

void ClubMessages::UpdateMessages(const std::optional<std::vector<Message>>& messages) {
    auto* scroll = chatScrollRect.Get();
    auto* content = scroll ? scroll->Content() : nullptr;
    // Cleared before the children are destroyed, so no pointer to a dead view remains.
    _messageInstances.clear();
    if (!content) {
        return;
    }
    for (auto* child : content->GetObject().Children()) {
        platform::engine::Object::Destroy(*child);
    }
    if (messages) {
        auto& list = content->GetObject();
        const auto items = ChatItems::Build(*messages, Feature::OwnUserId(),
                                            &core::l10n::CoreExtensionMethods::DateFormatted);
        for (const auto& item : items) {
            if (item.kind != ChatItems::Item::Kind::Message) {
                const auto& builder =
                    item.kind == ChatItems::Item::Kind::DayDivider ? dayDivider : newDivider;
                if (builder) {
                    auto& divider = platform::engine::Instantiate(builder, "Divider", &list);
                    if (auto* label = divider.GetComponentInChildren<platform::ui::Text>()) {
                        // The new-messages divider comes without text and keeps the label of its
                        // template.
                        if (!item.text.empty()) {
                            label->SetText(item.text);
                        }
                    }
                }
                continue;
            }
            // The enum value is the array index, so the templates must be stored in the order of
            // ChatItems::Template: Me at 1, Member at 2, and so on.
            const auto& builder = messageTemplates[static_cast<std::size_t>(item.view)];
            if (!builder) {
                continue;
            }
            auto& object = platform::engine::Instantiate(builder, "Message", &list);
            if (auto* view = object.GetComponent<MessagePrefabBase>()) {
                // item.message is an index into the very vector that was passed to Build.
                view->SetMessageData((*messages)[item.message]);
                _messageInstances.push_back(view);
            }
        }
    }
    // Fresh views know nothing of the filters, so the current settings are applied after each
    // rebuild.
    ApplyFilters();
    // ClubChatLine compares this count to notice a rebuilt list.
    ++_rebuilds;
    if (GetObject().ActiveInHierarchy()) {
        ShownChat() = platform::engine::Ref<ClubMessages>(this);
    }
}

void ClubMessages::ChatScrolled(platform::engine::Vector2 position) {
    // Resting at exactly 1 does not load; the list must be pulled beyond it.
    if (position.y > 1) {
        LoadMoreMessages().Forget(LogChannelName);
    }
}

platform::engine::Task<void> ClubMessages::LoadMoreMessages() {
    // Scrolling reports many positions in a row; the flag lets one load run at a time.
    if (_loading) {
        co_return;
    }
    _loading = true;
    const platform::engine::Ref<ClubMessages> self(this);
    // The id is kept, not the view, because a rebuild during the request replaces the views.
    const std::optional<int> oldestShown =
        _messageInstances.empty()
            ? std::nullopt
            : std::optional<int>(_messageInstances.front()->MessageData().messageId);
    auto* feature = Feature::Instance();
    const auto messages =
        feature ? feature->Messages().value_or(std::vector<Message>{}) : std::vector<Message>{};
    // Server time is the starting bound, so an empty chat asks for everything up to now. With
    // messages created at 500, 300 and 400, the request asks for those before 300.
    std::int64_t createdBefore = Feature::ServerTimeSeconds();
    for (const auto& message : messages) {
        createdBefore = std::min(createdBefore, message.created);
    }
    std::shared_ptr<MessagesResponse> answer;
    try {
        answer = co_await std::make_shared<GetMessagesRequest>(createdBefore, true)->RequestAsync();
    } catch (const std::exception& e) {
        foundation::Log::Warning(std::string("Club chat: older messages not loaded: ") + e.what(),
                                 LogChannelName);
    }
    // The chat may be destroyed during a suspension, so the reference is tested after each one
    // before a member is touched.
    if (!self) {
        co_return;
    }
    // The answer is not added to the list here; new messages reach it through UpdateMessages.
    // After the pause the old top message is looked up among the views that exist by then.
    if (answer && answer->Data && !answer->Data->empty() && oldestShown) {
        co_await platform::engine::Delay(0.2);
        if (!self) {
            co_return;
        }
        ScrollToMessage(*oldestShown);
    }
    // The flag stays set for two more seconds, after a failure as well, so continued pulling does
    // not send requests back to back.
    co_await platform::engine::Delay(2.0);
    if (self) {
        _loading = false;
    }
}

void ClubMessages::ScrollToMessage(int messageId) {
    auto* scroll = chatScrollRect.Get();
    const auto found = std::find_if(_messageInstances.begin(), _messageInstances.end(),
                                    [messageId](const MessagePrefabBase* view) {
                                        return view->MessageData().messageId == messageId;
                                    });
    if (scroll && found != _messageInstances.end()) {
        foundation::ExtensionMethods::ScrollToChild(
            *scroll, &platform::ui::EnsureRect((*found)->GetObject()), 1.0,
            platform::tween::Ease::InOutQuad, platform::ui::TextAnchor::MiddleCenter);
    }
}

void ClubMessages::ApplyFilters() {
    // Views are hidden, not removed, so switching a filter back needs no rebuild. Dividers are not
    // in this list and stay visible.
    for (auto* view : _messageInstances) {
        view->GetObject().SetActive(
            ChatItems::Shown(view->MessageData(), _userMessagesEnabled, _systemMessagesEnabled));
    }
}

void ClubMessages::SetFilterUserMessages(bool enabled) {
    _userMessagesEnabled = enabled;
    ApplyFilters();
}

void ClubMessages::SetFilterSystemMessages(bool enabled) {
    _systemMessagesEnabled = enabled;
    ApplyFilters();
}

void ClubMessages::ToggleFilterPopup() {
    auto* window = filterWindow.Get();
    if (!window) {
        return;
    }
    // Read before the popup is activated, because the choice of animation and the closing step
    // depend on the earlier state.
    const bool showing = window->ActiveSelf();
    if (!showing) {
        window->SetActive(true);
    }
    for (auto* animation : window->GetComponents<platform::tween::TweenAnimation>()) {
        // Only the animation of the wanted direction plays. Closing needs one with the id "Hide",
        // since its completion is what deactivates the popup.
        if (animation->Id() != (showing ? "Hide" : "Show")) {
            continue;
        }
        animation->Restart();
        if (showing) {
            // The hidden popup takes no taps.
            animation->Tween().OnComplete(
                [popup = platform::engine::Ref<platform::engine::Object>(window)] {
                    if (auto* object = popup.Get()) {
                        object->SetActive(false);
                    }
                });
        }
    }
}

void ClubMessages::OpenChallenge() {
    if (auto* tabs = clubMainView.Get()) {
        tabs->ActivateViewByName("Challenges");
    }
}

void ClubMessages::ScrollToTop() {
    if (auto* scroll = chatScrollRect.Get()) {
        foundation::ExtensionMethods::ScrollToTop(*scroll, 0.5, platform::tween::Ease::InOutQuad);
    }
}

void ClubMessages::UpdateCharacterLimit(const std::string& text) {
    if (auto* input = inputField.Get()) {
        // Set on each change, and from Awake, so the input's limit and the counter below use the
        // same maximum.
        input->SetCharacterLimit(ClubsConfig::ChatMaxCharacters);
    }
    if (auto* label = charactersLeft.Get()) {
        label->SetText(
            std::to_string(ChatItems::CharactersLeft(text, ClubsConfig::ChatMaxCharacters)));
    }
}

void ClubMessages::PostMessage() {
    auto* input = inputField.Get();
    if (!input) {
        return;
    }
    // Copied before the input is cleared. The text is sent as typed, without trimming; blank text
    // is not sent and stays in the field.
    const std::string text(input->GetText());
    if (IsBlank(text)) {
        return;
    }
    std::make_shared<PostMessageRequest>(text, false)->Request();
    // SetText, unlike SetTextWithoutNotify, reports the change, which brings the counter back to
    // the maximum.
    input->SetText("");
}

void ClubMessages::OnActivated(bool) {
    ShownChat() = platform::engine::Ref<ClubMessages>(this);
}

void ClubMessages::Deactivate(bool instant) {
    SwitchViewController::Deactivate(instant);
    // Another chat may have become the shown one already; its entry must not be cleared.
    if (ShownChat().Get() == this) {
        ShownChat() = {};
    }
    // Marked as read on leaving, not on opening, so messages can still count as new while the chat
    // is open.
    if (auto* feature = Feature::Instance()) {
        feature->MarkMessagesAsRead();
    }
}

}  // namespace features::social::Clubs

#pragma once
// The club chat (namespace features::social::Clubs).
//
// MessagePrefabBase is the base of the nine message views (ClubMessageViews.h): setting its
// message applies the view's appearance.
//
// ClubMessages is the chat tab: every MessagesChanged rebuilds the whole list (ChatItems:
// day dividers, the new-messages divider, the pinned message last) and applies the user and
// system filters; the counter shows the characters left of ChatMaxCharacters; PostMessage
// sends the typed text (not blank) and clears the input at once; pulling the list beyond its
// top loads older messages ("clubs/user/messages/get" before the oldest held) and brings the
// former oldest message to the middle; leaving the tab marks the messages read.
//
// Rules: main thread only. Follows the feature and the input from Awake to destruction.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/l10n/TextReplacement.h"
#include "features/social/clubs/ClubChatItems.h"
#include "features/social/clubs/ClubsData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vector.h"
#include "ui/SwitchViewController.h"

namespace platform::ui {
class InputField;
class ScrollRect;
class Text;
}  // namespace platform::ui
namespace platform::engine {
class Object;
}
namespace ui {
class LocalizedText;
class SwitchViewManager;
}  // namespace ui

namespace features::social::Clubs {

class MessagePrefabBase : public platform::engine::Component {
public:
    const Message& MessageData() const { return _messageData; }
    void SetMessageData(const Message& message);
    std::string SystemMessageTranslationSlug() const;
    // The sender's name as the chat shows it: the cached player name, else "someone".
    static std::string SenderName(const Message& message);
    // Fills "username" of the text (beside the placeholders already in `replacements`) with the
    // sender's name, shown literally; "someone" without a sender or avatar data. The avatar data
    // are loaded first; the text is filled only while it lives.
    void ReplaceUsername(ui::LocalizedText* text,
                         std::optional<core::l10n::TextReplacement> replacements = std::nullopt);

protected:
    virtual void SetAppearance(const Message& message) = 0;
    // The view's copy of the message (a countdown may change its status).
    Message& StoredMessage() { return _messageData; }

private:
    Message _messageData;
};

class ClubMessages : public ui::SwitchViewController {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::ui::InputField> inputField;
    platform::engine::Ref<platform::ui::Text> charactersLeft;
    platform::engine::Ref<platform::ui::ScrollRect> chatScrollRect;
    platform::engine::Ref<ui::SwitchViewManager> clubMainView;
    platform::engine::Ref<platform::engine::Object> filterWindow;
    platform::engine::TemplateBuilder dayDivider;
    platform::engine::TemplateBuilder newDivider;
    // By ChatItems::Template.
    std::array<platform::engine::TemplateBuilder, 10> messageTemplates{};

    // The chat tab being shown; nullptr while none is.
    static ClubMessages* Shown();

    const std::vector<MessagePrefabBase*>& MessageInstances() const { return _messageInstances; }
    // Counts the rebuilds.
    int Rebuilds() const { return _rebuilds; }

    void UpdateMessages(const std::optional<std::vector<Message>>& messages);
    void UpdateCharacterLimit(const std::string& text);
    void PostMessage();
    // Pulling the list beyond its top (y > 1) loads older messages.
    void ChatScrolled(platform::engine::Vector2 position);
    // One page of older messages at a time; the flag clears 2 s after the answer (or failure).
    platform::engine::Task<void> LoadMoreMessages();
    bool IsLoading() const { return _loading; }
    void SetFilterUserMessages(bool enabled);
    void SetFilterSystemMessages(bool enabled);
    // Shows or hides the filter popup with its "Show" or "Hide" animation.
    void ToggleFilterPopup();
    // Switches the club's tabs to the challenges.
    void OpenChallenge();
    void ScrollToTop();
    void Deactivate(bool instant) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnActivated(bool wasInstant) override;

private:
    void ApplyFilters();
    void ScrollToMessage(int messageId);

    std::vector<MessagePrefabBase*> _messageInstances;
    bool _userMessagesEnabled = true;
    bool _systemMessagesEnabled = true;
    bool _loading = false;
    int _rebuilds = 0;
    platform::engine::Subscription _messagesChanged;
    platform::engine::Subscription _inputChanged;
    platform::engine::Subscription _scrolled;
};

}  // namespace features::social::Clubs

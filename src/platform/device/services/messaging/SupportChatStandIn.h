#pragma once
// SupportChatStandIn: a support chat that talks to nobody. It keeps the registered user data,
// counts the times the chat was shown, answers registrations with what the test set, and
// answers unread-count questions when the test does (AnswerUnreadCount / FailUnreadCount),
// in the next frame.
//
//   SupportChatStandIn chat(loop);
//   chat.SetRegistrationAnswer(SupportChatRegistration{true, "restore-1"});
//   chat.Init(appId, appKey, "msdk.eu.example");
//   chat.RegisterUser({{"UserId", "4711"}});       // the answer above
//
// Registering before Init answers nullopt (the service is not ready) and is recorded.
//
// A conversation of its own (a run's chat, SetConversation): the chat keeps that restore id
// for the player; a registration whose "GelvBackendRestoreId" differs from it answers the id
// as changed, one that passes it answers it unchanged. Opening the chat writes what the
// player sees, "[player] Support chat opened".
//
// Rules: main thread only; the loop must outlive the stand-in.

#include "platform/device/services/internal/MainThread.h"
#include "platform/device/services/messaging/ISupportChat.h"

namespace platform::device {

class SupportChatStandIn final : public ISupportChat {
public:
    static constexpr const char* kOpenedLine = "[player] Support chat opened";

    explicit SupportChatStandIn(engine::Loop& loop) : _main(loop) {}

    void Init(const std::string& appId, const std::string& appKey,
              const std::string& domain) override;
    std::optional<SupportChatRegistration> RegisterUser(const SupportChatUserData& user) override;
    void Show() override;
    void GetUnreadMessageCount(std::function<void(int)> onSuccess,
                               std::function<void(const std::string&)> onError) override;

    // --- The test's side
    void SetRegistrationAnswer(std::optional<SupportChatRegistration> answer) {
        _answer = std::move(answer);
    }
    // The restore id of the player's conversation; none: the registration answer above.
    void SetConversation(std::optional<std::string> restoreId) {
        _conversation = std::move(restoreId);
    }
    // Answers every waiting question; false when none waits.
    bool AnswerUnreadCount(int count);
    bool FailUnreadCount(const std::string& error);

    // --- What it holds
    bool IsInitialized() const { return _initialized; }
    const std::string& Domain() const { return _domain; }
    const std::vector<SupportChatUserData>& Registrations() const { return _registrations; }
    // The value of one attribute of the latest registration, or nullopt.
    std::optional<std::string> RegisteredValue(const std::string& key) const;
    int TimesShown() const { return _shown; }
    int WaitingUnreadQuestions() const { return static_cast<int>(_waiting.size()); }

private:
    struct Question {
        std::function<void(int)> onSuccess;
        std::function<void(const std::string&)> onError;
    };

    internal::MainThread _main;
    bool _initialized = false;
    std::string _domain;
    std::optional<SupportChatRegistration> _answer;
    std::optional<std::string> _conversation;
    std::vector<SupportChatUserData> _registrations;
    std::vector<Question> _waiting;
    int _shown = 0;
};

}  // namespace platform::device

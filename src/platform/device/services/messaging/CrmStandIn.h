#pragma once
// CrmStandIn: a CRM service that sends nothing. It keeps the current user, e-mail, push token
// and the attributes per user (the latest value of each key), and the calls in order.
// SimulateInAppMessage hands a message to the handler in the next frame.
//
//   CrmStandIn crm(loop);
//   crm.ChangeUser("4711");
//   crm.SetCustomAttribute("casino", std::string("vantaro"));
//   crm.Attribute("casino");     // the value, or nullopt
//
// Attributes and the e-mail belong to the current user: setting them before any ChangeUser
// records them under the anonymous user "". Changing the user starts with the attributes that
// user had before.
//
// Rules: main thread only; the loop must outlive the stand-in.

#include <optional>
#include <vector>

#include "platform/device/services/internal/MainThread.h"
#include "platform/device/services/messaging/ICrmService.h"

namespace platform::device {

class CrmStandIn final : public ICrmService {
public:
    explicit CrmStandIn(engine::Loop& loop) : _main(loop) {}

    void ChangeUser(const std::string& userId) override;
    void SetEmail(const std::string& email) override;
    void SetCustomAttribute(const std::string& key, CrmValue value) override;
    void RegisterPushToken(const std::string& token) override { _pushToken = token; }
    void SetInAppMessageHandler(std::function<void(const CrmMessage&)> handler) override {
        _handler = std::move(handler);
    }

    // --- The test's side
    void SimulateInAppMessage(CrmMessage message);

    // --- What it holds
    const std::string& CurrentUser() const { return _user; }
    std::optional<std::string> Email() const;
    std::optional<CrmValue> Attribute(const std::string& key) const;
    const std::optional<std::string>& PushToken() const { return _pushToken; }
    // "ChangeUser 4711", "SetEmail", "SetCustomAttribute level" ... (values left out).
    const std::vector<std::string>& Calls() const { return _calls; }

private:
    struct UserRecord {
        std::optional<std::string> email;
        std::map<std::string, CrmValue> attributes;
    };

    internal::MainThread _main;
    std::string _user;
    std::map<std::string, UserRecord> _users;
    std::optional<std::string> _pushToken;
    std::function<void(const CrmMessage&)> _handler;
    std::vector<std::string> _calls;
};

}  // namespace platform::device

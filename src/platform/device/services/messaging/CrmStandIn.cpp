#include "platform/device/services/messaging/CrmStandIn.h"

namespace platform::device {

void CrmStandIn::ChangeUser(const std::string& userId) {
    _calls.push_back("ChangeUser " + userId);
    _user = userId;
}

void CrmStandIn::SetEmail(const std::string& email) {
    _calls.push_back("SetEmail");
    _users[_user].email = email;
}

void CrmStandIn::SetCustomAttribute(const std::string& key, CrmValue value) {
    _calls.push_back("SetCustomAttribute " + key);
    _users[_user].attributes[key] = std::move(value);
}

std::optional<std::string> CrmStandIn::Email() const {
    const auto it = _users.find(_user);
    return it == _users.end() ? std::nullopt : it->second.email;
}

std::optional<CrmValue> CrmStandIn::Attribute(const std::string& key) const {
    const auto user = _users.find(_user);
    if (user == _users.end()) {
        return std::nullopt;
    }
    const auto it = user->second.attributes.find(key);
    if (it == user->second.attributes.end()) {
        return std::nullopt;
    }
    return it->second;
}

void CrmStandIn::SimulateInAppMessage(CrmMessage message) {
    _main.Post([this, message = std::move(message)] {
        if (_handler) {
            _handler(message);
        }
    });
}

}  // namespace platform::device

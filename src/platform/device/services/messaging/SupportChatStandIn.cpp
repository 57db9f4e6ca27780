#include "platform/device/services/messaging/SupportChatStandIn.h"

#include <stdexcept>

#include "platform/engine/PlatformLog.h"

namespace platform::device {
namespace {

bool IsUuidText(const std::string& text) {
    if (text.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (dash ? c != '-' : !hex) {
            return false;
        }
    }
    return true;
}

}  // namespace

void SupportChatStandIn::Init(const std::string& appId, const std::string& appKey,
                              const std::string& domain) {
    if (!IsUuidText(appId) || !IsUuidText(appKey)) {
        throw std::invalid_argument("the support chat app id and key must be UUID texts");
    }
    if (domain.empty()) {
        throw std::invalid_argument("the support chat domain is empty");
    }
    _domain = domain;
    _initialized = true;
}

std::optional<SupportChatRegistration> SupportChatStandIn::RegisterUser(
    const SupportChatUserData& user) {
    _registrations.push_back(user);
    if (!_initialized) {
        return std::nullopt;
    }
    if (!_conversation) {
        return _answer;
    }
    const auto passed = RegisteredValue("GelvBackendRestoreId");
    return SupportChatRegistration{passed.value_or("") != *_conversation, *_conversation};
}

void SupportChatStandIn::Show() {
    ++_shown;
    engine::PlatformLog::Write(engine::LogLevel::Log, kOpenedLine);
}

std::optional<std::string> SupportChatStandIn::RegisteredValue(const std::string& key) const {
    if (_registrations.empty()) {
        return std::nullopt;
    }
    for (const auto& [name, value] : _registrations.back()) {
        if (name == key) {
            return value;
        }
    }
    return std::nullopt;
}

void SupportChatStandIn::GetUnreadMessageCount(std::function<void(int)> onSuccess,
                                               std::function<void(const std::string&)> onError) {
    _waiting.push_back({std::move(onSuccess), std::move(onError)});
}

bool SupportChatStandIn::AnswerUnreadCount(int count) {
    if (_waiting.empty()) {
        return false;
    }
    for (auto& question : std::exchange(_waiting, {})) {
        _main.Post([callback = std::move(question.onSuccess), count] {
            if (callback) {
                callback(count);
            }
        });
    }
    return true;
}

bool SupportChatStandIn::FailUnreadCount(const std::string& error) {
    if (_waiting.empty()) {
        return false;
    }
    for (auto& question : std::exchange(_waiting, {})) {
        _main.Post([callback = std::move(question.onError), error] {
            if (callback) {
                callback(error);
            }
        });
    }
    return true;
}

}  // namespace platform::device

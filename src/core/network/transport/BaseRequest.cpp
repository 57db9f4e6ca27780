/*
 * Fills a request's body and holds its answer. The device id and, when asked for, the session id
 * are read from application-wide providers while the request is constructed, so a provider
 * installed later does not reach requests already built. The answer is stored as text and parsed
 * on first use; storing new text discards the previous parse.
 */
#include "core/network/transport/BaseRequest.h"

#include <algorithm>

namespace core::network {
namespace {

// A function-local static is built on first use, so setting a provider works even during static
// initialization.
RequestContext::Provider& DeviceIdProvider() {
    static RequestContext::Provider provider;
    return provider;
}

RequestContext::Provider& SessionIdProvider() {
    static RequestContext::Provider provider;
    return provider;
}

// FNV-1a in 32 bits, run over both parts as one byte stream. The unsigned char matters: a signed
// byte above 127 would flip the upper bits too.
std::uint32_t Fnv1a(std::string_view a, std::string_view b) {
    std::uint32_t hash = 2166136261u;
    for (std::string_view part : {a, b}) {
        for (unsigned char c : part) {
            hash ^= c;
            hash *= 16777619u;
        }
    }
    return hash;
}

}  // namespace

void RequestContext::SetDeviceIdProvider(Provider provider) {
    DeviceIdProvider() = std::move(provider);
}

void RequestContext::SetSessionIdProvider(Provider provider) {
    SessionIdProvider() = std::move(provider);
}

// The test is needed because calling an empty std::function throws std::bad_function_call.
std::optional<std::string> RequestContext::DeviceId() {
    return DeviceIdProvider() ? DeviceIdProvider()() : std::nullopt;
}

std::optional<std::string> RequestContext::SessionId() {
    return SessionIdProvider() ? SessionIdProvider()() : std::nullopt;
}

// The path gets its leading slash here: "play" becomes "/play", while "/play" stays as it is.
BaseRequest::BaseRequest(std::string path, bool addSession, bool handleBadConnection,
                         bool showResponseErrorToUser)
    : _path(path.starts_with('/') ? std::move(path) : "/" + path),
      _handleBadConnection(handleBadConnection),
      _showResponseErrorToUser(showResponseErrorToUser) {
    if (auto deviceId = RequestContext::DeviceId()) {
        _postData.Set("deviceId", foundation::json::Value(*deviceId));
    }
    if (addSession) {
        AddSession();
    }
}

bool BaseRequest::IsNotTraceable(int code) const {
    return std::find(_notTraceable.begin(), _notTraceable.end(), code) != _notTraceable.end();
}

void BaseRequest::AddSession() {
    if (auto sessionId = RequestContext::SessionId()) {
        _postData.Set("sessionId", foundation::json::Value(*sessionId));
    }
}

void BaseRequest::AddField(std::string_view key, foundation::json::Value value) {
    _postData.Set(key, std::move(value));
}

std::string BaseRequest::BodyText(std::string_view key) const {
    // Value throws std::out_of_range for a missing key, hence the check first.
    return _postData.Has(key) ? _postData.Value<std::string>(key) : std::string();
}

std::string BaseRequest::ID() const {
    return std::to_string(Fnv1a(_path, _postData.ToJson()));
}

void BaseRequest::SetRawJson(std::string text) {
    // The hook runs before storage, so JsonResponse returns the rewritten text.
    _jsonResponse = PreParseRawJson(std::move(text));
    _objectResponse.reset();
}

foundation::json::Value BaseRequest::ObjectResponse() const {
    if (!_objectResponse) {
        // If Parse throws, the cache stays empty and the next call parses and throws again.
        _objectResponse = foundation::json::Value::Parse(_jsonResponse);
    }
    return *_objectResponse;
}

}  // namespace core::network

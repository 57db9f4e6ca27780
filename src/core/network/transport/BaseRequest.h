#pragma once
// BaseRequest: one call to the backend's HTTP API: its path, its JSON body, its switches and,
// after the call, its failure. GenericRequest<T> adds the typed answer.
//
// Endpoint classes derive from GenericRequest<T>, set path and fields in their constructor
// and override the hooks; ApiManager sends them. Requests are shared objects
// (std::make_shared) because the manager keeps each alive until its call has ended.
//
// Rules: main thread only. A request object serves one call at a time.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/network/transport/MapiResponse.h"
#include "core/network/transport/RequestPostData.h"

namespace core::network {

// Where requests find the device id and the session id they carry. The application
// installs the providers; without them the fields are left out.
class RequestContext {
public:
    using Provider = std::function<std::optional<std::string>()>;
    static void SetDeviceIdProvider(Provider provider);
    static void SetSessionIdProvider(Provider provider);
    static std::optional<std::string> DeviceId();
    static std::optional<std::string> SessionId();
};

class BaseRequest : public std::enable_shared_from_this<BaseRequest> {
public:
    BaseRequest(std::string path, bool addSession, bool handleBadConnection,
                bool showResponseErrorToUser);
    virtual ~BaseRequest() = default;
    BaseRequest(const BaseRequest&) = delete;
    BaseRequest& operator=(const BaseRequest&) = delete;

    const std::string& Path() const { return _path; }
    RequestPostData& PostData() { return _postData; }
    const RequestPostData& PostData() const { return _postData; }
    const std::shared_ptr<const RequestError>& Error() const { return _error; }
    void SetError(std::shared_ptr<const RequestError> error) { _error = std::move(error); }

    int RetryCount() const { return _retryCount; }
    void SetRetryCount(int count) { _retryCount = count; }
    bool HandleBadConnection() const { return _handleBadConnection; }
    bool ShowResponseErrorToUser() const { return _showResponseErrorToUser; }
    std::vector<int>& NotTraceableInternalErrorCodes() { return _notTraceable; }
    bool IsNotTraceable(int code) const;

    // --- Body fields
    void AddSession();
    void AddField(std::string_view key, foundation::json::Value value);
    template <class T>
    void AddField(std::string_view key, const std::optional<T>& value) {
        AddField(key, value ? foundation::json::Write(*value) : foundation::json::Value());
    }
    // The body's text field, or the empty text when the body lacks it.
    std::string BodyText(std::string_view key) const;

    // The identity used for de-duplication: a hash of the path and the body text.
    std::string ID() const;

    // --- The raw answer
    const std::string& JsonResponse() const { return _jsonResponse; }
    void SetRawJson(std::string text);
    // JsonResponse parsed (once per SetRawJson; copies share the parse); json::ParseError for
    // text that is no JSON.
    foundation::json::Value ObjectResponse() const;
    std::optional<std::string> GetMockData() { return MockResponse(); }

    // --- What the manager drives on the typed side
    virtual bool HasResponse() const = 0;
    // Reads and finalizes the typed answer; on success sets it (running HandleResponse) and
    // returns true.
    virtual bool AcceptResponse() = 0;
    // Takes the outcome of an identical call that ran in this one's place.
    virtual void AdoptOutcome(const BaseRequest& other) = 0;
    virtual std::string TypeName() const = 0;

    // --- Hooks
    virtual std::string PreParseRawJson(std::string text) { return text; }
    virtual std::optional<std::string> MockResponse() { return std::nullopt; }
    virtual void HandleError(const RequestError&) {}

protected:
    std::shared_ptr<const RequestError> _error;

private:
    std::string _path;
    RequestPostData _postData;
    std::string _jsonResponse;
    mutable std::optional<foundation::json::Value> _objectResponse;
    int _retryCount = 0;
    bool _handleBadConnection;
    bool _showResponseErrorToUser;
    std::vector<int> _notTraceable;
};

}  // namespace core::network

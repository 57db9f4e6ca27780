#pragma once
// ApiManager: sends every backend call and turns its outcome into a typed response or a
// RequestError.
//
// It owns the HTTP exchange (POST of the JSON body to the API base URL plus the request's
// path, 15-second time-outs, answers bounded by the build settings' API answer limit),
// de-duplication of identical requests in flight, the resends of bad connections with their toast,
// the envelope's evaluation (maintenance, session expiry, API errors), the error popup and the
// "mapi" log lines and breadcrumbs of every call. An answer is parsed once; its log copy is masked
// on that parse (by key pattern when it is no JSON) and cut to a few KB; transport failures name
// the HTTP client's reason in the log.
//
//   ApiManager api(services);                  // the application wires the services
//   auto request = std::make_shared<InitRequest>();
//   request->Request(onSuccess, onError);      // requests reach the live manager themselves
//
// Every call ends in exactly one of: the success callback; the failure callback; the error
// popup whose button then runs the failure callback; the session-expiry popup whose button
// reloads the app (an awaiting caller is never resumed: the manager's end frees it); or, for
// a dropped duplicate, nothing.
//
// Rules: main thread only. One live manager at a time (a reload makes a new one).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Task.h"
#include "platform/engine/WeakFactory.h"

namespace platform::net {
class HttpClient;
struct HttpRequest;
struct HttpResponse;
}  // namespace platform::net

namespace core::network {

class BaseRequest;
struct MapiResponse;

class ApiManager {
public:
    // What the manager needs of the rest of the application.
    struct Services {
        // The build configuration's API base URL (primary or fallback host).
        std::function<std::string()> apiServiceUrl;
        // Opens the error popup; its button runs onContinue.
        std::function<void(const std::string& text, std::function<void()> onContinue,
                           const std::string& errorCode)>
            showError;
        // A translated text by key.
        std::function<std::string(const std::string& key)> translate;
        std::function<void()> showBadInternetNotification;
        // The KPI event ServerConnectionFailed with "endpoint" and "error".
        std::function<void(const std::string& endpoint, const std::string& error)>
            trackServerConnectionFailed;
        // Clears the stored session, keeping the login.
        std::function<void()> clearSession;
        std::function<void(const std::string& reason)> reload;
        // A one-shot delayed action on the root object.
        std::function<void(double seconds, std::function<void()> action)> delay;
        // Development runs inside the editor answer from a request's canned response.
        bool useMockResponses = false;
        // Sends one HTTP exchange and reports its end on a later turn of the main thread.
        // Empty: the manager's own HTTP client.
        std::function<void(platform::net::HttpRequest,
                           std::function<void(platform::net::HttpResponse)>)>
            transport;
    };

    using Callback = std::function<void(BaseRequest&)>;

    explicit ApiManager(Services services);
    ~ApiManager();
    ApiManager(const ApiManager&) = delete;
    ApiManager& operator=(const ApiManager&) = delete;

    // The live manager, or nullptr.
    static ApiManager* Instance();
    // The live manager; std::logic_error when there is none.
    static ApiManager& Require();

    // Sends one request. With ignoreActiveRequests false the call is de-duplicated.
    void Request(std::shared_ptr<BaseRequest> request, Callback onRequestSuccess,
                 Callback onRequestFailed, bool ignoreActiveRequests);
    // Completes with the request once its call has ended; with null at once for a duplicate.
    platform::engine::Task<std::shared_ptr<BaseRequest>> RequestAsync(
        std::shared_ptr<BaseRequest> request);

    bool IsInFlight(const std::string& id) const { return _inFlight.count(id) > 0; }
    std::size_t InFlightCount() const { return _inFlight.size(); }

    static void LogFinalizeFailure(const BaseRequest& request, const std::string& what);

private:
    struct Call;

    platform::engine::Task<std::shared_ptr<BaseRequest>> Started(
        std::shared_ptr<BaseRequest> request);
    void Send(std::shared_ptr<Call> call);
    void Resend(std::shared_ptr<Call> call);
    void OnExchangeEnded(std::shared_ptr<Call> call, platform::net::HttpResponse response);
    void Evaluate(const std::shared_ptr<Call>& call, const platform::net::HttpResponse& response);
    // `logged` is the body's masked, cut log form.
    void EvaluateApiError(const std::shared_ptr<Call>& call, const MapiResponse& envelope,
                          int httpStatus, const std::string& body, const std::string& logged);
    // `reason` is the HTTP client's description of the failure, for the log.
    void BadConnection(const std::shared_ptr<Call>& call, const std::string& errorText,
                       const std::string& reason);
    void FailWithoutResponse(const std::shared_ptr<Call>& call, const std::string& errorText,
                             bool logged, const std::string& exception, const std::string& reason);
    void CommonFailure(const std::shared_ptr<Call>& call, const std::string& text, int httpStatus,
                       const std::string& body, const std::string& logged);
    void FailOrShow(const std::shared_ptr<Call>& call, const std::string& errorCode);
    void Succeed(const std::shared_ptr<Call>& call);
    void Fail(const std::shared_ptr<Call>& call);
    std::string UrlOf(const BaseRequest& request) const;

    Services _services;
    std::unique_ptr<platform::net::HttpClient> _http;
    std::map<std::string, std::shared_ptr<Call>> _inFlight;
    // Calls that the session-expiry popup swallowed.
    std::vector<std::shared_ptr<Call>> _swallowed;
    platform::engine::WeakFactory<ApiManager> _weak{this};
};

}  // namespace core::network

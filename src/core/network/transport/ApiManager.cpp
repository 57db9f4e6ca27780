/*
 * Posts requests to the backend and turns the outcome of each exchange into a success or failure
 * callback. Request wraps the request and its callbacks in a Call, and Send registers it by ID and
 * hands it to a mock answer, the injected transport or the own HTTP client. OnExchangeEnded then
 * sorts the result: answers go to Evaluate, network trouble to a retry or a failure, and Succeed
 * or Fail tells the caller and any waiters. Delayed steps hold a weak reference, so they do
 * nothing once the manager is gone. Two cases end without a callback: a duplicate of a running
 * call and an expired session.
 */
#include "core/network/transport/ApiManager.h"

#include <optional>
#include <stdexcept>

#include "core/config/BuildSettings.h"
#include "core/network/transport/ApiError.h"
#include "core/network/transport/BaseRequest.h"
#include "core/network/transport/SecretMask.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Loop.h"
#include "platform/net/http/HttpClient.h"

namespace core::network {
namespace {

namespace json = foundation::json;
using platform::net::HttpResponse;
using platform::net::HttpResult;

using foundation::Log;

// 15 s to connect and 15 s for the whole exchange, with no earlier cut while the answer is
// on its way: a slow backend is sent one call, not a resend on top of a pending answer.
constexpr double kTimeoutSeconds = 15;
constexpr double kConnectTimeoutSeconds = 15;
constexpr std::string_view kContentType = "application/json; charset=UTF-8";

// Returned by reference so that the constructor and destructor can assign the pointer; it is null
// while no manager runs.
ApiManager*& Live() {
    static ApiManager* live = nullptr;
    return live;
}

// Format("Request failed", 500) gives "Request failed - Code: 500".
std::string Format(const std::string& text, int code) {
    return text + " - Code: " + std::to_string(code);
}

// The error text as logged: with the HTTP client's reason when it gave one.
std::string WithReason(const std::string& text, const std::string& reason) {
    return reason.empty() ? text : text + " (" + reason + ")";
}

// Error bodies are often not JSON, an HTML page for example; giving none keeps the failure path
// from throwing while it builds its log text.
std::optional<json::Value> TryParse(std::string_view text) {
    try {
        return json::Value::Parse(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

// One sending of a request with its callbacks. Identical resends that met it in flight wait
// on it and take its outcome.
struct ApiManager::Call {
    std::shared_ptr<BaseRequest> request;
    Callback onSuccess;
    Callback onFailed;
    // False for a call that ignores active requests: it is neither looked up nor registered in
    // _inFlight, so others cannot wait on it.
    bool deduplicated = true;
    // Decides what happens on meeting an identical running call: a resend joins its waiters, a
    // first sending is dropped.
    bool resend = false;
    // The key this sending was registered under, kept so that the removal uses the same one.
    std::string id;
    std::vector<std::shared_ptr<Call>> waiters;
};

// The choice of client reads the member _services, as the parameter has been moved from by then;
// _services must therefore stay declared before _http. With an injected transport _http is null,
// and Send tests the same condition.
ApiManager::ApiManager(Services services)
    : _services(std::move(services)),
      _http(_services.transport ? nullptr : std::make_unique<platform::net::HttpClient>()) {
    Live() = this;
}

ApiManager::~ApiManager() {
    // Comes first, so that a callback arriving during the teardown finds its reference dead and
    // leaves this object alone.
    _weak.Invalidate();
    {
        // Their callers wait behind the session popup until this reload: free them unresumed.
        platform::engine::DropAwaiters drop;
        _swallowed.clear();
    }
    // A newer manager may have registered itself before this one is destroyed; its entry must
    // stay.
    if (Live() == this) {
        Live() = nullptr;
    }
}

ApiManager* ApiManager::Instance() {
    return Live();
}

// For callers that cannot go on without a manager: throws where Instance gives null.
ApiManager& ApiManager::Require() {
    if (!Live()) {
        throw std::logic_error("no ApiManager is running");
    }
    return *Live();
}

// Plain concatenation; with no service URL function set, the result is the bare path.
std::string ApiManager::UrlOf(const BaseRequest& request) const {
    return (_services.apiServiceUrl ? _services.apiServiceUrl() : std::string()) + request.Path();
}

// With ignoreActiveRequests false, a request whose ID is already in flight is dropped with a
// warning and neither of its callbacks runs. Callers that must hear back have to allow for that,
// as RequestAsync does.
void ApiManager::Request(std::shared_ptr<BaseRequest> request, Callback onRequestSuccess,
                         Callback onRequestFailed, bool ignoreActiveRequests) {
    auto call = std::make_shared<Call>();
    call->request = std::move(request);
    call->onSuccess = std::move(onRequestSuccess);
    call->onFailed = std::move(onRequestFailed);
    call->deduplicated = !ignoreActiveRequests;
    Send(std::move(call));
}

void ApiManager::Send(std::shared_ptr<Call> call) {
    BaseRequest& request = *call->request;
    const std::string url = UrlOf(request);
    call->id = request.ID();
    if (call->deduplicated) {
        auto active = _inFlight.find(call->id);
        if (active != _inFlight.end()) {
            if (call->resend) {
                // Sending it again could repeat a purchase; the caller takes the outcome of
                // the identical call instead.
                active->second->waiters.push_back(std::move(call));
                return;
            }
            Log::Warning("Request already started: " + url, foundation::LogChannel::Mapi);
            return;
        }
    }
    const std::string masked = SecretMask::CutForLog(request.PostData().ToJsonDataSave());
    Log::Print("Request: " + url + " => \n " + masked, foundation::LogChannel::Mapi);
    Log::Breadcrumb("Mapi-request: " + url, foundation::BreadcrumbMetadata{{"post-data", masked}});
    if (call->deduplicated) {
        // Registered before the hand-over, so that the entry is there to be removed even if the
        // transport answers at once.
        _inFlight[call->id] = call;
    }

    const auto alive = _weak.GetRef();
    // The closure owns the call and so keeps request and callbacks alive until the exchange ends.
    auto finish = [this, alive, call](HttpResponse response) {
        if (alive) {
            OnExchangeEnded(call, std::move(response));
        }
    };
    if (_services.useMockResponses) {
        // A request with no mock, or an empty one, goes on to the network even in mock mode.
        if (auto mock = request.GetMockData(); mock && !mock->empty()) {
            HttpResponse response;
            response.result = HttpResult::Finished;
            response.status = 200;
            response.body = *mock;
            // Posted instead of called, so that the callbacks do not run inside the caller's own
            // Request.
            platform::engine::Loop::Current()->GetDispatcher().Post(
                [finish, response]() mutable { finish(std::move(response)); });
            return;
        }
    }
    auto http = platform::net::HttpRequest::Post(url, request.PostData().GetBytes(), kContentType);
    http.timeoutSeconds = kTimeoutSeconds;
    http.connectTimeoutSeconds = kConnectTimeoutSeconds;
    http.maxBodyBytes = core::Configuration::BuildSettings::Current().Limits().apiAnswerBytes;
    if (_services.transport) {
        _services.transport(std::move(http), std::move(finish));
    } else {
        _http->Send(std::move(http), std::move(finish));
    }
}

// Goes through all of Send again. Deduplication is switched on even for a call that began without
// it: during the waiting time its ID was free, and an identical call may have started meanwhile.
void ApiManager::Resend(std::shared_ptr<Call> call) {
    call->deduplicated = true;
    call->resend = true;
    Send(std::move(call));
}

void ApiManager::OnExchangeEnded(std::shared_ptr<Call> call, HttpResponse response) {
    // The entry goes before any callback runs; otherwise a callback that sends the same request
    // again would be turned away as a duplicate. The comparison with the call keeps another call's
    // entry under that ID.
    if (call->deduplicated) {
        auto it = _inFlight.find(call->id);
        if (it != _inFlight.end() && it->second == call) {
            _inFlight.erase(it);
        }
    }
    const BaseRequest& request = *call->request;
    switch (response.result) {
        case HttpResult::Finished:
            Evaluate(call, response);
            return;
        case HttpResult::TransportError:
            // A connection the server closed in an orderly way is retried like a timeout if the
            // request allows it. Other transport errors are not retried; they fail at once or
            // after the error popup.
            if (response.closedGracefully && request.HandleBadConnection()) {
                BadConnection(call, "Request Server closing the connection", response.error);
            } else if (request.ShowResponseErrorToUser()) {
                const auto alive = _weak.GetRef();
                _services.showError(
                    _services.translate("connection.service_not_available"),
                    [this, alive, call, error = response.error] {
                        if (alive) {
                            FailWithoutResponse(call, "Request Error", true, error, error);
                        }
                    },
                    "Error");
            } else {
                FailWithoutResponse(call, "Request Error", true, response.error, response.error);
            }
            return;
        case HttpResult::Aborted:
            // An aborted exchange brings neither a retry nor a popup.
            FailWithoutResponse(call, "Request Aborted", true, response.error, response.error);
            return;
        case HttpResult::ConnectTimeout:
        case HttpResult::Timeout: {
            const std::string text = response.result == HttpResult::ConnectTimeout
                                         ? "Request Connection TimedOut"
                                         : "Request TimedOut";
            if (request.HandleBadConnection()) {
                BadConnection(call, text, response.error);
            } else {
                // Unlogged here means a warning line without an error entry.
                FailWithoutResponse(call, text, false, {}, response.error);
            }
            return;
        }
    }
}

// The count lives on the request, so it survives each resend. First failure: resend after 2 s.
// Second: tracking, a notification and a resend after 5 s. From the third on: tracking and the
// error popup, whose callback fails the call. If every try runs into the 15 s timeout, starting
// from a count of 0, the popup comes after 15 + 2 + 15 + 5 + 15 = 52 s.
void ApiManager::BadConnection(const std::shared_ptr<Call>& call, const std::string& errorText,
                               const std::string& reason) {
    BaseRequest& request = *call->request;
    request.SetRetryCount(request.RetryCount() + 1);
    const int count = request.RetryCount();
    const auto alive = _weak.GetRef();
    // Captures by reference and must be used within this method; the inner closure, which runs
    // later, copies what it needs.
    auto resendAfter = [&](double seconds) {
        _services.delay(seconds, [this, alive, call] {
            if (alive) {
                Resend(call);
            }
        });
    };
    if (count == 1) {
        const std::string line = "Request network error. Retrying in 2sec...";
        Log::Warning(line, foundation::LogChannel::Mapi);
        Log::Breadcrumb(line);
        resendAfter(2);
        return;
    }
    _services.trackServerConnectionFailed(request.Path(), errorText);
    if (count == 2) {
        const std::string line = "Request network error. Retrying in 5sec...";
        Log::Warning(line, foundation::LogChannel::Mapi);
        Log::Breadcrumb(line);
        _services.showBadInternetNotification();
        resendAfter(5);
        return;
    }
    const std::string line = "Request network error. Aborting with error.";
    Log::Warning(line, foundation::LogChannel::Mapi);
    Log::Breadcrumb(line);
    _services.showError(
        _services.translate("connection.check_connection"),
        [this, alive, call, errorText, reason] {
            if (alive) {
                FailWithoutResponse(call, errorText, false, {}, reason);
            }
        },
        errorText);
}

// Ends a call that got no usable answer. A warning is written in any case; logged adds an error
// entry, and a breadcrumb too if there is an exception text.
void ApiManager::FailWithoutResponse(const std::shared_ptr<Call>& call,
                                     const std::string& errorText, bool logged,
                                     const std::string& exception, const std::string& reason) {
    BaseRequest& request = *call->request;
    const std::string url = UrlOf(request);
    const ApiError error{WithReason(errorText, reason), url, std::nullopt,
                         SecretMask::CutForLog(request.PostData().ToJsonDataSave())};
    Log::Warning(error.ToString(), foundation::LogChannel::Mapi);
    if (logged) {
        if (!exception.empty()) {
            Log::Breadcrumb(
                "Request Error: " + url,
                foundation::BreadcrumbMetadata{
                    {"apierror", error.ToString()}, {"url", url}, {"exception", exception}});
        }
        Log::Error(WithReason(errorText, reason), foundation::LogChannel::Mapi);
    }
    // -1 stands where an answered call has its HTTP status. The client's reason stays in the logs
    // and is not part of the error the caller sees. Unlike the failures of answered calls, this
    // one does not run the request's HandleError.
    request.SetError(std::make_shared<RequestError>(-1, errorText, "", 0));
    Fail(call);
}

// Checks in a fixed order, each step relying on the one before: HTTP status, JSON object,
// envelope, maintenance, API error, and last the request's own reading of the response.
void ApiManager::Evaluate(const std::shared_ptr<Call>& call, const HttpResponse& response) {
    BaseRequest& request = *call->request;
    const int status = response.status;
    const std::string body(response.Text());
    // 304 counts as an answer and is read like a 200; a 302 or 500 ends here.
    if (!((status >= 200 && status <= 299) || status == 304)) {
        const auto parsed = TryParse(body);
        CommonFailure(call, "Request failed", status, body,
                      SecretMask::ForLog(body, parsed ? &*parsed : nullptr));
        return;
    }
    // The body is parsed once: the envelope, the masked log copy and the typed read all use
    // that parse. Only a request whose hook rewrites the text has its body parsed for the log.
    request.SetRawJson(body);
    std::optional<json::Value> parsed;
    try {
        parsed = request.ObjectResponse();
    } catch (const std::exception&) {
        parsed.reset();  // no JSON: no envelope (below)
    }
    // The masked text costs about as much as the parse: it is made only for a line that
    // prints or an error that carries it.
    std::optional<std::string> maskedBody;
    // Makes the masked text on first use and keeps it for later ones. It refers to locals, so it
    // must not be stored beyond this method.
    const auto logged = [&]() -> const std::string& {
        if (!maskedBody) {
            // The parse above is read where it is, not copied.
            std::optional<json::Value> reparsed;
            const json::Value* bodyParse = parsed ? &*parsed : nullptr;
            // The parse came from the request's own text; if that differs from the body, it cannot
            // serve to mask the body.
            if (request.JsonResponse() != body) {
                reparsed = TryParse(body);
                bodyParse = reparsed ? &*reparsed : nullptr;
            }
            maskedBody = SecretMask::ForLog(body, bodyParse);
        }
        return *maskedBody;
    };
    if (Log::WillPrint(foundation::LogChannel::Mapi)) {
        Log::Print("Result: " + request.Path() + " => " + logged(), foundation::LogChannel::Mapi);
    }
    // Carries status and size but not the body, so the masked text need not be made for it.
    Log::Breadcrumb("Mapi-Response: " + request.Path(),
                    foundation::BreadcrumbMetadata{{"status", std::to_string(status)},
                                                   {"bytes", std::to_string(body.size())}});

    MapiResponse envelope;
    try {
        if (!parsed || !parsed->IsObject()) {
            // Thrown to share the catch below: no JSON, no object and an unreadable envelope all
            // end as the same failure.
            throw json::TypeError("not an object");
        }
        envelope = json::Read<MapiResponse>(*parsed, request.Path());
    } catch (const std::exception&) {
        CommonFailure(call, "(Mapi)Response is invalid", status, body, logged());
        return;
    }

    // This is the status inside the envelope, not the HTTP one, which may well be 200. The call
    // fails without the general error popup; HandleError gets its chance first.
    if (envelope.StatusCode == 406) {
        request.SetError(std::make_shared<RequestError>(status, "Maintenance", body, 406));
        request.HandleError(*request.Error());
        Fail(call);
        return;
    }
    // Another status is an API error only while R tests false; otherwise the response is still
    // offered to the request.
    if (envelope.StatusCode != 200 && !envelope.R) {
        EvaluateApiError(call, envelope, status, body, logged());
        return;
    }
    // A false result makes the call a failure although HTTP status and envelope were in order.
    if (request.AcceptResponse()) {
        Succeed(call);
        return;
    }
    const std::string url = UrlOf(request);
    const ApiError error{"Error while finalizing response - Type: " + request.TypeName(), url,
                         logged(), SecretMask::CutForLog(request.PostData().ToJsonDataSave())};
    Log::Error(error.ToString(), foundation::LogChannel::Mapi);
    Log::Error("Error while finalizing response " + url, foundation::LogChannel::Mapi);
    request.SetError(
        std::make_shared<RequestError>(status, "Error while finalizing response", body, status));
    request.HandleError(*request.Error());
    FailOrShow(call, "Error while finalizing response");
}

void ApiManager::EvaluateApiError(const std::shared_ptr<Call>& call, const MapiResponse& envelope,
                                  int httpStatus, const std::string& body,
                                  const std::string& logged) {
    BaseRequest& request = *call->request;
    // The first error entry, if there is one, gives message and code. Without one, a status of 500
    // is logged as "Response status failed - Code: 500".
    const auto* entry = envelope.FirstError();
    const std::string message = entry ? entry->Message : "Response status failed";
    const int code = entry ? entry->Code : envelope.StatusCode;
    const std::string url = UrlOf(request);
    const ApiError error{Format(message, code), url, logged,
                         SecretMask::CutForLog(request.PostData().ToJsonDataSave())};
    Log::Error(error.ToString(), foundation::LogChannel::Mapi);
    // Codes the request marks as not traceable skip this second, short line; the detailed one
    // above is written regardless.
    if (!request.IsNotTraceable(code)) {
        Log::Error("Response Error '" + message + "' <ErrorCode " + std::to_string(code) + "> '" +
                       url + "'",
                   foundation::LogChannel::Mapi);
    }
    request.SetError(std::make_shared<RequestError>(httpStatus, message, body, code));
    request.HandleError(*request.Error());
    // Both numbers must match; a 403 with another code is an ordinary failure. Waiters of the call
    // stay with it and are not called back either.
    if (code == 6 && envelope.StatusCode == 403) {
        // The caller is never called back; the call is kept until the reload frees it.
        _swallowed.push_back(call);
        _services.clearSession();
        // Copied into the popup's closure, which thus does not need this manager to be alive when
        // it runs.
        auto reload = _services.reload;
        _services.showError(
            _services.translate("login.error_session_desc"),
            [reload] { reload("Session: User Session expired. StatusCode 403 / Code: 6"); }, "");
        return;
    }
    FailOrShow(call, message);
}

// For answers without a usable envelope: the HTTP status serves as the error code too. The error
// is set before HandleError and the callbacks, which read it from the request.
void ApiManager::CommonFailure(const std::shared_ptr<Call>& call, const std::string& text,
                               int httpStatus, const std::string& body, const std::string& logged) {
    BaseRequest& request = *call->request;
    const std::string url = UrlOf(request);
    const ApiError error{Format(text, httpStatus), url, logged,
                         SecretMask::CutForLog(request.PostData().ToJsonDataSave())};
    Log::Error(error.ToString(), foundation::LogChannel::Mapi);
    Log::Error(text + " <Status " + std::to_string(httpStatus) + "> '" + url + "'",
               foundation::LogChannel::Mapi);
    request.SetError(std::make_shared<RequestError>(httpStatus, text, body, httpStatus));
    request.HandleError(*request.Error());
    FailOrShow(call, text);
}

// With the popup, the caller hears of the failure only when the popup's callback runs, so its own
// waiting state lasts until then.
void ApiManager::FailOrShow(const std::shared_ptr<Call>& call, const std::string& errorCode) {
    if (!call->request->ShowResponseErrorToUser()) {
        Fail(call);
        return;
    }
    const auto alive = _weak.GetRef();
    _services.showError(
        _services.translate("connection.service_not_available"),
        [this, alive, call] {
            if (alive) {
                Fail(call);
            }
        },
        errorCode);
}

// The sender is served first, then the waiters in the order they joined.
void ApiManager::Succeed(const std::shared_ptr<Call>& call) {
    if (call->onSuccess) {
        call->onSuccess(*call->request);
    }
    for (auto& waiter : call->waiters) {
        // Each waiter has a request object of its own, so the outcome is carried over before its
        // callback sees it.
        waiter->request->AdoptOutcome(*call->request);
        // A waiter left without a response after adopting the outcome is told of a failure, even
        // though the sent call succeeded. The condition also tests that the chosen callback is
        // set.
        if (waiter->request->HasResponse() ? waiter->onSuccess : waiter->onFailed) {
            (waiter->request->HasResponse() ? waiter->onSuccess
                                            : waiter->onFailed)(*waiter->request);
        }
    }
}

// Sets and logs nothing itself: the error must already be on the request, as the waiters adopt it
// from there.
void ApiManager::Fail(const std::shared_ptr<Call>& call) {
    if (call->onFailed) {
        call->onFailed(*call->request);
    }
    for (auto& waiter : call->waiters) {
        waiter->request->AdoptOutcome(*call->request);
        if (waiter->onFailed) {
            waiter->onFailed(*waiter->request);
        }
    }
}

// Gives null for a duplicate of a running call and for a call lost with the manager. A failed call
// gives the request with its error set, so callers have to check both.
platform::engine::Task<std::shared_ptr<BaseRequest>> ApiManager::RequestAsync(
    std::shared_ptr<BaseRequest> request) {
    if (IsInFlight(request->ID())) {
        const std::string line = "Async Request already started: " + request->Path();
        Log::Warning(line);
        Log::Breadcrumb(line);
        co_return nullptr;
    }
    auto ended = Started(std::move(request));
    try {
        co_return co_await ended;
    } catch (const platform::engine::BrokenPromise&) {
        // The manager went away with the call (a reload): nothing answers any more.
        co_return nullptr;
    }
}

// Not a coroutine: only the call's callbacks keep the completion source, so a call that is
// dropped unanswered abandons it instead of keeping the awaiting frame alive for ever.
platform::engine::Task<std::shared_ptr<BaseRequest>> ApiManager::Started(
    std::shared_ptr<BaseRequest> request) {
    platform::engine::TaskCompletionSource<std::shared_ptr<BaseRequest>> source;
    auto ended = source.GetTask();
    // One closure serves success and failure, as the result is the request itself in both cases.
    // Its copies share the completion source.
    auto complete = [source](BaseRequest& r) mutable { source.TrySetResult(r.shared_from_this()); };
    Request(std::move(request), complete, complete, false);
    return ended;
}

// Only writes the log line; failing the call remains the caller's task.
void ApiManager::LogFinalizeFailure(const BaseRequest& request, const std::string& what) {
    Log::Error("Reading the response of " + request.Path() + " failed: " + what,
               foundation::LogChannel::Mapi);
}

}  // namespace core::network

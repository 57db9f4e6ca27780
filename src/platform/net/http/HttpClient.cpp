#include "platform/net/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Dispatcher.h"
#include "platform/engine/FramePacing.h"
#include "platform/engine/Loop.h"
#include "platform/engine/PlatformLog.h"

namespace platform::net {

namespace internal {

namespace {

using SteadyTime = std::chrono::steady_clock;

void EnsureCurlGlobalInit() {
    // curl_global_init is not thread-safe; the first client is made on the main thread.
    static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK) {
        throw std::runtime_error(std::string("HTTP client: curl_global_init failed: ") +
                                 curl_easy_strerror(code));
    }
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// Loopback never goes through a proxy from the environment; the environment's own
// exceptions still apply.
const std::string& NoProxyList() {
    static const std::string list = [] {
        std::string hosts = "localhost,127.0.0.1,::1";
        for (const char* name : {"no_proxy", "NO_PROXY"}) {
            if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
                if (std::string_view(value) == "*") {
                    return std::string("*");
                }
                hosts += ',';
                hosts += value;
                break;
            }
        }
        return hosts;
    }();
    return list;
}

long ToMilliseconds(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) {
        return 0;
    }
    const double ms = std::ceil(seconds * 1000.0);
    if (ms >= static_cast<double>(LONG_MAX)) {
        return LONG_MAX;
    }
    return std::max(1L, static_cast<long>(ms));
}

bool IsTokenChar(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        return true;
    }
    return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsValidHeaderName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return IsTokenChar(static_cast<unsigned char>(c));
    });
}

bool IsValidHeaderValue(std::string_view value) {
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The reason a request cannot be sent, or empty.
std::string ValidateRequest(const HttpRequest& request) {
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url) {
        return "Could not parse the URL: out of memory";
    }
    const CURLUcode parsed =
        curl_url_set(url.get(), CURLUPART_URL, request.url.c_str(), CURLU_NON_SUPPORT_SCHEME);
    if (parsed != CURLUE_OK) {
        return std::string("Invalid URL: ") + curl_url_strerror(parsed);
    }
    char* scheme = nullptr;
    if (curl_url_get(url.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK || scheme == nullptr) {
        return "Invalid URL: no scheme";
    }
    const std::string schemeText(scheme);
    curl_free(scheme);
    if (schemeText != "http" && schemeText != "https") {
        return "Unsupported URL scheme '" + schemeText + "': only http and https are allowed";
    }
    if (request.method != HttpMethod::Post && !request.body.empty()) {
        return "A " + std::string(MethodName(request.method)) + " request carries no body";
    }
    for (const auto& entry : request.headers.Entries()) {
        if (!IsValidHeaderName(entry.name)) {
            return "Invalid request header name";
        }
        if (!IsValidHeaderValue(entry.value)) {
            return "Invalid value of request header '" + entry.name + "'";
        }
    }
    return {};
}

// Status code of a status line ("HTTP/1.1 302 Found", "HTTP/2 200"), or 0.
int ParseStatusLine(std::string_view line) {
    const auto space = line.find(' ');
    if (space == std::string_view::npos || line.size() < space + 4) {
        return 0;
    }
    int code = 0;
    for (std::size_t i = space + 1; i < space + 4; ++i) {
        const char c = line[i];
        if (c < '0' || c > '9') {
            return 0;
        }
        code = code * 10 + (c - '0');
    }
    return code;
}

}  // namespace

struct Transfer {
    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (multi != nullptr && easy) {
            curl_multi_remove_handle(multi, easy.get());
        }
    }

    std::uint64_t id = 0;
    HttpRequest request;  // owns the URL and body bytes curl reads from
    HttpClient::Callback callback;
    HttpResponse response;
    SteadyTime::time_point started;
    // Set while a connection is ready for the current hop (see HttpClient.h).
    bool connected = false;
    // When the connection became ready or a byte last went either way (the idle limit).
    SteadyTime::time_point lastActivity;
    curl_off_t uploaded = 0;
    int lastStatus = 0;
    // The body limit in force, and the size that went past it (announced or received).
    std::size_t maxBodyBytes = 0;
    std::uint64_t tooLargeBytes = 0;
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};
    std::unique_ptr<curl_slist, SlistDeleter> headerList;
    // Declared after the buffers curl reads, so it is cleaned up before them. A non-null
    // `multi` means the handle is added to it.
    std::unique_ptr<CURL, EasyDeleter> easy;
    CURLM* multi = nullptr;
};

namespace {

// The "Content-Length" of an answer, or 0 when it has none (or one that is no number).
std::uint64_t AnnouncedLength(const HttpHeaders& headers) {
    const std::string_view text = headers.Get("Content-Length").value_or("");
    if (text.empty() || text.size() > 19 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    return std::stoull(std::string(text));
}

bool IdleLimited(const HttpRequest& request) {
    return std::isfinite(request.idleTimeoutSeconds) && request.idleTimeoutSeconds > 0;
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    transfer.lastActivity = SteadyTime::now();
    const std::size_t length = size * count;
    std::string& body = transfer.response.body;
    if (length > transfer.maxBodyBytes - std::min(body.size(), transfer.maxBodyBytes)) {
        // Returning less than was handed over makes curl end the transfer.
        transfer.tooLargeBytes = body.size() + length;
        body.clear();
        body.shrink_to_fit();
        return 0;
    }
    body.append(data, length);
    return length;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    transfer.lastActivity = SteadyTime::now();
    const std::size_t length = size * count;
    std::string_view line(data, length);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    if (line.starts_with("HTTP/")) {
        // A new answer: an interim 1xx or the next hop of a redirect.
        transfer.lastStatus = ParseStatusLine(line);
        transfer.response.headers.Clear();
        transfer.response.body.clear();
    } else if (line.empty()) {
        const int status = transfer.lastStatus;
        if (const auto announced = AnnouncedLength(transfer.response.headers);
            announced > transfer.maxBodyBytes && status >= 200 &&
            transfer.request.method != HttpMethod::Head) {
            // Refused before any of the body is read.
            transfer.tooLargeBytes = announced;
            return 0;
        }
        if (transfer.request.followRedirects && status >= 300 && status <= 399 && status != 304 &&
            transfer.response.headers.Has("Location")) {
            // curl goes on to the target, which may need a new connection.
            transfer.connected = false;
        }
    } else if (line.front() != ' ' && line.front() != '\t') {
        const auto colon = line.find(':');
        if (colon != std::string_view::npos) {
            const auto name = Trim(line.substr(0, colon));
            if (!name.empty()) {
                transfer.response.headers.Add(std::string(name),
                                              std::string(Trim(line.substr(colon + 1))));
            }
        }
    }
    return length;
}

int OnConnectionReady(void* user, char*, char*, int, int) {
    auto& transfer = *static_cast<Transfer*>(user);
    transfer.connected = true;
    transfer.lastActivity = SteadyTime::now();
    return CURL_PREREQFUNC_OK;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
    auto& transfer = *static_cast<Transfer*>(user);
    if (uploaded != transfer.uploaded) {
        transfer.uploaded = uploaded;
        transfer.lastActivity = SteadyTime::now();
    }
    return 0;
}

// The request's header lines for curl; false when memory ran out. An empty list is null.
bool BuildHeaderList(const HttpRequest& request, std::unique_ptr<curl_slist, SlistDeleter>& list) {
    auto append = [&](const std::string& line) {
        curl_slist* grown = curl_slist_append(list.get(), line.c_str());
        if (grown == nullptr) {
            return false;
        }
        list.release();
        list.reset(grown);
        return true;
    };
    for (const auto& entry : request.headers.Entries()) {
        // "Name:" would tell curl to drop the header; "Name;" sends it empty.
        if (!append(entry.value.empty() ? entry.name + ";" : entry.name + ": " + entry.value)) {
            return false;
        }
    }
    // No 100-continue round trip for large bodies, and no invented form type for a POST.
    if (!request.headers.Has("Expect") && !append("Expect:")) {
        return false;
    }
    if (request.method == HttpMethod::Post && !request.headers.Has("Content-Type") &&
        !append("Content-Type:")) {
        return false;
    }
    return true;
}

double SecondsSince(SteadyTime::time_point start) {
    return std::chrono::duration<double>(SteadyTime::now() - start).count();
}

}  // namespace

class HttpClientState {
public:
    explicit HttpClientState(engine::Loop& loop) : _loop(&loop), _multi(curl_multi_init()) {
        if (_multi == nullptr) {
            throw std::runtime_error("HTTP client: curl_multi_init failed");
        }
    }
    HttpClientState(const HttpClientState&) = delete;
    HttpClientState& operator=(const HttpClientState&) = delete;
    ~HttpClientState() { Close(); }

    void Start(std::weak_ptr<HttpClientState> self, engine::HookToken poller) {
        _self = std::move(self);
        _poller = poller;
    }

    engine::Loop* GetLoop() const { return _loop; }
    engine::HookToken Poller() const { return _poller; }
    engine::HookToken BusyCheck() const { return _busyCheck; }
    void SetBusyCheck(engine::HookToken token) { _busyCheck = token; }
    std::size_t ActiveCount() const { return _active.size(); }
    bool IsActive(std::uint64_t id) const { return !_closed && _active.contains(id); }

    std::size_t MaxBodyBytes() const { return _maxBodyBytes; }
    void SetMaxBodyBytes(std::size_t bytes) {
        _maxBodyBytes = bytes > 0 ? bytes : HttpClient::kDefaultMaxBodyBytes;
    }

    std::uint64_t Send(HttpRequest request, HttpClient::Callback onComplete) {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = ++_nextId;
        transfer->started = SteadyTime::now();
        transfer->request = std::move(request);
        transfer->callback = std::move(onComplete);
        transfer->maxBodyBytes =
            transfer->request.maxBodyBytes > 0 ? transfer->request.maxBodyBytes : _maxBodyBytes;
        const std::uint64_t id = transfer->id;

        if (std::string problem = ValidateRequest(transfer->request); !problem.empty()) {
            Fail(std::move(transfer), std::move(problem));
            return id;
        }
        if (std::string problem = SetUp(*transfer); !problem.empty()) {
            Fail(std::move(transfer), std::move(problem));
            return id;
        }
        const CURLMcode added = curl_multi_add_handle(_multi, transfer->easy.get());
        if (added != CURLM_OK) {
            Fail(std::move(transfer),
                 std::string("Could not start the transfer: ") + curl_multi_strerror(added));
            return id;
        }
        transfer->multi = _multi;
        _active.emplace(id, std::move(transfer));
        return id;
    }

    void Abort(std::uint64_t id) {
        if (_closed) {
            return;
        }
        auto found = _active.find(id);
        if (found == _active.end()) {
            return;
        }
        auto transfer = std::move(found->second);
        _active.erase(found);
        transfer->response.result = HttpResult::Aborted;
        transfer->response.error = "Request aborted";
        Deliver(std::move(transfer));
    }

    // Moves every transfer on; never blocks and never runs a callback.
    void Poll() {
        if (_closed || _active.empty()) {
            return;
        }
        int running = 0;
        const CURLMcode performed = curl_multi_perform(_multi, &running);
        if (performed != CURLM_OK) {
            engine::PlatformLog::Write(engine::LogLevel::Error,
                                       std::string("HTTP client: curl_multi_perform failed: ") +
                                           curl_multi_strerror(performed));
        }
        std::vector<std::pair<CURL*, CURLcode>> done;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
            if (message->msg == CURLMSG_DONE) {
                done.emplace_back(message->easy_handle, message->data.result);
            }
        }
        for (const auto& [easy, code] : done) {
            Transfer* owner = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
            if (owner == nullptr) {
                continue;
            }
            auto found = _active.find(owner->id);
            if (found == _active.end()) {
                continue;
            }
            auto transfer = std::move(found->second);
            _active.erase(found);
            Finish(std::move(transfer), code);
        }
        EndIdleTransfers();
    }

    // Ends every transfer without calling back; queued callbacks see `_closed` and drop.
    void Close() {
        if (_closed) {
            return;
        }
        _closed = true;
        _active.clear();
        curl_multi_cleanup(_multi);
        _multi = nullptr;
    }

private:
    // A connected transfer that moved no byte for its idle limit ends as a time-out.
    void EndIdleTransfers() {
        const auto now = SteadyTime::now();
        std::vector<std::uint64_t> idle;
        for (const auto& [id, transfer] : _active) {
            if (transfer->connected && IdleLimited(transfer->request) &&
                std::chrono::duration<double>(now - transfer->lastActivity).count() >=
                    transfer->request.idleTimeoutSeconds) {
                idle.push_back(id);
            }
        }
        for (const std::uint64_t id : idle) {
            auto found = _active.find(id);
            auto transfer = std::move(found->second);
            _active.erase(found);
            std::ostringstream seconds;
            seconds << transfer->request.idleTimeoutSeconds;
            transfer->response.result = HttpResult::Timeout;
            transfer->response.error = "nothing received for " + seconds.str() + " s";
            Deliver(std::move(transfer));
        }
    }

    // Configures the easy handle; returns the reason when that fails.
    std::string SetUp(Transfer& transfer) {
        transfer.easy.reset(curl_easy_init());
        if (!transfer.easy) {
            return "Could not create the transfer";
        }
        const HttpRequest& request = transfer.request;
        if (!BuildHeaderList(request, transfer.headerList)) {
            return "Could not build the request headers";
        }
        CURL* easy = transfer.easy.get();
        CURLcode code = CURLE_OK;
        auto set = [&](CURLoption option, auto value) {
            if (code == CURLE_OK) {
                code = curl_easy_setopt(easy, option, value);
            }
        };
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PRIVATE, static_cast<void*>(&transfer));
        set(CURLOPT_ERRORBUFFER, transfer.errorBuffer.data());
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_NOPROXY, NoProxyList().c_str());
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_BUFFERSIZE, 128L * 1024L);
        set(CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
        set(CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, request.maxRedirects)));
        set(CURLOPT_TIMEOUT_MS, ToMilliseconds(request.timeoutSeconds));
        set(CURLOPT_CONNECTTIMEOUT_MS, ToMilliseconds(request.connectTimeoutSeconds));
        if (request.stallBytesPerSecond > 0 && request.stallSeconds > 0) {
            set(CURLOPT_LOW_SPEED_LIMIT, request.stallBytesPerSecond);
            set(CURLOPT_LOW_SPEED_TIME, request.stallSeconds);
        }
        if (IdleLimited(request)) {
            // curl's own low-speed check averages over a window of seconds; upload progress
            // is watched here instead, and the limit applied in Poll.
            set(CURLOPT_NOPROGRESS, 0L);
            set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
            set(CURLOPT_XFERINFODATA, static_cast<void*>(&transfer));
        }
        set(CURLOPT_HTTPHEADER, transfer.headerList.get());
        set(CURLOPT_WRITEFUNCTION, &OnBody);
        set(CURLOPT_WRITEDATA, static_cast<void*>(&transfer));
        set(CURLOPT_HEADERFUNCTION, &OnHeader);
        set(CURLOPT_HEADERDATA, static_cast<void*>(&transfer));
        set(CURLOPT_PREREQFUNCTION, &OnConnectionReady);
        set(CURLOPT_PREREQDATA, static_cast<void*>(&transfer));
        switch (request.method) {
            case HttpMethod::Get:
                set(CURLOPT_HTTPGET, 1L);
                break;
            case HttpMethod::Head:
                set(CURLOPT_NOBODY, 1L);
                break;
            case HttpMethod::Post:
                set(CURLOPT_POST, 1L);
                set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
                set(CURLOPT_POSTFIELDS, request.body.data());
                break;
        }
        if (code != CURLE_OK) {
            return std::string("Could not set up the transfer: ") + curl_easy_strerror(code);
        }
        return {};
    }

    void Finish(std::unique_ptr<Transfer> transfer, CURLcode code) {
        CURL* easy = transfer->easy.get();
        curl_multi_remove_handle(_multi, easy);
        transfer->multi = nullptr;

        HttpResponse& response = transfer->response;
        long status = 0;
        if (curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK) {
            response.status = static_cast<int>(status);
        }
        char* text = nullptr;
        if (curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &text) == CURLE_OK && text) {
            response.redirectUrl = text;
        }
        text = nullptr;
        if (curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &text) == CURLE_OK && text) {
            response.finalUrl = text;
        }

        switch (code) {
            case CURLE_OK:
                response.result = HttpResult::Finished;
                break;
            case CURLE_OPERATION_TIMEDOUT:
                response.result =
                    transfer->connected ? HttpResult::Timeout : HttpResult::ConnectTimeout;
                break;
            case CURLE_GOT_NOTHING:
                response.result = HttpResult::TransportError;
                response.closedGracefully = true;
                break;
            default:
                response.result = HttpResult::TransportError;
                break;
        }
        if (transfer->tooLargeBytes > 0) {
            response.result = HttpResult::TransportError;
            response.closedGracefully = false;
            response.body.clear();
            response.error = "answer too large: " + std::to_string(transfer->tooLargeBytes) +
                             " bytes (limit " + std::to_string(transfer->maxBodyBytes) + " bytes)";
        } else if (code != CURLE_OK) {
            const char* detail = transfer->errorBuffer.data();
            response.error = *detail != '\0' ? std::string(detail) : curl_easy_strerror(code);
        }
        Deliver(std::move(transfer));
    }

    void Fail(std::unique_ptr<Transfer> transfer, std::string error) {
        transfer->response.result = HttpResult::TransportError;
        transfer->response.error = std::move(error);
        Deliver(std::move(transfer));
    }

    // Frees the transfer and queues its callback on the dispatcher.
    void Deliver(std::unique_ptr<Transfer> transfer) {
        transfer->response.elapsedSeconds = SecondsSince(transfer->started);
        HttpClient::Callback callback = std::move(transfer->callback);
        HttpResponse response = std::move(transfer->response);
        transfer.reset();
        if (!callback) {
            return;
        }
        _loop->GetDispatcher().Post([self = _self, callback = std::move(callback),
                                     response = std::move(response)]() mutable {
            const auto state = self.lock();
            if (!state || state->_closed) {
                return;
            }
            callback(std::move(response));
        });
    }

    engine::Loop* _loop;
    CURLM* _multi;
    engine::HookToken _poller = 0;
    engine::HookToken _busyCheck = 0;
    std::weak_ptr<HttpClientState> _self;
    bool _closed = false;
    std::uint64_t _nextId = 0;
    std::size_t _maxBodyBytes = HttpClient::kDefaultMaxBodyBytes;
    std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>> _active;
};

}  // namespace internal

void HttpRequestHandle::Abort() {
    if (auto state = _state.lock()) {
        state->Abort(_id);
    }
}

bool HttpRequestHandle::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive(_id);
}

namespace {
engine::Loop& CurrentLoop() {
    engine::Loop* loop = engine::Loop::Current();
    if (loop == nullptr) {
        throw std::logic_error("HttpClient needs a running Loop");
    }
    return *loop;
}
}  // namespace

HttpClient::HttpClient() : HttpClient(CurrentLoop()) {}

HttpClient::HttpClient(engine::Loop& loop) {
    internal::EnsureCurlGlobalInit();
    _state = std::make_shared<internal::HttpClientState>(loop);
    std::weak_ptr<internal::HttpClientState> weak = _state;
    const engine::HookToken poller = loop.AddPoller([weak] {
        if (const auto state = weak.lock()) {
            state->Poll();
        }
    });
    _state->Start(weak, poller);
    // Transfers in flight keep the loop at its target rate: their answers arrive through the
    // poller, not through posted work.
    _state->SetBusyCheck(engine::FramePacing::AddBusyCheck(loop, [weak] {
        const auto state = weak.lock();
        return state && state->ActiveCount() > 0;
    }));
}

HttpClient::~HttpClient() {
    // A loop that is already gone took its pollers with it.
    if (engine::Loop::Current() == _state->GetLoop()) {
        _state->GetLoop()->RemoveHook(_state->Poller());
        _state->GetLoop()->RemoveHook(_state->BusyCheck());
    }
    _state->Close();
}

HttpRequestHandle HttpClient::Send(HttpRequest request, Callback onComplete) {
    const std::uint64_t id = _state->Send(std::move(request), std::move(onComplete));
    return HttpRequestHandle(_state, id);
}

std::size_t HttpClient::ActiveCount() const {
    return _state->ActiveCount();
}

void HttpClient::SetMaxBodyBytes(std::size_t bytes) {
    _state->SetMaxBodyBytes(bytes);
}

std::size_t HttpClient::MaxBodyBytes() const {
    return _state->MaxBodyBytes();
}

}  // namespace platform::net

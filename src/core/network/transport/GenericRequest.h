#pragma once
// GenericRequest<T>: a backend call whose answer is read as the typed response T.
//
//   struct PlayResponse : BaseResponse {
//       std::string Url;
//       static void Map(json::Mapper<PlayResponse>& m) { m.Field("Url", &PlayResponse::Url); }
//   };
//   class PlayRequest : public GenericRequest<PlayResponse> {
//   public:
//       explicit PlayRequest(std::string slug) : GenericRequest("play", true, true, true) {
//           AddField("slug", json::Value(std::move(slug)));
//       }
//   };
//   auto request = std::make_shared<PlayRequest>("slot");
//   request->Request([](const auto& response) { ... }, [](const RequestError& e) { ... });
//   std::shared_ptr<PlayResponse> r = co_await request->RequestAsync();   // null on failure
//
// A request knows no data store: the caller applies the answer to the data it owns, in its
// callback, after its wait, or in an OnAccepted handler, which runs as the answer is accepted,
// before any success callback and before an awaiting caller resumes.
//
// Rules: main thread only. Callbacks and awaiting callers run on the main thread, after the
// manager's completion has returned. No failure is thrown to the caller.

#include <functional>
#include <memory>
#include <typeinfo>

#include "core/network/transport/ApiManager.h"
#include "core/network/transport/BaseRequest.h"
#include "platform/engine/Task.h"

namespace core::network {

template <class T>
class GenericRequest : public BaseRequest {
public:
    using ResponseType = T;
    using SuccessCallback = std::function<void(const std::shared_ptr<T>&)>;
    using ErrorCallback = std::function<void(const RequestError&)>;
    using AcceptedHandler = std::function<void(const BaseRequest& request, const T& response)>;

    using BaseRequest::BaseRequest;

    const std::shared_ptr<T>& Response() const { return _response; }
    // Runs once per accepted answer, after HandleResponse. Empty: nothing.
    void OnAccepted(AcceptedHandler handler) { _onAccepted = std::move(handler); }
    bool HasResponse() const override { return !_error && _response; }

    // Sends with de-duplication: while an identical request is in flight the call is dropped
    // and neither callback runs.
    void Request(SuccessCallback onSuccess = {}, ErrorCallback onError = {}) {
        Send(std::move(onSuccess), std::move(onError), false);
    }
    // Sends without de-duplication.
    void ForceRequest(SuccessCallback onSuccess = {}, ErrorCallback onError = {}) {
        Send(std::move(onSuccess), std::move(onError), true);
    }
    // The typed response after a success; null after a failure (Error set) or, with Error
    // null, at once for a duplicate.
    platform::engine::Task<std::shared_ptr<T>> RequestAsync() {
        auto self = std::static_pointer_cast<GenericRequest<T>>(shared_from_this());
        auto done = co_await ApiManager::Require().RequestAsync(self);
        co_return done ? self->_response : nullptr;
    }

    // Reads T from JsonResponse in the context of Path and finalizes it; null on any failure
    // (logged).
    std::shared_ptr<T> GetFinalizedResponse() {
        try {
            const foundation::json::Value object = ObjectResponse();
            auto response = std::make_shared<T>(foundation::json::Read<T>(object, Path()));
            return FinalizeResponse(std::move(response), object, JsonResponse());
        } catch (const std::exception& e) {
            ApiManager::LogFinalizeFailure(*this, e.what());
            return nullptr;
        }
    }

    void SetResponse(std::shared_ptr<T> response) {
        _response = std::move(response);
        if (_response) {
            HandleResponse(*_response);
            if (_onAccepted) {
                _onAccepted(*this, *_response);
            }
        }
    }

    std::string TypeName() const override { return typeid(*this).name(); }

protected:
    virtual void HandleResponse(T&) {}
    virtual std::shared_ptr<T> FinalizeResponse(std::shared_ptr<T> response,
                                                const foundation::json::Value& /*object*/,
                                                const std::string& /*text*/) {
        return response;
    }

private:
    bool AcceptResponse() override {
        auto response = GetFinalizedResponse();
        if (!response) {
            return false;
        }
        SetRetryCount(0);
        SetResponse(std::move(response));
        return true;
    }

    void AdoptOutcome(const BaseRequest& other) override {
        _error = other.Error();
        if (auto* same = dynamic_cast<const GenericRequest<T>*>(&other)) {
            _response = same->_response;
        } else if (!_error) {
            _error = std::make_shared<RequestError>(-1, "Request Error", "", 0);
        }
    }

    void Send(SuccessCallback onSuccess, ErrorCallback onError, bool ignoreActiveRequests) {
        auto self = std::static_pointer_cast<GenericRequest<T>>(shared_from_this());
        ApiManager::Require().Request(
            self,
            [onSuccess = std::move(onSuccess)](BaseRequest& r) {
                if (onSuccess) {
                    onSuccess(static_cast<GenericRequest<T>&>(r)._response);
                }
            },
            [onError = std::move(onError)](BaseRequest& r) {
                if (onError && r.Error()) {
                    onError(*r.Error());
                }
            },
            ignoreActiveRequests);
    }

    std::shared_ptr<T> _response;
    AcceptedHandler _onAccepted;
};

}  // namespace core::network

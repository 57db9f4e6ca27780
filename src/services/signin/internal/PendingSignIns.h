#pragma once
// PendingSignIns: the callbacks of the sign-ins that wait for one answer of a provider's
// service. Every SignIn adds its callback; a success goes to all of them once and clears the
// list; a cancel or a failure leaves them for the next success.

#include <functional>
#include <utility>
#include <vector>

#include "core/base/ISingleSignOnProvider.h"

namespace services::signin::internal {

class PendingSignIns {
public:
    using Callback = std::function<void(const core::app::LoginData& loginData)>;

    void Add(Callback callback) {
        if (callback) {
            _callbacks.push_back(std::move(callback));
        }
    }

    // A callback may start the next sign-in: the list is emptied before any of them runs.
    void Deliver(const core::app::LoginData& loginData) {
        auto callbacks = std::exchange(_callbacks, {});
        for (const auto& callback : callbacks) {
            callback(loginData);
        }
    }

private:
    std::vector<Callback> _callbacks;
};

}  // namespace services::signin::internal

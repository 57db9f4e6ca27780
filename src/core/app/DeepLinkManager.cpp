/*
 * Receives links from the platform source and raises their parameters as events, or holds them
 * back while the manager is inactive. OnDeepLinkActivated is the one entry for launch and running
 * links: it logs the masked link, parses it, then sends or parks the result. Activate sends what
 * was parked, and a focus loss, noticed by a component on a persistent object, makes the manager
 * inactive again. All methods share one static State, without locking.
 */
#include "core/app/DeepLinkManager.h"

#include <exception>

#include "foundation/Log.h"
#include "platform/device/links/DeepLinkSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace core::app {
namespace {

using foundation::Log;

// Focus changes reach components only; this one lives beside the app's scenes.
class FocusListener : public platform::engine::Component {
protected:
    void OnApplicationFocus(bool hasFocus) override {
        if (!hasFocus) {
            DeepLinkManager::Deactivate();
        }
    }
};

struct State {
    bool active = false;
    DeepLinkManager::Parameters parked;
    DeepLinkManager::Parameters lastSent;
    // Not owned; Detach has to run before the source is destroyed.
    platform::device::DeepLinkSource* source = nullptr;
    platform::engine::Subscription links;
    platform::engine::Ref<platform::engine::Object> focusListener;
};

// Created on first use, so it does not depend on the order in which other statics are initialised.
State& S() {
    static State state;
    return state;
}

}  // namespace

bool DeepLinkManager::Active() {
    return S().active;
}

const DeepLinkManager::Parameters& DeepLinkManager::ParkedEvents() {
    return S().parked;
}

const DeepLinkManager::Parameters& DeepLinkManager::LastSendDeepLinkParameter() {
    return S().lastSent;
}

void DeepLinkManager::SetLastSendDeepLinkParameter(Parameters parameters) {
    S().lastSent = std::move(parameters);
}

void DeepLinkManager::Activate() {
    auto& s = S();
    if (s.active) {
        return;
    }
    // Set before anything is raised, so a link that arrives from inside a listener is sent at once
    // and a nested Activate returns early.
    s.active = true;
    // Taken out first: a link parked again by a listener waits for the next activation.
    Parameters parked = std::exchange(s.parked, {});
    // With nothing parked SendEvents is skipped, because it would replace the last sent set with
    // an empty one.
    if (!parked.empty()) {
        SendEvents(std::move(parked));
    }
}

void DeepLinkManager::Deactivate() {
    S().active = false;
}

void DeepLinkManager::Attach(platform::device::DeepLinkSource& source) {
    auto& s = S();
    if (s.source == &source && s.links.Active()) {
        return;
    }
    s.source = &source;
    // Assigning the scoped subscription ends the one to the previous source.
    s.links = source.LinkActivated.SubscribeScoped(
        [](const std::string& link) { OnDeepLinkActivated(link); });
    if (!s.focusListener) {
        auto& holder = platform::engine::Object::Create("DeepLinkManager");
        holder.AddComponent<FocusListener>();
        // Without this a scene change would destroy the object, and focus losses would no longer
        // deactivate the manager.
        holder.DontDestroyOnLoad();
        s.focusListener = &holder;
    }
    if (!source.LaunchUrl().empty()) {
        OnDeepLinkActivated(source.LaunchUrl());
    }
}

// Ends listening only: the active flag, the parked parameters and the last sent set stay as they
// are.
void DeepLinkManager::Detach() {
    auto& s = S();
    s.links.Reset();
    s.source = nullptr;
    if (auto* holder = s.focusListener.Get()) {
        platform::engine::Object::Destroy(*holder);
    }
    s.focusListener = nullptr;
}

void DeepLinkManager::OnDeepLinkActivated(const std::string& link) {
    Log::Breadcrumb("OnDeepLinkActivated: '" + MaskedLink(link) + "'");
    auto parameters = ParseParameters(link);
    // An empty set is not a failure. A link without "?" goes on, and while active it empties the
    // last sent set without raising an event.
    if (!parameters) {
        return;
    }
    if (S().active) {
        SendEvents(std::move(*parameters));
    } else {
        ParkEvents(*parameters);
    }
}

void DeepLinkManager::InvokeTest(const std::string& appCmdAction) {
    DeepLinkActivated.Raise("app_cmd", appCmdAction);
}

void DeepLinkManager::ResetForTesting() {
    Detach();
    auto& s = S();
    s.active = false;
    s.parked.clear();
    s.lastSent.clear();
}

void DeepLinkManager::SendEvents(Parameters parameters) {
    // Stored before the first event, so a listener for one key can already look up its siblings.
    // The loop runs over its own copy, which a nested send or SetLastSendDeepLinkParameter cannot
    // change.
    S().lastSent = parameters;
    for (const auto& [key, value] : parameters) {
        try {
            DeepLinkActivated.Raise(key, value);
        } catch (const std::exception& e) {
            // Names the key but not the value, which under "dl" is a sign-in credential.
            Log::Error("Deep link listener failed on \"" + key + "\": " + e.what());
        }
    }
}

// Merges by key over several links. With app_cmd=shop and app_cmd_param=coins parked, a link with
// app_cmd=lobby leaves (app_cmd, lobby), (app_cmd_param, coins).
void DeepLinkManager::ParkEvents(const Parameters& parameters) {
    auto& parked = S().parked;
    for (const auto& [key, value] : parameters) {
        bool replaced = false;
        for (auto& entry : parked) {
            if (entry.first == key) {
                entry.second = value;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            parked.emplace_back(key, value);
        }
    }
}

}  // namespace core::app

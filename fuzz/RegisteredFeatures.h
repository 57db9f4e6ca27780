#pragma once
// The features of the feature registration, for the targets that feed what a feature reads of
// the backend without naming the feature: each registered component is started once per
// process on the fixture's loop (its hooks installed, the player's level high enough for every
// feature), and what it did is kept: the main-socket keys it listens to and the paths its
// start-up asked. A feature added later is fuzzed with no new fuzz code.
//
//   auto& features = fuzzsupport::RegisteredFeatures::Process();
//   fuzzsupport::FuzzInput input;
//   if (const auto* key = features.PushKey(text)) {   // "<key>\0<message>" names a known key
//       features.StartListenerOf(*key, input);
//       features.Push(*key, message);
//   }
//
// Input keys: an input that begins with a known key and a NUL byte is fed to that key; the
// emulator's seeds (fuzz/make-corpus.js) are of that shape. With FUZZ_LIST_REGISTERED set in
// the environment the process prints what it found, a line "push <key>" or "answer <path>"
// each, before the first input.

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzFixture.h"
#include "app/FeatureRegistrations.h"
#include "core/feature/FeatureRegistry.h"
#include "core/feature/FeatureServices.h"
#include "core/feature/IFeature.h"
#include "core/network/socket/CasinoSocket.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"

namespace fuzzsupport {

class RegisteredFeatures {
public:
    using Component = core::feature::FeatureRegistration::Component;

    static RegisteredFeatures& Process() {
        static RegisteredFeatures features;
        return features;
    }

    const std::vector<std::string>& PushKeys() const { return _pushKeys; }
    const std::vector<std::string>& AnswerPaths() const { return _answerPaths; }

    // "<key>\0<rest>" where key is one of `keys`: the key and the rest; else nothing.
    static std::optional<std::pair<std::string, std::string_view>> Keyed(
        std::string_view input, const std::vector<std::string>& keys) {
        const auto end = input.find('\0');
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string key(input.substr(0, end));
        for (const auto& known : keys) {
            if (known == key) {
                return std::make_pair(key, input.substr(end + 1));
            }
        }
        return std::nullopt;
    }

    // Starts the feature that listens to `key` (or asked `path`) on the input's scene: its
    // object and component, its start-up run for a few frames. Its requests stay in flight.
    core::feature::IFeature* StartListenerOf(const std::string& key, FuzzInput& input) {
        return Start(*_listeners.at(key), input);
    }
    core::feature::IFeature* StartAskerOf(const std::string& path, FuzzInput& input) {
        return Start(*_askers.at(path), input);
    }

    // Routes `message` as the main socket does, its routing fields those of `key`.
    void Push(const std::string& key, foundation::json::Value message) {
        SetRouting(message, key);
        _socket.Parser().Route(message, key);
    }

private:
    RegisteredFeatures() {
        FuzzFixture::Process();
        const auto& registry = app::FeatureRegistrations();
        registry.InstallHooks();
        core::feature::FeatureServices services;
        services.playerLevel = [] { return 10'000; };
        services.mainSocket = [this] { return &_socket; };
        core::feature::SetServices(std::move(services));
        for (const auto* component : registry.ComponentsInStartOrder()) {
            Survey(*component);
        }
        if (std::getenv("FUZZ_LIST_REGISTERED")) {
            for (const auto& key : _pushKeys) {
                std::cout << "push " << key << "\n";
            }
            for (const auto& path : _answerPaths) {
                std::cout << "answer " << path << "\n";
            }
            std::cout.flush();
        }
    }

    static core::feature::IFeature* Start(const Component& component, FuzzInput& input) {
        auto& holder = input.Scene().CreateObject("Features");
        component.add(holder);
        input.Loop().RunFrame();
        auto* feature = holder.Children().empty()
                            ? nullptr
                            : holder.Children().front()->GetComponent<core::feature::IFeature>();
        if (feature) {
            feature->InitializeOnStartUpAsync().Forget();
            input.Loop().RunFrames(3);
        }
        return feature;
    }

    // What one component listens to and asks at its start-up.
    void Survey(const Component& component) {
        FuzzInput input;
        const auto before = _socket.Parser().Keys();
        if (!Start(component, input)) {
            return;
        }
        for (const auto& key : _socket.Parser().Keys()) {
            if (std::find(before.begin(), before.end(), key) == before.end() &&
                _listeners.emplace(key, &component).second) {
                _pushKeys.push_back(key);
            }
        }
        for (const auto& path : input.Backend().PendingPaths()) {
            if (_askers.emplace(path, &component).second) {
                _answerPaths.push_back(path);
            }
        }
    }

    // "s_target_type": the message's "s", "target" and "type", as the router reads them.
    static void SetRouting(foundation::json::Value& message, const std::string& key) {
        if (!message.IsObject()) {
            return;
        }
        const auto first = key.find('_');
        const auto second = first == std::string::npos ? first : key.find('_', first + 1);
        if (second == std::string::npos) {
            return;
        }
        message.Set("s", foundation::json::Value(key.substr(0, first)));
        message.Set("target", foundation::json::Value(key.substr(first + 1, second - first - 1)));
        message.Set("type", foundation::json::Value(key.substr(second + 1)));
    }

    core::network::CasinoSocket _socket{core::network::CasinoSocket::Services{}};
    std::map<std::string, const Component*> _listeners;
    std::map<std::string, const Component*> _askers;
    std::vector<std::string> _pushKeys;
    std::vector<std::string> _answerPaths;
};

}  // namespace fuzzsupport

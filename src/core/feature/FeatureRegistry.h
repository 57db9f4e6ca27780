#pragma once
// FeatureRegistry: what every feature folder adds to the client, each feature in one place.
// A feature folder src/features/<group>/<feature>/ holds one registration source that fills
// its FeatureRegistration; the build generates the list of those sources
// (features/FeatureList.h) and the app reads the registry when it starts:
//
//   CASINO_FEATURE_REGISTRATION(lobby, spinbot) {
//       registration.AddComponent<Feature>("SpinBot", "spinbot", 320);
//       registration.AddContent(&RegisterSpinBotContent);
//       registration.AddPlayerLine<SpinBotLine>();
//       registration.AddLogChannel(LogTag);
//       registration.AddHooks(&InstallHooks, [] { return Feature::GetServices().Unset(); });
//   }
//
// Order. Components are children of the root object in the order of their start order (then
// by folder), which is the order the start-up initialises them and the order of the teaser
// slots; everything else keeps the order of the generated list (folder order).
//
// Rules: main thread only. Registrations run once per process, before the first scene "App";
// what they register lives as long as the process.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"

namespace core::feature {

// What a feature's compiled-in content is registered for.
struct ContentContext {
    // The skin labels the builders are registered under.
    std::vector<std::string> skin;
    // "v1" for the first version of the lobby, empty for the current one.
    std::string lobby;
};

// One line follower of the headless player view: made with the writer, updated each frame.
using PlayerWrite = std::function<void(const std::string& text)>;

class FeatureRegistration {
public:
    struct Component {
        std::string objectName;
        std::string featureName;
        int startOrder = 0;
        std::function<void(platform::engine::Object& root)> add;
    };
    struct Hooks {
        std::function<void()> install;
        // "<Services>.<member>" of every hook that should be set and is not.
        std::function<std::vector<std::string>()> unset;
    };

    explicit FeatureRegistration(std::string folder) : _folder(std::move(folder)) {}

    // A component T on a child "objectName" of the root object, its featureName set.
    template <class T>
    void AddComponent(std::string objectName, std::string featureName, int startOrder) {
        auto add = [objectName, featureName](platform::engine::Object& root) {
            auto& object = platform::engine::Object::Create(objectName, &root);
            object.AddComponent<T>().featureName = featureName;
        };
        _components.push_back(
            {std::move(objectName), std::move(featureName), startOrder, std::move(add)});
    }
    void AddContent(std::function<void(const ContentContext&)> registerContent) {
        _contents.push_back(std::move(registerContent));
    }
    // The usual content function of a feature, which takes the skin labels only.
    void AddContent(void (*registerContent)(std::vector<std::string> skinLabels)) {
        AddContent([registerContent](const ContentContext& content) {
            registerContent(content.skin);
        });
    }
    // T(PlayerWrite) with an Update() run once per frame.
    template <class T>
    void AddPlayerLine() {
        _lines.push_back([](PlayerWrite write) -> std::function<void()> {
            auto line = std::make_shared<T>(std::move(write));
            return [line] { line->Update(); };
        });
    }
    void AddLogChannel(std::string_view channel) { _logChannels.push_back(channel); }
    void AddHooks(std::function<void()> install,
                  std::function<std::vector<std::string>()> unset = {}) {
        _hooks.push_back({std::move(install), std::move(unset)});
    }

    // --- Reading
    // "<group>/<feature>".
    const std::string& Folder() const { return _folder; }
    const std::vector<Component>& Components() const { return _components; }
    const std::vector<std::function<void(const ContentContext&)>>& Contents() const {
        return _contents;
    }
    const std::vector<std::function<std::function<void()>(PlayerWrite)>>& PlayerLines() const {
        return _lines;
    }
    const std::vector<std::string_view>& LogChannels() const { return _logChannels; }
    const std::vector<Hooks>& HookSets() const { return _hooks; }

private:
    std::string _folder;
    std::vector<Component> _components;
    std::vector<std::function<void(const ContentContext&)>> _contents;
    std::vector<std::function<std::function<void()>(PlayerWrite)>> _lines;
    std::vector<std::string_view> _logChannels;
    std::vector<Hooks> _hooks;
};

class FeatureRegistry {
public:
    // A new registration for the folder "<group>/<feature>", filled by the caller.
    FeatureRegistration& Add(std::string folder);

    const std::vector<std::unique_ptr<FeatureRegistration>>& Registrations() const {
        return _registrations;
    }
    // Every component in start order (ties in folder order).
    std::vector<const FeatureRegistration::Component*> ComponentsInStartOrder() const;

    // --- What the app does with them
    void InstallHooks() const;
    void RegisterContent(const ContentContext& context) const;
    void AddComponents(platform::engine::Object& root) const;
    std::vector<std::function<void()>> MakePlayerLines(const PlayerWrite& write) const;
    std::vector<std::string> UnsetHooks() const;

private:
    std::vector<std::unique_ptr<FeatureRegistration>> _registrations;
};

}  // namespace core::feature

// Defines the registration function of the feature folder src/features/<group>/<folder>/
// that the generated list calls; the body fills `registration`.
#define CASINO_FEATURE_REGISTRATION(group, folder)                             \
    namespace features::registration {                                         \
    void group##_##folder(::core::feature::FeatureRegistration& registration); \
    }                                                                          \
    void features::registration::group##_##folder(                             \
        ::core::feature::FeatureRegistration& registration)

/*
 * Keeps builders by address and turns one into a placed object tree. Instantiate looks up the
 * builder, runs it on a fresh root in the staging scene, renames the root and relocates the
 * finished tree under its parent or into the active scene. Creating an object needs a current
 * loop; registering does not.
 */
#include "platform/engine/Template.h"

#include <map>

#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Scene.h"
#include "platform/engine/internal/Lifecycle.h"

namespace platform::engine {
namespace {

std::map<std::string, TemplateBuilder, std::less<>>& TemplateBuilders() {
    // Built on first use, so registration works even during static initialization. The transparent
    // comparator lets a string_view be looked up without making a string.
    static std::map<std::string, TemplateBuilder, std::less<>> builders;
    return builders;
}

std::string_view LastSegment(std::string_view address) {
    // "common/prefabs/Chip" gives "Chip"; an address without a slash is returned whole.
    const auto slash = address.rfind('/');
    return slash == std::string_view::npos ? address : address.substr(slash + 1);
}

}  // namespace

void TemplateRegistry::Register(std::string address, TemplateBuilder builder) {
    // Registering an address again replaces its builder.
    TemplateBuilders()[std::move(address)] = std::move(builder);
}

void TemplateRegistry::Unregister(std::string_view address) {
    auto& builders = TemplateBuilders();
    if (auto it = builders.find(address); it != builders.end()) {
        builders.erase(it);
    }
}

bool TemplateRegistry::Has(std::string_view address) {
    return Find(address) != nullptr;
}

const TemplateBuilder* TemplateRegistry::Find(std::string_view address) {
    auto& builders = TemplateBuilders();
    auto it = builders.find(address);
    return it == builders.end() ? nullptr : &it->second;
}

Object* Instantiate(std::string_view address, Object* parent, bool worldPositionStays) {
    const TemplateBuilder* builder = TemplateRegistry::Find(address);
    if (!builder) {
        PlatformLog::Write(LogLevel::Error,
                           "Template '" + std::string(address) + "' is not registered");
        return nullptr;
    }
    return &Instantiate(*builder, LastSegment(address), parent, worldPositionStays);
}

Object& Instantiate(const TemplateBuilder& builder, std::string_view name, Object* parent,
                    bool worldPositionStays) {
    SceneManager& scenes = Loop::Current()->Scenes();
    Object& root = scenes.StagingScene().CreateObject(std::string(name));
    Ref<Object> ref(root);
    try {
        builder(root);
    } catch (...) {
        // The builder may have destroyed the root itself before throwing, so the half-built tree
        // is removed only if the reference still holds.
        if (ref) {
            Object::DestroyImmediate(root);
        }
        throw;
    }
    root.SetName(std::string(name) + "(Clone)");
    Scene& target = parent ? *parent->GetScene() : scenes.ActiveScene();
    // Counted before the move, so the tree goes last: with three children present it gets index 3.
    const std::size_t index = parent ? parent->ChildCount() : target.RootCount();
    internal::Lifecycle::Relocate(root, target, parent, index, worldPositionStays);
    return root;
}

}  // namespace platform::engine

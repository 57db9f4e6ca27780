#pragma once
// Templates: object trees made on demand by a registered builder (the engine's prefabs).
//
//   TemplateRegistry::Register("common/prefabs/Chip", [](Object& root) {
//       root.AddComponent<Image>();
//   });
//   Object* chip = Instantiate("common/prefabs/Chip", &parent);   // "Chip(Clone)"
//
// The builder fills a root named after the address's last segment; the copy's name carries
// the "(Clone)" mark. The tree is built where nothing wakes, then placed: it wakes when its
// new place is active in a loaded scene.
// Rules: main thread only. Registrations are process-wide.

#include <functional>
#include <string>
#include <string_view>

namespace platform::engine {

class Object;

using TemplateBuilder = std::function<void(Object& root)>;

class TemplateRegistry {
public:
    static void Register(std::string address, TemplateBuilder builder);
    static void Unregister(std::string_view address);
    static bool Has(std::string_view address);
    static const TemplateBuilder* Find(std::string_view address);
};

// Instantiates the template at `address` under `parent` (a root of the active scene when
// null). worldPositionStays keeps the template's own placement as world placement. Returns
// nullptr for an unknown address.
Object* Instantiate(std::string_view address, Object* parent = nullptr,
                    bool worldPositionStays = false);
Object& Instantiate(const TemplateBuilder& builder, std::string_view name, Object* parent = nullptr,
                    bool worldPositionStays = false);

}  // namespace platform::engine

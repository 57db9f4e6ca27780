#pragma once
// ComponentSelector: shows only the lobby objects meant for the device's shape and for high
// rollers (namespace features::lobby). When it wakes, the base set is phoneComponents on a
// phone-shaped screen, else tabletComponents; a high roller sees the base set's objects that
// are also high-roller objects, any other player the base set without them. Every listed
// object outside that selection is switched off, then the selection is switched on.
//
//   selector.phoneComponents = {&phoneBar};      // set in the scene; an object may stand in
//   selector.tabletComponents = {&tabletBar};    // more than one list
//
// Rules: main thread only. The high-roller status is read once, at wake.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}

namespace features::lobby {

class ComponentSelector : public platform::engine::Component {
public:
    using Objects = std::vector<platform::engine::Ref<platform::engine::Object>>;

    // --- Set in the scene
    Objects phoneComponents;
    Objects tabletComponents;
    Objects highrollerComponents;

protected:
    void Awake() override;
};

}  // namespace features::lobby

#pragma once
// Separator: marks an object of the feature bar as a line separator (namespace
// features::lobby); it has no data or behaviour.
//
// Rules: main thread only.

#include "platform/engine/Component.h"

namespace features::lobby {

class Separator : public platform::engine::Component {};

}  // namespace features::lobby

#pragma once
// ParticleSystemOrderFix: lifts the particle system on its object above the canvas it sits in
// (namespace ui). When it starts, the particle system's sorting order is raised by the order
// the nearest canvas on the object or above it draws at, so a system of order n draws n steps
// above that canvas's content. Without a canvas or a particle system it does nothing.
//
//   sparks.AddComponent<ParticleSystem>().SetSortingOrder(1);
//   sparks.AddComponent<ParticleSystemOrderFix>();   // under a canvas of order 50: 51
//
// Rules: main thread only; it runs once.

#include "platform/engine/Component.h"

namespace ui {

class ParticleSystemOrderFix : public platform::engine::Component {
protected:
    void Start() override;
};

}  // namespace ui

/*
 * Runs the bag part of the popup by switching scene objects on and off and playing their emitters
 * and tweens. Prepare brings everything to its hidden start and fills the pools, Show starts the
 * motion, and a routine brings in the header and skip area later. Objects are held as Refs and
 * checked before use, so missing content only drops its own effect.
 */
#include "features/lobby/dropslot/BagView.h"

#include "features/lobby/dropslot/DropSlotTweens.h"
#include "platform/engine/Object.h"
#include "ui/effects/ParticlesEmitter.h"

namespace features::lobby::DropSlot {

namespace {

void SetActive(const platform::engine::Ref<platform::engine::Object>& object, bool active) {
    if (auto* o = object.Get()) {
        o->SetActive(active);
    }
}

}  // namespace

platform::engine::Object* BagView::ParentObject() {
    // The flag is separate from the pointer so that a view without a parent is not looked up again
    // on each call.
    if (!_parentLooked) {
        _parent = platform::engine::Ref<platform::engine::Object>(GetObject().Parent());
        _parentLooked = true;
    }
    return _parent.Get();
}

void BagView::Prepare() {
    SetActive(jokerImage, false);
    SetActive(trophyImage, false);
    SetActive(skipHitArea, false);
    SetActive(header, false);
    for (auto* emitter : {jokerEmitter.Get(), trophyEmitter.Get()}) {
        if (emitter) {
            emitter->FillParticlesPool();
        }
    }
    SetActive(particles, true);
}

void BagView::Show() {
    GetObject().SetActive(true);
    StartRoutine(ShowHeaderLater());
    for (auto* emitter : {jokerEmitter.Get(), trophyEmitter.Get()}) {
        if (emitter) {
            emitter->Play();
        }
    }
    if (auto* parent = ParentObject()) {
        Bounce(*parent, 0.95, 0.4, 0.6);
    }
}

platform::engine::Routine BagView::ShowHeaderLater() {
    // With a fallingSpeed of 1.2 the header and skip area appear after 0.6 seconds; until then the
    // bag cannot be skipped.
    co_await platform::engine::WaitForSeconds{fallingSpeed * 0.5};
    if (auto* h = header.Get()) {
        h->SetActive(true);
        RestartTweens(*h);
    }
    SetActive(skipHitArea, true);
}

void BagView::Hide() {
    GetObject().SetActive(false);
    // Hidden separately from the view, so a later Show again starts without them until its delay
    // has passed.
    SetActive(skipHitArea, false);
    SetActive(header, false);
}

void BagView::Shake() {
    if (auto* b = bag.Get()) {
        RestartTweens(*b);
    }
}

}  // namespace features::lobby::DropSlot

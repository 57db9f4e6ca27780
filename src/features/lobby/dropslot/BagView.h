#pragma once
// BagView: the first part of the drop popup, the bag that falls with jokers and trophies
// flying out of it (namespace features::lobby::DropSlot).
//
//   view.Prepare();    // images, hit area and header hidden, both emitters' pools filled
//   view.Show();       // the view shows; after fallingSpeed x 0.5 s the header and hit area
//   view.Hide();
//
// Showing also plays both emitters and bounces the parent rectangle (to 0.95 in 0.4 s, in-back,
// then back to 1 in 0.6 s, out-back).
//
// Rules: main thread only. The parent rectangle is found once and kept.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace ui {
class ParticlesEmitter;
}

namespace features::lobby::DropSlot {

class BagView : public platform::engine::Component {
public:
    // --- Set in the content
    platform::engine::Ref<platform::engine::Object> bag;
    platform::engine::Ref<platform::engine::Object> particles;
    platform::engine::Ref<platform::engine::Object> skipHitArea;
    platform::engine::Ref<platform::engine::Object> header;
    platform::engine::Ref<platform::engine::Object> jokerImage;
    platform::engine::Ref<platform::engine::Object> trophyImage;
    platform::engine::Ref<ui::ParticlesEmitter> jokerEmitter;
    platform::engine::Ref<ui::ParticlesEmitter> trophyEmitter;
    double fallingSpeed = 1;

    void Prepare();
    void Show();
    void Hide();
    // For content-bound events: the shake of the tweens under the bag.
    void Shake();

private:
    platform::engine::Routine ShowHeaderLater();
    platform::engine::Object* ParentObject();

    platform::engine::Ref<platform::engine::Object> _parent;
    bool _parentLooked = false;
};

}  // namespace features::lobby::DropSlot

#pragma once
// SwipeComponent: raises onSwipe when a drag over its object ends in its direction
// (namespace ui).
//
//   auto& swipe = banner.AddComponent<SwipeComponent>();
//   swipe.direction = SwipeComponent::Direction::Left;
//   swipe.onSwipe.Subscribe([&] { carousel.Next(); });
//
// The movement from the drag's first to its last screen position decides: Left and Right
// need the horizontal part to be at least the vertical one, Up and Down the other way round,
// and the sign to match (an unmoved drag matches every direction; an exact diagonal matches
// a horizontal and a vertical one).
//
// Rules: main thread only.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Vector.h"
#include "platform/ui/EventHandlers.h"

namespace ui {

class SwipeComponent : public platform::engine::Component,
                       public platform::ui::IBeginDragHandler,
                       public platform::ui::IDragHandler,
                       public platform::ui::IEndDragHandler {
public:
    enum class Direction : std::int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };

    // --- Set in the scene
    Direction direction = Direction::Left;
    platform::engine::Event<> onSwipe;

    void OnBeginDrag(platform::ui::PointerEventData& eventData) override;
    // Moves are ignored; the handler makes the object a drag target.
    void OnDrag(platform::ui::PointerEventData& /*eventData*/) override {}
    void OnEndDrag(platform::ui::PointerEventData& eventData) override;

    // Whether a drag from start to end matches the direction.
    static bool Matches(Direction direction, platform::engine::Vector2 start,
                        platform::engine::Vector2 end);

private:
    platform::engine::Vector2 _initialPosition;
};

}  // namespace ui

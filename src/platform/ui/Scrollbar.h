#pragma once
// Scrollbar: a handle sliding along a track; its value (0..1) is the handle's position and
// its size (0..1) the handle's share of the track. Wired to a ScrollRect it shows and sets
// the scroll position.
//
//   auto& bar = track.AddComponent<Scrollbar>();
//   bar.SetHandleRect(&handleRect);            // a child of the track (or of a sliding area)
//   bar.SetDirection(ScrollbarDirection::BottomToTop);
//   scroll.SetVerticalScrollbar(&bar);
//   bar.SetValue(1);                           // scrolls to the top
//
// The handle's anchors span [value x (1 - size), that + size] along the direction (mirrored
// for right-to-left and top-to-bottom) and the full other axis. Dragging (from the first
// movement, without a threshold) moves the value by the pointer's movement since the press
// over the free track length. With NumberOfSteps > 1
// the value snaps to that many evenly spaced steps.
// Rules: main thread only. OnValueChanged is raised only when the value changed.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Selectable,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler {
public:
    engine::Event<double> OnValueChanged;

    double Value() const { return _value; }
    void SetValue(double value) { Set(value, true); }
    void SetValueWithoutNotify(double value) { Set(value, false); }
    double Size() const { return _size; }
    // Clamped to 0..1.
    void SetSize(double size);
    int NumberOfSteps() const { return _steps; }
    void SetNumberOfSteps(int steps);
    ScrollbarDirection Direction() const { return _direction; }
    void SetDirection(ScrollbarDirection direction);
    RectTransform* HandleRect() const;
    void SetHandleRect(RectTransform* handle);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(double value, bool notify);
    void UpdateVisuals();
    int Axis() const;
    bool Reversed() const;
    // The rect the handle slides in: the handle's parent, else the scrollbar's own rect.
    RectTransform& Track() const;

    double _value = 0;
    double _size = 0.2;
    int _steps = 0;
    ScrollbarDirection _direction = ScrollbarDirection::LeftToRight;
    engine::Ref<engine::Object> _handle;
    Vector2 _dragStartCursor;
    double _dragStartValue = 0;
    bool _dragging = false;
};

}  // namespace platform::ui

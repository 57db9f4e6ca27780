#pragma once
// The roles a component can play in the layout system.
//
// - ILayoutElement: answers minimum, preferred and flexible sizes (-1: "no answer"); a
//   layout group reads them from its children. Among the elements on one object the highest
//   LayoutPriority with an answer wins; equal priorities take the larger answer.
// - ILayoutController: sets sizes and positions; ILayoutGroup controls the children,
//   ILayoutSelfController its own rect.
// - ILayoutIgnorer: takes its object out of the parent group's layout.
//
// A rebuild (LayoutRebuilder) first asks every element for its horizontal input (children
// before parents), then lets the controllers set widths (parents before children, self
// controllers before groups), then the same for the vertical axis, so heights can depend on
// the widths just set.
//
// Rules: main thread only. Components implement these next to engine::Component; only
// enabled components on active objects take part.

namespace platform::ui {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual double MinWidth() const = 0;
    virtual double PreferredWidth() const = 0;
    virtual double FlexibleWidth() const = 0;
    virtual double MinHeight() const = 0;
    virtual double PreferredHeight() const = 0;
    virtual double FlexibleHeight() const = 0;
    virtual int LayoutPriority() const = 0;
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController {};

class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace platform::ui

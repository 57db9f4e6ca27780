#pragma once
// LayoutElement: overrides the layout sizes of its object, or takes it out of the parent
// group's layout.
//
//   auto& e = child.AddComponent<LayoutElement>();
//   e.SetPreferredHeight(80);            // this child wants 80 units of height
//   e.SetFlexibleWidth(1);               // and a share of spare width
//   badge.AddComponent<LayoutElement>().SetIgnoreLayout(true);   // placed by hand
//
// Every size is -1 (no answer) until set; its priority 1 beats texts, images and groups
// (priority 0).
// Rules: main thread only. Changes mark the layout for rebuild.

#include <utility>

#include "platform/engine/Component.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform::ui {

class LayoutElement : public engine::Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool IgnoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { Change(_ignoreLayout, ignore); }
    double MinWidth() const override { return _minWidth; }
    void SetMinWidth(double v) { Change(_minWidth, v); }
    double MinHeight() const override { return _minHeight; }
    void SetMinHeight(double v) { Change(_minHeight, v); }
    double PreferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(double v) { Change(_preferredWidth, v); }
    double PreferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(double v) { Change(_preferredHeight, v); }
    double FlexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(double v) { Change(_flexibleWidth, v); }
    double FlexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(double v) { Change(_flexibleHeight, v); }
    int LayoutPriority() const override { return _priority; }
    void SetLayoutPriority(int priority) { Change(_priority, priority); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    template <class T>
    void Change(T& field, T value) {
        if (field != value) {
            field = value;
            SetDirty();
        }
    }
    void SetDirty();

    bool _ignoreLayout = false;
    double _minWidth = -1;
    double _minHeight = -1;
    double _preferredWidth = -1;
    double _preferredHeight = -1;
    double _flexibleWidth = -1;
    double _flexibleHeight = -1;
    int _priority = 1;
};

}  // namespace platform::ui

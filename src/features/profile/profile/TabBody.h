#pragma once
// TabBody: the scrollable grid of one avatar-tab group (namespace features::profile::ProfileV2).
// It holds the cells in insertion order under their keys (slug or picture id), the one
// selected cell, the none cell (when the group may be empty) and three placeholders that fill
// a short first row up to four cells.
//
//   body.Setup(GroupType::Hat, [&](double y) { tab.OnScroll(y); });
//   body.AddItem("hat-crown", item, /*selected=*/false);
//   body.UpdatePlaceholders(body.VisibleCount());
//
// Placeholders: with n = visible cells (+1 for the none cell) n = 1, 2, 3 shows 3, 2, 1 of
// them; n = 0 or n >= 4 none. The body scrolls only when n exceeds MaxItems (4 on the 21:9
// screen class, else 8) and reports its vertical position only then.
//
// Rules: main thread only.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/AvatarCosmeticData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class ScrollRect;
}

namespace features::profile::ProfileV2 {

class UnselectCosmeticButton;
class ViewItem;

class TabBody : public platform::engine::Component {
public:
    using GroupType = core::network::AvatarCosmeticData::GroupType;
    static constexpr double FadeSeconds = 0.2;

    // --- Set in the scene
    platform::engine::Ref<platform::ui::ScrollRect> scrollRect;
    bool canUnselect = false;
    platform::engine::Ref<UnselectCosmeticButton> unselectBtn;
    platform::engine::Ref<platform::engine::Object> placeHolder1;
    platform::engine::Ref<platform::engine::Object> placeHolder2;
    platform::engine::Ref<platform::engine::Object> placeHolder3;

    static int GetMaxItems();

    void Setup(GroupType group, std::function<void(double)> scrollCallback);
    // False (and nothing added) for a key the body holds already.
    bool AddItem(const std::string& key, ViewItem& item, bool selected);
    ViewItem* Find(const std::string& key) const;
    std::vector<ViewItem*> Items() const;
    std::size_t VisibleCount() const;
    ViewItem* SelectedItem() const { return _selectedItem.Get(); }

    // The item becomes the selection; the none cell is unselected.
    void SelectItem(ViewItem& item);
    // No item selected; the none cell selected (when the body can unselect).
    void SelectNone();

    void UpdatePlaceholders(std::size_t visibleItems);
    void UpdateScrollState(std::size_t visibleItems);
    bool CanScroll() const { return _canScroll; }
    void ScrollToTop();

    // Active, fading in; onShown when the fade ends.
    void Show(std::function<void()> onShown);
    // Fading out, then inactive; its scroll listener removed.
    void Hide();
    void HideImmediately();

protected:
    void OnDestroy() override;

private:
    double Alpha() const;
    void SetAlpha(double alpha);
    platform::engine::Object& Grid() const;

    std::vector<std::pair<std::string, platform::engine::Ref<ViewItem>>> _items;
    platform::engine::Ref<ViewItem> _selectedItem;
    std::function<void(double)> _scrollCallback;
    platform::engine::Subscription _scroll;
    int _maxItems = 8;
    bool _canScroll = false;
};

}  // namespace features::profile::ProfileV2

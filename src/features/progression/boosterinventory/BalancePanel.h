#pragma once
// BalancePanel: the wallet panel of the joker, chips and out-of-currency layers: a text inside
// a panel whose layout group sizes the panel around it, sliding in from the right when the
// layer opens (namespace features::progression::BoosterInventoryV2).
//
//   panel.SetBalance("1,500");   // laid out again one frame later, once the text is measured
//   panel.SlideIn();             // from x 290 to -221.5 over half a second
//
// RelayoutNextFrame does the same for any text whose parent is laid out by a group (the price
// on a buy button).
//
// Rules: main thread only. The panel's own object carries the layout group.

#include <string>

#include "platform/engine/Component.h"

namespace foundation {
class SkinableText;
}
namespace platform::ui {
class LayoutGroup;
}

namespace features::progression::BoosterInventoryV2 {

class BalancePanel : public platform::engine::Component {
public:
    static constexpr double SlideFromX = 290;
    static constexpr double SlideToX = -221.5;
    static constexpr double SlideSeconds = 0.5;

    // --- Set in the content
    foundation::SkinableText* text = nullptr;

    void SetBalance(const std::string& balance);
    void SlideIn();

    // Writes the text with the layout group off and turns the group on a frame later, so the
    // group lays out around the new text. The delay runs on host.
    static void RelayoutNextFrame(platform::engine::Component& host, foundation::SkinableText& text,
                                  platform::ui::LayoutGroup* layout, const std::string& value);
};

}  // namespace features::progression::BoosterInventoryV2

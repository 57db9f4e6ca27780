#pragma once
// InfoScene: the help overlay "extrabets/scenes/infolayer" (namespace
// features::lobby::ExtraBets): a header and a horizontal pager of help pages, one per
// HelpLayerScreen in order.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class ScrollSnap;
}
namespace ui {
class LocalizedText;
}

namespace features::lobby::ExtraBets {

class InfoScene : public core::scenes::SceneController {
public:
    enum class HelpLayerScreen { ExtraBet = 0, Slots = 1, WinBig = 2, Prizes = 3 };
    static constexpr const char* HeaderSlug = "extrabets.info_header1";

    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> headerTxt;
    platform::engine::Ref<platform::ui::ScrollSnap> pages;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::lobby::ExtraBets

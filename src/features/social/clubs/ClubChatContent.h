#pragma once
// The club chat tab's content (namespace features::social::Clubs): the tab "messages" with its
// list, input, counter, send, filter and scroll-to-top controls and the filter popup, and the
// templates of its dividers and nine message views.
//
// Rules: main thread only; call from the clubs scene builder.

namespace platform::engine {
class Object;
}
namespace ui {
class SwitchViewManager;
}

namespace features::social::Clubs {

void FillMessagesTab(platform::engine::Object& tabs, ui::SwitchViewManager& mainView);

}  // namespace features::social::Clubs

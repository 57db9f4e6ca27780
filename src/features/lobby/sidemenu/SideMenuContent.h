#pragma once
// The side menu's compiled-in layout (namespace features::lobby): the panel at the right edge
// of its parent with the tab strip (MenuButton, LoginButton, SearchButton) on its visible
// edge, the logo, and the "Login" and "Settings" views of its rows, each row and button bound
// to its SideMenu operation and named after what it does (NewsletterSetting, SoundSetting,
// TosButton, SwitchUserButton ...), so that a scripted player can tap it.
//
//   SideMenu& menu = BuildSideMenu(*lobbyCanvas);   // collapsed; wakes with its parent
//
// Rules: main thread only; the parent needs a rect transform (it gets one when missing).

namespace platform::engine {
class Object;
}

namespace features::lobby {

class SideMenu;

SideMenu& BuildSideMenu(platform::engine::Object& parent);

}  // namespace features::lobby

#pragma once
// WinnerRowComponent: one row of the rudevav info's winner list (namespace
// features::lobby::RudevavInfo): the winner's avatar, name, win as chip text and the win's
// local short date.
//
//   row.SetScore(&score);    // nullptr hides the row's object
//
// An avatar URL starting with "/dist" is a path on the web content host: the host's base URL
// (Config::WebCdn, or the installed webCdn hook) goes in front. Any other URL is used as it is.
//
// Rules: main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace core::network {
struct RudevavWinnerScore;
}
namespace foundation {
class SkinableText;
}
namespace ui {
class Avatar;
}

namespace features::lobby::RudevavInfo {

class WinnerRowComponent : public platform::engine::Component {
public:
    static constexpr std::string_view WebContentPrefix = "/dist";

    // The web content host's base URL. Empty: the running Config's WebCdn ("" without one).
    static void SetWebCdn(std::function<std::string()> webCdn);
    static std::string AvatarUrl(const std::string& url);

    // --- Set in the scene
    ui::Avatar* avatar = nullptr;
    foundation::SkinableText* userName = nullptr;
    foundation::SkinableText* winAmount = nullptr;
    foundation::SkinableText* winDate = nullptr;

    void SetScore(const core::network::RudevavWinnerScore* winner);
};

}  // namespace features::lobby::RudevavInfo

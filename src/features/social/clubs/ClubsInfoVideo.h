#pragma once
// ClubsInfoVideo: the clubs' help video on the information page (namespace
// features::social::Clubs). Each time it shows it loads the embedded player of the video for
// the player's locale (remote setting "clubs_help_video_ids", else its "en_GB" entry): autoplay,
// inline, no controls, from the start. A table without either entry loads nothing (logged).
//
//   ClubsInfoVideo::VideoId({{"en_GB", "a"}, {"de_DE", "b"}}, "de_DE");   // "b"
//
// Rules: main thread only.

#include <map>
#include <optional>
#include <string>

#include "ui/web/NativeWebView.h"

namespace features::social::Clubs {

class ClubsInfoVideo : public ui::NativeWebView {
public:
    static std::optional<std::string> VideoId(const std::map<std::string, std::string>& ids,
                                              const std::string& locale);

protected:
    void OnEnable() override;
};

}  // namespace features::social::Clubs

/*
 * Looks up the help video in the remote table each time the view is enabled and hands its embed
 * address to the base web view, or stops with a warning before any load.
 */
#include "features/social/clubs/ClubsInfoVideo.h"

#include "core/data/DataManager.h"
#include "core/data/RemoteConfig.h"
#include "core/l10n/LocalizationManager.h"
#include "features/social/clubs/ClubsLogChannel.h"
#include "foundation/Log.h"
#include "foundation/assets/GelvUtils.h"

namespace features::social::Clubs {

std::optional<std::string> ClubsInfoVideo::VideoId(const std::map<std::string, std::string>& ids,
                                                   const std::string& locale) {
    // Keys must match exactly and the player's locale goes first. With only {"en_GB": "a"} in the
    // table, "de_DE" misses and the second pass returns "a".
    for (const std::string& key : {locale, std::string("en_GB")}) {
        if (const auto found = ids.find(key); found != ids.end()) {
            return found->second;
        }
    }
    return std::nullopt;
}

void ClubsInfoVideo::OnEnable() {
    NativeWebView::OnEnable();
    auto* data = core::data::DataManager::Running();
    auto* l10n = core::l10n::LocalizationManager::Running();
    // Without a running data manager the table is empty, so VideoId finds nothing and the warning
    // path is taken.
    const auto ids =
        data ? data->RemoteConfig().ClubsHelpVideoIDs() : std::map<std::string, std::string>{};
    const auto id = VideoId(ids, l10n ? l10n->LocaleLong() : std::string("en_GB"));
    if (!id) {
        foundation::Log::Warning("Clubs help video: no video for this locale nor en_GB",
                                 LogChannelName);
        return;
    }
    LoadUrl(foundation::GelvUtils::YoutubeVideoIDtoEmbeddedURL(*id, true, false, false, 0));
}

}  // namespace features::social::Clubs

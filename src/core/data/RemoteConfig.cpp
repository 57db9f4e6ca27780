/*
 * Keeps the remote settings as a tree of nodes and answers questions about single settings, with a
 * default for each. SetRemoteConfig replaces the whole tree; the getters then name their default
 * first and the path of keys after it. Settings that should be lists are fetched as raw JSON and
 * checked by TextList, and the link getters join a path from the tree to a website URL that comes
 * from a callback shared by all instances.
 */
#include "core/data/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include "foundation/Log.h"
#include "foundation/json/internal/Document.h"

namespace core::data {

namespace {

using foundation::JTokenNode;
using foundation::Log;
using Json = nlohmann::ordered_json;

// The callback lives in a function-local static, so it is constructed on first use and can be set
// before any RemoteConfig exists, whatever the order in which other statics are initialised.
std::function<std::string()>& WebsiteUrlSource() {
    static std::function<std::string()> source;
    return source;
}

void WarnMissingBranch(std::span<const std::string_view> keys) {
    Log::Warning("Error while getting remote setting: " + RemoteConfig::GetFullPath(keys));
}

}  // namespace

RemoteConfig::RemoteConfig() = default;
RemoteConfig::~RemoteConfig() = default;

void RemoteConfig::SetRemoteConfig(std::int32_t revision,
                                   const foundation::json::Value& remoteSettings) {
    // The revision is stored before the settings are looked at, so it changes even when they turn
    // out to be null or not an object.
    _configRevision = revision;
    ParseRemoteSettings(remoteSettings);
}

void RemoteConfig::ParseRemoteSettings(const foundation::json::Value& remoteSettings) {
    // The fresh tree comes before the checks, so null or malformed settings leave an empty tree,
    // not the values of the previous revision. Node pointers taken from the old tree are dangling
    // from here on.
    _root = std::make_unique<JTokenNode>();
    if (remoteSettings.IsNull()) {
        return;
    }
    const Json settings = foundation::json::internal::ToJson(remoteSettings);
    if (!settings.is_object()) {
        Log::Warning(std::string("Remote settings are a JSON ") + settings.type_name() +
                     ", not an object; no remote settings in this run");
        return;
    }
    for (const auto& [key, value] : settings.items()) {
        _root->Append(key, value);
    }
}

// Joins the keys for log lines: "features", "shop" gives "features/shop", and no keys give an
// empty text.
std::string RemoteConfig::GetFullPath(std::span<const std::string_view> keys) {
    std::string path;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) {
            path += '/';
        }
        path += keys[i];
    }
    return path;
}

// Walks every key but the last and returns the node that should hold the last one; whether that
// key exists is left to the caller. For features/notifications/cooldown-minutes it returns the
// notifications node. A single key such as "languages" skips the loop and gives the root, which is
// null until settings were set, so callers must expect null.
const JTokenNode* RemoteConfig::FindParent(std::span<const std::string_view> keys) const {
    const JTokenNode* node = _root.get();
    // Written as i + 1 < size because size() - 1 would wrap to a huge number for an empty span.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        if (!node) {
            WarnMissingBranch(keys);
            return nullptr;
        }
        // A plain value where a branch is expected ends the walk, since nothing can lie below it.
        if (node->FindLeaf(keys[i])) {
            WarnMissingBranch(keys);
            return nullptr;
        }
        node = node->TryGetNode(keys[i]);
    }
    return node;
}

void RemoteConfig::WarnUnreadable(std::span<const std::string_view> keys,
                                  const std::exception& error) {
    Log::Warning("Remote setting " + GetFullPath(keys) + " has a value of another type (" +
                 error.what() + "); using the default");
}

std::vector<std::string> RemoteConfig::TextList(const Json& value, std::string_view path) {
    std::vector<std::string> texts;
    // An object counts as "not set" and gives an empty list without a warning, because the callers
    // pass Json::object() as the default for an absent setting.
    if (value.is_object()) {
        return texts;
    }
    if (value.is_array()) {
        for (const auto& item : value) {
            if (!item.is_string()) {
                // The list is taken whole or not at all. For ["de", 3] the texts are cleared, so
                // the size test below compares 0 with 2, fails, and the warning follows. An empty
                // array compares 0 with 0 and is returned as a valid empty list.
                texts.clear();
                break;
            }
            texts.push_back(item.get<std::string>());
        }
        if (texts.size() == value.size()) {
            return texts;
        }
    }
    if (!value.is_null()) {
        Log::Warning("Remote setting " + std::string(path) +
                     " is not a list of texts: " + value.dump() + "; using an empty list");
    }
    return {};
}

std::string RemoteConfig::SidebarLink(std::string_view name) const {
    // The source is asked on every call, so a changed website URL shows up in the next link. With
    // neither a source nor a setting the result is just "/".
    const auto& source = WebsiteUrlSource();
    return (source ? source() : std::string()) + "/" +
           GetRemoteSetting<std::string>(std::string(), "external-sidebar-links", name);
}

std::chrono::seconds RemoteConfig::UserDeleteTime() const {
    // The default of 604800 seconds is 7 days (7 * 24 * 3600).
    return std::chrono::seconds(GetRemoteSetting<int>(604800, "user-delete-time"));
}

int RemoteConfig::FeedbackFirstShowAfterAppStarts() const {
    return GetRemoteSetting<int>(0, "feedback", "show-first-after-appstarts");
}

int RemoteConfig::FeedbackShowAfterEachAppStarts() const {
    return GetRemoteSetting<int>(0, "feedback", "show-after-each-appstarts");
}

bool RemoteConfig::InterstitialsBlocked() const {
    return GetRemoteSetting<bool>(false, "interstitials", "block-interstitials");
}

int RemoteConfig::InterstitialsMaxPerDay() const {
    return GetRemoteSetting<int>(5, "interstitials", "max-interstitials-per-day");
}

int RemoteConfig::InterstitialsCooldown() const {
    return GetRemoteSetting<int>(1800, "interstitials", "interstitials-cooldown");
}

std::string RemoteConfig::TocLink() const {
    return SidebarLink("tos");
}
std::string RemoteConfig::ImprintLink() const {
    return SidebarLink("imprint");
}
std::string RemoteConfig::SecurityLink() const {
    return SidebarLink("security");
}

int RemoteConfig::GetClusterSortIndex(std::string_view clusterName) const {
    // The default -1 means no remote position; the hook in GamesModel gives the same answer when
    // the data manager is gone.
    return GetRemoteSetting<int>(-1, "cluster_sorting", clusterName);
}

bool RemoteConfig::GetBlockBetLayer(std::string_view gamePublisher) const {
    return GetRemoteSetting<bool>(false, "block-bet-layer", gamePublisher);
}

std::vector<std::string> RemoteConfig::LobbyCategoryBlacklist() const {
    return TextList(GetRemoteSetting<Json>(Json::object(), "lobby", "categoryBlacklist"),
                    "lobby/categoryBlacklist");
}

std::string RemoteConfig::LobbyLayout() const {
    return GetRemoteSetting<std::string>(std::string(), "lobby", "layout");
}

bool RemoteConfig::ConsentEnabled() const {
    return GetRemoteSetting<bool>(false, "consentEnabled");
}

std::chrono::minutes RemoteConfig::NotificationCoolDown() const {
    return std::chrono::minutes(
        GetRemoteSetting<int>(8, "features", "notifications", "cooldown-minutes"));
}

bool RemoteConfig::ShopCanRedeemCoupon() const {
    return GetRemoteSetting<bool>(false, "features", "shop", "allow-coupon-redeem");
}

bool RemoteConfig::MagicWheelVideoDoubleFeatureEnabled() const {
    // The remote key says "disabled", so the value is negated: a missing setting reads as false
    // and leaves the feature on.
    return !GetRemoteSetting<bool>(false, "features", "magic-wheel", "video_double_disabled");
}

bool RemoteConfig::MagicWheelVideoTimeReduceFeatureEnabled() const {
    return !GetRemoteSetting<bool>(false, "features", "magic-wheel", "video_timereducing_disabled");
}

std::map<std::string, std::string> RemoteConfig::ClubsHelpVideoIDs() const {
    std::map<std::string, std::string> ids;
    // The keys of this branch are not known in advance, so the node is listed directly instead of
    // asking for one path. The root is tested because this may run before any settings were set.
    const JTokenNode* node = _root ? _root->TryGetNode("clubs_help_video_ids") : nullptr;
    if (!node) {
        return ids;
    }
    for (const auto& key : node->Keys()) {
        const Json* leaf = node->FindLeaf(key);
        // Numbers are accepted beside texts, as an id may be written without quotes. A key with no
        // leaf, or with a leaf such as a boolean, is skipped alone and the other ids are kept.
        if (!leaf || !(leaf->is_string() || leaf->is_number())) {
            Log::Warning("Remote setting clubs_help_video_ids/" + key +
                         " is not a video id; skipped");
            continue;
        }
        ids.emplace(key, node->GetValueFrom<std::string>(key, std::string()));
    }
    return ids;
}

std::vector<std::string> RemoteConfig::SupportedLanguages() const {
    return TextList(GetRemoteSetting<Json>(Json::object(), "languages"), "languages");
}

void RemoteConfig::SetWebsiteUrlSource(std::function<std::string()> source) {
    // The source applies to every RemoteConfig and stays until it is replaced, so whatever it
    // captures must live that long. An empty function brings back the empty base URL.
    WebsiteUrlSource() = std::move(source);
}

}  // namespace core::data

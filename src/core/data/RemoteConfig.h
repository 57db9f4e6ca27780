#pragma once
// RemoteConfig: the backend's settings tree, read by key path with a default for each read.
//
// The "init" answer carries a map of named settings; RemoteConfig turns it into a tree of
// JTokenNodes (objects become nodes, every other value a leaf) once per run, and answers
// typed reads afterwards. The heartbeat does not change it; a reload fetches it anew.
//
//   remoteConfig.SetRemoteConfig(revision, remoteSettings);     // the "init" handling
//   bool off = remoteConfig.GetRemoteSetting<bool>(false, "features", name, "deactivated");
//   int max = remoteConfig.InterstitialsMaxPerDay();           // 5 unless the backend says
//
// Reads. The keys before the last lead from the root to a node. A missing step that was the
// last one (under the second-to-last key) gives the default silently; a step that would have
// to start from a missing node, or that meets a value where it needs a node, logs the warning
// "Error while getting remote setting: " + the keys joined with "/" and gives the default.
// Before the "init" answer there is no root: every read gives its default, and a read of two
// or more keys logs that warning. A value that does not convert to the asked type (a text
// where a number is read, a branch where a single value is read) gives the default with a
// warning naming the path. Keys are compared exactly.
//
// Rules: main thread only. Built while the "init" answer is handled, read-only afterwards.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/JTokenNode.h"
#include "foundation/json/JsonValue.h"

namespace core::data {

class RemoteConfig {
public:
    RemoteConfig();
    ~RemoteConfig();
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    // --- Filling (the "init" answer's handling only)
    // Stores the revision, then parses the settings map (a JSON object; null when absent).
    void SetRemoteConfig(std::int32_t revision, const foundation::json::Value& remoteSettings);
    // Any record with the members Revision and RemoteSettings (the "init" answer's config).
    template <class ResponseData>
    requires requires(const ResponseData& d) {
        d.Revision;
        d.RemoteSettings;
    }
    void SetRemoteConfig(const ResponseData& data) {
        SetRemoteConfig(static_cast<std::int32_t>(data.Revision), data.RemoteSettings);
    }
    // Replaces the tree with a new empty root and appends every entry in the map's order.
    // Null leaves the tree empty; any other value that is not an object is refused (warning).
    void ParseRemoteSettings(const foundation::json::Value& remoteSettings);

    std::int32_t ConfigRevision() const { return _configRevision; }
    // Null until the "init" answer has been handled.
    const foundation::JTokenNode* RootNode() const { return _root.get(); }

    // --- Reads
    // T is bool, int, std::int64_t, double, std::string or nlohmann::ordered_json (untyped).
    template <class T, class... Keys>
    T GetRemoteSetting(T defaultValue, const Keys&... keys) const {
        static_assert(sizeof...(Keys) > 0, "a key path has at least one key");
        const std::array<std::string_view, sizeof...(Keys)> path{std::string_view(keys)...};
        const foundation::JTokenNode* node = FindParent(path);
        if (!node || !node->ContainsKey(path.back())) {
            return defaultValue;
        }
        try {
            return node->GetValueFrom<T>(path.back(), defaultValue);
        } catch (const std::exception& e) {
            WarnUnreadable(path, e);
            return defaultValue;
        }
    }
    static std::string GetFullPath(std::span<const std::string_view> keys);

    // --- Named accessors of the settings the core reads
    std::chrono::seconds UserDeleteTime() const;
    int FeedbackFirstShowAfterAppStarts() const;
    // -1: at every start; 0: only at FeedbackFirstShowAfterAppStarts; n: every n-th start.
    int FeedbackShowAfterEachAppStarts() const;
    bool InterstitialsBlocked() const;
    int InterstitialsMaxPerDay() const;
    int InterstitialsCooldown() const;  // seconds
    // The website URL, "/" and the setting.
    std::string TocLink() const;
    std::string ImprintLink() const;
    std::string SecurityLink() const;
    int GetClusterSortIndex(std::string_view clusterName) const;  // -1: no remote position
    bool GetBlockBetLayer(std::string_view gamePublisher) const;
    std::vector<std::string> LobbyCategoryBlacklist() const;
    std::string LobbyLayout() const;
    bool ConsentEnabled() const;
    std::chrono::minutes NotificationCoolDown() const;
    bool ShopCanRedeemCoupon() const;
    bool MagicWheelVideoDoubleFeatureEnabled() const;
    bool MagicWheelVideoTimeReduceFeatureEnabled() const;
    std::map<std::string, std::string> ClubsHelpVideoIDs() const;
    std::vector<std::string> SupportedLanguages() const;

    // The website URL of the build's framework settings (websiteUrl); empty until installed.
    static void SetWebsiteUrlSource(std::function<std::string()> source);

private:
    // The node under the keys before the last, or nullptr (after the warning where one is due).
    const foundation::JTokenNode* FindParent(std::span<const std::string_view> keys) const;
    static void WarnUnreadable(std::span<const std::string_view> keys, const std::exception& error);
    // An untyped list setting: "{}" (the default, or an object) is empty, else an array of texts.
    static std::vector<std::string> TextList(const nlohmann::ordered_json& value,
                                             std::string_view path);
    std::string SidebarLink(std::string_view name) const;

    std::int32_t _configRevision = 0;
    std::unique_ptr<foundation::JTokenNode> _root;
};

}  // namespace core::data

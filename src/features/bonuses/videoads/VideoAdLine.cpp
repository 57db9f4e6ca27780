/*
 * Writes player lines from two sources: the ad manager's events, and the rewards shown in the open
 * reward info popup. Both classes are driven by Update. One uses it to attach itself to the
 * running manager and then writes from the event callbacks; the other reads the popup's texts
 * afresh and compares them with the last line written, so a line appears once per change and not
 * on each update.
 */
#include "features/bonuses/videoads/VideoAdLine.h"

#include <vector>

#include "features/bonuses/videoads/RewardEntry.h"
#include "features/bonuses/videoads/RewardInfoScene.h"
#include "features/bonuses/videoads/VideoAdsController.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Text.h"
#include "services/ads/VideoAdManager.h"
#include "ui/player/RunningScene.h"

namespace features::bonuses::VideoAds {

namespace {

using services::ads::VideoAdManager;

std::string Rewarded(VideoAdManager::PlacementType placement, const char* outcome) {
    return "Video ad: rewarded " +
           std::string(services::ads::RewardedVideoAd::PlacementName(placement)) + " | " + outcome;
}

// The entry's texts as shown, blank ones left out.
std::string EntryText(const platform::engine::Object& entry) {
    std::string text;
    for (const auto* label : entry.GetComponentsInChildren<platform::ui::Text>(true)) {
        const std::string plain = label->PlainText();
        if (plain.empty()) {
            continue;
        }
        // The space goes only between texts: "1 000 Chips" and "60" give "1 000 Chips 60".
        text += (text.empty() ? "" : " ") + plain;
    }
    return text;
}

}  // namespace

void VideoAdLine::Update() {
    auto* ads = VideoAdManager::Running();
    // _success stands for all six subscriptions, since they are made together. Once it is no
    // longer active, the next update with a running manager replaces the whole set.
    if (!ads || _success.Active()) {
        return;
    }
    _success = ads->RewardedVideoSuccess.SubscribeScoped(
        [this](VideoAdManager::PlacementType p) { WriteLine(Rewarded(p, "watched")); });
    _canceled = ads->RewardedVideoCanceled.SubscribeScoped(
        [this](VideoAdManager::PlacementType p) { WriteLine(Rewarded(p, "closed")); });
    _failed = ads->RewardedVideoFailed.SubscribeScoped(
        [this] { WriteLine("Video ad: rewarded | failed"); });
    _refused = ads->RewardedVideoRefused.SubscribeScoped(
        [this](int) { WriteLine("Video ad: rewarded | limited"); });
    _interstitialShown = ads->InterstitialVideoSuccess.SubscribeScoped(
        [this] { WriteLine("Video ad: interstitial | shown"); });
    _interstitialFailed = ads->InterstitialVideoFailed.SubscribeScoped(
        [this] { WriteLine("Video ad: interstitial | failed"); });
}

void RewardInfoLine::Update() {
    // The teasers open it under the address in its other spelling.
    auto* scene = ui::player::RunningScene(VideoAdManager::RewardInfoAddress);
    if (!scene) {
        scene = ui::player::RunningScene(VideoAdsController::RewardInfoLayerAddress);
    }
    const auto popups =
        scene ? scene->FindComponents<RewardInfoScene>(true) : std::vector<RewardInfoScene*>{};
    // Forgetting the last line lets the same list be written again when the popup is next opened.
    if (popups.empty() || popups.front()->Entries().empty()) {
        _last.clear();
        return;
    }
    std::string text;
    for (const auto& ref : popups.front()->Entries()) {
        const auto* entry = ref.Get();
        // One entry that is gone or inactive holds back the whole line. _last stays unchanged, so
        // a later update tries again and no partial list is written.
        if (!entry || !entry->GetObject().ActiveInHierarchy()) {
            return;  // still skinning
        }
        text += (text.empty() ? "Reward info: " : " | ") + EntryText(entry->GetObject());
    }
    if (text != _last) {
        _last = text;
        WriteLine(text);
    }
}

}  // namespace features::bonuses::VideoAds

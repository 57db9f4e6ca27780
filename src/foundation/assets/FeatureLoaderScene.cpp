/*
 * Drives the popup from one coroutine: Initialize reads the parameters and starts it, the
 * coroutine merges the state of the downloads into one sum each frame and writes it to the labels,
 * and after its loop it calls CloseScene. The merging and formatting helpers are static and keep
 * nothing between calls. What does persist is the _closing flag, which turns a second close into a
 * no-op. Labels are looked up through their Ref at each use and skipped when null, so a missing
 * label does not stop the download display.
 */
#include "foundation/assets/FeatureLoaderScene.h"

#include <cmath>
#include <cstdlib>

#include "foundation/assets/AssetManager.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/Numbers.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace foundation {

using platform::content::DownloadStatus;
using platform::engine::Routine;

void FeatureLoaderScene::Initialize(const SceneParameter& parameter) {
    const DownloadList* handles = nullptr;
    // A failed read and a null pointer both close the popup. Initialize still goes on to the
    // bundle names afterwards, as closing does not return from it.
    if (ExtensionMethods::TryGetValueAs(parameter, "downloadingPackages", handles) && handles) {
        StartRoutine(DownloadDisplayRoutine(handles));
    } else {
        CloseScene();
    }
    std::vector<std::string> bundleNames;
    if (ExtensionMethods::TryGetValueAs(parameter, "bundleNames", bundleNames)) {
        if (auto* text = bundlesText.Get()) {
            text->SetText(FormatBundlesToString(bundleNames));
        }
    }
}

void FeatureLoaderScene::CloseScene() {
    if (_closing) {
        return;
    }
    // Set before the handler runs, so a handler that leads back into CloseScene returns at once
    // instead of recursing.
    _closing = true;
    if (closeSceneHandler) {
        closeSceneHandler();
        return;
    }
    auto* loop = platform::engine::Loop::Current();
    auto* scene = GetObject().GetScene();
    if (loop && scene && scene->IsLoaded()) {
        loop->Scenes().Unload(*scene);
    }
}

Routine FeatureLoaderScene::DownloadDisplayRoutine(const DownloadList* handles) {
    const std::string trace(DownloadTrace);
    if (StartTraceImpl) {
        StartTraceImpl(trace);
    }
    // An empty list, or one whose downloads have all ended, merges to done here: the loop is
    // skipped, no text is written and the popup closes straight away.
    MergedStatus status = MergeDownloadStates(*handles);
    while (!status.isDone) {
        // Merged again at the top of the pass, so the pass that finds everything done still writes
        // the final numbers before the loop ends.
        status = MergeDownloadStates(*handles);
        if (auto* text = progressText.Get()) {
            text->SetText(DownloadSizeFormatted(status.downloadedBytes) + " / " +
                          DownloadSizeFormatted(status.totalBytes) + " MB");
        }
        if (auto* text = progressPercent.Get()) {
            text->SetText(std::to_string(ExtensionMethods::ToPercentRound(status.percent)) + "%");
        }
        co_await platform::engine::WaitFrames{1};
    }
    if (StopTraceImpl) {
        StopTraceImpl(trace);
    }
    CloseScene();
}

FeatureLoaderScene::MergedStatus FeatureLoaderScene::MergeDownloadStates(
    const DownloadList& handles) {
    std::vector<DownloadStatus> statuses;
    statuses.reserve(handles.size());
    for (const auto& handle : handles) {
        statuses.push_back(handle.GetDownloadStatus());
    }
    return MergeDownloadStates(statuses);
}

FeatureLoaderScene::MergedStatus FeatureLoaderScene::MergeDownloadStates(
    const std::vector<DownloadStatus>& statuses) {
    // Starts as done with zero sums, the neutral values for the AND and the additions below; one
    // unfinished download is enough to make the whole unfinished.
    MergedStatus merged;
    for (const auto& status : statuses) {
        merged.totalBytes += static_cast<std::int64_t>(status.totalBytes);
        merged.downloadedBytes += static_cast<std::int64_t>(status.downloadedBytes);
        merged.isDone = merged.isDone && status.isDone;
    }
    // The ratio weighs downloads by size: 3,250,000 of 12,500,000 bytes gives 0.26. With no known
    // size the division is avoided, and the result is 1 when done and 0 otherwise.
    if (merged.totalBytes > 0) {
        merged.percent = static_cast<float>(static_cast<double>(merged.downloadedBytes) /
                                            static_cast<double>(merged.totalBytes));
    } else {
        merged.percent = merged.isDone ? 1.0f : 0.0f;
    }
    return merged;
}

std::string FeatureLoaderScene::FormatBundlesToString(const std::vector<std::string>& bundleNames) {
    std::string text;
    for (const auto& name : bundleNames) {
        text += name;
        text += ' ';
    }
    return text;
}

std::string FeatureLoaderScene::DownloadSizeFormatted(std::int64_t bytes) {
    const double megabytes = ToMegabyte(bytes);
    // Rounding once to whole hundredths lets a carry reach the integer part. 3,050,000 bytes
    // become 305, split into 3 and 5, and the padding makes that "3.05". The sign also comes from
    // the rounded value, so a tiny negative size does not print as "-0.00".
    const long long hundredths = std::llround(megabytes * 100.0);
    const long long whole = std::llabs(hundredths) / 100;
    const long long fraction = std::llabs(hundredths) % 100;
    std::string text = hundredths < 0 ? "-" : "";
    text += std::to_string(whole);
    text += AssetManager::Locale()->NumberFormat().decimalSeparator;
    text += (fraction < 10 ? "0" : "") + std::to_string(fraction);
    return text;
}

float FeatureLoaderScene::ToMegabyte(std::int64_t bytes) {
    return static_cast<float>(static_cast<double>(bytes) / 1000000.0);
}

}  // namespace foundation

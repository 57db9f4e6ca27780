#pragma once
// FeatureLoaderScene: the controller of the download popup "featureloader/scenes/FeatureLoader"
// (namespace foundation). The root object opens it when a download of more than 1 MB begins;
// it shows the progress in megabytes and percent and the bundle names, and closes itself once
// every download has ended.
//
//   SceneParameter parameters;
//   parameters.Add("downloadingPackages", &handles);   // const std::vector<ContentHandle>*
//   parameters.Add("bundleNames", names);              // std::vector<std::string>
//   controller.Initialize(parameters);
//
// "downloadingPackages" is the live list of downloads in flight (the list that
// AssetManager::AssetsDownloading hands over, AssetManager::ActiveDownloadHandles): the popup
// reads it every frame, so downloads that end leave the totals and new ones join them. It is
// passed as a pointer (DownloadList) and must outlive the popup. Without it the popup closes
// at once. A failed download counts as ended.
//
// Every frame until all downloads have ended: progressText "3.25 / 12.50 MB" (sizes in
// decimal megabytes with two decimals and the decimal separator of the asset manager's
// locale), progressPercent "26%" (rounded half to even). The popup closes one frame after the
// texts last changed. The performance trace "app_package_download" runs from the first frame
// until the popup closes itself, through StartTraceImpl / StopTraceImpl (installed by the
// service wrappers; unset, no trace).
//
// Scene framework: this layer lies below the scene manager, so the popup does not derive from
// its scene controller; the scene's builder puts a controller next to it that hands Initialize
// on and that closeSceneHandler calls (content/FeatureLoaderContent).
//
// Rules: main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/SceneParameter.h"
#include "platform/content/ContentHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace foundation {

class SkinableText;

class FeatureLoaderScene : public platform::engine::Component {
public:
    using ContentHandle = platform::content::ContentHandle;
    using DownloadList = std::vector<ContentHandle>;
    using TraceHook = std::function<void(const std::string& name)>;

    static constexpr std::string_view Address = "featureloader/scenes/FeatureLoader";
    static constexpr std::string_view DownloadTrace = "app_package_download";

    // --- Hooks of the performance-trace service
    static inline TraceHook StartTraceImpl;
    static inline TraceHook StopTraceImpl;

    // --- Set in the scene
    // Closes the popup through the scene manager (the scene's controller); unset, the popup
    // unloads its own scene from the running loop.
    std::function<void()> closeSceneHandler;
    platform::engine::Ref<SkinableText> progressPercent;
    platform::engine::Ref<SkinableText> progressText;
    platform::engine::Ref<SkinableText> bundlesText;

    struct MergedStatus {
        std::int64_t totalBytes = 0;
        std::int64_t downloadedBytes = 0;
        bool isDone = true;
        float percent = 1;
    };

    // The scene controller's start: called once after the scene has opened.
    virtual void Initialize(const SceneParameter& parameter);
    // Closes the popup's scene, once.
    void CloseScene();
    bool IsClosing() const { return _closing; }
    platform::engine::Routine DownloadDisplayRoutine(const DownloadList* handles);

    static MergedStatus MergeDownloadStates(const DownloadList& handles);
    static MergedStatus MergeDownloadStates(
        const std::vector<platform::content::DownloadStatus>& statuses);
    // Each name followed by one blank.
    static std::string FormatBundlesToString(const std::vector<std::string>& bundleNames);
    // bytes / 1,000,000 with two decimals ("0.00"), rounded half away from zero.
    static std::string DownloadSizeFormatted(std::int64_t bytes);
    static float ToMegabyte(std::int64_t bytes);

private:
    bool _closing = false;
};

}  // namespace foundation

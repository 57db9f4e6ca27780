/*
 * Runs the developer bar: it mirrors the log into a text element, lists the open scenes, marks
 * display cut-outs and carries out the button actions. The console, the last message and the added
 * rows are static, so they fill up without an open bar and outlast each one. Logger only stores;
 * the instance compares versions in Update and redraws when something changed. Actions above the
 * scene layer go through the functions given to SetServices, and an empty one makes its button do
 * nothing.
 */
#include "core/scenes/DevBarScene.h"

#include <algorithm>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <typeinfo>
#include <utility>

#include "core/config/Device.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/scenes/PerformanceDisplay.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/SkinManager.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace core::scenes {

namespace {

using foundation::Log;

constexpr platform::engine::Color kRed{1, 0, 0, 1};
constexpr int kCutoutLogInterval = 60;

// Created on first use, so it exists whichever of SetServices and the first reader comes first.
DevBarServices& Installed() {
    static DevBarServices services;
    return services;
}

// The class name without its namespaces, as the scene list shows it.
std::string ClassName(const SceneController& controller) {
    int status = 0;
    // The demangled name is allocated with malloc, so it is copied into a string and then freed.
    // On failure the pointer is null, which free accepts, and the raw type name is used instead.
    char* demangled = abi::__cxa_demangle(typeid(controller).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(controller).name();
    std::free(demangled);
    // The search starts at the first '<' and runs backwards, so namespaces inside template
    // arguments do not count: "a::Foo<b::Bar>" gives "Foo<b::Bar>". Without a '<' it covers the
    // whole name.
    const auto last = name.rfind("::", name.find('<'));
    return last == std::string::npos ? name : name.substr(last + 2);
}

std::string RectText(const platform::ui::Rect& rect) {
    char text[128];
    std::snprintf(text, sizeof text, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", rect.x, rect.y,
                  rect.width, rect.height);
    return text;
}

// The player's figures for the crash report: no contact data, no credentials.
std::string UserStats() {
    auto* data = core::data::DataManager::Running();
    if (!data) {
        return "no user";
    }
    const auto& user = data->User();
    return "id: " + user.Id() + ", name: " + user.UserName() +
           ", level: " + std::to_string(user.Level()) +
           ", chips: " + std::to_string(user.WalletChips());
}

}  // namespace

// --- Console

void DevBarScene::Logger(std::string_view message, std::string_view stackTrace,
                         platform::engine::LogLevel /*type*/) {
    // Only the latest message and stack trace are kept here; the console receives the message
    // without its stack.
    _output.assign(message);
    _stack.assign(stackTrace);
    _console.Add(message);
}

platform::engine::Subscription DevBarScene::SubscribeLogger() {
    if (!IsDevelopmentBuild()) {
        return {};
    }
    return platform::engine::PlatformLog::MessageReceived().SubscribeScoped(&DevBarScene::Logger);
}

bool DevBarScene::IsDevelopmentBuild() {
    return core::app::Device::GetDeviceInfo().IsDebugBuild();
}

std::string DevBarScene::SceneListText() {
    std::string text;
    auto* manager = ScenesManager::Running();
    if (!manager) {
        return text;
    }
    for (const auto* handle : manager->SceneHandles()) {
        const auto* loader = handle->Loader();
        const auto* controller = handle->Controller();
        if (!loader || !controller) {
            continue;
        }
        text += std::to_string(loader->OrderIndex()) + " \u2013 " + ClassName(*controller) + "\n";
    }
    return text;
}

// --- Life

void DevBarScene::Awake() {
    // The console may already hold lines from before the bar opened, so it is shown at once. The
    // scene list is taken only here and does not follow scenes opened or closed later.
    ShowConsole();
    if (sceneHandles) {
        sceneHandles->SetText(SceneListText());
    }
}

void DevBarScene::OnEnable() {
    // The GUI callback holds the bar weakly, so a pass that arrives after the bar is destroyed
    // does nothing.
    platform::engine::Ref<DevBarScene> self(this);
    _gui = platform::ui::ImmediateGui::Subscribe([self] {
        if (auto* bar = self.Get()) {
            bar->OnGui();
        }
    });
}

void DevBarScene::OnDisable() {
    // Ends the drawing while the bar is disabled; OnEnable subscribes anew.
    _gui.Reset();
}

void DevBarScene::Update() {
    // Ten messages within one frame lead to a single join and a single SetText.
    if (_shownVersion != _console.Version()) {
        ShowConsole();
    }
}

void DevBarScene::ShowConsole() {
    // Recorded even without an output element, otherwise Update would call this again every frame.
    _shownVersion = _console.Version();
    if (consoleOutput) {
        consoleOutput->SetText(_console.Text());
    }
}

void DevBarScene::OnGui() {
    const bool logNow = platform::engine::Time::FrameCount() % kCutoutLogInterval == 0;
    // On a screen 2000 high, a cut-out whose upper edge lies at 2000 is drawn at GUI y 0, and one
    // whose upper edge lies at 1500 at y 500.
    const double height = platform::ui::Screen::Height();
    for (const auto& cutout : platform::ui::Screen::Cutouts()) {
        // Cut-outs count from the lower left, the GUI from the top left.
        platform::ui::ImmediateGui::DrawBox(
            {cutout.x, height - cutout.YMax(), cutout.width, cutout.height}, kRed);
        if (logNow) {
            Log::Print("Cutout: " + RectText(cutout));
        }
    }
}

// --- Buttons

void DevBarScene::ReloadApp() {
    if (const auto& reload = Installed().reloadApp) {
        reload(std::string(ReloadReason));
    }
}

void DevBarScene::TogglePerformanceDisplay() {
    auto* loop = platform::engine::Loop::Current();
    if (!loop) {
        return;
    }
    for (auto* scene : loop->Scenes().LoadedScenes()) {
        for (auto* display : scene->FindComponents<PerformanceDisplay>(true)) {
            // Only the first display found is switched; the return leaves both loops.
            display->SetEnabled(!display->Enabled());
            return;
        }
    }
}

void DevBarScene::DeleteAllSettings() {
    if (const auto& wipe = Installed().deleteAllSettings) {
        wipe();
    }
}

void DevBarScene::CloseOverlay() {
    if (auto* manager = ScenesManager::Running()) {
        manager->CloseCurrentOverlayScene(true);
    }
}

void DevBarScene::ClosePopup() {
    if (auto* manager = ScenesManager::Running()) {
        manager->CloseCurrentPopupScene();
    }
}

void DevBarScene::UpdateContentCatalogs() {
    foundation::AssetManager::CheckForContentUpdates().Forget(foundation::LogChannel::AssetManager);
}

void DevBarScene::ClearCacheForKey() {
    // The text goes on as the content key exactly as typed.
    if (labelInput) {
        ClearCacheFor(labelInput->GetText()).Forget(foundation::LogChannel::AssetManager);
    }
}

void DevBarScene::ClearCacheForAllFeatures() {
    // The clearings are started without waiting for one another. ClearCacheFor turns a standard
    // exception into a log line, so one failing key does not stop the rest.
    for (const auto& key : foundation::SkinManager::Features()) {
        ClearCacheFor(key).Forget(foundation::LogChannel::AssetManager);
    }
}

void DevBarScene::ResetConsent() {
    if (const auto& reset = Installed().resetConsent) {
        reset();
    }
}

void DevBarScene::ClearConsole() {
    _console.Clear();
    // Clear changes the version, so Update would catch up by itself; showing it here empties the
    // display without waiting for the next frame.
    ShowConsole();
}

void DevBarScene::CloseScene() {
    // The bar is a plain engine scene without a handle in ScenesManager, so it is unloaded through
    // the loop's scene list.
    auto* loop = platform::engine::Loop::Current();
    if (!loop) {
        return;
    }
    if (auto* scene = loop->Scenes().Find(SceneName)) {
        loop->Scenes().Unload(*scene);
    }
}

// Nothing is thrown here: the function leaves a breadcrumb with sample entries and the player's
// figures, then logs an error. The breadcrumb goes first so that it precedes the error it
// accompanies.
void DevBarScene::ThrowTestException() {
    Log::Breadcrumb("Test Breadcrumb > Exeption",
                    foundation::BreadcrumbMetadata{
                        {"1", "first sample entry"},
                        {"2", "second sample entry"},
                        {"3", "third sample entry"},
                        {"4", "fourth sample entry"},
                        {"productName", core::app::Device::ProductName()},
                        {"UserStats", UserStats()},
                    });
    Log::Error("ThrowTestExeption > No Panic, meta-joke inside ;)");
}

// The key is taken by value because the coroutine may outlive the call; a reference to a caller's
// temporary would dangle after the first suspension.
platform::engine::Task<void> DevBarScene::ClearCacheFor(std::string key) {
    std::string failure;
    try {
        if (co_await foundation::AssetManager::ClearDependencyCacheAsync(key)) {
            Log::Print("Clearing the cache of " + key, foundation::LogChannel::AssetManager);
            co_return;
        }
        // A false result and an exception both end in the one error line below, told apart by this
        // text.
        failure = "no content under this key";
    } catch (const std::exception& error) {
        failure = error.what();
    }
    Log::Error(key + " cache could not be cleared! " + failure,
               foundation::LogChannel::AssetManager);
}

namespace {

std::vector<DevBarRow>& AddedRows() {
    static std::vector<DevBarRow> rows;
    return rows;
}

}  // namespace

// A replaced row keeps its place in the order; a new name goes to the end.
void DevBarScene::AddRow(DevBarRow row) {
    auto& rows = AddedRows();
    const auto same = std::find_if(rows.begin(), rows.end(),
                                   [&](const DevBarRow& r) { return r.name == row.name; });
    if (same != rows.end()) {
        *same = std::move(row);
    } else {
        rows.push_back(std::move(row));
    }
}

const std::vector<DevBarRow>& DevBarScene::Rows() {
    // This is the live list, so a later AddRow can invalidate iterators and references into it.
    return AddedRows();
}

// Replaces the whole set: a function left empty in the new services does not keep its earlier
// value.
void DevBarScene::SetServices(DevBarServices services) {
    Installed() = std::move(services);
}

const DevBarServices& DevBarScene::Services() {
    return Installed();
}

}  // namespace core::scenes

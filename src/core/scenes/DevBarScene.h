#pragma once
// DevBarScene: the developer bar, the script of the engine scene "DevBar" (namespace
// core::scenes). Development builds only: DevBarSummon opens it by gesture or key chord. It
// lists the open scenes by order index, shows the in-app log console, and carries the buttons
// below; it is not a scene controller and the scene manager does not know it.
//
//   auto logger = DevBarScene::SubscribeLogger();   // the root object, in development builds
//   loop.Scenes().LoadAdditive("DevBar");           // DevBarSummon does this
//
// The console (static, so it survives reloads and reopening the bar): every platform log
// message is put in front of the text, newest first, with a line break after it; past 100000
// characters the text is cut to its first 70000 (the newest). While enabled the bar shows
// the console as it stands, refreshed once a frame when it changed.
//
// Each immediate-mode GUI pass paints every display cut-out red, and every 60th frame logs
// "Cutout: (x:.., y:.., width:.., height:..)" for each.
//
// Rules: main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scenes/ConsoleLog.h"
#include "core/scenes/DevBarServices.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Task.h"

namespace platform::ui {
class InputField;
class Text;
}  // namespace platform::ui

namespace core::scenes {

// A button that a feature adds to the bar from its registration, after the bar's own.
struct DevBarRow {
    std::string name;
    std::string label;
    std::function<void()> action;
};

class DevBarScene : public platform::engine::Component {
public:
    static constexpr std::string_view SceneName = "DevBar";
    static constexpr std::size_t MaxConsoleLength = 100000;
    static constexpr std::size_t CutConsoleLength = 70000;
    static constexpr std::string_view ReloadReason = "Dev Bar Scene";

    // --- Template fields
    platform::ui::InputField* labelInput = nullptr;
    platform::ui::Text* consoleOutput = nullptr;
    platform::ui::Text* sceneHandles = nullptr;

    // --- Console
    static void Logger(std::string_view message, std::string_view stackTrace,
                       platform::engine::LogLevel type);
    // Logger on every platform log message in a development build; an empty subscription in
    // a release build, whose console then stays empty.
    [[nodiscard]] static platform::engine::Subscription SubscribeLogger();
    static const std::string& ConsoleText() { return _console.Text(); }
    static const std::string& LastOutput() { return _output; }
    static const std::string& LastStack() { return _stack; }

    // Whether this is a development build (the device information's debug flag).
    static bool IsDevelopmentBuild();

    // "{order index} – {controller class}\n" for each handle of the running scene manager
    // that has a loader and a controller.
    static std::string SceneListText();

    // --- Buttons
    void ReloadApp();
    void TogglePerformanceDisplay();
    void DeleteAllSettings();
    void CloseOverlay();
    void ClosePopup();
    void UpdateContentCatalogs();
    void ClearCacheForKey();
    void ClearCacheForAllFeatures();
    void ResetConsent();
    void ClearConsole();
    void CloseScene();
    void ThrowTestException();

    // Clears the dependency cache of one content key; logs the outcome on "asset-manager".
    static platform::engine::Task<void> ClearCacheFor(std::string key);

    // Rows added by features (a row of the same name replaces the earlier one); the bar shows
    // them when it is built.
    static void AddRow(DevBarRow row);
    static const std::vector<DevBarRow>& Rows();

    static void SetServices(DevBarServices services);
    static const DevBarServices& Services();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnGui();
    void ShowConsole();

    static inline ConsoleLog _console{MaxConsoleLength, CutConsoleLength};
    static inline std::string _output;
    static inline std::string _stack;
    std::uint64_t _shownVersion = 0;
    platform::engine::Subscription _gui;
};

}  // namespace core::scenes

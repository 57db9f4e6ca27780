/*
 * Update folds each frame's unscaled time into one running average, and OnGui turns that average
 * and a fresh memory reading into a box with text. OnGui runs through the subscription held
 * between OnEnable and OnDisable.
 */
#include "core/scenes/PerformanceDisplay.h"

#include <cmath>
#include <cstdio>

#include "platform/device/info/ProcessMemory.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/Screen.h"

namespace core::scenes {

namespace {

constexpr platform::engine::Color kBackdrop{0, 0, 0, 0.8};
constexpr platform::engine::Color kWhite{1, 1, 1, 1};
constexpr double kSmoothing = 0.1;

}  // namespace

std::string PerformanceDisplay::Text(double deltaTime, std::int64_t allocated,
                                     std::int64_t reserved) {
    // Before the first frame there is no rate to show.
    const double fps = deltaTime > 0 ? 1.0 / deltaTime : 0.0;
    char text[128];
    // Whole megabytes, rounded down: 41,999,999 bytes print as 41. The rate comes from the
    // smoothed time, so 0.02 gives "20.0 ms (50 fps)".
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)\nMem: %lld/%lld MB", deltaTime * 1000, fps,
                  static_cast<long long>(allocated / Megabyte),
                  static_cast<long long>(reserved / Megabyte));
    return text;
}

void PerformanceDisplay::OnEnable() {
    // The callback holds a Ref and looks the component up on each call, so a call after its end
    // draws nothing.
    platform::engine::Ref<PerformanceDisplay> self(this);
    _gui = platform::ui::ImmediateGui::Subscribe([self] {
        if (auto* display = self.Get()) {
            display->OnGui();
        }
    });
}

void PerformanceDisplay::OnDisable() {
    _gui.Reset();
}

void PerformanceDisplay::Update() {
    // The average starts at 0, so steady 20 ms frames give 2 ms, then 3.8 ms: the first readings
    // show too high a rate.
    _deltaTime += (platform::engine::Time::UnscaledDeltaTime() - _deltaTime) * kSmoothing;
}

void PerformanceDisplay::OnGui() const {
    const double width = platform::ui::Screen::Width();
    const double height = platform::ui::Screen::Height();
    // On a 1920 by 1080 screen the box is 384 by 43.2 and the font size 43.
    const double fontSize = std::round(height / 25);
    const platform::ui::Rect box{0, 0, width / 5, height / 25};
    platform::ui::ImmediateGui::DrawBox(box, kBackdrop);
    const auto memory = platform::device::ProcessMemory::Read();
    platform::ui::ImmediateGui::DrawLabel({fontSize, 0, box.width - fontSize, box.height * 2},
                                          Text(_deltaTime, memory.allocated, memory.reserved),
                                          static_cast<int>(fontSize), kWhite);
}

}  // namespace core::scenes

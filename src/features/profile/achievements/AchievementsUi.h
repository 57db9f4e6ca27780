#pragma once
// Small helpers that the achievements' views share (namespace
// features::profile::Achievements::AchievementsUi): the running feature's controller, texts
// of the running localisation, the "a / b" progress form and the canvas-group switch of the
// list views.
//
// Rules: main thread only.

#include <cstdint>
#include <string>

namespace platform::ui {
class CanvasGroup;
}
namespace platform::engine {
class Object;
}

namespace features::profile::Achievements {

class AchievementsDataController;

namespace AchievementsUi {

// The running feature's data controller; null before the feature initialised.
AchievementsDataController* Controller();
// The running localisation's text for the key; the key without one.
std::string Translate(const std::string& key);
// "<a> / <b>" in chip-amount form.
std::string Progress(std::int64_t value, std::int64_t total);
// Visible: alpha 1, interactive, catching touches; hidden: alpha 0, letting touches through.
void ShowGroup(platform::ui::CanvasGroup& group, bool visible);
// The object's canvas group, added when missing.
platform::ui::CanvasGroup& GroupOf(platform::engine::Object& object);
// Destroys every child of the object.
void DestroyChildren(platform::engine::Object& object);

}  // namespace AchievementsUi
}  // namespace features::profile::Achievements

#include "platform/ui/Camera.h"

#include <algorithm>

#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Screen.h"

namespace platform::ui {
namespace {

using engine::LogLevel;
using engine::PlatformLog;

// Enabled cameras in the order they were enabled.
std::vector<engine::Ref<Camera>>& EnabledCameras() {
    static std::vector<engine::Ref<Camera>> cameras;
    return cameras;
}

}  // namespace

std::vector<Camera*> Camera::Stack() const {
    std::vector<Camera*> live;
    for (const auto& ref : _stack) {
        if (Camera* c = ref.Get()) {
            live.push_back(c);
        }
    }
    return live;
}

bool Camera::CanJoin(const Camera& overlay) const {
    if (_renderType != CameraRenderType::Base) {
        PlatformLog::Write(LogLevel::Warning, "Camera '" + GetObject().Name() +
                                                  "' is not a base camera; it has no stack");
        return false;
    }
    if (overlay._renderType != CameraRenderType::Overlay || &overlay == this) {
        PlatformLog::Write(LogLevel::Warning, "Camera '" + overlay.GetObject().Name() +
                                                  "' is not an overlay camera; not stacked");
        return false;
    }
    return !StackContains(overlay);
}

bool Camera::AddToStack(Camera& overlay) {
    return InsertIntoStack(_stack.size(), overlay);
}

bool Camera::InsertIntoStack(std::size_t index, Camera& overlay) {
    if (!CanJoin(overlay)) {
        return false;
    }
    std::erase_if(_stack, [](const auto& ref) { return !ref; });
    index = std::min(index, _stack.size());
    _stack.insert(_stack.begin() + static_cast<std::ptrdiff_t>(index),
                  engine::Ref<Camera>(overlay));
    return true;
}

bool Camera::RemoveFromStack(const Camera& overlay) {
    return std::erase_if(_stack, [&](const auto& ref) { return ref.Get() == &overlay; }) > 0;
}

bool Camera::StackContains(const Camera& overlay) const {
    return std::any_of(_stack.begin(), _stack.end(),
                       [&](const auto& ref) { return ref.Get() == &overlay; });
}

bool Camera::SetStack(const std::vector<Camera*>& overlays) {
    std::vector<engine::Ref<Camera>> previous = std::move(_stack);
    _stack.clear();
    for (Camera* c : overlays) {
        if (!c || !CanJoin(*c)) {
            _stack = std::move(previous);
            return false;
        }
        _stack.emplace_back(c);
    }
    return true;
}

void Camera::SetOrthographicSize(double size) {
    if (!(size > 0)) {
        PlatformLog::Write(LogLevel::Warning, "Camera '" + GetObject().Name() +
                                                  "': orthographic size must be above 0");
        return;
    }
    _orthographicSize = size;
}

double Camera::Aspect() const {
    return _aspect.value_or(static_cast<double>(PixelWidth()) / PixelHeight());
}

void Camera::SetAspect(double aspect) {
    if (aspect > 0) {
        _aspect = aspect;
    }
}

int Camera::PixelWidth() const {
    return Screen::Width();
}

int Camera::PixelHeight() const {
    return Screen::Height();
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = GetTransform().Position();
    const double halfHeight = _orthographicSize;
    const double halfWidth = _orthographicSize * Aspect();
    return {(world.x - eye.x) / (2 * halfWidth) * PixelWidth() + PixelWidth() / 2.0,
            (world.y - eye.y) / (2 * halfHeight) * PixelHeight() + PixelHeight() / 2.0,
            world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = GetTransform().Position();
    const double halfHeight = _orthographicSize;
    const double halfWidth = _orthographicSize * Aspect();
    return {eye.x + (screen.x - PixelWidth() / 2.0) / PixelWidth() * 2 * halfWidth,
            eye.y + (screen.y - PixelHeight() / 2.0) / PixelHeight() * 2 * halfHeight,
            eye.z + screen.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const double width = std::max(1, PixelWidth());
    const double height = std::max(1, PixelHeight());
    return {screen.x / width, screen.y / height, screen.z};
}

bool Camera::IsDrawing() const {
    const auto order = DrawOrder();
    return std::find(order.begin(), order.end(), this) != order.end();
}

std::vector<Camera*> Camera::DrawOrder() {
    std::vector<Camera*> bases;
    for (const auto& ref : EnabledCameras()) {
        Camera* c = ref.Get();
        if (c && c->IsActiveAndEnabled() && c->_renderType == CameraRenderType::Base) {
            bases.push_back(c);
        }
    }
    std::stable_sort(bases.begin(), bases.end(),
                     [](const Camera* a, const Camera* b) { return a->_depth < b->_depth; });
    std::vector<Camera*> order;
    for (Camera* base : bases) {
        order.push_back(base);
        for (Camera* overlay : base->Stack()) {
            if (overlay->IsActiveAndEnabled() &&
                overlay->_renderType == CameraRenderType::Overlay &&
                std::find(order.begin(), order.end(), overlay) == order.end()) {
                order.push_back(overlay);
            }
        }
    }
    return order;
}

void Camera::OnEnable() {
    auto& all = EnabledCameras();
    std::erase_if(all, [](const auto& ref) { return !ref; });
    all.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(EnabledCameras(), [&](const auto& ref) { return !ref || ref.Get() == this; });
}

}  // namespace platform::ui

#include "platform/input/Input.h"

#include <algorithm>
#include <bitset>
#include <utility>

namespace platform::input {
namespace {

constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::KeypadEnter) + 1;

struct State {
    std::vector<Touch> touches;
    std::bitset<kKeyCount> keys;
    engine::Vector2 mouse;
};

State& Current() {
    static State state;
    return state;
}

Touch* Find(long long fingerId) {
    auto& touches = Current().touches;
    auto it = std::find_if(touches.begin(), touches.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
}

bool HasEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> kNames[] = {
        {"LeftAlt", Key::LeftAlt},
        {"RightAlt", Key::RightAlt},
        {"LeftControl", Key::LeftControl},
        {"LeftShift", Key::LeftShift},
        {"Escape", Key::Escape},
        {"Return", Key::Return},
        {"F", Key::F},
        {"4", Key::Alpha4},
        {"Tab", Key::Tab},
        {"UpArrow", Key::UpArrow},
        {"DownArrow", Key::DownArrow},
        {"KeypadEnter", Key::KeypadEnter},
    };
    for (const auto& [text, key] : kNames) {
        if (text == name) {
            return key;
        }
    }
    return std::nullopt;
}

int Input::TouchCount() {
    return static_cast<int>(Current().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = Current().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        return {};
    }
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::Touches() {
    return Current().touches;
}

bool Input::GetKey(Key key) {
    return Current().keys.test(static_cast<std::size_t>(key));
}

engine::Vector2 Input::MousePosition() {
    return Current().mouse;
}

void Input::SetTouches(std::vector<Touch> touches) {
    Current().touches = std::move(touches);
}

void Input::SetKey(Key key, bool held) {
    Current().keys.set(static_cast<std::size_t>(key), held);
}

void Input::ReleaseKeys() {
    Current().keys.reset();
}

void Input::SetMousePosition(engine::Vector2 position) {
    Current().mouse = position;
}

void Input::BeginFrame() {
    auto& touches = Current().touches;
    std::erase_if(touches, HasEnded);
    for (auto& touch : touches) {
        touch.phase = TouchPhase::Stationary;
    }
}

void Input::TouchDown(long long fingerId, engine::Vector2 position) {
    if (Touch* known = Find(fingerId)) {
        known->position = position;
        known->phase = TouchPhase::Moved;
        return;
    }
    Current().touches.push_back({fingerId, position, TouchPhase::Began});
}

void Input::TouchMove(long long fingerId, engine::Vector2 position) {
    Touch* known = Find(fingerId);
    if (!known || HasEnded(*known)) {
        return;
    }
    known->position = position;
    // A finger that went down in this frame keeps Began.
    if (known->phase != TouchPhase::Began) {
        known->phase = TouchPhase::Moved;
    }
}

void Input::TouchUp(long long fingerId, engine::Vector2 position) {
    if (Touch* known = Find(fingerId)) {
        known->position = position;
        known->phase = TouchPhase::Ended;
    }
}

void Input::Reset() {
    Current() = State{};
}

}  // namespace platform::input

/*
 * Watches touches and keys each frame in development builds and loads or unloads the developer
 * bar's scene. FollowGesture carries state across frames and ends in Toggle, while FollowKeys
 * looks only at the keys held now and calls Open. Open refuses a second load, so both paths can
 * call it freely.
 */
#include "core/scenes/DevBarSummon.h"

#include <algorithm>
#include <string>

#include "core/scenes/DevBarScene.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Scene.h"
#include "platform/input/Input.h"

namespace core::scenes {

namespace {

using platform::input::Input;
using platform::input::Key;
using platform::input::TouchPhase;

bool Ended(const platform::input::Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

void DevBarSummon::Update() {
    if (!DevBarScene::IsDevelopmentBuild()) {
        return;
    }
    FollowGesture();
    FollowKeys();
}

void DevBarSummon::FollowGesture() {
    if (!_touchy) {
        if (Input::TouchCount() == GestureTouches) {
            for (int i = 0; i < GestureTouches; ++i) {
                _touchStarts[static_cast<std::size_t>(i)] = Input::GetTouch(i).position;
            }
            _touchy = true;
        }
        return;
    }
    const auto& touches = Input::Touches();
    if (std::none_of(touches.begin(), touches.end(), Ended)) {
        return;
    }
    // Reset before the checks, so a rejected gesture is over too and four touches must start a new
    // one.
    _touchy = false;
    if (Input::TouchCount() != GestureTouches) {
        return;
    }
    for (int i = 0; i < GestureTouches; ++i) {
        // Screen y grows upwards: a finger going from 300 to 299 rejects the gesture, one staying
        // at 300 passes.
        if (Input::GetTouch(i).position.y < _touchStarts[static_cast<std::size_t>(i)].y) {
            return;
        }
    }
    Toggle();
}

void DevBarSummon::FollowKeys() {
    // True in every frame the keys are held; the check in Open turns the repeats into nothing.
    if (Input::GetKey(Key::LeftAlt) && Input::GetKey(Key::F) && Input::GetKey(Key::Alpha4)) {
        Open();
    }
}

void DevBarSummon::Toggle() {
    auto& scenes = platform::engine::Loop::Current()->Scenes();
    // A bar that is found but not yet loaded falls through to Open, which then leaves it alone.
    if (auto* bar = scenes.Find(DevBarScene::SceneName); bar && bar->IsLoaded()) {
        scenes.Unload(*bar);
        return;
    }
    Open();
}

void DevBarSummon::Open() {
    auto& scenes = platform::engine::Loop::Current()->Scenes();
    if (Loading() || scenes.Find(DevBarScene::SceneName)) {
        return;
    }
    _load = scenes.LoadAdditive(std::string(DevBarScene::SceneName));
}

bool DevBarSummon::Loading() const {
    return _load && !_load->IsDone();
}

}  // namespace core::scenes

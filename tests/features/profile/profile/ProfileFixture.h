#pragma once
// The profile's unit-test world: a scene on a manual clock with a view that holds text fields
// made as the overlay makes them (input, tap area), and the log lines of the run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/profile/profile/ProfileTextField.h"
#include "features/profile/profile/View.h"
#include "foundation/Log.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/InputField.h"
#include "ui/DefaultButton.h"

namespace profiletest {

namespace ProfileV2 = features::profile::ProfileV2;

class ProfileTest : public ::testing::Test {
protected:
    ProfileTest() {
        previousSink = platform::engine::PlatformLog::SetSink(
            [this](platform::engine::LogLevel, std::string_view line) {
                lines.emplace_back(line);
            });
        loop.RunFrame();
    }
    ~ProfileTest() override {
        loop.Scenes().DestroyAll();
        platform::engine::PlatformLog::SetSink(previousSink);
    }

    platform::engine::Scene& Scene() { return loop.Scenes().ActiveScene(); }

    // A tab of the type with its holder, initialised with the default transition.
    template <class V = ProfileV2::View>
    V& AddView(ProfileV2::ViewType type, bool initialize = true) {
        auto& object = Scene().CreateObject("View" + std::to_string(static_cast<int>(type)));
        platform::engine::Object::Create("Holder", &object);
        auto& view = object.AddComponent<V>();
        view.type = type;
        if (initialize) {
            view.Initialize(ProfileV2::ViewTransitionData{});
        }
        return view;
    }

    ProfileV2::ProfileTextField& AddField(ProfileV2::UpdateType type, bool realtimeSave = true) {
        auto& object = Scene().CreateObject("Field");
        auto& input = platform::engine::Object::Create("Input", &object)
                          .AddComponent<platform::ui::InputField>();
        auto& select =
            platform::engine::Object::Create("Select", &object).AddComponent<ui::DefaultButton>();
        auto& field = object.AddComponent<ProfileV2::ProfileTextField>();
        field.targetUpdate = type;
        field.realtimeSave = realtimeSave;
        field.inputField = platform::engine::Ref<platform::ui::InputField>(input);
        field.selectBtn = platform::engine::Ref<ui::DefaultButton>(select);
        loop.RunFrame();
        return field;
    }

    // Focuses the field and types the keys ("\n" ends the edit).
    static void Type(ProfileV2::ProfileTextField& field, const std::string& keys) {
        field.Select();
        ASSERT_TRUE(field.InputField()->SimulateTyping(keys));
    }

    std::size_t Logged(const std::string& part) const {
        std::size_t count = 0;
        for (const auto& line : lines) {
            count += line.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    std::vector<std::string> lines;
    platform::engine::PlatformLog::Sink previousSink;
};

}  // namespace profiletest

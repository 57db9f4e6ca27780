#pragma once
// PlayerView: what a player would see, written as lines a person can read while the client
// runs headless (namespace app). Each thing shown (the loading bar, scenes and popups, toasts,
// the lobby, the game page, the bars and the features' own lines) has a follower of its own in
// app/player.
//
//   auto& view = PlayerView::Create([](const std::string& line) { std::puts(line.c_str()); });
//
// It lives in the survivor scene and follows each new App after a reload by itself. While the
// run paces its frames (a headless run, FramePacing) the followers look only in frames that did
// something (FramePacing::ActivitySerial) and at least once a second; otherwise every frame.
//
// Rules: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace app {

class App;

class PlayerView : public platform::engine::Component {
public:
    using Writer = std::function<void(const std::string& line)>;
    static constexpr const char* kPrefix = "[player] ";

    PlayerView();
    ~PlayerView() override;

    // An object "PlayerView" in the survivor scene with the view on it.
    static PlayerView& Create(Writer writer);
    // Writes one line of the runner's own (why the run ends, for example).
    void Note(const std::string& text) const { Write(text); }

protected:
    void LateUpdate() override;

private:
    struct Followers;

    void Write(const std::string& text) const;
    // Whether the followers look in this frame.
    bool LookNow();

    Writer _writer;
    platform::engine::Ref<App> _app;
    std::unique_ptr<Followers> _followers;
    std::uint64_t _seenActivity = 0;
    double _lastLook = 0;
    bool _looked = false;
};

}  // namespace app

#pragma once
// CustomSwitchViewController: a view of the suitcase game scene that opens and closes with its
// entry and exit animations and runs one completion after each (namespace
// features::minigames::RichSpoils).
//
//   view.Initialize();
//   view.Open([] { StartMusic(); });     // nothing while open; the action after the entry
//   view.Close([] { OpenNext(); });      // only while open; the action after the exit
//   view.CloseAtOnce();                  // hidden now, no exit, no action
//
// Rules: main thread only. The stored action of an Open or Close runs once.

#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "ui/SwitchViewController.h"

namespace features::minigames::RichSpoils {

class CustomSwitchViewController : public ui::SwitchViewController {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> animated;

    bool IsOpen() const { return _isOpen; }

    virtual void Initialize();
    virtual void Open(std::function<void()> completion);
    virtual void Close(std::function<void()> completion);
    void CloseAtOnce();

protected:
    virtual void OnExitComplete(ui::SwitchViewController& view, bool instant);
    virtual void OnEnterComplete(ui::SwitchViewController& view);
    void RunOpenCallback();

    bool _isOpen = false;

private:
    platform::engine::Vector2 _startPosition{};
    std::function<void()> _openCallback;
    std::function<void()> _closeCallback;
    platform::engine::Subscription _entered;
    platform::engine::Subscription _exited;
};

}  // namespace features::minigames::RichSpoils

#pragma once
// SearchKeyboard: the game search's own on-screen keyboard (namespace features::lobby): the
// typed query, a letter and a number pad set, and the event that asks for a filtered list.
//
//   keyboard.Initialize();                    // state ("_NEW", Alphabet), letter pads shown
//   keyboard.OnPressKey.Subscribe([](const std::string& query, GameOrder order) { ... });
//
// Keys (q is the query): a letter or digit appends its text and asks for (q, Alphabet),
// recording (q, Recommended) as the last state; with preventFrequentInvoke it asks nothing
// when that state is already (q, Recommended). Space appends " ", backspace drops the last
// character (an empty q stays empty); each then asks for (q, Alphabet) when CanInvoke
// (Alphabet). The recommended key asks for (q, Recommended) every time and leaves the state.
// CanInvoke (order): false when preventFrequentInvoke is set and (q, order) is the last
// state; otherwise it records (q, order) and is true. The hint (tapToSearchMsg) is active
// exactly while q is empty.
//
// Rules: main thread only. Fields left null switch their part off.

#include <string>

#include "features/lobby/search/GameOrder.h"
#include "features/lobby/search/Pads.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Object;
}
namespace foundation {
class SkinableText;
}

namespace features::lobby {

class SearchKeyboard : public platform::engine::Component {
public:
    struct KeyboardState {
        std::string output;
        GameOrder order = GameOrder::Alphabet;
    };
    static constexpr const char* NewState = "_NEW";

    // --- Set in the scene
    bool preventFrequentInvoke = false;
    foundation::SkinableText* output = nullptr;
    platform::engine::Object* tapToSearchMsg = nullptr;
    Pads* charPads = nullptr;
    Pads* numPads = nullptr;

    platform::engine::Event<const std::string&, GameOrder> OnPressKey;

    void Initialize();
    void SetPads(PadsType type);
    void OnKeyPressed(const std::string& text);
    void SpacePressed();
    void BackspacePressed();
    void RecommendedPressed();
    bool CanInvoke(GameOrder order);
    void UpdateOutput();

    const std::string& Query() const { return _query; }
    const KeyboardState& LastState() const { return _lastState; }

private:
    void SetQuery(std::string query);

    std::string _query;
    KeyboardState _lastState;
    platform::engine::Subscription _keys;
};

}  // namespace features::lobby

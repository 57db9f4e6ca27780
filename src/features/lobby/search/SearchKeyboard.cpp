/*
 * Turns key presses into query changes and requests for a list. Typing, space and backspace update
 * the query and the hint, then compare query and order with the last recorded state to decide
 * whether to raise OnPressKey; the recommended key skips that comparison. Initialize must run
 * before keys are pressed, because it sets up the pad sets and subscribes to the one shown.
 */
#include "features/lobby/search/SearchKeyboard.h"

#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace features::lobby {

void SearchKeyboard::Initialize() {
    // NewState differs from the empty query, so a first backspace with nothing typed still gets
    // through CanInvoke.
    _lastState = {NewState, GameOrder::Alphabet};
    for (auto* pads : {charPads, numPads}) {
        if (pads) {
            pads->Initialize(*this);
        }
    }
    UpdateOutput();
    SetPads(PadsType::Char);
}

void SearchKeyboard::SetPads(PadsType type) {
    if (charPads) {
        charPads->SetVisibility(type == PadsType::Char);
    }
    if (numPads) {
        numPads->SetVisibility(type == PadsType::Num);
    }
    // Only the visible set is listened to: the old subscription goes first, and if the new set is
    // missing, no keys are heard.
    _keys.Reset();
    Pads* shown = type == PadsType::Char ? charPads : numPads;
    if (!shown) {
        return;
    }
    const platform::engine::Ref<SearchKeyboard> self(*this);
    _keys = shown->OnPressKey.SubscribeScoped([self](const std::string& text) {
        if (auto* keyboard = self.Get()) {
            keyboard->OnKeyPressed(text);
        }
    });
}

void SearchKeyboard::OnKeyPressed(const std::string& text) {
    SetQuery(_query + text);
    UpdateOutput();
    if (preventFrequentInvoke && _query == _lastState.output &&
        _lastState.order == GameOrder::Recommended) {
        return;
    }
    _lastState = {_query, GameOrder::Recommended};
    OnPressKey.Raise(_query, GameOrder::Alphabet);
}

void SearchKeyboard::SpacePressed() {
    SetQuery(_query + " ");
    UpdateOutput();
    if (CanInvoke(GameOrder::Alphabet)) {
        OnPressKey.Raise(_query, GameOrder::Alphabet);
    }
}

void SearchKeyboard::BackspacePressed() {
    if (!_query.empty()) {
        // For a two-byte character such as C3 A9, the loop drops A9 and the pop after it drops C3;
        // for ASCII the loop drops nothing.
        std::string shorter = _query;
        // One character, not one byte: continuation bytes go with their lead byte.
        while (!shorter.empty() && (static_cast<unsigned char>(shorter.back()) & 0xC0) == 0x80) {
            shorter.pop_back();
        }
        if (!shorter.empty()) {
            shorter.pop_back();
        }
        SetQuery(std::move(shorter));
        UpdateOutput();
    }
    if (CanInvoke(GameOrder::Alphabet)) {
        OnPressKey.Raise(_query, GameOrder::Alphabet);
    }
}

void SearchKeyboard::RecommendedPressed() {
    UpdateOutput();
    OnPressKey.Raise(_query, GameOrder::Recommended);
}

bool SearchKeyboard::CanInvoke(GameOrder order) {
    if (preventFrequentInvoke && _query == _lastState.output && order == _lastState.order) {
        return false;
    }
    _lastState = {_query, order};
    return true;
}

void SearchKeyboard::UpdateOutput() {
    if (tapToSearchMsg) {
        tapToSearchMsg->SetActive(_query.empty());
    }
}

void SearchKeyboard::SetQuery(std::string query) {
    _query = std::move(query);
    if (output) {
        output->SetText(_query);
    }
}

}  // namespace features::lobby

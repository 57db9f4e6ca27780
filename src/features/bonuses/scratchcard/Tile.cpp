/*
 * Shows a scratch card tile's front until it is turned, then one of two backs with its symbol and
 * prize. Turn and PostGameReveal both go through TurnTo, which fills the back before any face
 * changes and then swaps at once or under a tween. The tween handle is kept so that destroying the
 * tile can stop a running turn.
 */
#include "features/bonuses/scratchcard/Tile.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/assets/SkinManager.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace features::bonuses::ThreeLuckySymbols {

namespace {

// Shows the one symbol object whose name equals the symbol text and hides the others, so a text
// that matches none of the four leaves the back without a symbol. Objects missing from the back
// are skipped.
void SetBack(platform::engine::Object& back, std::int64_t chips, const std::string& symbol,
             std::int64_t jokers) {
    for (const auto* name :
         {"symbol-horseshoe", "symbol-cloverleaf", "symbol-tripple-seven", "symbol-joker"}) {
        if (auto* object = back.Find(name)) {
            object->SetActive(symbol == name);
        }
    }
    if (auto* amount = back.Find("Amount")) {
        if (auto* text = amount->GetComponent<foundation::SkinableText>()) {
            text->SetText(Tile::PrizeText(chips, jokers));
        }
    }
}

}  // namespace

// Chips win over jokers: with chips 1500 and jokers 3 the joker count is not shown, while with
// chips 0 the text is the joker icon and "3".
std::string Tile::PrizeText(std::int64_t chips, std::int64_t jokers) {
    if (chips >= 1) {
        return foundation::TextIcons::Chip(foundation::SkinManager::ActiveSkin().value_or("")) +
               " " + core::l10n::CoreExtensionMethods::ToChipString(chips, false, true);
    }
    return foundation::TextIcons::Joker() + " " + std::to_string(jokers);
}

// Resets the faces only; the two flags keep their values.
void Tile::Init() {
    if (front) {
        front->SetActive(true);
    }
    for (auto* back : {backUserRevealed, backUserNotRevealed}) {
        if (back) {
            back->SetActive(false);
        }
    }
}

// Marks the tile as the player's at once, before the animation ends, whereas IsTurned waits for
// the end.
void Tile::Turn(std::int64_t chips, const std::string& symbolType, bool instant,
                std::int64_t jokers) {
    _userRevealed = true;
    TurnTo(backUserRevealed, chips, symbolType, instant, jokers);
}

// Leaves _userRevealed alone, which keeps these tiles apart from those the player turned.
void Tile::PostGameReveal(std::int64_t chips, const std::string& symbolType, bool instant,
                          std::int64_t jokers) {
    TurnTo(backUserNotRevealed, chips, symbolType, instant, jokers);
}

void Tile::TurnTo(platform::engine::Object* back, std::int64_t chips, const std::string& symbol,
                  bool instant, std::int64_t jokers) {
    if (back) {
        SetBack(*back, chips, symbol, jokers);
    }
    // Captures the raw this, so the tween callbacks call it only after self.Get() has shown that
    // the tile still exists.
    const auto swap = [this, back] {
        if (front) {
            front->SetActive(false);
        }
        if (back) {
            back->SetActive(true);
        }
    };
    if (instant) {
        swap();
        _isTurned = true;
        return;
    }
    const platform::engine::Ref<Tile> self(this);
    // One tween covers both halves: 2 * 0.15 = 0.3 s for 0 to 180 degrees.
    _turn = platform::tween::Tweens::Float(0, 180, 2 * HalfTurnSeconds, [self, swap](double angle) {
                auto* tile = self.Get();
                if (!tile) {
                    return;
                }
                tile->GetObject().GetTransform().SetLocalEulerAngles({angle, 0, 0});
                // At 90 degrees the tile is edge-on, which hides the change of faces. The first
                // step at or past 90, say 97, swaps; later steps find the front inactive and skip
                // it.
                if (angle >= 90 && tile->front && tile->front->ActiveSelf()) {
                    swap();
                }
            }).OnComplete([self, swap] {
        if (auto* tile = self.Get()) {
            // Swapping again changes nothing after a normal turn, but it shows the back of a tile
            // that has no front, which the step above never swaps. The rotation then returns to 0
            // so that the back isn't left upside down.
            swap();
            tile->GetObject().GetTransform().SetLocalEulerAngles({0, 0, 0});
            tile->_isTurned = true;
        }
    });
}

void Tile::OnDestroy() {
    if (_turn.IsActive()) {
        _turn.Kill();
    }
    Component::OnDestroy();
}

}  // namespace features::bonuses::ThreeLuckySymbols

/*
 * Moves the fish and the shark through the pool and puts caught fish on the hook. The state set
 * before Init decides whether a fish is cast at random to cross the pool, heads for the hook or
 * already hangs there. Update drives Swim each frame: crossing fish turn at the edges and are
 * recast, while hook-bound ones end in Hooked, which reports them to the view. The shark swims the
 * same way until Attack sends it to the hook, where Bite runs the stored callback.
 */
#include "features/minigames/fishnchips/FishNPC.h"

#include <cmath>
#include <utility>

#include "features/minigames/fishnchips/FishNChipsData.h"
#include "features/minigames/fishnchips/GameManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace features::minigames::FishNChips::GameComponents {

namespace {

// Compared with the horizontal gap alone, for the hook and the pool edges alike.
constexpr double ArrivalDistance = 0.4;

}  // namespace

double FishNPC::HookOffsetY() const {
    return IsSpecies(fishID) ? HookOffsetYList[static_cast<std::size_t>(fishID)]
                             : HookOffsetYList[0];
}

// A negative species asks for a random one fitting the current depth band, in a random layer; a
// given species goes to the front layer. A fish on the hook returns early, keeping its parent and
// speed.
void FishNPC::CreateFishByID(int species) {
    auto* view = _view.Get();
    if (!view) {
        return;
    }
    if (species < 0) {
        fishID = view->SpeciesForBand(view->GetActualDepthID());
        level = view->RandomInt(0, 1);
    } else {
        fishID = species;
        level = 0;
    }
    // Species 5 has shade 0.5 and so the colour 0.7, 0.65, 0.35; fish of the back layer are more
    // transparent.
    if (auto* image = GetObject().GetComponent<platform::ui::Image>()) {
        // One colour per species stands in for the species' graphic.
        const double shade = IsSpecies(fishID) ? fishID / 10.0 : 0;
        image->SetColor(
            {1 - shade * 0.6, 0.4 + shade * 0.5, 0.2 + shade * 0.3, level == 1 ? 0.5 : 0.85});
    }
    if (_state == FishState::OnHook) {
        return;
    }
    _swimSpeed = view->RandomInt(60, 119);
    if (auto* box = level == 1 ? view->BackBox() : view->FrontBox()) {
        GetObject().SetParent(box, false);
    }
}

void FishNPC::Init(GameManager& view, int species) {
    _view = &view;
    // The state must be set before this call, since only hook-bound or hooked fish use the species
    // argument.
    const bool toHook = _state == FishState::SwimToHook || _state == FishState::OnHook;
    int chosen = -1;
    if (toHook) {
        chosen = IsSpecies(species) ? species : view.GetNextFishIDSwimToHook();
        if (!IsSpecies(chosen)) {
            chosen = 0;
        }
    }
    CreateFishByID(chosen);
    if (_state == FishState::OnHook) {
        return;
    }
    const double half = view.PoolWidth() / 2;
    const bool left = view.RandomInt(0, 1) == 0;
    // With a pool width of 800 a left start lies between -500 and -301, around the edge at -400.
    const double x = (left ? -half : half) + view.RandomInt(-100, 99);
    const double height = view.PoolHeight();
    // While the depth is under a fifth of the pool height, fish start only in the half at or below
    // y 0.
    const double y = view.Depth() >= 0.2 * height ? view.RandomReal(-0.5, 0.5) * height
                                                  : view.RandomReal(-0.5, 0) * height;
    platform::ui::EnsureRect(GetObject()).SetAnchoredPosition({x, y});
    if (!toHook) {
        _state = left ? FishState::SwimRight : FishState::SwimLeft;
    }
}

void FishNPC::SetInstanceToHook() {
    _state = FishState::OnHook;
    if (auto* view = _view.Get()) {
        platform::ui::EnsureRect(GetObject()).SetAnchoredPosition({0, HookOffsetY()});
        view->FishToHook(*this);
    }
}

void FishNPC::Attack(std::function<void()> endAttack) {
    _endAttack = std::move(endAttack);
    _state = FishState::Attack;
}

void FishNPC::Update() {
    // Swim and the steps it calls use the view unchecked and rely on this test.
    if (_state == FishState::OnHook || !_view) {
        return;
    }
    Swim(platform::engine::Time::DeltaTime());
}

// Moves in a straight line and lands exactly on the target once it is within one step, so it never
// overshoots. From (0, 0) to (30, 40) with step 10 the distance is 50 and the move is (6, 8).
// Without freeHeight the height is kept.
void FishNPC::MoveTowards(double x, double y, double step, bool freeHeight) {
    auto& rect = platform::ui::EnsureRect(GetObject());
    const auto at = rect.AnchoredPosition();
    const double dx = x - at.x;
    const double dy = freeHeight ? y - at.y : 0;
    const double distance = std::hypot(dx, dy);
    if (distance <= step || distance == 0) {
        rect.SetAnchoredPosition({x, freeHeight ? y : at.y});
        return;
    }
    rect.SetAnchoredPosition({at.x + dx / distance * step, at.y + dy / distance * step});
}

void FishNPC::Swim(double dt) {
    auto* view = _view.Get();
    const auto at = platform::ui::EnsureRect(GetObject()).AnchoredPosition();
    if (_state == FishState::SwimToHook) {
        // Swimmers live in the layer boxes, which share the container's origin with the hook.
        const auto [hookX, hookY] = view->HookPosition();
        const double targetY = hookY + HookOffsetY();
        MoveTowards(hookX, targetY, _swimSpeed * dt, true);
        const auto now = platform::ui::EnsureRect(GetObject()).AnchoredPosition();
        if (std::abs(now.x - hookX) < ArrivalDistance) {
            Hooked();
        }
        return;
    }
    // States without a direction pick one at random; this is how a shark paused by its bite swims
    // on.
    if (_state == FishState::Init || _state == FishState::Pause || _state == FishState::Destroy) {
        _state = view->RandomInt(0, 1) == 0 ? FishState::SwimLeft : FishState::SwimRight;
    }
    const double half = view->PoolWidth() / 2;
    const double targetX = _state == FishState::SwimLeft ? -half : half;
    MoveTowards(targetX, at.y, _swimSpeed * dt, false);
    if (std::abs(platform::ui::EnsureRect(GetObject()).AnchoredPosition().x - targetX) <
        ArrivalDistance) {
        // A fish reaching the edge comes back as a new random one, with its own layer and speed.
        CreateFishByID(-1);
        _state = _state == FishState::SwimLeft ? FishState::SwimRight : FishState::SwimLeft;
    }
}

void FishNPC::Hooked() {
    auto* view = _view.Get();
    if (auto* container = view->HookContainer()) {
        // Reparented first, because the position set next is relative to the hook container.
        GetObject().SetParent(container, false);
    }
    platform::ui::EnsureRect(GetObject()).SetAnchoredPosition({0, HookOffsetY()});
    if (fishID != 6 && fishID != 9) {
        view->Play("FishBite");
        view->Play("FishHooked");
    }
    // Set before the view is told, and it stops Update from moving the fish any further.
    _state = FishState::OnHook;
    view->ShowFishIndicator(1);
    view->FishToHook(*this);
}

namespace {

void Grey(platform::engine::Object& shark) {
    if (auto* image = shark.GetComponent<platform::ui::Image>()) {
        image->SetColor({0.5, 0.5, 0.55, 0.99});
    }
}

}  // namespace

void SharkNPC::Init(GameManager& view, int) {
    FishNPC::Init(view, 0);
    // Replaces the speed the base Init drew, so it has to follow that call, as does the grey
    // colour.
    _swimSpeed = view.RandomInt(100, 119) * 2;
    Grey(GetObject());
}

void SharkNPC::Swim(double dt) {
    if (_state != FishState::Attack) {
        FishNPC::Swim(dt);
        // The base swim may recast the fish at an edge and recolour it, so the grey is applied
        // again.
        Grey(GetObject());
        return;
    }
    auto* view = _view.Get();
    if (auto* front = view->FrontBox(); front && GetObject().Parent() != front) {
        GetObject().SetParent(front, false);
    }
    const double speed = view->Depth() < 50 ? SurfaceAttackSpeed : AttackSpeed;
    const auto [hookX, hookY] = view->HookPosition();
    MoveTowards(hookX, hookY - 20, speed * dt, true);
    if (std::abs(platform::ui::EnsureRect(GetObject()).AnchoredPosition().x - hookX) <
        ArrivalDistance) {
        Bite();
    }
}

void SharkNPC::Bite() {
    _state = FishState::Pause;
    auto* view = _view.Get();
    view->PlayPredatorEat();
    auto end = std::move(_endAttack);
    // The callback is taken out and the state changed before it runs, so a new Attack started from
    // inside it is kept.
    _endAttack = {};
    if (end) {
        end();
    }
    // Looked up again because the callback may have ended the view.
    if (auto* live = _view.Get()) {
        live->ShowFishIndicator(-1);
        live->ShowAttackBorder(false);
    }
}

}  // namespace features::minigames::FishNChips::GameComponents

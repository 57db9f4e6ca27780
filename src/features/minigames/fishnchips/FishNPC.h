#pragma once
// FishNPC: one swimming or hooked fish of the fishing view (namespace
// features::minigames::FishNChips::GameComponents); SharkNPC: the shark that takes the fish
// the server removed.
//
//   auto& fish = object.AddComponent<FishNPC>();
//   fish.Init(view, -1);          // a species by the view's depth band, swimming
//   fish.SwimToHook();            // swims to the hook; at the hook the view hooks it
//
// A swimmer goes between the two buoys (the pool's edges) at its own speed; one swimming to the
// hook heads for the hook plus its species' hook offset and, within 0.4 units, is hooked: the
// green indicator shows +1 and the view adds it (GameManager::FishToHook). Species 6 and 9 do
// not wriggle (no bite sound). The shark swims like a fish until Attack; it then heads for
// the point 20 below the hook (speed 400, 1000 near the surface) and on arrival bites: a
// predator sound, then the end action, then it swims on.
//
// Rules: main thread only. The view outlives its fish (they are its children).

#include <array>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace features::minigames::FishNChips {
class GameManager;
}

namespace features::minigames::FishNChips::GameComponents {

enum class FishState {
    Init = 0,
    SwimLeft = 1,
    SwimRight = 2,
    SwimToHook = 3,
    OnHook = 4,
    Attack = 5,
    Pause = 6,
    Destroy = 7
};

class FishNPC : public platform::engine::Component {
public:
    // Heights relative to the hook of each hooked species.
    static constexpr std::array<double, 10> HookOffsetYList{-76, -40, -60, -44, -44,
                                                            -44, -30, -50, -60, -50};

    int fishID = -1;
    int level = 0;

    // Dresses and places the fish: species or −1 for one by the view's depth band (and a
    // random layer); a fish swimming to the hook without a species takes the next queued one.
    virtual void Init(GameManager& view, int species);
    // Hooks the fish at once (a catch held when the view starts).
    void SetInstanceToHook();
    void SwimToLeft() { _state = FishState::SwimLeft; }
    void SwimToRight() { _state = FishState::SwimRight; }
    void SwimToHook() { _state = FishState::SwimToHook; }
    void Attack(std::function<void()> endAttack);
    FishState GetState() const { return _state; }
    double HookOffsetY() const;
    double SwimSpeed() const { return _swimSpeed; }

protected:
    void Update() override;
    virtual void Swim(double dt);
    void CreateFishByID(int species);
    void MoveTowards(double x, double y, double step, bool freeHeight);

    platform::engine::Ref<GameManager> _view;
    FishState _state = FishState::Init;
    double _swimSpeed = 100;
    std::function<void()> _endAttack;

private:
    void Hooked();
};

class SharkNPC : public FishNPC {
public:
    static constexpr double AttackSpeed = 400;
    static constexpr double SurfaceAttackSpeed = 1000;

    void Init(GameManager& view, int species) override;
    bool IsAttacking() const { return _state == FishState::Attack; }

protected:
    void Swim(double dt) override;

private:
    void Bite();
};

}  // namespace features::minigames::FishNChips::GameComponents

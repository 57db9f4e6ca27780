#pragma once
// Gift: the box of the monthly gift (namespace features::progression::Loyalty), a 2D physics
// body that rests on the popup's colliders. The lid hops every 5 s as a hint; once the lid is
// dragged more than 100 units from where it started the box opens (once): `opened` is raised,
// the glow and the first reward's teaser show, the second's 0.8 s later (a one-reward gift
// shows only the first). The box counts the
// physics steps it spends in unbroken contact; leaving a contact starts the count again, and
// more than 10 steps make it grounded.
//
// Rules: main thread only; contacts arrive after the world's steps on the same thread.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"

namespace platform::device {
class PhysicsBody;
}
namespace platform::ui {
class RectTransform;
}
namespace foundation {
class SkinableImage;
}
namespace ui {
class Jukebox;
}

namespace features::progression::Loyalty {

class Gift : public platform::engine::Component {
public:
    static constexpr double OpenDistance = 100;
    static constexpr int GroundedContacts = 10;

    // --- Set in the scene
    // 0 to 20: the box starts turned by a whole number of degrees in [-max, max).
    int maxRandomRotation = 15;
    platform::ui::RectTransform* lid = nullptr;
    foundation::SkinableImage* rewardTeaser1 = nullptr;
    foundation::SkinableImage* rewardTeaser2 = nullptr;
    ui::Jukebox* jukebox = nullptr;
    platform::engine::Object* glow = nullptr;
    platform::engine::Event<> opened;

    bool IsGrounded() const { return _groundContacts > GroundedContacts; }
    bool IsOpened() const { return _opened; }
    int GroundContacts() const { return _groundContacts; }
    // The box's body, looked up once.
    platform::device::PhysicsBody* Rigidbody();
    // The lid's hint hop: up 10 units and back, twice; nothing while one runs.
    void TeaserOpen();

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    platform::engine::Routine Teasers();
    platform::engine::Routine Open();
    void Play(const char* track);

    platform::engine::Vector2 _lidStart{};
    int _groundContacts = 0;
    int _touching = 0;
    bool _opened = false;
    bool _teaserEnabled = true;
    platform::device::PhysicsBody* _body = nullptr;
    bool _bodyLooked = false;
    platform::engine::RoutineHandle _teasers;
    platform::engine::Subscription _contactBegan;
    platform::engine::Subscription _contactEnded;
};

}  // namespace features::progression::Loyalty

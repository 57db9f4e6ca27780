/*
 * Checks when the Refs handed out by a WeakFactory start to read null, and what dereferencing them
 * does then. The factory is its owner's last member and so is destroyed first, which lets the
 * owner's other members see null Refs while they are torn down. Owner makes that order visible by
 * writing to a log that the test keeps, from its destructor body and through a probe member. The
 * parameterised tests take one owner through invalidation, destruction and a wait in a coroutine;
 * the rest cover conversion to a base class and the errors thrown by a dead or an empty Ref.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/engine/WeakFactory.h"
#include "support/CasePrinter.h"

namespace enginetest {
namespace {

using Strings = std::vector<std::string>;
using testsupport::PrintTo;

// Tells what it saw of its owner's Ref when it was destroyed.
struct MemberProbe {
    // May stay empty, as for the owners that are not about destruction order. The check below is
    // needed because calling an empty std::function throws, and a throw from a destructor ends the
    // program.
    std::function<void()> onDestroy;
    ~MemberProbe() {
        if (onDestroy) {
            onDestroy();
        }
    }
};

// A plain class, not Trackable, the way the services hold their factory.
class Owner {
public:
    explicit Owner(Strings* log = nullptr, bool invalidateFirst = false)
        : _log(log), _invalidateFirst(invalidateFirst) {
        // Taken in the body, not in the initializer list: _weak is declared after _taken and would
        // not be constructed yet there.
        _taken = _weak.GetRef();
    }
    // The body runs before any member is destroyed, so _taken still reads live here unless
    // Invalidate() was called first.
    ~Owner() {
        if (_invalidateFirst) {
            _weak.Invalidate();
        }
        if (_log) {
            _log->push_back(std::string("body sees ") + (_taken ? "live" : "null"));
        }
    }

    Ref<Owner> GetRef() { return _weak.GetRef(); }
    Ref<const Owner> GetConstRef() const { return _weak.GetRef(); }
    void Invalidate() { _weak.Invalidate(); }
    int Value() const { return 7; }

    // Awaits the task, then touches the owner only when it still lives. The log belongs to the
    // frame, not to the owner: the abandoned path may use nothing of the owner.
    Task<void> WaitThenTouch(Task<void> wait, Strings* log) {
        // Kept in the frame because after the wait the owner, and _weak with it, may be gone.
        // Asking _weak for a Ref at that point would itself touch a dead object.
        const Ref<Owner> alive = _weak.GetRef();
        co_await wait;
        if (!alive) {
            log->push_back("abandoned");
            co_return;
        }
        // Value() goes through this, so it may only be called after the check above.
        log->push_back("touched " + std::to_string(Value()));
    }

    MemberProbe probe;

private:
    // Null when the test does not care about the destructor; nothing is written then.
    Strings* _log;
    bool _invalidateFirst;
    Ref<Owner> _taken;  // handed out before the destructor runs
    // Must stay the last member. Members are destroyed in reverse order, so this makes the Refs
    // null before _taken and probe go.
    platform::engine::WeakFactory<Owner> _weak{this};
};

struct Base {
    virtual ~Base() = default;
};

class DerivedOwner : public Base {
public:
    Ref<DerivedOwner> GetRef() { return _weak.GetRef(); }

private:
    platform::engine::WeakFactory<DerivedOwner> _weak{this};
};

struct LifetimeCase {
    const char* name;
    // What happens to the owner after the first Ref was taken.
    enum class Step { Nothing, Invalidate, Destroy } step;
    // Expected of the first Ref, its copy and the const Ref alike, as all of them were taken
    // before the step.
    bool firstLive;
    bool firstExpired;
};

class WeakFactoryLifetimeTest : public ::testing::TestWithParam<LifetimeCase> {};

TEST_P(WeakFactoryLifetimeTest, RefsReadNullOnlyAfterTheOwnerIsInvalidatedOrDestroyed) {
    const LifetimeCase& c = GetParam();
    auto owner = std::make_unique<Owner>();
    const Ref<Owner> first = owner->GetRef();
    const Ref<Owner> copy = first;
    const Ref<const Owner> constRef = std::as_const(*owner).GetConstRef();
    switch (c.step) {
        case LifetimeCase::Step::Nothing:
            break;
        case LifetimeCase::Step::Invalidate:
            owner->Invalidate();
            break;
        case LifetimeCase::Step::Destroy:
            // Leaves owner null, which skips the part below that takes a new Ref.
            owner.reset();
            break;
    }
    for (const bool live :
         {static_cast<bool>(first), static_cast<bool>(copy), static_cast<bool>(constRef)}) {
        EXPECT_EQ(live, c.firstLive);
    }
    // Expired() tells a Ref that lost its target. In these cases it is the opposite of being live.
    EXPECT_EQ(first.Expired(), c.firstExpired);
    EXPECT_EQ(first.Get() == nullptr, !c.firstLive);
    if (owner) {
        // Invalidate cuts off the Refs handed out so far, not the factory: the owner can go on
        // handing out new ones.
        const Ref<Owner> later = owner->GetRef();
        EXPECT_TRUE(later) << "a Ref taken after Invalidate is live again";
        EXPECT_EQ(later.Get(), owner.get());
        EXPECT_EQ(later->Value(), 7);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WeakFactoryLifetimeTest,
    ::testing::Values(LifetimeCase{"OwnerLives", LifetimeCase::Step::Nothing, true, false},
                      LifetimeCase{"Invalidated", LifetimeCase::Step::Invalidate, false, true},
                      LifetimeCase{"OwnerDestroyed", LifetimeCase::Step::Destroy, false, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct OrderCase {
    const char* name;
    bool invalidateFirst;
    // For "PlainBody": the body runs with the factory intact and logs "body sees live", then the
    // factory goes, then the probe logs "member sees null".
    Strings expected;
};

class WeakFactoryOrderTest : public ::testing::TestWithParam<OrderCase> {};

// The factory is the last member: every other member sees its owner's Refs read null when it
// is destroyed; the destructor body sees them null only after it called Invalidate().
TEST_P(WeakFactoryOrderTest, TheLastMemberDiesFirst) {
    const OrderCase& c = GetParam();
    Strings log;
    auto owner = std::make_unique<Owner>(&log, c.invalidateFirst);
    // The Ref is captured while the owner lives and read in the probe's destructor. The log is
    // declared before the owner, so it is still there to write to.
    owner->probe.onDestroy = [&log, ref = owner->GetRef()] {
        log.push_back(std::string("member sees ") + (ref ? "live" : "null"));
    };
    owner.reset();
    EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Destructors, WeakFactoryOrderTest,
    ::testing::Values(OrderCase{"PlainBody", false, {"body sees live", "member sees null"}},
                      OrderCase{
                          "BodyInvalidatesFirst", true, {"body sees null", "member sees null"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct OwnerWaitCase {
    const char* name;
    bool destroyWhileWaiting;
    Strings expected;
};

class WeakFactoryWaitTest : public EngineTest,
                            public ::testing::WithParamInterface<OwnerWaitCase> {};

TEST_P(WeakFactoryWaitTest, ACoroutineMemberChecksItsRefAfterTheWait) {
    const OwnerWaitCase& c = GetParam();
    Strings log;
    auto waiter = std::make_unique<Owner>();
    TaskCompletionSource<void> source;
    Task<void> task = waiter->WaitThenTouch(source.GetTask(), &log);
    loop.RunFrame();
    EXPECT_FALSE(task.IsCompleted());
    if (c.destroyWhileWaiting) {
        // The coroutine is suspended at its wait, and its frame outlives the owner it was called
        // on.
        waiter.reset();
    }
    source.SetResult();
    loop.RunUntil([&] { return task.IsCompleted(); }, 1.0);
    ASSERT_TRUE(task.IsCompleted());
    // Finding the owner gone is a normal return, not a failure of the task.
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Waits, WeakFactoryWaitTest,
                         ::testing::Values(OwnerWaitCase{"OwnerLives", false, {"touched 7"}},
                                           OwnerWaitCase{"OwnerDestroyed", true, {"abandoned"}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(WeakFactoryTest, AConvertedRefOfADeadOwnerIsExpiredAndNull) {
    auto owner = std::make_unique<DerivedOwner>();
    const Ref<DerivedOwner> ref = owner->GetRef();
    // Converted while the owner lives, so this one has to turn null later, together with its
    // source.
    const Ref<Base> live = ref;
    EXPECT_EQ(live.Get(), static_cast<Base*>(owner.get()));
    owner.reset();
    // Converted after the owner's death: the result must be expired, and the conversion may not
    // bring back a pointer to the dead object.
    const Ref<Base> dead = ref;
    EXPECT_FALSE(live);
    EXPECT_FALSE(dead);
    EXPECT_TRUE(dead.Expired());
}

// --- Checked dereference

std::string DereferenceError(const std::function<void()>& dereference) {
    // Returns the message for comparison. Another exception type is not caught and fails the test.
    try {
        dereference();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    // Matches none of the expected messages, so a dereference that does not throw shows up as a
    // mismatch.
    return "no error";
}

TEST(RefDereferenceTest, ADeadOrEmptyRefThrowsInsteadOfGivingNull) {
    auto owner = std::make_unique<Owner>();
    const Ref<Owner> ref = owner->GetRef();
    EXPECT_EQ(ref->Value(), 7);
    EXPECT_EQ(&*ref, owner.get());
    // From here on ref had a target and lost it, while empty has had none. The two messages keep
    // these mistakes apart.
    owner.reset();
    const Ref<Owner> empty;
    struct Case {
        const char* name;
        std::function<void()> dereference;
        const char* error;
    };
    // The lambdas capture ref and empty by reference and run in the loop below, while both are
    // still in scope.
    const std::vector<Case> cases{
        {"arrow on a dead owner", [&] { (void)ref->Value(); },
         "Ref dereferenced after its target was destroyed"},
        {"star on a dead owner", [&] { (void)*ref; },
         "Ref dereferenced after its target was destroyed"},
        {"arrow on an empty Ref", [&] { (void)empty->Value(); }, "empty Ref dereferenced"},
        {"star on an empty Ref", [&] { (void)*empty; }, "empty Ref dereferenced"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DereferenceError(c.dereference), c.error) << c.name;
    }
}

TEST_F(EngineTest, ARefToADestroyedEngineObjectThrowsOnDereference) {
    Object& o = Object::Create("O");
    Ref<Object> ref(o);
    EXPECT_EQ(ref->Name(), "O");
    Object::Destroy(o);
    // Destroy is followed by a frame, after which the object must be gone and its Ref null.
    loop.RunFrame();
    ASSERT_FALSE(ref);
    EXPECT_THROW((void)ref->Name(), std::logic_error);
    EXPECT_THROW((void)*ref, std::logic_error);
}

}  // namespace
}  // namespace enginetest

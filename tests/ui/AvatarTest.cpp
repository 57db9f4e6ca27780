// The avatar's cosmetics against a recording pack loader whose loads the test completes in
// any order: the same slugs again, reordered slugs, a newer list overtaking an older one that
// is still loading, every pack released exactly once, missing packs, ignored groups; and a
// user avatar following the signed-in player's picture and equipment.

#include "ui/Avatar.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/config/Config.h"
#include "core/data/DataFixture.h"
#include "core/data/UserData.h"
#include "platform/content/ResourceLocation.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "ui/RemoteImage.h"

namespace avatartest {
namespace {

namespace engine = platform::engine;
using engine::Object;
using ui::Avatar;
using Group = Avatar::Cosmetic::GroupType;

// The tests vary only slug and group; the other fields keep their defaults.
Avatar::Cosmetic Item(const std::string& slug, Group group) {
    Avatar::Cosmetic item;
    item.ItemSlug = slug;
    item.Group = group;
    return item;
}

// The address a slug is loaded and released under, so that expectations can name packs by slug.
std::string Address(const std::string& slug) {
    return "avatar-cosmetics/" + slug;
}

// Packs that hold one template each; loads wait until the test finishes them.
class FakePacks {
public:
    // Installs itself as the global pack services. Each load is recorded and left unanswered, each
    // release is recorded, and a test can therefore decide the order in which loads end.
    FakePacks() {
        ui::AvatarServices services;
        services.loadPack = [this](std::string address) {
            loads.push_back(address);
            engine::TaskCompletionSource<Avatar::PackRef> source;
            // The copy kept here completes the task returned below, so Finish() can answer the
            // load later.
            pending.emplace_back(address, source);
            return source.GetTask();
        };
        services.releasePack = [this](std::string_view address) { releases.emplace_back(address); };
        ui::AvatarServices::Set(std::move(services));
    }
    ~FakePacks() {
        // The services hold lambdas that capture this object, so they are replaced before it goes.
        ui::AvatarServices::Set({});
        for (const auto& [slug, pack] : packs) {
            engine::TemplateRegistry::Unregister("test/cosmetics/" + slug);
        }
    }

    // Finishes the oldest waiting load of that slug, with its pack or (missing) none, and runs
    // `frames` frames.
    void Finish(const std::string& slug, bool missing = false, int frames = 3) {
        // The list is in order of request, so the first match is the oldest load of the slug.
        for (auto it = pending.begin(); it != pending.end(); ++it) {
            if (it->first == Address(slug)) {
                auto source = it->second;
                // The entry is removed before it is completed, so another Finish() of the same
                // slug takes the next load, and code resumed by the result may add new ones.
                pending.erase(it);
                source.TrySetResult(missing ? Avatar::PackRef() : Avatar::PackRef(Pack(slug)));
                // The loads resume through the main thread's queue, one await a frame.
                loop->RunFrames(frames);
                return;
            }
        }
        // Also reached when the load has not been requested yet: the avatar asks for its packs one
        // after another, so a slug later in the list appears only after the earlier ones have
        // finished.
        ADD_FAILURE() << "no load of " << slug;
    }

    // Set by the fixture before any test finishes a load; Finish() runs frames on it.
    engine::Loop* loop = nullptr;
    std::vector<std::string> loads;
    std::vector<std::string> releases;
    std::vector<std::pair<std::string, engine::TaskCompletionSource<Avatar::PackRef>>> pending;

private:
    platform::content::ContentPack* Pack(const std::string& slug) {
        // One pack is built per slug and kept in the map until this object goes, so repeated loads
        // of a slug give the same pack.
        auto& pack = packs[slug];
        if (!pack) {
            const std::string builder = "test/cosmetics/" + slug;
            engine::TemplateRegistry::Register(
                builder, [slug](Object& root) { Object::Create("piece " + slug, &root); });
            auto location = std::make_shared<platform::content::ResourceLocation>();
            location->primaryKey = Address(slug) + "/cosmetic";
            location->resourceType = platform::content::ResourceType::ObjectTemplate;
            // The builder's name ties the pack's single location to the template registered above,
            // whose one child, such as "piece crown", shows in the scene which pack was placed.
            location->internalId = builder;
            pack = std::make_unique<platform::content::ContentPack>(
                slug, "https://cdn.example.invalid/" + slug, 1, nullptr,
                std::vector<platform::content::LocationPtr>{location});
        }
        return pack.get();
    }
    std::map<std::string, std::unique_ptr<platform::content::ContentPack>> packs;
};

class AvatarTest : public ::testing::Test {
protected:
    AvatarTest() { packs.loop = &loop; }

    // Builds an avatar with its picture and three containers, then runs one frame. With `user` it
    // follows the signed-in player, otherwise it shows what the test sets.
    Avatar& Make(bool user) {
        Object& object = loop.Scenes().ActiveScene().CreateObject("Avatar");
        // The object stays inactive until all its fields are set, so that the avatar finds its
        // picture and containers when it is activated.
        object.SetActive(false);
        auto& made = object.AddComponent<Avatar>();
        made.userAvatar = user;
        made.remoteImg = &Object::Create("Picture", &object).AddComponent<ui::RemoteImage>();
        made.remoteImg->SetLoadOnAwake(false);
        made.hat = &Object::Create("Hat", &object);
        made.frame = &Object::Create("Frame", &object);
        made.effect = &Object::Create("Effect", &object);
        object.SetActive(true);
        loop.RunFrames(1);
        return made;
    }
    // The pieces of cosmetics under a container that are not being destroyed.
    static std::vector<std::string> Pieces(const Object& container) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < container.ChildCount(); ++i) {
            const Object& child = container.Child(i);
            // A destroyed object can remain a child until the frame has run, so such children are
            // skipped.
            if (child.IsDestroying()) {
                continue;
            }
            // A placed cosmetic is a wrapper object with the template's content below it. This
            // gives the content's name, or the wrapper's own when the pack was missing.
            names.push_back(child.ChildCount() ? child.Child(0).Name() : child.Name());
        }
        return names;
    }

    coretest::LogCapture log;
    coretest::DeviceOverride device;
    engine::ManualClock clock;
    // The loop is declared before the packs, so the packs go first and take their services down
    // while the loop still exists.
    engine::Loop loop{clock};
    FakePacks packs;
};

// Shows that a list is compared by its slugs in order: an equal one changes nothing, while the
// same slugs in another order release both packs and load both again.
TEST_F(AvatarTest, TheSameSlugsDoNotReloadReorderedOnesDo) {
    Avatar& avatar = Make(false);
    const Avatar::Cosmetics list = {Item("crown", Group::Hat), Item("gold", Group::Frame)};
    avatar.SetAvatarCosmetics(list);
    packs.Finish("crown");
    packs.Finish("gold");
    EXPECT_EQ(packs.loads, (std::vector<std::string>{Address("crown"), Address("gold")}));
    EXPECT_EQ(Pieces(*avatar.hat), std::vector<std::string>{"piece crown"});
    EXPECT_EQ(avatar.hat->Child(0).Name(), "cosmetic");

    Avatar::Cosmetics same = list;
    same[0].Status = "active";  // equal by slug
    avatar.SetAvatarCosmetics(same);
    EXPECT_EQ(packs.loads.size(), 2u);
    EXPECT_TRUE(packs.releases.empty());

    avatar.SetAvatarCosmetics(Avatar::Cosmetics{list[1], list[0]});
    // Both packs are released within the call itself, before any frame has run.
    EXPECT_EQ(packs.releases, (std::vector<std::string>{Address("crown"), Address("gold")}));
    // The new order counts here: gold is requested first, and crown only after gold has finished.
    packs.Finish("gold");
    packs.Finish("crown");
    EXPECT_EQ(packs.loads.size(), 4u);
    EXPECT_EQ(Pieces(*avatar.hat), std::vector<std::string>{"piece crown"});
    EXPECT_EQ(Pieces(*avatar.frame), std::vector<std::string>{"piece gold"});
}

// Two runs overlap here. The older one is waiting for its first pack when the newer list arrives,
// and it must neither place that pack nor go on to its second.
TEST_F(AvatarTest, ANewerListOvertakesAnOlderOneStillLoading) {
    Avatar& avatar = Make(false);
    avatar.SetAvatarCosmetics(
        Avatar::Cosmetics{Item("crown", Group::Hat), Item("gold", Group::Frame)});
    avatar.SetAvatarCosmetics(Avatar::Cosmetics{Item("cap", Group::Hat)});
    packs.Finish("cap");
    packs.Finish("crown");  // the older run's load ends now: dropped, and the run stops
    loop.RunFrames(1);

    EXPECT_EQ(Pieces(*avatar.hat), std::vector<std::string>{"piece cap"});
    EXPECT_TRUE(Pieces(*avatar.frame).empty());
    EXPECT_EQ(avatar.HeldPacks(Group::Hat), std::vector<std::string>{Address("cap")});
    // The overtaken pack was never placed, yet it was loaded, so it has to be given back.
    EXPECT_EQ(packs.releases, std::vector<std::string>{Address("crown")});
    // The older list's gold is missing here: its run stopped before asking for it.
    EXPECT_EQ(packs.loads, (std::vector<std::string>{Address("crown"), Address("cap")}));
}

// Follows several packs through placing, clearing and destroying the avatar, and mixes in two
// groups that the avatar does not show.
TEST_F(AvatarTest, EveryPlacedPackIsReleasedOnce) {
    Avatar& avatar = Make(false);
    avatar.SetAvatarCosmetics(Avatar::Cosmetics{
        Item("crown", Group::Hat), Item("cup", Group::Tournament), Item("cap", Group::Hat),
        Item("badge", Group::Profile), Item("sparks", Group::Effect)});
    packs.Finish("crown");
    packs.Finish("cap");
    packs.Finish("sparks");
    // The cup and the badge are skipped without a load, and the items around them still load in
    // list order.
    EXPECT_EQ(packs.loads,
              (std::vector<std::string>{Address("crown"), Address("cap"), Address("sparks")}));
    // One group can hold several cosmetics: the cap joins the crown instead of replacing it.
    EXPECT_EQ(Pieces(*avatar.hat), (std::vector<std::string>{"piece crown", "piece cap"}));
    EXPECT_EQ(avatar.PlacedCount(Group::Hat), 2u);

    avatar.ClearAvatarCosmetics();
    loop.RunFrames(1);
    EXPECT_TRUE(Pieces(*avatar.hat).empty());
    EXPECT_TRUE(Pieces(*avatar.effect).empty());
    EXPECT_EQ(packs.releases,
              (std::vector<std::string>{Address("crown"), Address("cap"), Address("sparks")}));
    // Clearing again and then destroying the avatar must add nothing to the three releases already
    // made.
    avatar.ClearAvatarCosmetics();
    Object::Destroy(avatar.GetObject());
    loop.RunFrames(1);
    EXPECT_EQ(packs.releases.size(), 3u);
}

TEST_F(AvatarTest, AMissingPackPlacesAnEmptyObjectAndHoldsNothing) {
    Avatar& avatar = Make(false);
    avatar.SetAvatarCosmetics(Avatar::Cosmetics{Item("lost", Group::Frame)});
    packs.Finish("lost", true);
    // The wrapper object is placed even without a pack, but it has no content below it.
    ASSERT_EQ(avatar.frame->ChildCount(), 1u);
    EXPECT_EQ(avatar.frame->Child(0).Name(), "cosmetic");
    EXPECT_EQ(avatar.frame->Child(0).ChildCount(), 0u);
    EXPECT_TRUE(avatar.HeldPacks(Group::Frame).empty());
    avatar.ClearAvatarCosmetics();
    // No pack was received, so clearing has nothing to give back.
    EXPECT_TRUE(packs.releases.empty());
}

// The load outlives the avatar that asked for it. Nobody is left to hold the pack, so the ending
// load has to release it.
TEST_F(AvatarTest, ALoadEndingAfterTheAvatarIsGoneIsReleased) {
    Avatar& avatar = Make(false);
    avatar.SetAvatarCosmetics(Avatar::Cosmetics{Item("crown", Group::Hat)});
    Object::Destroy(avatar.GetObject());
    loop.RunFrames(1);
    packs.Finish("crown");
    EXPECT_EQ(packs.releases, std::vector<std::string>{Address("crown")});
}

TEST_F(AvatarTest, AnAvatarGoneAfterItsCosmeticWasPlacedTakesItAlong) {
    Avatar& avatar = Make(false);
    avatar.SetAvatarCosmetics(Avatar::Cosmetics{Item("crown", Group::Hat)});
    // Placed under the hat, but the load has not stored it yet; a scene unload destroys at once.
    packs.Finish("crown", false, 1);
    // Confirms the state under test: the single frame was enough to place the cosmetic.
    ASSERT_EQ(avatar.hat->ChildCount(), 1u);
    Object::DestroyImmediate(avatar.GetObject());
    // Lets the interrupted load run to its end. The pack must come back once, not a second time
    // from the resumed load.
    loop.RunFrames(3);
    EXPECT_EQ(packs.releases, std::vector<std::string>{Address("crown")});
}

// Adds loaded application data to the avatar fixture, so that an avatar can follow the player's
// data.
class UserAvatarTest : public AvatarTest {
protected:
    UserAvatarTest() { user = &app.Load().User(); }
    // Uses the base fixture's loop, which is built before this member and destroyed after it.
    datatest::DataApp app{loop};
    core::data::Data::UserData* user = nullptr;
};

TEST_F(UserAvatarTest, AUserAvatarFollowsPictureAndEquipment) {
    user->SetAvatar("avatars/7.png");
    user->SetEquippedCosmetics(Avatar::Cosmetics{Item("crown", Group::Hat)});
    // Picture and equipment were set before the avatar existed, so it has to read them at its
    // start and not only on later changes.
    Avatar& avatar = Make(true);
    const std::string cdn = core::Configuration::Config::Running()->WebCdn();
    // A relative picture path gets the CDN address in front; the absolute address set further down
    // is used as it is.
    EXPECT_EQ(avatar.CurrentAvatarImageUrl().value_or(""), cdn + "avatars/7.png");
    EXPECT_EQ(avatar.CurrentAvatarData()->League.Division, -1);
    packs.Finish("crown");

    user->SetEquippedCosmetics(Avatar::Cosmetics{Item("cap", Group::Hat)});
    // Changing the equipment releases the old pack at once, before the new one has loaded.
    EXPECT_EQ(packs.releases, std::vector<std::string>{Address("crown")});
    packs.Finish("cap");
    EXPECT_EQ(avatar.HeldPacks(Group::Hat), std::vector<std::string>{Address("cap")});
    EXPECT_EQ(avatar.CurrentAvatarImageUrl().value_or(""), cdn + "avatars/7.png");

    user->SetAvatar("https://pics.example.invalid/me.png");
    EXPECT_EQ(avatar.CurrentAvatarImageUrl().value_or(""), "https://pics.example.invalid/me.png");
    EXPECT_EQ(packs.loads.size(), 2u) << "a new picture leaves the cosmetics";

    avatar.GetObject().SetActive(false);  // a disabled avatar misses changes ...
    user->SetAvatar("");
    // The old address is still held. Once the avatar is enabled, the empty picture gives no
    // address at all instead of the bare CDN address.
    EXPECT_TRUE(avatar.CurrentAvatarImageUrl().has_value());
    avatar.GetObject().SetActive(true);  // ... and catches up when enabled
    EXPECT_FALSE(avatar.CurrentAvatarImageUrl().has_value());
}

}  // namespace
}  // namespace avatartest

// Reward presentation: icons of plain rewards, extensions chosen by kind (a custom entry
// before the presentation template, the icon replaced or kept), a plain reward clearing an
// extension, a late extension after the reward changed, the spawner, and the reward item's
// text switches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/assets/AssetTestSupport.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "ui/RewardItem.h"
#include "ui/RewardPrefab.h"
#include "ui/RewardPrefabExtension.h"
#include "ui/RewardSpawner.h"

namespace rewardprefabtest {
namespace {

using core::data::RewardHelper::Reward;
using platform::engine::Object;
using platform::ui::EnsureRect;

// Records the key of each reward it is given, in order. A test can so tell an extension that has
// been placed and finished (`shown` not empty) from one that merely exists, and can see whether a
// reward was handed over more than once.
class TestExtension : public ui::RewardPrefabExtension {
public:
    std::vector<std::string> shown;
    void SetReward(const Reward& reward) override { shown.push_back(reward.Key()); }
};

// The extension service in SetUp returns an address for "box" only. The avatar's template is
// reached without that service, so this string has to equal the address the reward code works out
// for the avatar itself.
const std::string AvatarTemplate = "rewards/avatar reward extension";
const std::string BoxTemplate = "rewards/box extension";

// Only key and amount vary between tests. Rewards with an extension are built here too, since the
// key alone decides which kind a reward is: "avatar" and "box" get one, "chips" does not.
Reward Plain(const std::string& key, std::int64_t amount = 5) {
    return Reward(key, amount, "", std::nullopt, 0, nullptr);
}

class RewardPrefabTest : public assettest::AssetLayerTest {
protected:
    void SetUp() override {
        AssetLayerTest::SetUp();
        // The skin name must be the one both templates are registered under below.
        assettest::SetSkins("skin", "skin");
        using platform::content::BuiltInContent;
        BuiltInContent::RegisterTemplate(AvatarTemplate, {"skin"},
                                         [](Object& root) { root.AddComponent<TestExtension>(); });
        BuiltInContent::RegisterTemplate(BoxTemplate, {"skin"}, [](Object& root) {
            // The one difference between the two templates. The avatar's extension leaves this
            // flag at its default and the icon stays; this one makes the reward hide its icon.
            root.AddComponent<TestExtension>().replaceRewardIcon = true;
        });
        core::data::RewardHelper::RewardServices rewards;
        rewards.rewardExtension = [](const std::string& key) {
            return key == "box" ? BoxTemplate : std::string();
        };
        core::data::RewardHelper::SetServices(std::move(rewards));
        UseContent({});
        Start();

        // The icon and the extension container are siblings under the reward, so clearing the
        // container leaves the icon object alone.
        Object& root = loop.Scenes().ActiveScene().CreateObject("Reward");
        EnsureRect(root);
        Object& iconObject = Object::Create("Icon", &root);
        EnsureRect(iconObject);
        Object& container = Object::Create("Extensions", &root);
        EnsureRect(container);
        item = &root.AddComponent<ui::RewardPrefab>();
        // The icon and the container are assigned before the first frame runs, so the component
        // never runs a frame without them.
        item->icon = &iconObject.AddComponent<foundation::SkinableImage>();
        item->extensionContent = &container;
        loop.RunFrame();
        // Drops what the set-up logged, so that a test counting errors sees only its own.
        log.Take();
    }
    // Templates and reward services are registered through static calls and would outlive the
    // fixture, so they are undone here, before the base class tears down its own part.
    void TearDown() override {
        using platform::content::BuiltInContent;
        for (const auto& address : {AvatarTemplate, BoxTemplate}) {
            BuiltInContent::Remove(address, platform::content::ResourceType::ObjectTemplate);
        }
        core::data::RewardHelper::SetServices({});
        AssetLayerTest::TearDown();
    }

    // The extensions in the container once the frame's destroys are done.
    std::vector<TestExtension*> Extensions() {
        // An extension that SetReward has destroyed can still hang in the container until the
        // frame ends. Each call therefore moves the loop on by one frame, which may also let a
        // pending load arrive; a test that must look at once has to read the container directly.
        loop.RunFrame();
        return item->extensionContent->GetComponentsInChildren<TestExtension>(true);
    }
    // Waits until an extension has been finished (given its reward).
    bool Settle() {
        // Returns false if no extension gets its reward within the limit. The check calls
        // Extensions(), which runs a frame before looking, so an extension destroyed by the latest
        // SetReward is gone and cannot end the wait early.
        return loop.RunUntil(
            [&] {
                for (auto* extension : Extensions()) {
                    // An extension with nothing in `shown` is placed but not finished yet, so the
                    // wait goes on.
                    if (!extension->shown.empty()) {
                        return true;
                    }
                }
                return false;
            },
            5);
    }

    ui::RewardPrefab* item = nullptr;
};

TEST_F(RewardPrefabTest, APlainRewardShowsItsIconAndClearsAnExtension) {
    // An extension has to be in place first, or the empty container below would prove nothing.
    item->SetReward(Plain("avatar"));
    ASSERT_TRUE(Settle());
    item->SetReward(Plain("chips"));
    EXPECT_TRUE(Extensions().empty());
    // The icon address is "rewards/" followed by the key, so "chips" gives "rewards/chips".
    EXPECT_EQ(item->icon->Address(), "rewards/chips");
    EXPECT_TRUE(item->icon->Enabled());
    EXPECT_TRUE(item->icon->PreserveAspect());
    ASSERT_NE(item->Reward(), nullptr);
    EXPECT_EQ(item->Reward()->Key(), "chips");

    item->SetReward(nullptr);
    EXPECT_EQ(item->Reward()->Key(), "chips") << "a null reward changes nothing";
}

// Both cases use the same item, so the box reward arrives while the avatar's extension is still
// shown. The count of one then also proves that the old extension was removed.
TEST_F(RewardPrefabTest, ExtensionsByKindKeepOrReplaceTheIcon) {
    struct Case {
        const char* name;
        std::string key;
        bool iconEnabled;
        std::string iconAddress;
    };
    const Case cases[] = {
        {"a fixed template keeps the icon under it", "avatar", true, "rewards/avatar"},
        {"a feature's template replaces the icon", "box", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets what the previous case left on the icon. Otherwise the box case would start with
        // "rewards/avatar" still set, and the checks could not tell old values from new ones.
        item->icon->SetAddress("");
        item->icon->SetEnabled(true);
        item->SetReward(Plain(c.key));
        ASSERT_TRUE(Settle());
        auto extensions = Extensions();
        ASSERT_EQ(extensions.size(), 1u);
        // Exactly one entry: the extension got its reward once, and it was the right one.
        EXPECT_EQ(extensions[0]->shown, std::vector<std::string>{c.key});
        EXPECT_EQ(item->icon->Enabled(), c.iconEnabled);
        EXPECT_EQ(item->icon->Address(), c.iconAddress);
        auto& rect = EnsureRect(extensions[0]->GetObject());
        // Anchors from (0,0) to (1,1) stretch the extension over the whole container, whatever its
        // size.
        EXPECT_EQ(rect.AnchorMin(), (platform::engine::Vector2{0, 0}));
        EXPECT_EQ(rect.AnchorMax(), (platform::engine::Vector2{1, 1}));
    }
}

TEST_F(RewardPrefabTest, ACustomEntryBeatsThePresentationTemplateAtOnce) {
    int built = 0;
    // Custom entries are looked up by reward key and hold a name and a builder, so nothing has to
    // be loaded for them.
    item->customExtensions = {{"avatar", {"Custom", [&built](Object& root) {
                                              ++built;
                                              root.AddComponent<TestExtension>();
                                          }}}};
    item->SetReward(Plain("avatar"));
    // Reads the container directly. Extensions() would run a frame first and so hide an extension
    // that came a frame late.
    auto extensions = item->extensionContent->GetComponentsInChildren<TestExtension>(true);
    ASSERT_EQ(extensions.size(), 1u) << "placed in the same call";
    EXPECT_EQ(extensions[0]->GetObject().Name(), "Custom(Clone)");
    EXPECT_EQ(built, 1);
    // Gives a template load time to finish. If the avatar's template were requested as well, its
    // extension would turn up here as a second one.
    loop.RunFrames(10);
    EXPECT_EQ(Extensions().size(), 1u) << "the template at the address is not loaded too";
}

TEST_F(RewardPrefabTest, OnlyTheLastRewardsExtensionIsPlaced) {
    item->SetReward(Plain("avatar"));
    // Set with no frame in between, so the avatar's extension is still outstanding when the box
    // reward takes over.
    item->SetReward(Plain("box"));
    ASSERT_TRUE(Settle());
    // Settle() stops at the first finished extension, so more frames are needed to catch an avatar
    // extension that arrives later.
    loop.RunFrames(10);
    auto extensions = Extensions();
    ASSERT_EQ(extensions.size(), 1u) << "the avatar's late extension is dropped";
    EXPECT_EQ(extensions[0]->shown, std::vector<std::string>{"box"});

    item->SetReward(Plain("avatar"));
    // The same race against a reward without an extension. There is nothing for Settle() to wait
    // for, so a fixed number of frames is run instead.
    item->SetReward(Plain("chips"));
    loop.RunFrames(10);
    EXPECT_TRUE(Extensions().empty()) << "a plain reward shown after it wins as well";
    // The box reward earlier in this test hid the icon, so this also shows that it was turned on
    // again.
    EXPECT_TRUE(item->icon->Enabled());
}

TEST_F(RewardPrefabTest, WithoutAContainerTheRewardObjectHoldsTheExtension) {
    item->extensionContent = nullptr;
    item->SetReward(Plain("avatar"));
    // No frame has run since SetReward, so the error must come from that call itself. It is a
    // report only: the extension is still placed, as the wait below shows.
    const auto errors = Texts(platform::engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(
        errors[0].ends_with("Reward Prefab Extension was initialized without content transform."))
        << errors[0];
    // Settle() cannot be used here because it goes through extensionContent, which is null in this
    // test. The search starts at the reward's own object instead.
    EXPECT_TRUE(loop.RunUntil(
        [&] { return item->GetObject().GetComponentInChildren<TestExtension>(true) != nullptr; },
        5));
}

TEST_F(RewardPrefabTest, TheSpawnerMakesOneCopyPerRewardUnderItsParent) {
    Object& list = loop.Scenes().ActiveScene().CreateObject("List");
    EnsureRect(list);
    auto& spawner = list.AddComponent<ui::RewardSpawner>();
    // The builder must add a RewardPrefab, since that is the component SpawnedRewards() hands back
    // for each copy.
    spawner.rewardPrefab = {"Item", [](Object& root) {
                                EnsureRect(root);
                                root.AddComponent<ui::RewardPrefab>();
                            }};
    spawner.stretchRewardToParent = true;
    // An empty list spawns nothing, and destroying when nothing was spawned must do no harm.
    spawner.SpawnRewards({});
    EXPECT_TRUE(spawner.SpawnedRewards().empty());
    spawner.DestroyRewards();

    spawner.SpawnRewards({Plain("chips"), Plain("jokers")});
    ASSERT_EQ(spawner.SpawnedRewards().size(), 2u);
    EXPECT_EQ(spawner.instanceParent, &list) << "no parent set: the spawner's own";
    // The copies keep the order of the rewards passed in, so index 1 is "jokers".
    EXPECT_EQ(spawner.SpawnedRewards()[1]->Reward()->Key(), "jokers");
    EXPECT_EQ(list.ChildCount(), 2u);
    spawner.DestroyRewards();
    // The copies leave the parent's child list only once a frame has run.
    loop.RunFrame();
    EXPECT_EQ(list.ChildCount(), 0u);
    EXPECT_TRUE(spawner.SpawnedRewards().empty());
}

TEST_F(RewardPrefabTest, TheRewardItemsSwitchesPlaceItsTexts) {
    Object& root = loop.Scenes().ActiveScene().CreateObject("Item");
    auto& rewardItem = root.AddComponent<ui::RewardItem>();
    rewardItem.amount = &Object::Create("Amount", &root).AddComponent<foundation::SkinableText>();
    rewardItem.itemName = &Object::Create("Name", &root).AddComponent<foundation::SkinableText>();
    const Reward chips = Plain("chips", 2500);
    const Reward none = Plain("chips", 0);
    const Reward jokers = Plain("jokers", 3);
    struct Case {
        const char* name;
        // A reference, so the rewards above must outlive the table; they are locals of the same
        // test.
        const Reward& reward;
        void (*configure)(ui::RewardItem&);
        std::string amount;
        std::string itemName;
    };
    const std::string chipsName = chips.Name();
    // Each row gives the switches it turns on and both label texts. The name and amount texts are
    // taken from the reward itself, so a row checks only where they go. With
    // addAmountBeforeNameOnlyChips, chips get the amount in front of the name while jokers, with
    // the same switch, keep the plain name.
    const Case cases[] = {
        {"plain", chips, [](ui::RewardItem&) {}, chips.AmountTextShort(), chipsName},
        {"long amount", chips, [](ui::RewardItem& i) { i.longAmount = true; }, chips.AmountText(),
         chipsName},
        {"zero shows nothing", none, [](ui::RewardItem&) {}, "", chipsName},
        {"zero shows the name, which then equals the name label", none,
         [](ui::RewardItem& i) { i.showNameInAmountIfZero = true; }, "", chipsName},
        {"name after the amount", chips, [](ui::RewardItem& i) { i.showNameAfterAmount = true; },
         chips.AmountTextShort() + " " + chipsName, chipsName},
        {"amount before the name for chips", chips,
         [](ui::RewardItem& i) { i.addAmountBeforeNameOnlyChips = true; }, chips.AmountTextShort(),
         chips.AmountTextShort() + " " + chipsName},
        {"amount before the name only for chips", jokers,
         [](ui::RewardItem& i) { i.addAmountBeforeNameOnlyChips = true; }, jokers.AmountTextShort(),
         jokers.Name()},
        {"swapped", chips, [](ui::RewardItem& i) { i.swapNameWithAmount = true; }, chipsName,
         chips.AmountTextShort()},
        {"swapped zero with the name", none,
         [](ui::RewardItem& i) {
             // With only showNameInAmountIfZero the labels are empty and name, because an amount
             // label that would repeat the name label is cleared. Swapping as well gives name and
             // empty.
             i.swapNameWithAmount = true;
             i.showNameInAmountIfZero = true;
         },
         chipsName, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One item serves all rows, so every switch is cleared first. Without this, longAmount
        // from the second row would still be on in the rows after it.
        rewardItem.swapNameWithAmount = rewardItem.showNameAfterAmount =
            rewardItem.showNameInAmountIfZero = rewardItem.longAmount =
                rewardItem.addAmountBeforeNameOnlyChips = false;
        // The switches have to be set before SetReward, which writes the texts; they are read back
        // below without running a frame.
        c.configure(rewardItem);
        rewardItem.SetReward(c.reward);
        EXPECT_EQ(rewardItem.Amount()->GetText(), c.amount);
        EXPECT_EQ(rewardItem.ItemName()->GetText(), c.itemName);
    }
}

}  // namespace
}  // namespace rewardprefabtest

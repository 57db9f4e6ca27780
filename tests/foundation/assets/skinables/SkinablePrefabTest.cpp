// Template holders: instances named after the address, placed at the host's origin, their
// skinables loaded; reloads give the replaced instance back so the template's references end
// at zero; OnLoaded once per load. Audio injectors: clips into the audio source.

#include <string>
#include <vector>

#include "SkinablesTestSupport.h"
#include "foundation/assets/SkinableAudioInjector.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinablePrefab.h"
#include "platform/content/ObjectTemplate.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Template.h"

namespace skinabletest {
namespace {

using foundation::AssetManager;
using foundation::SkinablePrefab;
using platform::content::ObjectTemplate;
using platform::engine::TemplateRegistry;

class SkinablePrefabTest : public SkinablesTest {
protected:
    void SetUp() override {
        SkinablesTest::SetUp();
        // A badge: a face image that loads a sprite, and a hidden ribbon image.
        TemplateRegistry::Register("tests/skinables/badge", [](Object& root) {
            // The root is scaled on purpose, so that a test can tell whether the holder resets the
            // scale of the instance.
            root.GetTransform().SetLocalScale({2, 2, 2});
            Object& face = Object::Create("Face", &root);
            face.AddComponent<foundation::SkinableImage>().address = "tests/sprites/coin";
            Object& ribbon = Object::Create("Ribbon", &root);
            ribbon.AddComponent<foundation::SkinableImage>().address = "tests/sprites/coin";
            // The ribbon is inactive from the start, which lets a test check that images in hidden
            // parts of an instance are loaded too.
            ribbon.SetActive(false);
        });
        // tests/prefabs/unbuilt is a listed template whose builder is never registered, so its
        // load fails at instantiation and not at the address lookup.
        UseContent({
            {"tests/sprites/coin", "Sprite", "coin.png"},
            {"tests/prefabs/badge", "ObjectTemplate", "tests/skinables/badge"},
            {"tests/prefabs/unbuilt", "ObjectTemplate", "tests/skinables/no-builder"},
        });
    }
    void TearDown() override {
        SkinablesTest::TearDown();
        TemplateRegistry::Unregister("tests/skinables/badge");
    }

    // The fields are set before the first frame, when an automatic load would start. The loaded
    // counter is shared by all holders made in a test, so a test that makes several must reset it.
    SkinablePrefab& MakeHolder(const std::string& address, bool autoLoad = true) {
        Object& host = Object::Create("Slot");
        // The host stands away from the origin, so a local position of zero on the instance shows
        // that it was placed relative to the host.
        host.GetTransform().SetLocalPosition({100, 50, 0});
        auto& holder = host.AddComponent<SkinablePrefab>();
        holder.prefabAddress = address;
        holder.autoSetPrefabSkin = autoLoad;
        holder.OnLoaded.Subscribe([this] { ++loaded; });
        return holder;
    }
    void Finish(SkinablePrefab& holder) {
        ASSERT_TRUE(RunUntil([&] { return holder.HasFinishedLoading(); }));
    }
    // References held on the badge template (this test's own load not counted).
    int TemplateReferences() {
        auto load =
            Await(AssetManager::LoadSkinnedAssetAsync<ObjectTemplate>("tests/prefabs/badge"));
        const int count = content->ReferenceCount(*load.Asset) - 1;
        AssetManager::Release(load.Handle);
        return count;
    }

    int loaded = 0;
};

TEST_F(SkinablePrefabTest, InstanceIsNamedPlacedAndSkinnedInside) {
    // The content lists this address in lower case, so the load also shows that the lookup ignores
    // case, while the instance name keeps the spelling it was given.
    auto& holder = MakeHolder("Tests/Prefabs/Badge");
    Finish(holder);
    EXPECT_EQ(loaded, 1);
    Object* instance = holder.Prefab();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Name(), "[Tests/Prefabs/Badge]") << "the address as set";
    EXPECT_EQ(instance->Parent(), &holder.GetObject());
    EXPECT_EQ(instance->GetTransform().LocalPosition(), (platform::engine::Vector3{0, 0, 0}));
    // The builder set the root's scale to 2, so a scale of 1 here comes from the holder.
    EXPECT_EQ(instance->GetTransform().LocalScale(), (platform::engine::Vector3{1, 1, 1}));
    EXPECT_TRUE(holder.IsSkinned());
    EXPECT_FALSE(holder.HasErrorLoading());

    // OnLoaded means the instance exists; the images inside, hidden ones too, load on.
    auto images = instance->GetComponentsInChildren<foundation::SkinableImage>(true);
    ASSERT_EQ(images.size(), 2u);
    // The holder reports finished without waiting for the images inside, so the test has to wait
    // for them separately.
    ASSERT_TRUE(RunUntil(
        [&] { return images[0]->HasFinishedLoading() && images[1]->HasFinishedLoading(); }));
    EXPECT_NE(images[0]->GetSprite(), nullptr);
    EXPECT_NE(images[1]->GetSprite(), nullptr);
    // Starting an image that is already loading logs a warning, so an empty log shows that each
    // image inside was started only once.
    EXPECT_TRUE(Texts(LogLevel::Warning).empty()) << "no skinable started twice";
}

TEST_F(SkinablePrefabTest, ReloadGivesTheReplacedInstanceBackAndReferencesEndAtZero) {
    auto& holder = MakeHolder("tests/prefabs/badge");
    Finish(holder);
    Object* first = holder.Prefab();
    ASSERT_NE(first, nullptr);
    // The Ref turns false once its object is destroyed, which the plain pointer could not show.
    const platform::engine::Ref<Object> firstRef(first);
    EXPECT_EQ(TemplateReferences(), 1);

    // The task is kept and awaited later, so that the state right after the call can be checked
    // first: the old instance is no longer reported, and the new one is not there yet.
    auto reload = holder.SetSkinAsync(true);
    EXPECT_EQ(holder.Prefab(), nullptr) << "the current instance is emptied at once";
    Await(reload);
    // One more frame is run before checking that the replaced instance is really gone.
    loop.RunFrame();
    EXPECT_EQ(loaded, 2);
    EXPECT_FALSE(firstRef) << "the replaced instance is gone";
    ASSERT_NE(holder.Prefab(), nullptr);
    EXPECT_EQ(holder.GetObject().ChildCount(), 1u);
    EXPECT_EQ(holder.Prefab()->ChildCount(), 2u) << "the new instance is complete";
    // The count is still 1 and not 2, so the replaced instance gave its reference back when the
    // new one took its own.
    EXPECT_EQ(TemplateReferences(), 1);

    // Destroy is used here instead of DestroyImmediate, so frames must run before the reference is
    // returned.
    Object::Destroy(holder.GetObject());
    loop.RunFrames(2);
    EXPECT_EQ(TemplateReferences(), 0);
    // TemplateReferences has just loaded and released the template itself; the extra frame lets
    // that settle before the content is counted.
    loop.RunFrame();
    EXPECT_EQ(content->LoadedAssetCount(), 0u);
}

TEST_F(SkinablePrefabTest, EveryLoadEndsWithOneOnLoaded) {
    struct Case {
        const char* name;
        std::string address;
        bool error;
    };
    const Case cases[] = {
        {"template", "tests/prefabs/badge", false},
        {"empty address", "", false},
        {"unknown address", "tests/prefabs/none", true},
        {"failed instantiation", "tests/prefabs/unbuilt", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loaded = 0;
        auto& holder = MakeHolder(c.address);
        Finish(holder);
        // The extra half second would bring out a second OnLoaded that arrives late.
        loop.RunFor(0.5);
        EXPECT_EQ(loaded, 1);
        EXPECT_EQ(holder.HasErrorLoading(), c.error);
        // An empty address ends finished without an error but also without being skinned, so
        // neither flag alone tells a caller that an instance exists.
        EXPECT_EQ(holder.IsSkinned(), !c.error && !c.address.empty());
        Object::DestroyImmediate(holder.GetObject());
    }
}

TEST_F(SkinablePrefabTest, WithoutAutoLoadItStaysIdleUntilAsked) {
    auto& holder = MakeHolder("tests/prefabs/badge", false);
    loop.RunFor(0.5);
    EXPECT_FALSE(holder.IsLoading());
    EXPECT_FALSE(holder.HasFinishedLoading());
    EXPECT_EQ(loaded, 0);
    holder.SetAddress("tests/prefabs/badge");
    EXPECT_FALSE(holder.IsLoading()) << "an address alone does not load";
    // OnLoaded has already been raised when the awaited task completes, so the count can be
    // checked without running another frame.
    Await(holder.SetSkinAsync(true));
    EXPECT_EQ(loaded, 1);
    EXPECT_NE(holder.Prefab(), nullptr);
}

TEST_F(SkinablePrefabTest, AudioInjectorPutsTheClipIntoTheSourceWithoutPlaying) {
    UseContent({{"tests/audio/win", "AudioClip", "win.json", R"({"length": 1.5})"}});
    struct Case {
        std::string address;
        bool clip;
    };
    for (const Case& c :
         {Case{"tests/audio/win", true}, Case{"tests/audio/none", false}, Case{"", false}}) {
        SCOPED_TRACE(c.address);
        Object& object = Object::Create("Sound");
        auto& source = object.AddComponent<platform::device::AudioSource>();
        auto& injector = object.AddComponent<foundation::SkinableAudioInjector>();
        injector.address = c.address;
        ASSERT_TRUE(RunUntil([&] { return injector.HasFinishedLoading(); }));
        // An empty address counts as an error for the injector, unlike for images and template
        // holders, so the last two rows expect the same result.
        EXPECT_EQ(injector.HasErrorLoading(), !c.clip);
        EXPECT_EQ(injector.IsSkinned(), c.clip);
        // This has to be an ASSERT: if the clip were missing, the lines below would read through a
        // null pointer.
        ASSERT_EQ(source.Clip() != nullptr, c.clip);
        if (c.clip) {
            // The clip takes its name from the full address, not from the file win.json.
            EXPECT_EQ(source.Clip()->Name(), "tests/audio/win");
            EXPECT_DOUBLE_EQ(source.Clip()->Length(), 1.5);
        }
        EXPECT_FALSE(source.IsPlaying());
        // The count is read directly after Release with no frame in between, so the injector must
        // give its clip back at once, and a row without a clip must hold nothing.
        injector.Release();
        EXPECT_EQ(content->LoadedAssetCount(), 0u);
        Object::DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace skinabletest

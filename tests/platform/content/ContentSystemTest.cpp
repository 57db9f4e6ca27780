// The content system on local content: the repository's content/samples and compiled-in
// builders, on a manual clock.

#include "platform/content/ContentSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ContentTestSupport.h"
#include "platform/content/AudioClip.h"
#include "platform/content/BuiltInContent.h"
#include "platform/content/ColorAsset.h"
#include "platform/content/Font.h"
#include "platform/content/JsonAsset.h"
#include "platform/content/Material.h"
#include "platform/content/ObjectTemplate.h"
#include "platform/content/Sprite.h"
#include "platform/content/SpriteArray.h"
#include "platform/content/TextAsset.h"
#include "platform/content/Texture.h"
#include "platform/content/TrackedInstance.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "support/CasePrinter.h"

namespace platform::content {
namespace {

using engine::LogLevel;
using engine::Object;
using testing::LogCapture;
using testing::SamplesRoot;
using testing::TempFolder;

// Drives a content system over the repository's sample folder on a hand-run loop and checks what
// callers can see through handles: queries, typed loads, failures, shared references, instances,
// scenes and shutdown. The fixture registers its builders first, then initializes the system with
// a cache folder of its own. A test typically turns an address into a location with One, starts an
// operation, runs the loop through Run or WaitFor, and then reads the handle. The builder
// registries and the built-in content list are static and outlive a test, so entries added there
// are removed again. The two tests at the end build their own roots and systems.
class ContentSystemTest : public ::testing::Test {
protected:
    // The sample prefab and scene name these two builder addresses, so both must be registered
    // before a test instantiates or loads them. A failed ASSERT here makes GoogleTest skip the
    // test body, so tests can rely on an initialized system.
    void SetUp() override {
        engine::TemplateRegistry::Register("tests/content/token",
                                           [](Object& root) { Object::Create("Face", &root); });
        engine::SceneRegistry::Register("tests/content/table",
                                        [](engine::Scene& scene) { scene.CreateObject("Felt"); });
        ContentOptions options;
        options.contentRoot = SamplesRoot();
        options.cacheRoot = cache.Path();
        content = std::make_unique<ContentSystem>(loop, options);
        ASSERT_TRUE(Run(content->InitializeAsync()));
    }
    // The system goes first, while the loop and the cache folder still exist. Resetting an already
    // empty pointer does nothing, which matters for the test that destroys the system itself.
    void TearDown() override {
        content.reset();
        engine::TemplateRegistry::Unregister("tests/content/token");
        engine::SceneRegistry::Unregister("tests/content/table");
    }

    // False means either that five seconds passed or that the operation failed. Tests that expect
    // a failure therefore use WaitFor and read the status themselves.
    bool Run(const ContentHandle& handle) {
        return testing::WaitFor(loop, handle, 5) && handle.Status() == OperationStatus::Succeeded;
    }
    // The count check is not fatal: with no match the caller goes on with a null location, and
    // with several it gets the first one, in both cases after a recorded failure.
    LocationPtr One(const char* address, ResourceType type) {
        auto found = content->Locate(address, type);
        EXPECT_EQ(found.size(), 1u) << address;
        return found.empty() ? nullptr : found.front();
    }
    // Keeps the order of the query, so comparing two of these lists checks the order as well as
    // the content.
    std::vector<std::string> Addresses(const std::vector<LocationPtr>& locations) {
        std::vector<std::string> keys;
        for (const auto& location : locations) {
            keys.push_back(location->primaryKey);
        }
        return keys;
    }

    // Declaration order matters: the loop is built on the clock, and members are destroyed in
    // reverse, so the system goes before the cache folder, the loop and the clock.
    engine::ManualClock clock;
    engine::Loop loop{clock};
    TempFolder cache;
    std::unique_ptr<ContentSystem> content;
};

TEST_F(ContentSystemTest, IndexFilesUnderTheContentRootAreQueriedByLabel) {
    EXPECT_EQ(content->RuntimePath(), SamplesRoot());
    EXPECT_EQ(Addresses(content->LocationsByLabel("sample-base")),
              (std::vector<std::string>{"samples/sprites/coin", "samples/sheets/chips",
                                        "samples/texts/welcome"}));
    // Asking for both labels gives the same addresses in the same order as asking for the second
    // label alone.
    EXPECT_EQ(Addresses(content->LocationsByLabels("sample-skin", "sample-base")),
              Addresses(content->LocationsByLabel("sample-base")));
    EXPECT_EQ(content->LocationsByLabel("sample-skin", ResourceType::AudioClip).size(), 2u);
    EXPECT_EQ(content->Locate("samples/sprites/coin").size(), 2u);  // Sprite and Texture
    // The primary key is the address callers use, while the internal id is the file's path under
    // the content root; the two need not look alike.
    EXPECT_EQ(One("samples/sprites/coin", ResourceType::Texture)->internalId, "samples/coin.png");
}

// SetUp overwrites contentRoot, so the default has to be read from a fresh ContentOptions.
TEST_F(ContentSystemTest, TheDefaultContentRootIsTheRepositorysContentFolder) {
    EXPECT_EQ(ContentOptions{}.contentRoot, SamplesRoot());
}

TEST_F(ContentSystemTest, AnOperationNeverEndsInsideTheCallThatStartedIt) {
    ContentHandle handle =
        content->LoadAssetAsync(One("samples/texts/welcome", ResourceType::Text));
    bool called = false;
    // The callback captures locals by reference, so it has to run before the test body ends; the
    // frames run below see to that.
    handle.OnCompleted([&](const ContentHandle& done) {
        called = true;
        EXPECT_EQ(done, handle);
    });
    // No frame has run since the load began, so the handle is valid but has no outcome yet. This
    // gap is what lets a caller attach a callback before completion.
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.Status(), OperationStatus::None);
    EXPECT_TRUE(handle.IsValid());
    ASSERT_TRUE(Run(handle));
    // Run stops as soon as the handle is done; one more frame gives the completion callback its
    // turn without assuming that it ran in the same step.
    loop.RunFrames(1);
    EXPECT_TRUE(called);
    EXPECT_EQ(handle.PercentComplete(), 1.0);
    EXPECT_EQ(handle.DebugName(), "Load Text 'samples/texts/welcome'");
}

// The stored type picks the location among those sharing an address, and the optional type is what
// the load asks for. With nullopt the asset is loaded as its stored type.
struct LoadCase {
    const char* name;
    const char* address;
    ResourceType stored;
    std::optional<ResourceType> as;
    std::function<void(const Asset&)> check;
};

// Deriving from the fixture gives each case a new system, so no asset or reference count carries
// over from one case to the next.
class TypedLoad : public ContentSystemTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(TypedLoad, DeliversTheAssetOfTheRequestedType) {
    const auto& c = GetParam();
    ContentHandle handle = content->LoadAssetAsync(One(c.address, c.stored), c.as);
    // Fatal, as is the null check after it, because the type check and the case's own check
    // dereference the result.
    ASSERT_TRUE(Run(handle)) << handle.OperationException();
    ASSERT_NE(handle.Result(), nullptr);
    // For sheet_frames the stored type is Sprite and the requested one is SpriteArray, so
    // SpriteArray is expected; for png_sprite nothing is requested and Sprite is expected.
    EXPECT_EQ(handle.Result()->Type(), c.as.value_or(c.stored));
    // The checks cast to a reference, so an asset of the wrong class throws std::bad_cast and
    // fails the case instead of yielding a null pointer.
    c.check(*handle.Result());
    EXPECT_TRUE(content->Release(handle));
}

// The case names become part of the test names, so they must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Samples, TypedLoad,
    ::testing::Values(
        LoadCase{"png_sprite", "samples/sprites/coin", ResourceType::Sprite, std::nullopt,
                 [](const Asset& a) {
                     const auto& sprite = dynamic_cast<const Sprite&>(a);
                     EXPECT_EQ(sprite.Name(), "coin");
                     EXPECT_EQ(sprite.Width(), 4);
                     EXPECT_EQ(sprite.Height(), 3);
                 }},
        LoadCase{"png_texture", "samples/sprites/coin", ResourceType::Texture, std::nullopt,
                 [](const Asset& a) {
                     const auto& texture = dynamic_cast<const Texture&>(a);
                     EXPECT_EQ(texture.GetPixel(0, 0), (engine::Color{1, 0, 0, 1}));
                 }},
        LoadCase{"jpeg_texture", "samples/photos/photo", ResourceType::Texture, std::nullopt,
                 [](const Asset& a) {
                     const auto& texture = dynamic_cast<const Texture&>(a);
                     EXPECT_EQ(texture.Width(), 5);
                     EXPECT_EQ(texture.Height(), 7);
                     EXPECT_EQ(texture.SourceFormat(), ImageFormat::Jpeg);
                 }},
        LoadCase{"sheet_first_frame", "samples/sheets/chips", ResourceType::Sprite, std::nullopt,
                 [](const Asset& a) {
                     const auto& sprite = dynamic_cast<const Sprite&>(a);
                     EXPECT_EQ(sprite.Name(), "chips");
                     // Loaded as a single sprite, a sheet gives its first frame: the rect covers 8
                     // by 8 pixels although the texture behind it is 16 wide.
                     EXPECT_EQ(sprite.Rect(), (PixelRect{0, 0, 8, 8}));
                     EXPECT_EQ(sprite.GetTexture().Width(), 16);
                 }},
        LoadCase{"sheet_frames", "samples/sheets/chips", ResourceType::Sprite,
                 ResourceType::SpriteArray,
                 [](const Asset& a) {
                     const auto& sheet = dynamic_cast<const SpriteArray&>(a);
                     // A fatal assertion in a lambda leaves just the lambda, which is enough here
                     // to protect the index access below it.
                     ASSERT_EQ(sheet.Count(), 2u);
                     EXPECT_EQ(sheet.Sprites()[0]->Name(), "chip-red");
                     const Sprite* blue = sheet.Find("chip-blue");
                     ASSERT_NE(blue, nullptr);
                     // The frames lie side by side in the 16-pixel-wide texture: red covers x 0 to
                     // 7, so blue starts at x 8.
                     EXPECT_EQ(blue->Rect(), (PixelRect{8, 0, 8, 8}));
                     EXPECT_EQ(blue->Pivot(), (engine::Vector2{0.5, 0}));
                     // Compares addresses, not contents: the frames of one sheet must share a
                     // single texture object.
                     EXPECT_EQ(&blue->GetTexture(), &sheet.Sprites()[0]->GetTexture());
                 }},
        LoadCase{"sheet_texture", "samples/sheets/chips", ResourceType::Sprite,
                 ResourceType::Texture,
                 [](const Asset& a) { EXPECT_EQ(dynamic_cast<const Texture&>(a).Width(), 16); }},
        LoadCase{
            "image_as_one_frame", "samples/sprites/coin", ResourceType::Sprite,
            ResourceType::SpriteArray,
            [](const Asset& a) { EXPECT_EQ(dynamic_cast<const SpriteArray&>(a).Count(), 1u); }},
        LoadCase{"text", "samples/texts/welcome", ResourceType::Text, std::nullopt,
                 [](const Asset& a) {
                     // The final newline is part of the expected text, so a loader that trimmed
                     // the file would fail here.
                     EXPECT_EQ(dynamic_cast<const TextAsset&>(a).Text(),
                               "Welcome to the sample content.\n");
                 }},
        LoadCase{"json", "samples/data/table", ResourceType::Json, std::nullopt,
                 [](const Asset& a) {
                     EXPECT_NE(dynamic_cast<const JsonAsset&>(a).Text().find("\"second\""),
                               std::string::npos);
                 }},
        LoadCase{"json_as_text", "samples/data/table", ResourceType::Json, ResourceType::Text,
                 [](const Asset& a) { EXPECT_EQ(a.Name(), "table"); }},
        LoadCase{"material", "samples/materials/glow", ResourceType::Material, std::nullopt,
                 [](const Asset& a) {
                     const auto& material = dynamic_cast<const Material&>(a);
                     EXPECT_EQ(material.Shader(), "UI/Glow");
                     EXPECT_EQ(material.Number("_GlowPower"), 0.5);
                     EXPECT_EQ(material.GetColor("_GlowColor"), (engine::Color{1, 0.8, 0, 1}));
                     EXPECT_EQ(material.GetColor("_OutlineColor"), (engine::Color{1, 0, 0, 1}));
                     EXPECT_EQ(material.GetText("_Mode"), "additive");
                     // The property holds text, so asking for it as a number gives an empty result
                     // rather than a conversion.
                     EXPECT_FALSE(material.Number("_Mode"));
                 }},
        LoadCase{"color", "colors/samples/gold", ResourceType::Color, std::nullopt,
                 [](const Asset& a) {
                     const auto& color = dynamic_cast<const ColorAsset&>(a);
                     // 215 / 255.0 is about 0.843. With an integer divisor the green channel would
                     // come out as 0.
                     EXPECT_EQ(color.GetColor(), (engine::Color{1, 215 / 255.0, 0, 1}));
                     EXPECT_TRUE(color.HasColorGradient());
                     EXPECT_EQ(color.Gradient().mode, "VerticalGradient");
                     EXPECT_EQ(color.Gradient().bottomLeft, (engine::Color{1, 0.5, 0, 1}));
                 }},
        LoadCase{"font", "fonts/samples/main-regular", ResourceType::Font, std::nullopt,
                 [](const Asset& a) {
                     const auto& font = dynamic_cast<const Font&>(a);
                     EXPECT_EQ(font.Name(), "main-regular");
                     EXPECT_EQ(font.Family(), "Main");
                     EXPECT_EQ(font.PointSize(), 32);
                     EXPECT_EQ(font.FontFile(), "main-regular.ttf");
                 }},
        LoadCase{"wav_clip", "samples/audio/click", ResourceType::AudioClip, std::nullopt,
                 [](const Asset& a) {
                     const auto& clip = dynamic_cast<const AudioClip&>(a);
                     // A quarter of a second at 8000 Hz on one channel corresponds to 2000
                     // samples.
                     EXPECT_DOUBLE_EQ(clip.LengthSeconds(), 0.25);
                     EXPECT_EQ(clip.Channels(), 1);
                     EXPECT_EQ(clip.Frequency(), 8000);
                 }},
        LoadCase{"described_clip", "samples/audio/theme", ResourceType::AudioClip, std::nullopt,
                 [](const Asset& a) {
                     const auto& clip = dynamic_cast<const AudioClip&>(a);
                     EXPECT_DOUBLE_EQ(clip.LengthSeconds(), 93.5);
                     EXPECT_EQ(clip.Channels(), 2);
                 }},
        LoadCase{"template", "samples/prefabs/token", ResourceType::ObjectTemplate, std::nullopt,
                 [](const Asset& a) {
                     // This is the address of the builder registered in SetUp, not the address the
                     // template was loaded by.
                     EXPECT_EQ(dynamic_cast<const ObjectTemplate&>(a).BuilderAddress(),
                               "tests/content/token");
                 }}),
    [](const auto& test) { return std::string(test.param.name); });

// The error is looked up as a part of the message, so a case can name just the words that matter,
// as scene_as_asset does with the method to call instead.
struct FailureCase {
    const char* name;
    const char* address;
    ResourceType stored;
    std::optional<ResourceType> as;
    const char* error;
};

using testsupport::PrintTo;

class FailedLoad : public ContentSystemTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedLoad, FailsWithAReadableErrorAndKeepsNothing) {
    const auto& c = GetParam();
    // Takes over the log sink for the length of the test and hands it back on destruction, so
    // messages about these expected failures do not reach the previous sink.
    LogCapture log;
    ContentHandle handle = content->LoadAssetAsync(One(c.address, c.stored), c.as);
    ASSERT_TRUE(testing::WaitFor(loop, handle));
    EXPECT_EQ(handle.Status(), OperationStatus::Failed);
    EXPECT_NE(handle.OperationException().find(c.error), std::string::npos)
        << handle.OperationException();
    EXPECT_EQ(handle.Result(), nullptr);
    // A failed load must leave nothing behind in the count, even while its handle is still
    // unreleased.
    EXPECT_EQ(content->LoadedAssetCount(), 0u);
    // The failed handle is still released like any other.
    EXPECT_TRUE(handle.IsValid());
    EXPECT_TRUE(content->Release(handle));
    EXPECT_FALSE(handle.IsValid());
}

// The location lookup has to succeed in each case so that the load itself is what fails. For
// wrong_type the location is found as Text and the mismatch appears when Sprite is requested.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedLoad,
    ::testing::Values(
        FailureCase{"not_an_image", "samples/sprites/broken", ResourceType::Sprite, std::nullopt,
                    "'samples/broken.png' is neither a PNG or JPEG image nor a sprite sheet"},
        FailureCase{"missing_file", "samples/sprites/missing", ResourceType::Sprite, std::nullopt,
                    "the file 'samples/missing.png' is missing under the content root"},
        FailureCase{"wrong_type", "samples/texts/welcome", ResourceType::Text, ResourceType::Sprite,
                    "Text 'samples/texts/welcome' cannot be loaded as Sprite"},
        FailureCase{"scene_as_asset", "samples/scenes/table", ResourceType::Scene, std::nullopt,
                    "LoadSceneAsync"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ContentSystemTest, LoadingTwiceSharesOneAssetUntilBothAreReleased) {
    const auto coin = One("samples/sprites/coin", ResourceType::Sprite);
    ContentHandle first = content->LoadAssetAsync(coin);
    // The templated form asks for Sprite explicitly, the plain one takes the stored type; both
    // come to the same type and so share the asset.
    ContentHandle second = content->LoadAssetAsync<Sprite>(coin);
    ASSERT_TRUE(Run(first));
    ASSERT_TRUE(Run(second));
    const Sprite* sprite = first.ResultAs<Sprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(second.ResultAs<Sprite>(), sprite);
    // Each load gets a handle of its own, even though both lead to the same object.
    EXPECT_NE(first, second);
    EXPECT_EQ(content->ReferenceCount(*sprite), 2);
    // Watches the asset without holding it: the count falls to 1 after the first release despite
    // this reference, and it turns false once the asset is freed.
    engine::Ref<const Sprite> alive(sprite);

    EXPECT_TRUE(content->Release(first));
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(first.Result(), nullptr);
    // A released handle loses its result but keeps its name, so it can still be identified in
    // messages.
    EXPECT_EQ(first.DebugName(), "Load Sprite 'samples/sprites/coin'");
    EXPECT_TRUE(alive);
    EXPECT_EQ(content->ReferenceCount(*sprite), 1);
    // If a second release through the same handle were accepted, it would take away the reference
    // that belongs to the other handle.
    EXPECT_FALSE(content->Release(first));  // once only

    EXPECT_TRUE(content->Release(second));
    EXPECT_FALSE(alive);
    EXPECT_EQ(content->LoadedAssetCount(), 0u);
    EXPECT_FALSE(second.IsValid());

    // A new load after the free loads afresh.
    ContentHandle third = content->LoadAssetAsync(coin);
    ASSERT_TRUE(Run(third));
    // The earlier sprite pointer dangles by now, so the count is asked for the new result. It
    // starts again at 1.
    EXPECT_EQ(content->ReferenceCount(*third.Result()), 1);
}

TEST_F(ContentSystemTest, ReleaseByAssetGivesBackOneReferenceAtATime) {
    const auto welcome = One("samples/texts/welcome", ResourceType::Text);
    ContentHandle first = content->LoadAssetAsync(welcome);
    ContentHandle second = content->LoadAssetAsync(welcome);
    ASSERT_TRUE(Run(first) && Run(second));
    const Asset& text = *first.Result();
    // Needed because the plain reference above dangles after the second release and may not be
    // used to check that the asset is gone.
    engine::Ref<const Asset> alive(&text);
    EXPECT_TRUE(content->Release(text));
    EXPECT_EQ(content->ReferenceCount(text), 1);
    EXPECT_TRUE(content->Release(text));
    EXPECT_FALSE(alive);
    // The handles are checked once the count has reached zero, when both must have ended. Which of
    // them the first release by asset would end is left open here.
    EXPECT_FALSE(first.IsValid());
    EXPECT_FALSE(second.IsValid());
}

TEST_F(ContentSystemTest, TheSameAddressAsAnotherTypeIsAnotherAsset) {
    ContentHandle sprite =
        content->LoadAssetAsync(One("samples/sprites/coin", ResourceType::Sprite));
    ContentHandle texture =
        content->LoadAssetAsync(One("samples/sprites/coin", ResourceType::Texture));
    ASSERT_TRUE(Run(sprite) && Run(texture));
    // Type is part of an asset's identity: one address loaded as Sprite and as Texture gives two
    // entries, each with its own count.
    EXPECT_EQ(content->LoadedAssetCount(), 2u);
    EXPECT_EQ(content->ReferenceCount(*sprite.Result()), 1);
}

TEST_F(ContentSystemTest, AHandleReleasedWhileLoadingFreesTheAssetWhenTheLoadEnds) {
    ContentHandle handle =
        content->LoadAssetAsync(One("samples/photos/photo", ResourceType::Texture));
    // No frame has run yet, so the load is still under way. The release is accepted at once and
    // takes effect when the load finishes.
    EXPECT_TRUE(content->Release(handle));
    loop.RunFrames(3);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_EQ(content->LoadedAssetCount(), 0u);
}

TEST_F(ContentSystemTest, ReleasingTheEmptyHandleIsRefused) {
    ContentHandle empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_FALSE(content->Release(empty));
    EXPECT_EQ(empty.DebugName(), "(empty handle)");
    EXPECT_EQ(empty.Status(), OperationStatus::None);
    // Already completed, so waiting on an empty handle cannot hang.
    EXPECT_TRUE(empty.Completion().IsCompleted());
}

TEST_F(ContentSystemTest, DestroyingAnInstanceGivesItsTemplateBack) {
    const auto token = One("samples/prefabs/token", ResourceType::ObjectTemplate);
    Object& parent = Object::Create("Board");
    ContentHandle first = content->InstantiateAsync(token, &parent);
    ContentHandle second = content->InstantiateAsync(token, &parent);
    ASSERT_TRUE(Run(first) && Run(second));
    Object* instance = first.Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Name(), "token(Clone)");
    EXPECT_EQ(instance->Parent(), &parent);
    // The child comes from the builder registered in SetUp, which shows that the builder ran for
    // this instance.
    EXPECT_NE(instance->Find("Face"), nullptr);
    // The builder does not add this component; it comes from the instantiation.
    EXPECT_NE(instance->GetComponent<TrackedInstance>(), nullptr);
    EXPECT_EQ(content->LoadedAssetCount(), 1u);  // one template for both

    Object::Destroy(*instance);
    // The results of Destroy are checked after a frame, not straight after the call. The instance
    // pointer must not be used from here on.
    loop.RunFrames(1);
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(content->LoadedAssetCount(), 1u);  // the second instance still holds it

    ASSERT_TRUE(content->ReleaseInstance(*second.Instance()));  // destroys it
    loop.RunFrames(1);
    EXPECT_EQ(parent.ChildCount(), 0u);
    EXPECT_EQ(content->LoadedAssetCount(), 0u);
    // The parent was created directly rather than by the content system, so there is no reference
    // to give back.
    EXPECT_FALSE(content->ReleaseInstance(parent));
}

TEST_F(ContentSystemTest, AnInstanceThatNeverWokeStillGivesItsTemplateBack) {
    Object& hidden = Object::Create("Hidden");
    // Under an inactive parent the instance is not woken, so giving the template back cannot
    // depend on a wake-up having happened. Destroying the parent takes the instance with it.
    hidden.SetActive(false);
    ContentHandle handle = content->InstantiateAsync(
        One("samples/prefabs/token", ResourceType::ObjectTemplate), &hidden);
    ASSERT_TRUE(Run(handle));
    EXPECT_EQ(content->LoadedAssetCount(), 1u);
    Object::Destroy(hidden);
    loop.RunFrames(1);
    EXPECT_EQ(content->LoadedAssetCount(), 0u);
    EXPECT_FALSE(handle.IsValid());
}

TEST_F(ContentSystemTest, ReleasingAnInstantiationDestroysTheInstance) {
    ContentHandle handle =
        content->InstantiateAsync(One("samples/prefabs/token", ResourceType::ObjectTemplate));
    ASSERT_TRUE(Run(handle));
    // A raw pointer would dangle after the release; this reference turns false instead and can be
    // tested.
    engine::Ref<Object> instance(handle.Instance());
    // Without a parent argument the instance is placed in the active scene.
    EXPECT_EQ(instance->GetScene(), &loop.Scenes().ActiveScene());
    EXPECT_TRUE(content->Release(handle));
    loop.RunFrames(1);
    EXPECT_FALSE(instance);
    EXPECT_EQ(content->LoadedAssetCount(), 0u);
}

TEST_F(ContentSystemTest, InstantiatingWhatIsNoTemplateFails) {
    ContentHandle handle =
        content->InstantiateAsync(One("samples/texts/welcome", ResourceType::Text));
    ASSERT_TRUE(testing::WaitFor(loop, handle));
    EXPECT_EQ(handle.Status(), OperationStatus::Failed);
    // Instantiation requests the location as ObjectTemplate, so a text fails with the same kind of
    // type error as a mismatched load.
    EXPECT_NE(handle.OperationException().find("cannot be loaded as ObjectTemplate"),
              std::string::npos);
    EXPECT_EQ(content->LoadedAssetCount(), 0u);
}

TEST_F(ContentSystemTest, ScenesLoadAndUnloadByLocation) {
    ContentHandle load =
        content->LoadSceneAsync(One("samples/scenes/table", ResourceType::Scene), "Table");
    ASSERT_TRUE(Run(load)) << load.OperationException();
    engine::Scene* scene = load.GetScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Name(), "Table");
    // The scene's name is the one passed to the load, while its address is that of the builder,
    // not of the catalogue entry.
    EXPECT_EQ(scene->Address(), "tests/content/table");
    EXPECT_EQ(scene->RootObjects().front()->Name(), "Felt");
    EXPECT_TRUE(loop.Scenes().IsLoaded("Table"));

    ContentHandle unload = content->UnloadSceneAsync(load);
    ASSERT_TRUE(Run(unload)) << unload.OperationException();
    EXPECT_FALSE(loop.Scenes().IsLoaded("Table"));
    // Unloading also ends the handle that loaded the scene, which is why the second attempt below
    // fails. That failure arrives through the new handle, not as an exception.
    EXPECT_FALSE(load.IsValid());

    ContentHandle again = content->UnloadSceneAsync(load);
    ASSERT_TRUE(testing::WaitFor(loop, again));
    EXPECT_EQ(again.Status(), OperationStatus::Failed);
}

TEST_F(ContentSystemTest, ReleasingASceneHandleUnloadsTheScene) {
    ContentHandle load = content->LoadSceneAsync(One("samples/scenes/table", ResourceType::Scene));
    ASSERT_TRUE(Run(load));
    // With no name given, the scene goes by the address of its location.
    EXPECT_TRUE(loop.Scenes().IsLoaded("samples/scenes/table"));
    EXPECT_TRUE(content->Release(load));
    loop.RunFrames(2);
    EXPECT_FALSE(loop.Scenes().IsLoaded("samples/scenes/table"));
}

TEST_F(ContentSystemTest, AHeldSceneReplacesTheOthersOnlyWhenActivated) {
    ContentHandle first =
        content->LoadSceneAsync(One("samples/scenes/table", ResourceType::Scene), "First");
    ASSERT_TRUE(Run(first));
    ContentHandle held = content->LoadSceneAsync(One("samples/scenes/table", ResourceType::Scene),
                                                 "Second", engine::LoadSceneMode::Replace, false);
    // The load of a held scene succeeds while the scene is still waiting; otherwise this would run
    // into the time limit, since activation is requested later.
    ASSERT_TRUE(Run(held)) << held.OperationException();
    ASSERT_NE(held.GetScene(), nullptr);
    EXPECT_TRUE(held.GetScene()->AwaitsActivation());
    // Replace mode takes effect on activation, so the first scene stays until then. The waiting
    // scene can be reached through its handle but does not count as loaded.
    EXPECT_TRUE(loop.Scenes().IsLoaded("First"));
    EXPECT_FALSE(loop.Scenes().IsLoaded("Second"));

    ContentHandle activation = content->ActivateSceneAsync(held);
    ASSERT_TRUE(Run(activation)) << activation.OperationException();
    EXPECT_EQ(activation.GetScene(), held.GetScene());
    EXPECT_TRUE(loop.Scenes().IsLoaded("Second"));
    EXPECT_FALSE(loop.Scenes().IsLoaded("First"));
    // The replaced scene is gone, so its handle gives null rather than a stale pointer.
    EXPECT_EQ(first.GetScene(), nullptr) << "replaced";

    // Only a held scene of this system can be activated.
    for (const ContentHandle& handle : {held, first, ContentHandle()}) {
        // By now the held scene is active, the first one has been replaced, and the default handle
        // has no scene at all; the three fail with the same message.
        ContentHandle again = content->ActivateSceneAsync(handle);
        ASSERT_TRUE(testing::WaitFor(loop, again));
        EXPECT_EQ(again.Status(), OperationStatus::Failed);
        EXPECT_NE(again.OperationException().find("no scene waiting for activation"),
                  std::string::npos);
    }
}

TEST_F(ContentSystemTest, ReleasingAHeldSceneHandleUnloadsItUnwoken) {
    ContentHandle held = content->LoadSceneAsync(One("samples/scenes/table", ResourceType::Scene),
                                                 "Held", engine::LoadSceneMode::Additive, false);
    ASSERT_TRUE(Run(held));
    // Find also sees a scene that is waiting for activation, so it is used here in place of
    // IsLoaded, which would be false either way.
    EXPECT_NE(loop.Scenes().Find("Held"), nullptr);
    EXPECT_TRUE(content->Release(held));
    loop.RunFrames(2);
    EXPECT_EQ(loop.Scenes().Find("Held"), nullptr);
}

TEST_F(ContentSystemTest, ASceneLocationWithoutItsBuilderFails) {
    // Add creates just the catalogue entry and no builder, which is the state this test needs.
    BuiltInContent::Add("tests/scenes/ghost", ResourceType::Scene, {"ghost"});
    content->RefreshLocalContent();
    // The system took the entry over during the refresh, so the location is still found below,
    // while the static list is already clear for other tests.
    BuiltInContent::Remove("tests/scenes/ghost", ResourceType::Scene);
    ContentHandle load = content->LoadSceneAsync(One("tests/scenes/ghost", ResourceType::Scene));
    ASSERT_TRUE(testing::WaitFor(loop, load));
    EXPECT_EQ(load.Status(), OperationStatus::Failed);
    EXPECT_NE(load.OperationException().find("no scene builder is registered as "
                                             "'tests/scenes/ghost'"),
              std::string::npos);
}

TEST_F(ContentSystemTest, BuiltInBuildersJoinTheCatalogueWithTheirLabels) {
    BuiltInContent::RegisterScene("tests/scenes/lobby", {"sample-base", "builtin-test"},
                                  [](engine::Scene& scene) { scene.CreateObject("Lobby"); });
    BuiltInContent::RegisterTemplate("tests/prefabs/chip", {"builtin-test"}, [](Object&) {});
    // The same address and type with another internal id make a separate entry instead of
    // replacing the one before.
    BuiltInContent::Add("tests/prefabs/chip", ResourceType::ObjectTemplate, {"brandb"},
                        "brandb/tests/prefabs/chip");
    // Registering the same address again replaces the earlier entry and its labels, so the label
    // query below finds two locations and not three.
    BuiltInContent::RegisterTemplate("tests/prefabs/chip", {"builtin-test", "again"},
                                     [](Object&) {});
    // The system was initialized in SetUp, before these entries existed, so it has to read the
    // local content again.
    content->RefreshLocalContent();

    auto found = content->LocationsByLabel("builtin-test");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->resourceType, ResourceType::Scene);
    EXPECT_EQ(found[1]->labels, (std::vector<std::string>{"builtin-test", "again"}));
    // One is the entry registered twice, the other the one with its own internal id.
    EXPECT_EQ(content->Locate("tests/prefabs/chip").size(), 2u);
    // Built-in entries come before the index files.
    EXPECT_EQ(content->LocationsByLabel("sample-base").front()->primaryKey, "tests/scenes/lobby");

    ContentHandle load = content->LoadSceneAsync(found[0]);
    EXPECT_TRUE(Run(load)) << load.OperationException();
    // A sprite is not a type the built-in list accepts, and the refusal is an exception rather
    // than a false result.
    EXPECT_THROW(BuiltInContent::Add("tests/x", ResourceType::Sprite, {}), std::invalid_argument);

    EXPECT_TRUE(BuiltInContent::Remove("tests/scenes/lobby", ResourceType::Scene));
    EXPECT_TRUE(BuiltInContent::Remove("tests/prefabs/chip", ResourceType::ObjectTemplate));
    // Removal matches the internal id too, so the two chip entries need a call each.
    EXPECT_TRUE(BuiltInContent::Remove("tests/prefabs/chip", ResourceType::ObjectTemplate,
                                       "brandb/tests/prefabs/chip"));
    EXPECT_FALSE(BuiltInContent::Remove("tests/prefabs/chip", ResourceType::ObjectTemplate));
    // The builders are held in the engine's registries, apart from the built-in list, and are
    // taken out separately.
    engine::SceneRegistry::Unregister("tests/scenes/lobby");
    engine::TemplateRegistry::Unregister("tests/prefabs/chip");
}

TEST_F(ContentSystemTest, DestroyingTheSystemEndsItsHandles) {
    ContentHandle loaded =
        content->LoadAssetAsync(One("samples/texts/welcome", ResourceType::Text));
    ASSERT_TRUE(Run(loaded));
    // No frame runs between this call and the reset, so the load is still pending when the system
    // goes away.
    ContentHandle pending =
        content->LoadAssetAsync(One("samples/sprites/coin", ResourceType::Sprite));
    content.reset();
    EXPECT_FALSE(loaded.IsValid());
    EXPECT_EQ(loaded.Result(), nullptr);
    EXPECT_TRUE(pending.IsDone());
    // A pending operation ends as failed instead of staying open, so code waiting on it gets an
    // answer.
    EXPECT_EQ(pending.Status(), OperationStatus::Failed);
    EXPECT_EQ(pending.OperationException(), "the content system was shut down");
    // Gives work left on the loop its turn now that the system no longer exists.
    loop.RunFrames(3);
}

TEST(ContentSystemSources, ABadIndexFileIsSkippedWithAnErrorAndTheOthersStay) {
    // Declared first and so destroyed last, after the system that reads from it.
    TempFolder root;
    std::filesystem::create_directories(root.Path() / "good");
    std::filesystem::create_directories(root.Path() / "bad");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // system reads it.
    std::ofstream(root.Path() / "good/content-index.json")
        << R"({"entries": [{"address": "good/text", "type": "Text", "file": "a.txt",
                            "labels": ["x"]}]})";
    std::ofstream(root.Path() / "good/a.txt") << "hello";
    std::ofstream(root.Path() / "bad/content-index.json")
        << R"({"entries": [{"address": "bad/text", "type": "Hologram", "file": "a.txt"}]})";
    engine::ManualClock clock;
    engine::Loop loop(clock);
    // Must exist before initialization, since the message about the skipped index is logged during
    // it.
    LogCapture log;
    ContentOptions options;
    options.contentRoot = root.Path();
    options.cacheRoot = root.Path() / "cache";
    ContentSystem content(loop, options);
    ContentHandle init = content.InitializeAsync();
    ASSERT_TRUE(testing::WaitFor(loop, init));
    // One bad index does not fail initialization; the problem is reported in the log instead.
    EXPECT_EQ(init.Status(), OperationStatus::Succeeded);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Content: index 'bad/content-index.json' skipped: entries[0].type: "
                             "unknown type 'Hologram'"));
    ASSERT_EQ(content.LocationsByLabel("x").size(), 1u);
    ContentHandle text = content.LoadAssetAsync(content.LocationsByLabel("x").front());
    ASSERT_TRUE(testing::WaitFor(loop, text));
    // The index names the file as a.txt and the text comes from good/a.txt, so file paths are
    // taken relative to the folder of their index.
    EXPECT_EQ(text.ResultAs<TextAsset>()->Text(), "hello");
}

TEST(ContentSystemSources, AMissingContentRootGivesNoLocalContent) {
    TempFolder root;
    engine::ManualClock clock;
    engine::Loop loop(clock);
    LogCapture log;
    ContentOptions options;
    // The parent folder is new and nothing creates this child, so the path is certain not to
    // exist.
    options.contentRoot = root.Path() / "nowhere";
    options.cacheRoot = root.Path() / "cache";
    ContentSystem content(loop, options);
    ContentHandle init = content.InitializeAsync();
    ASSERT_TRUE(testing::WaitFor(loop, init));
    // A missing root is treated as having no local content: a warning is logged and the system
    // still starts.
    EXPECT_EQ(init.Status(), OperationStatus::Succeeded);
    EXPECT_TRUE(content.Catalog().SourceLocations("local").empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "is not a folder; no local content"));
}

}  // namespace
}  // namespace platform::content

// The scene preloader: the content stays hidden until every visible skinable has loaded, the
// event comes one frame later, hidden skinables load afterwards; a scene closed meanwhile
// stops the preload. And the preload of any set of skinables with its callback.

#include <string>
#include <vector>

#include "SkinablesTestSupport.h"
#include "foundation/assets/AssetPreloader.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace skinabletest {
namespace {

using foundation::AssetPreloader;
using foundation::ISkinable;
using foundation::SkinableImage;
using platform::engine::Scene;
using platform::engine::SceneRegistry;

// Serves as registry key and as load address, and shows up again as the scene name in the expected
// log lines.
constexpr const char* kShop = "tests/scenes/shop";
constexpr const char* kHiddenOnly = "tests/scenes/hidden-only";

// Root (preloader) / Content (two images, a text) / Deep (inactive, one image).
void BuildShop(Scene& scene) {
    // Gives three visible skinables (two images and the text) and one hidden image, the numbers
    // the preloader logs. The helpers of the fixture find the objects by the names "Content",
    // "Title" and "Deep".
    Object& root = scene.CreateObject("Root");
    root.AddComponent<AssetPreloader>();
    Object& content = Object::Create("Content", &root);
    content.AddComponent<SkinableImage>().address = "tests/sprites/coin";
    Object& title = Object::Create("Title", &content);
    title.AddComponent<SkinableImage>().address = "tests/sprites/coin";
    title.AddComponent<foundation::SkinableText>();
    Object& deep = Object::Create("Deep", &content);
    deep.AddComponent<SkinableImage>().address = "tests/sprites/coin";
    deep.SetActive(false);
}

// Has no visible skinable at all, so the first stage of the preload has nothing to wait for.
void BuildHiddenOnly(Scene& scene) {
    Object& root = scene.CreateObject("Root");
    root.AddComponent<AssetPreloader>();
    Object& content = Object::Create("Content", &root);
    Object& deep = Object::Create("Deep", &content);
    deep.AddComponent<SkinableImage>().address = "tests/sprites/coin";
    deep.SetActive(false);
}

class AssetPreloaderTest : public SkinablesTest {
protected:
    void SetUp() override {
        SkinablesTest::SetUp();
        // The builders must be registered before Load asks for their addresses. The registry is
        // static, so TearDown has to take them out again.
        SceneRegistry::Register(kShop, BuildShop);
        SceneRegistry::Register(kHiddenOnly, BuildHiddenOnly);
        UseContent({
            {"tests/sprites/coin", "Sprite", "coin.png"},
            {"tests/sprites/broken", "Sprite", "missing.png"},
            {"fonts/main-regular", "Font", "main-regular.json", FontBody("Main")},
        });
    }
    void TearDown() override {
        SkinablesTest::TearDown();
        SceneRegistry::Unregister(kShop);
        SceneRegistry::Unregister(kHiddenOnly);
    }

    // Loads the scene and stops in the frame its objects woke.
    Scene& Load(const char* address) {
        // Stops as soon as the load is done, so a test can still see the preload in progress. Uses
        // EXPECT because ASSERT cannot be used in a function that returns a value.
        auto operation = loop.Scenes().LoadAdditive(address);
        EXPECT_TRUE(RunUntil([&] { return operation->IsDone(); }));
        Scene* scene = operation->GetScene();
        EXPECT_NE(scene, nullptr);
        // Includes inactive objects in the search. front() needs at least one preloader, which
        // each scene loaded here has.
        preloader = scene->FindComponents<AssetPreloader>(true).front();
        // Subscribing after the scene has woken is early enough, because the event comes a frame
        // later even when there is nothing to load.
        preloader->ActiveSkinablesLoaded.Subscribe(
            [this] { eventFrame = static_cast<int>(platform::engine::Time::FrameCount()); });
        return *scene;
    }
    // This and the two image helpers go through preloader, so they may be used only after Load and
    // while the scene is open.
    Object& Content() { return *preloader->GetObject().Find("Content"); }
    std::vector<SkinableImage*> VisibleImages() {
        return {Content().GetComponent<SkinableImage>(),
                Content().Find("Title")->GetComponent<SkinableImage>()};
    }
    SkinableImage& DeepImage() { return *Content().Find("Deep")->GetComponent<SkinableImage>(); }

    AssetPreloader* preloader = nullptr;
    // -1 means the event has not come.
    int eventFrame = -1;
};

TEST_F(AssetPreloaderTest, ContentStaysHiddenUntilTheVisibleSkinablesHaveLoaded) {
    Load(kShop);
    EXPECT_TRUE(
        Logged(LogLevel::Log, "Skinables in Scene 'tests/scenes/shop': Active: 3, Inactive: 1"));
    // The preloader hides its child object, not its own, so the component on the root stays active
    // while it waits.
    EXPECT_FALSE(Content().ActiveSelf());
    for (auto* image : VisibleImages()) {
        EXPECT_TRUE(image->IsLoading()) << "all visible loads run side by side";
    }

    int hiddenFrames = 0;
    int shownFrame = -1;
    int preloadedFrame = -1;
    // The lambda is called again and again while frames run and notes the first frame in which
    // each state is seen. It ends only when the hidden image is loaded too, so the whole course is
    // covered.
    ASSERT_TRUE(RunUntil([&] {
        const auto frame = static_cast<int>(platform::engine::Time::FrameCount());
        bool allLoaded = true;
        for (auto* image : VisibleImages()) {
            allLoaded = allLoaded && image->HasFinishedLoading();
        }
        // Counts the polls with hidden content. The other branch runs once, on the first poll that
        // finds it shown, since shownFrame is no longer negative afterwards.
        if (!Content().ActiveSelf()) {
            ++hiddenFrames;
        } else if (shownFrame < 0) {
            shownFrame = frame;
            EXPECT_TRUE(allLoaded) << "shown only once every visible skinable has finished";
        }
        if (preloader->ActiveSkinablesPreloaded() && preloadedFrame < 0) {
            preloadedFrame = frame;
        }
        return preloader->InactiveSkinablesPreloaded();
    }));
    // Shows that the hidden phase was really observed. Otherwise the check on the first shown
    // frame would prove little.
    EXPECT_GT(hiddenFrames, 0);
    EXPECT_EQ(preloadedFrame, shownFrame);
    EXPECT_EQ(eventFrame, shownFrame + 1) << "the event one frame after the content shows";
    // The hidden image loads while its object stays inactive, so loading does not depend on the
    // object being shown.
    EXPECT_TRUE(DeepImage().HasFinishedLoading());
    EXPECT_FALSE(Content().Find("Deep")->ActiveSelf()) << "hidden content stays hidden";
    EXPECT_NE(DeepImage().GetSprite(), nullptr);

    const auto prints = Texts(LogLevel::Log);
    const std::vector<std::string> order{
        "Skinables in Scene 'tests/scenes/shop': Active: 3, Inactive: 1",
        "Active Skinables in Scene 'tests/scenes/shop' preloaded!",
        "Inactive Skinables in Scene 'tests/scenes/shop' preloaded!"};
    // Keeps only the three preloader lines, so other output in between does not matter. A line
    // that is missing, repeated or out of order still breaks the comparison.
    std::vector<std::string> seen;
    for (const auto& line : prints) {
        if (std::find(order.begin(), order.end(), line) != order.end()) {
            seen.push_back(line);
        }
    }
    EXPECT_EQ(seen, order);
    EXPECT_TRUE(Texts(LogLevel::Warning).empty()) << "no skinable loaded twice";
}

TEST_F(AssetPreloaderTest, SceneWithOnlyHiddenSkinablesShowsAtOnceAndLoadsThemAfterTheEvent) {
    Load(kHiddenOnly);
    EXPECT_TRUE(Content().ActiveSelf()) << "hidden and shown again in the same frame";
    EXPECT_TRUE(preloader->ActiveSkinablesPreloaded());
    EXPECT_FALSE(DeepImage().IsLoading()) << "hidden skinables wait for the event";
    // One frame brings the event, and the load of the hidden image starts within that same frame.
    loop.RunFrame();
    EXPECT_NE(eventFrame, -1);
    EXPECT_TRUE(DeepImage().IsLoading());
    ASSERT_TRUE(RunUntil([&] { return preloader->InactiveSkinablesPreloaded(); }));
    EXPECT_TRUE(DeepImage().HasFinishedLoading());
}

TEST_F(AssetPreloaderTest, WithoutAwakeOnLoadedTheOwnerShowsTheContent) {
    SceneRegistry::Register("tests/scenes/manual", [](Scene& scene) {
        BuildShop(scene);
        scene.RootObjects().front()->GetComponent<AssetPreloader>()->AwakeOnLoaded = false;
    });
    // The flag is set after the preloader woke: only a builder that sets it first counts.
    SceneRegistry::Register("tests/scenes/manual-first", [](Scene& scene) {
        Object& root = scene.CreateObject("Root");
        // A component added to an inactive object does not wake until the object becomes active.
        // That leaves time to set AwakeOnLoaded and add the content before the preloader reads
        // either.
        root.SetActive(false);
        root.AddComponent<AssetPreloader>().AwakeOnLoaded = false;
        Object& content = Object::Create("Content", &root);
        content.AddComponent<SkinableImage>().address = "tests/sprites/coin";
        root.SetActive(true);
    });
    Load("tests/scenes/manual-first");
    ASSERT_TRUE(RunUntil([&] { return preloader->InactiveSkinablesPreloaded(); }));
    // Both stages are done, yet the content is still hidden: without the flag, showing it is left
    // to a call of EnableChildren.
    EXPECT_FALSE(Content().ActiveSelf());
    preloader->EnableChildren();
    EXPECT_TRUE(Content().ActiveSelf());
    SceneRegistry::Unregister("tests/scenes/manual");
    SceneRegistry::Unregister("tests/scenes/manual-first");
}

TEST_F(AssetPreloaderTest, ClosingTheSceneDuringThePreloadStopsItWithoutTheEvent) {
    Scene& scene = Load(kShop);
    // The loads are still under way here. From now on preloader may point to a destroyed object,
    // so the rest of the test reads only the log, eventFrame and the content.
    loop.Scenes().Unload(scene);
    // The preload is not cut off at once. It runs on until its await returns, notices there that
    // its object is gone, and logs this line instead of showing the content.
    ASSERT_TRUE(RunUntil([&] {
        return Logged(LogLevel::Log,
                      "Active Skinables in Scene 'tests/scenes/shop' was destroyed  after await "
                      "PreloadSkinables!");
    }));
    // Gives a late event or log line a chance to appear before their absence is checked.
    loop.RunFor(1);
    EXPECT_FALSE(Logged(LogLevel::Log, "Active Skinables in Scene 'tests/scenes/shop' preloaded!"));
    EXPECT_EQ(eventFrame, -1);
    EXPECT_EQ(content->LoadedAssetCount(), 0u) << "the late answers were given back";
}

// Tests the static preload functions without a scene or a preloader component. The callback's
// results are collected in a list, which shows both the value reported and how often it was
// called.
class PreloadSkinablesTest : public SkinablesTest {
protected:
    void SetUp() override {
        SkinablesTest::SetUp();
        UseContent({{"tests/sprites/coin", "Sprite", "coin.png"}});
        // An inactive holder: nothing loads by itself.
        holder = &Object::Create("Holder");
        holder->SetActive(false);
    }
    // Creates the image under the inactive holder, so it does not start loading on its own and the
    // preload under test is what starts it.
    SkinableImage& Image(const std::string& address) {
        Object& object = Object::Create("Image", holder);
        auto& image = object.AddComponent<SkinableImage>();
        image.address = address;
        return image;
    }

    Object* holder = nullptr;
    std::vector<bool> results;
    AssetPreloader::OnComplete Record() {
        return [this](bool noError) { results.push_back(noError); };
    }
};

TEST_F(PreloadSkinablesTest, EmptySetCallsBackAtOnceWithTrue) {
    auto task = AssetPreloader::PreloadSkinables({}, true, Record());
    // The task is complete on return and the callback has already run, with no frame in between.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(PreloadSkinablesTest, OneFailureAmongManyStillLoadsTheRestAndReportsFalse) {
    // "tests/sprites/none" is not in the content, so the second load fails while its neighbours
    // succeed.
    std::vector<ISkinable*> set{&Image("tests/sprites/coin"), &Image("tests/sprites/none"),
                                &Image("tests/sprites/coin")};
    Await(AssetPreloader::PreloadSkinables(set, true, Record()));
    EXPECT_EQ(results, std::vector<bool>{false});
    // Finished does not mean skinned: the failed image counts as finished too, which lets the
    // preload end and report false.
    for (auto* skinable : set) {
        EXPECT_TRUE(skinable->HasFinishedLoading());
    }
    EXPECT_TRUE(set[0]->IsSkinned());
    EXPECT_TRUE(set[2]->IsSkinned());
}

TEST_F(PreloadSkinablesTest, AlreadyLoadingSkinableIsWaitedForNotRestarted) {
    auto& image = Image("tests/sprites/coin");
    // Starts a load outside the preload and does not wait for it, so the preload meets an image
    // that is already loading.
    image.SetSkinAsync(true).Forget();
    ASSERT_TRUE(image.IsLoading());
    auto task = AssetPreloader::PreloadSkinables({&image}, true, Record());
    EXPECT_FALSE(task.IsCompleted());
    Await(task);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(Texts(LogLevel::Warning).empty()) << "not started a second time";
    // A second start would have left a second handle on the image.
    EXPECT_EQ(image.AddressableHandles().size(), 1u);
}

TEST_F(PreloadSkinablesTest, ChildrenWithOrWithoutTheHiddenOnes) {
    holder->SetActive(true);
    Object& panel = Object::Create("Panel");
    // Kept inactive while the objects are put together, so the images wake only at
    // SetActive(true), with their addresses already set.
    panel.SetActive(false);
    panel.SetParent(holder);
    Object& shown = Object::Create("Shown", &panel);
    auto& visible = shown.AddComponent<SkinableImage>();
    visible.address = "tests/sprites/coin";
    Object& off = Object::Create("Off", &shown);
    off.SetActive(false);
    auto& hidden = off.AddComponent<SkinableImage>();
    hidden.address = "tests/sprites/coin";
    panel.SetActive(true);
    loop.RunFrame();  // both wake; the hidden one cannot start itself
    ASSERT_TRUE(RunUntil([&] { return visible.HasFinishedLoading(); }));
    EXPECT_FALSE(hidden.IsLoading() || hidden.HasFinishedLoading());

    // The visible image is already loaded and the hidden one is left out, so there is nothing to
    // load, and the callback still reports true.
    Await(AssetPreloader::PreloadChildren(panel, false, true, Record()));
    EXPECT_FALSE(hidden.HasFinishedLoading()) << "without hidden children";
    // With the first flag set, the image on the inactive object is included and loaded as well.
    Await(AssetPreloader::PreloadChildren(panel, true, true, Record()));
    EXPECT_TRUE(hidden.HasFinishedLoading());
    // One entry for each of the two calls, so the callback ran once per preload.
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace skinabletest

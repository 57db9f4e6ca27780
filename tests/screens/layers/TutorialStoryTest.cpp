// The tutorial story on a manual clock: once per key, autoExecute, the start delays of two
// overlays each closed by its own button, a tap on the copy running only the tutorial's actions,
// the copy's look, and the refusals (empty key, no feature, no element).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scenes/ScenesFixture.h"
#include "foundation/LocalStorage.h"
#include "platform/content/BuiltInContent.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/layers/TutorialContent.h"
#include "screens/layers/TutorialPrefab.h"
#include "screens/layers/TutorialStoryFeature.h"
#include "ui/DefaultButton.h"
#include "ui/ObjectTutorial.h"
#include "ui/Popup.h"

namespace tutorialstorytest {
namespace {

namespace TutorialStory = screens::layers::TutorialStory;
using platform::engine::LogLevel;
using platform::engine::Object;

// Tutorials run on elements placed in the canvas of a host scene, and their overlays appear as
// children of the same canvas. The journal keeps the two kinds of tap apart: "<name> own" comes
// from the button's own subscriber, "<name> tutorial" from the tutorial's onTap list.
class TutorialStoryTest : public scenestest::ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        // The flags that make a tutorial show once per key are kept in this storage, so it has to
        // be set up before any element is added.
        foundation::LocalStorage::Initialize(store, files.Data());
        TutorialStory::RegisterTutorialContent({"skin"});
        UseScenes({{"host", {}}});
        feature = &loop.Scenes()
                       .ActiveScene()
                       .CreateObject("TutorialStory")
                       .AddComponent<TutorialStory::Feature>();
        // The availability check asks for the instance at call time, so destroying the feature
        // turns tutorials off. The show callback uses the raw feature pointer, which is valid only
        // as long as that instance exists.
        ui::ObjectTutorial::SetServices(
            {.available = [] { return TutorialStory::Feature::Instance() != nullptr; },
             .show = [this](ui::TutorialData data) { feature->ShowTutorial(std::move(data)); }});
        manager->ShowOverlayScene(Address("host"));
        // The handle is dereferenced on the next line without a null check, so setup must stop
        // here if the host scene did not open.
        ASSERT_TRUE(UntilActive("host"));
        canvas = &manager->FindSceneHandle(Address("host"))->Loader()->canvas->GetObject();
        // Takes the lines logged during setup, since one test counts the warnings and errors
        // exactly.
        log.Take();
    }
    void TearDown() override {
        // The services are static and their lambdas capture this fixture, so they are cleared
        // before it goes away.
        ui::ObjectTutorial::SetServices({});
        platform::content::BuiltInContent::Remove("tutorialstory/prefabs/supportdelete",
                                                  platform::content::ResourceType::ObjectTemplate);
        ScenesTest::TearDown();
    }

    // A button in the host scene with its own action and, when a key is given, a tutorial.
    Object& AddElement(const std::string& name, const std::string& key, float delay = 0,
                       bool autoExecute = true) {
        Object& element = Object::Create(name, canvas);
        platform::ui::EnsureRect(element).SetSizeDelta({200, 80});
        element.AddComponent<platform::ui::Image>().SetColor({0.2, 0.4, 0.8, 1});
        Object& label = Object::Create("Label", &element);
        label.AddComponent<platform::ui::Text>().SetText(name + " text");
        // The name is captured by value because the subscriber outlives this call.
        element.AddComponent<ui::DefaultButton>().Clicked.Subscribe(
            [this, name] { journal.push_back(name + " own"); });
        // The fields are filled in after AddComponent, so this relies on the component reading
        // them later, not while it is being added. Otherwise autoExecute = false would come too
        // late to hold the tutorial back.
        auto& tutorial = element.AddComponent<ui::ObjectTutorial>();
        tutorial.tutorialPrefabAddress = TutorialStory::SupportDeleteTutorialAddress;
        tutorial.playerPrefsKey = key;
        tutorial.startDelay = delay;
        tutorial.autoExecute = autoExecute;
        tutorial.onTap.push_back([this, name] { journal.push_back(name + " tutorial"); });
        return element;
    }
    // Overlays come back in the order of the canvas's children. Tests rely on this when they take
    // index 0 as the overlay shown first and index 1 as the one shown next.
    std::vector<TutorialStory::TutorialPrefab*> Overlays() const {
        std::vector<TutorialStory::TutorialPrefab*> overlays;
        for (auto* child : canvas->Children()) {
            if (auto* overlay = child->GetComponent<TutorialStory::TutorialPrefab>()) {
                overlays.push_back(overlay);
            }
        }
        return overlays;
    }
    // The copy of the element inside the overlay.
    static Object* CopyIn(TutorialStory::TutorialPrefab& overlay, const std::string& name) {
        // Only direct children are searched. The result is null until the overlay has made its
        // copy, which is why tests poll for it before they use it.
        for (auto* child : overlay.GetObject().Children()) {
            if (child->Name() == name) {
                return child;
            }
        }
        return nullptr;
    }
    // Calls the click handler directly with default event data, so no pointer position or hit test
    // plays a part.
    static void Tap(ui::DefaultButton& button) {
        platform::ui::PointerEventData data;
        button.OnPointerClick(data);
    }

    platform::storage::Files files{folder.Path() / "files"};
    platform::storage::SettingsStore store{folder.Path() / "prefs"};
    TutorialStory::Feature* feature = nullptr;
    Object* canvas = nullptr;
    std::vector<std::string> journal;
};

TEST_F(TutorialStoryTest, ATutorialShowsOncePerKey) {
    AddElement("Delete", "tutorial-delete");
    ASSERT_TRUE(Until([&] { return feature->Shown() != nullptr; }));
    // An unset key reads as the default, true, meaning the tutorial is still to be shown. Showing
    // it stores false, and that value wins over the default here.
    EXPECT_FALSE(foundation::LocalStorage::GetPlayerPref("tutorial-delete", true));
    EXPECT_EQ(Overlays(), std::vector<TutorialStory::TutorialPrefab*>{feature->Shown()});

    AddElement("Again", "tutorial-delete");
    // A full second passes so that a second overlay would have had time to appear. The first is
    // still open, so the expected count is one, not zero.
    loop.RunFor(1);
    EXPECT_EQ(Overlays().size(), 1u);
}

TEST_F(TutorialStoryTest, WithoutAutoExecuteNothingShowsUntilPlay) {
    Object& element = AddElement("Delete", "tutorial-delete", 0, false);
    loop.RunFor(1);
    EXPECT_TRUE(Overlays().empty());
    // The key must still be unused, as a stored false would make the later Play show nothing.
    EXPECT_TRUE(foundation::LocalStorage::GetPlayerPref("tutorial-delete", true));
    element.GetComponent<ui::ObjectTutorial>()->Play();
    EXPECT_TRUE(Until([&] { return Overlays().size() == 1; }));
}

// Both overlays come up at once. The delay only holds back the copy inside: with delays of 0 and
// 1, the first copy is active after a frame while the second exists but stays inactive until a
// second has passed.
TEST_F(TutorialStoryTest, TwoTutorialsWaitTheirOwnDelaysAndCloseTheirOwnOverlays) {
    AddElement("First", "tutorial-first", 0);
    AddElement("Second", "tutorial-second", 1);
    ASSERT_TRUE(Until([&] {
        const auto shown = Overlays();
        return shown.size() == 2 && CopyIn(*shown[0], "First") && CopyIn(*shown[1], "Second");
    }));
    auto overlays = Overlays();
    // With two overlays open, Shown gives the latest one. Closing must therefore not go through
    // it, or the first overlay's button would close the second.
    EXPECT_EQ(feature->Shown(), overlays[1]);
    Object* first = CopyIn(*overlays[0], "First");
    Object* second = CopyIn(*overlays[1], "Second");
    loop.RunFrame();
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    // The extra 0.1 carries the clock clearly past the delay of 1.
    loop.RunFor(1.1);
    EXPECT_TRUE(second->ActiveSelf());

    Tap(*overlays[0]->CloseButton());
    ASSERT_TRUE(Until([&] { return Overlays().size() == 1; }));
    EXPECT_EQ(Overlays()[0], overlays[1]);
    platform::ui::PointerEventData tap;
    // The second overlay is closed by a click on its bubble, not by its close button, so both ways
    // out are covered.
    overlays[1]->bubble->OnPointerClick(tap);
    EXPECT_TRUE(Until([&] { return Overlays().empty(); }));
    // Closing an overlay without tapping the copy runs neither the element's own action nor the
    // tutorial's.
    EXPECT_TRUE(journal.empty());
}

TEST_F(TutorialStoryTest, TheCopyLooksLikeTheElementAndRunsOnlyTheTutorialsActions) {
    Object& element = AddElement("Delete", "tutorial-delete");
    platform::ui::EnsureRect(element).SetAnchoredPosition({120, -40});
    ASSERT_TRUE(Until([&] { return feature->Shown() && CopyIn(*feature->Shown(), "Delete"); }));
    loop.RunFrame();
    Object* copy = CopyIn(*feature->Shown(), "Delete");
    EXPECT_EQ(copy->GetComponentInChildren<platform::ui::Text>()->GetText(), "Delete text");
    EXPECT_EQ(copy->GetComponent<platform::ui::Image>()->GetColor().b, 0.8);
    // The copy must not keep this component, since a copied tutorial could start again from inside
    // the overlay.
    EXPECT_EQ(copy->GetComponent<ui::ObjectTutorial>(), nullptr);
    const auto size = platform::ui::EnsureRect(*copy).SizeDelta();
    EXPECT_EQ(size.x, 200);
    EXPECT_EQ(size.y, 80);

    Tap(*copy->GetComponent<ui::DefaultButton>());
    // The exact match shows two things: the tutorial's action ran once, and the subscriber on the
    // original button was not carried over to the copy.
    EXPECT_EQ(journal, std::vector<std::string>{"Delete tutorial"});
    EXPECT_TRUE(Until([&] { return Overlays().empty(); }));
}

TEST_F(TutorialStoryTest, RefusalsLeaveNothingOnScreen) {
    Object& keyless = AddElement("Keyless", "");
    loop.RunFrames(2);
    // With an empty key, the component logs one warning and removes itself, while the element and
    // its button stay.
    EXPECT_EQ(keyless.GetComponent<ui::ObjectTutorial>(), nullptr);
    EXPECT_EQ(Logged(LogLevel::Warning).size(), 1u);

    feature->ShowTutorial(ui::TutorialData{});
    EXPECT_TRUE(HasLine(LogLevel::Error, TutorialStory::Feature::DataMissingError));

    // Once the feature is gone, Instance returns null and the service reports itself unavailable.
    // From here on the fixture's feature pointer must not be used.
    Object::Destroy(feature->GetObject());
    loop.RunFrame();
    AddElement("Orphan", "tutorial-orphan");
    loop.RunFor(1);
    EXPECT_TRUE(Overlays().empty());
    // A tutorial that could not be shown does not use up its key, so it can still appear once a
    // feature is there.
    EXPECT_TRUE(foundation::LocalStorage::GetPlayerPref("tutorial-orphan", true));
    // One error comes from the empty data above, the other from the element that found no feature.
    EXPECT_EQ(Logged(LogLevel::Error).size(), 2u);
}

}  // namespace
}  // namespace tutorialstorytest

// The text helpers' scene lookups on a scene the manager loaded: the untyped controller and
// the loader.

#include <gtest/gtest.h>

#include "ScenesFixture.h"
#include "core/l10n/CoreExtensionMethods.h"

namespace scenestest {
namespace {

using core::l10n::CoreExtensionMethods;

TEST_F(ScenesTest, TheSceneControllerAndLoaderOfALoadedSceneAndNoneWithoutOne) {
    UseScenes({{"a", {}}});
    manager->ShowPopupScene(Address("a"));
    ASSERT_TRUE(UntilActive("a"));
    const auto* handle = manager->FindSceneHandle(Address("a"));
    auto* scene = handle->Scene();
    ASSERT_NE(scene, nullptr);

    EXPECT_EQ(CoreExtensionMethods::GetSceneController(scene), handle->Controller());
    EXPECT_EQ(CoreExtensionMethods::GetSceneLoader(scene), handle->Loader());
    EXPECT_EQ(CoreExtensionMethods::GetSceneController<TestScene>(scene), handle->Controller());

    // The root scene holds neither: the manager's own object is no scene controller.
    auto* root = &loop.Scenes().ActiveScene();
    EXPECT_EQ(CoreExtensionMethods::GetSceneController(root), nullptr);
    EXPECT_EQ(CoreExtensionMethods::GetSceneLoader(root), nullptr);
    EXPECT_EQ(CoreExtensionMethods::GetSceneController(nullptr), nullptr);
    EXPECT_EQ(CoreExtensionMethods::GetSceneLoader(nullptr), nullptr);
}

}  // namespace
}  // namespace scenestest

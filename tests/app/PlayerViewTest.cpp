// What the player view writes of toasts: the texts of each toast once, after its view has
// filled them in, and again for the next toast.

#include "app/PlayerView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/NotificationContent.h"
#include "core/l10n/LocalizationManager.h"
#include "core/scenes/BadInternetNotification.h"
#include "core/scenes/Notification.h"
#include "core/scenes/NotificationScene.h"
#include "core/scenes/ScenesFixture.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/content/BuiltInContent.h"

namespace {

using core::scenes::NotificationBase;
using platform::content::BuiltInContent;
using platform::content::ResourceType;
using platform::engine::Object;

// SetUp registers the NamedToast template under this address, the toast in the test asks for it
// through PrefabAddress, and TearDown removes it again.
const std::string NamedTemplate = "tests/prefabs/named toast";
const std::string ToastScene(core::scenes::Notification::SceneAddress);

// Fills its labels from the toast's data only when it gets the toast.
class NamedToast : public core::scenes::DefaultNotificationPrefab {
public:
    // Both references are set by the template's builder in SetUp; SetupPrefab uses them without a
    // null check, so a template must set both.
    platform::engine::Ref<foundation::SkinableText> title;
    platform::engine::Ref<foundation::SkinableText> name;

protected:
    // With "Ann" under "name" the labels become "Achievement" and "Ann", which the test expects
    // joined as "Achievement | Ann", in the order the builder creates Title and Name.
    void SetupPrefab(const NotificationBase& notification) override {
        title->SetText("Achievement");
        name->SetText(
            foundation::ExtensionMethods::GetValueAs<std::string>(notification.Data, "name"));
    }
};

class PlayerViewTest : public scenestest::ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        content::RegisterNotificationContent({"skin"});
        BuiltInContent::RegisterTemplate(NamedTemplate, {"skin"}, [](Object& root) {
            platform::ui::EnsureRect(root);
            auto& view = root.AddComponent<NamedToast>();
            view.title = &Object::Create("Title", &root).AddComponent<foundation::SkinableText>();
            view.name = &Object::Create("Name", &root).AddComponent<foundation::SkinableText>();
        });
        UseScenes({});
        Object& localization = loop.Scenes().ActiveScene().CreateObject("Localization");
        // The object is inactive while the component is added, so that the fallback texts are in
        // place before activation starts the manager. The bad connection toast takes its wording
        // from this mapping.
        localization.SetActive(false);
        localization.AddComponent<core::l10n::LocalizationManager>().textMappingFallback =
            "[connection]\nbad_connection = Bad connection. Trying again...\n";
        localization.SetActive(true);
        notifications = std::make_unique<core::scenes::Notification>();
        app::PlayerView::Create([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        // Built-in content is registered through static calls and outlives the fixture, so what
        // SetUp added is taken out by hand before the base tears down.
        BuiltInContent::Remove(NamedTemplate, ResourceType::ObjectTemplate);
        BuiltInContent::Remove(content::BadInternetNotificationAddress,
                               ResourceType::ObjectTemplate);
        BuiltInContent::Remove(content::NotificationSceneAddress, ResourceType::Scene);
        ScenesTest::TearDown();
    }

    // Counts whole equal lines, so a toast written before its labels were filled does not count.
    long Count(const std::string& line) const {
        return std::count(lines.begin(), lines.end(), line);
    }

    std::unique_ptr<core::scenes::Notification> notifications;
    std::vector<std::string> lines;
};

TEST_F(PlayerViewTest, WritesEachToastsTextsOnce) {
    auto named = std::make_shared<NotificationBase>();
    named->PrefabAddress = NamedTemplate;
    named->DisplayTime = 2;
    named->Data.emplace("name", std::string("Ann"));
    struct Case {
        std::shared_ptr<NotificationBase> toast;
        std::string line;
    };
    const Case cases[] = {
        {std::make_shared<core::network::BadInternetNotification>(),
         "[player] Toast: Bad connection. Trying again..."},
        {named, "[player] Toast: Achievement | Ann"},
        // The same toast shown again is a new toast for the player.
        {named, "[player] Toast: Achievement | Ann"},
    };
    long expected = 0;
    std::string previous;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Lines are never cleared, so a repeated toast must raise the count: the three rows expect
        // 1, 1 and 2. This holds only while equal rows stand next to each other.
        expected = c.line == previous ? expected + 1 : 1;
        previous = c.line;
        notifications->ShowNotification(c.toast);
        ASSERT_TRUE(Until([&] { return Count(c.line) == expected; }));
        // Further frames give a second write of the same toast time to appear before the count is
        // checked again.
        loop.RunFor(0.5);
        EXPECT_EQ(Count(c.line), expected);
        // The toast scene must be closed before the next row, so that showing the same object
        // again counts as a new toast.
        ASSERT_TRUE(Until([&] { return !manager->IsSceneOpen(ToastScene); }, 11));
    }
}

}  // namespace

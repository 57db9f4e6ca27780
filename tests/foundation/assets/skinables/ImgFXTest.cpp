// Image effects on a stepped clock: grey fades and their hand-overs, glow, flash and shine,
// stopping at once or at the end of an even loop.

#include <memory>

#include "foundation/FoundationFixture.h"
#include "foundation/assets/ImgFX.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"

namespace skinabletest {
namespace {

using foundation::ImgFX;
using platform::engine::LogLevel;
using platform::engine::Object;
using platform::tween::Ease;
using platform::tween::LoopType;
using platform::ui::Image;
using platform::ui::Material;

// Drives one image through the effects. The table of running tweens is static and keyed by the
// image's instance id, so it is emptied before and after each test to keep entries from leaking
// into the next.
class ImgFXTest : public foundationtest::LoopTest {
protected:
    void SetUp() override {
        ImgFX::ActiveTweens().clear();
        image = &Object::Create("Icon").AddComponent<Image>();
        // Kept as a shared pointer so that tests can check that this very material comes back, not
        // just one with the same shader.
        original = std::make_shared<Material>("UI/Custom");
        image->SetMaterial(original);
    }
    void TearDown() override { ImgFX::ActiveTweens().clear(); }

    // Gives -1 when the image is on the default material, a value that none of the effect amounts
    // checked here takes.
    double Value(std::string_view property) const {
        return image->GetMaterial() ? image->GetMaterial()->GetFloat(property) : -1;
    }
    std::string Shader() const {
        return image->GetMaterial() ? image->GetMaterial()->ShaderName() : "(default)";
    }
    bool Registered() const { return ImgFX::ActiveTweens().contains(ImgFX::InstanceIdOf(*image)); }

    Image* image = nullptr;
    std::shared_ptr<Material> original;
};

TEST_F(ImgFXTest, FadeToGreyRunsUpToOneAndKeepsTheGreyMaterial) {
    ImgFX::FadeToGrey(*image, 0.5f, Ease::Linear);
    EXPECT_EQ(Shader(), "Gelv/2DGreyscale");
    EXPECT_EQ(Value("_GreyscaleAmount"), 0);
    EXPECT_TRUE(Registered());
    loop.RunFor(0.25);
    // Half of 0.5 s gives an amount of 0.5. The tolerance of 0.04 stands for 0.02 s of the fade,
    // since the clock moves in whole frames.
    EXPECT_NEAR(Value("_GreyscaleAmount"), 0.5, 0.04);
    loop.RunFor(0.3);
    EXPECT_EQ(Value("_GreyscaleAmount"), 1);
    EXPECT_EQ(Shader(), "Gelv/2DGreyscale");
    // The end of the fade drops the entry but leaves the grey material on; grey is a lasting
    // state, unlike glow or flash.
    EXPECT_FALSE(Registered());

    const auto grey = image->GetMaterial();
    ImgFX::FadeToGrey(*image, 0.5f, Ease::Linear);
    EXPECT_EQ(image->GetMaterial(), grey) << "already fully grey: nothing happens";
    EXPECT_FALSE(Registered());
}

TEST_F(ImgFXTest, FadeFromGreyStartsFullyGreyAndEndsOnTheDefaultMaterial) {
    ImgFX::FadeFromGrey(*image, 0.5f, Ease::Linear);
    EXPECT_EQ(Shader(), "Gelv/2DGreyscale");
    EXPECT_EQ(Value("_GreyscaleAmount"), 1);
    loop.RunFor(0.6);
    // The image ends with no material of its own: the one it had before the fade is not put back.
    EXPECT_EQ(image->GetMaterial(), nullptr);
    EXPECT_FALSE(Registered());
}

TEST_F(ImgFXTest, FadeToGreyDuringFadeFromGreyContinuesFromTheCurrentAmount) {
    ImgFX::FadeFromGrey(*image, 0.5f, Ease::Linear);
    loop.RunFor(0.25);
    const double halfway = Value("_GreyscaleAmount");
    EXPECT_NEAR(halfway, 0.5, 0.04);
    ImgFX::FadeToGrey(*image, 0.5f, Ease::Linear);
    // Read before any frame runs: the new fade takes over the amount it finds, where a restart
    // would show 0.
    EXPECT_EQ(Value("_GreyscaleAmount"), halfway);
    // Longer than the full 0.5 s, so the fade has ended whether or not the remaining half takes
    // the whole duration.
    loop.RunFor(0.55);
    EXPECT_EQ(Value("_GreyscaleAmount"), 1);
    EXPECT_EQ(Shader(), "Gelv/2DGreyscale");
}

TEST_F(ImgFXTest, FadeFromGreyDuringFadeToGreyRestartsFromFullyGrey) {
    ImgFX::FadeToGrey(*image, 0.5f, Ease::Linear);
    loop.RunFor(0.25);
    ImgFX::FadeFromGrey(*image, 0.5f, Ease::Linear);
    // The hand-over is not symmetric: this direction jumps from about 0.5 back to 1 instead of
    // continuing.
    EXPECT_EQ(Value("_GreyscaleAmount"), 1) << "the earlier material came back first";
    loop.RunFor(0.55);
    EXPECT_EQ(image->GetMaterial(), nullptr);
}

TEST_F(ImgFXTest, GlowLoopsUntilStoppedAndPutsTheMaterialBack) {
    // A loop count of -1 runs without end. Each loop is one way only, 0.5 s up to 2.0 and 0.5 s
    // back to 0.
    ImgFX::Glow(*image, 0.5f, 2.0f, Ease::Linear, -1, LoopType::Yoyo);
    EXPECT_EQ(Shader(), "Gelv/2DGlow");
    loop.RunFor(0.5);
    EXPECT_NEAR(Value("_GlowIntensity"), 2.0, 0.2);
    loop.RunFor(0.5);
    EXPECT_NEAR(Value("_GlowIntensity"), 0.0, 0.2) << "yoyo back";
    EXPECT_TRUE(Registered());
    // With false the effect ends on the spot, in whatever loop it is.
    ImgFX::StopFX(image, false);
    EXPECT_EQ(image->GetMaterial(), original);
    EXPECT_FALSE(Registered());
}

TEST_F(ImgFXTest, StopAfterOneCompletedLoopWaitsForTheEndOfTheSecond) {
    ImgFX::Glow(*image, 0.5f, 1.0f, Ease::Linear, -1, LoopType::Yoyo);
    loop.RunFor(0.6);
    // A copy of the tween handle, because the table entry is gone by the time the last check asks
    // whether the tween still runs.
    const auto tween = ImgFX::ActiveTweens().at(ImgFX::InstanceIdOf(*image)).Tween;
    ASSERT_EQ(tween.CompletedLoops(), 1);
    // Stopping with true waits for the end of an even loop, where the yoyo is back at its start.
    // At 0.6 s one loop is complete, so the stop falls at 1.0 s: 0.9 s is still glowing, 1.05 s is
    // over.
    ImgFX::StopFX(image, true);
    loop.RunFor(0.3);
    EXPECT_TRUE(Registered()) << "still in the second loop";
    EXPECT_EQ(Shader(), "Gelv/2DGlow");
    loop.RunFor(0.15);
    EXPECT_FALSE(Registered());
    EXPECT_EQ(image->GetMaterial(), original);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(ImgFXTest, FlashGoesUpAndBackWithinItsDuration) {
    // The duration covers both ways, 0.2 s up and 0.2 s back, unlike Glow, where it is the length
    // of one way.
    ImgFX::Flash(*image, 0.4f, 3.0f, Ease::Linear);
    loop.RunFor(0.2);
    EXPECT_NEAR(Value("_GlowIntensity"), 3.0, 0.3);
    EXPECT_TRUE(Registered());
    loop.RunFor(0.25);
    EXPECT_EQ(image->GetMaterial(), original);
    EXPECT_FALSE(Registered());
}

TEST_F(ImgFXTest, YoyoShineFlipsItsShapeOnOddLoops) {
    // Four loops of 0.25 s. The samples fall at 0.13 s in the first loop, 0.28 s in the second,
    // 0.53 s in the third and 1.03 s after the end.
    ImgFX::Shine(*image, 0.25f, 0.8f, 45.0f, Ease::Linear, 4, LoopType::Yoyo);
    EXPECT_EQ(Shader(), "Gelv/2DShine");
    EXPECT_FLOAT_EQ(static_cast<float>(Value("_ShineIntensity")), 0.8f);
    EXPECT_EQ(Value("_ShineDirection"), 45.0);
    loop.RunFor(0.13);
    EXPECT_NEAR(Value("_ShinePosition"), 0.5, 0.1);
    EXPECT_EQ(Value("_ShapeFlip"), 0);
    loop.RunFor(0.15);
    EXPECT_EQ(Value("_ShapeFlip"), 1);
    loop.RunFor(0.25);
    EXPECT_EQ(Value("_ShapeFlip"), 0);
    loop.RunFor(0.5);
    EXPECT_EQ(image->GetMaterial(), original) << "four loops, then the earlier material";
}

TEST_F(ImgFXTest, StopWithoutImageOrEffect) {
    ImgFX::StopFX(nullptr, false);
    EXPECT_EQ(log.Take(), (std::vector<foundationtest::LogLine>{
                              {LogLevel::Error, "StopFX called on invalid image instance"}}));
    // Without a running effect a stop changes nothing and logs nothing; only a null image is an
    // error.
    ImgFX::StopFX(image, true);
    EXPECT_EQ(image->GetMaterial(), original);
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(ImgFXTest, EffectOfADestroyedImageOnlyDropsItsEntry) {
    ImgFX::Glow(*image, 0.5f, 1.0f, Ease::Linear, -1, LoopType::Yoyo);
    // Read while the image still exists, since afterwards there is nothing left to ask for the id.
    const auto id = ImgFX::InstanceIdOf(*image);
    Object::DestroyImmediate(image->GetObject());
    loop.RunFrames(2);
    // With a null image there is no material to restore, so only the entry can go. The call also
    // has to cope with a tween that has already ended along with its image.
    ImgFX::ClearTween(id, nullptr);
    EXPECT_TRUE(ImgFX::ActiveTweens().empty());
    EXPECT_EQ(platform::tween::Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace skinabletest

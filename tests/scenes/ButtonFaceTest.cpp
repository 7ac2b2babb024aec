#include "scenes/theme/ButtonFace.h"

#include <gtest/gtest.h>

#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "scenes/theme/Palette.h"
#include "scenes/theme/Theme.h"

namespace Korvel::Merge::Theme {
namespace {

/// A button that cannot be pressed is grey all over: a caption outlined in the colour of its tone, on a grey face,
/// would still read as one to press. It has its colours back once it can be pressed again.
TEST(ButtonFace, AButtonThatCannotBePressedIsGreyCaptionAndAll) {
    Application application;
    for (const Tone tone : {Tone::Green, Tone::Orange, Tone::Blue, Tone::Red, Tone::Purple}) {
        const ButtonParts parts = TextButton(Scene::Root(), "Button", Sized(400, 136), "Claim all", tone);
        const Color outline = parts.Label->Style().OutlineColor;
        ASSERT_NE(outline, Stone);

        parts.Button->SetInteractable(false);
        EXPECT_EQ(parts.Background->Grey(), 1);
        EXPECT_EQ(parts.Label->Style().OutlineColor, Stone) << static_cast<int>(tone);

        parts.Button->SetInteractable(true);
        EXPECT_EQ(parts.Background->Grey(), 0);
        EXPECT_EQ(parts.Label->Style().OutlineColor, outline) << static_cast<int>(tone);
    }
}

} // namespace
} // namespace Korvel::Merge::Theme

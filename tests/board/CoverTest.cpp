#include "board/obstacles/Covers.h"

#include <gtest/gtest.h>

#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"

namespace Korvel::Merge {
namespace {

TEST(LevelCover, TremblesTwentyTimesInEachShake) {
    Application application;
    const auto cover = Scene::Root().AddChild("Cover")->Add<LevelItemObstacle>(nullptr, nullptr);
    cover->Shake();
    int turns = 0;
    float last = 0;
    // One shake lasts at least 0.3 s; it is watched far more closely than frames would.
    for (int step = 0; step < 300; ++step) {
        application.Step(0.001);
        const float rotation = cover->GetNode().Rotation();
        turns += (rotation > 0) != (last > 0) && last != 0;
        last = rotation;
    }
    EXPECT_GE(turns, 15);
    EXPECT_LE(turns, 23);
}

} // namespace
} // namespace Korvel::Merge

/*
 * Checks that neither a parent path nor an absolute one is found, and that reading a missing asset
 * throws.
 */
#include "engine/core/Assets.h"

#include <gtest/gtest.h>

namespace Korvel::Engine {

TEST(Assets, NoNameLeadsOutOfTheAssetsFolder) {
    EXPECT_FALSE(Assets::Find("../CMakeLists.txt"));
    EXPECT_FALSE(Assets::Find("/etc/passwd"));
    EXPECT_THROW(Assets::ReadText("nothing.json"), AssetError);
}

} // namespace Korvel::Engine

/*
 * Checks how a level reports a bad file and how it removes what it has built.
 */
#include "games/prototypes/test_beds/level.h"

#include <gmock/gmock.h>

#include "engine/core/fault.h"
#include "engine/storage/files.h"
#include "support/rig.h"

namespace tufflo::test {
namespace {

using prototypes::Level;

TEST(Level, AFileThatIsMissingOrDamagedIsNamed) {
    EngineRig rig;
    World& physics = rig.root().add<World>();
    const std::string file = rig.device().temporaryFolder / "broken.plhs";
    const auto expectFault = [&] {
        EXPECT_THAT([&] { Level(rig.root(), physics, file); },
                    testing::ThrowsMessage<Fault>(testing::HasSubstr("broken.plhs")));
    };

    // Nothing has been written yet, so this first call covers the missing file.
    expectFault();
    // The damage goes deeper each time: JSON that breaks off, a background of two numbers, then a
    // valid background of three with a text as the x of a sprite.
    for (const char* content :
         {"{", R"({"background": [0, 0], "layers": []})",
          R"({"background": [0, 0, 0], "layers": [{"name": "a", "sprites": [{"x": "1"}]}]})"}) {
        writeFileAtomically(file, content);
        expectFault();
    }
}

TEST(Level, RemovesItsObjectsWhereverTheirLayerHasGone) {
    EngineRig rig;
    Level level(rig.root(), rig.root().add<World>(), "lv2.plhs");
    EXPECT_EQ(level.spritesWithTag("ROT").at(0)->userInfoClass, "Wheel");
    // Moves the main layer into another group, so that removal cannot rely on the layer's first
    // parent.
    rig.root().add<Group>().insert(level.layer(Level::kMainLayer));

    level.removeObjects();
    rig.step();
    EXPECT_TRUE(rig.visible<Box>().empty());
    EXPECT_TRUE(level.spritesWithTag("ROT").empty());
}

}  // namespace
}  // namespace tufflo::test

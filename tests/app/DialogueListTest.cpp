#include <gmock/gmock.h>

#include "data/config/DataService.h"
#include "data/maps/MapData.h"
#include "driver/Driver.h"
#include "driver/Script.h"
#include "engine/scene/Scene.h"
#include "flow/dialogue/Dialogues.h"
#include "widgets/dialogue/DialogueService.h"

namespace Korvel::Merge {
namespace {

/// The shown bubbles that an edge of the list cuts in two, by their place in the conversation. A bubble's rectangle holds
/// its name tag and its portrait's frame, and a tag or a frame in half reads as a fault, where a whole bubble above the
/// view is simply one that has been read.
std::vector<int> CutBubbles(const Dialogues& panel) {
    const Rect view = panel.Container().Parent()->Bounds();
    const auto cuts = [](float edge, const Rect& bubble) { return bubble.Min.Y < edge - 1 && bubble.Max.Y > edge + 1; };
    std::vector<int> cut;
    for (int place = 0; place < panel.Count(); ++place) {
        const Node& bubble = panel.GetDialogue(place).GetNode();
        if (bubble.IsActive() && (cuts(view.Min.Y, bubble.Bounds()) || cuts(view.Max.Y, bubble.Bounds())))
            cut.push_back(place);
    }
    return cut;
}

/// Every conversation of every room, tapped through bubble by bubble in a game on the home screen.
TEST(DialogueList, ScrollsSoThatNoEdgeCutsABubble) {
    const std::filesystem::path tables = std::filesystem::path(VELMORA_PLAY_SCRIPTS) / "tables";
    Drive::Driver game({.TablesDirectories = {tables / "quiet", tables / "talkative"}});
    game.Launch();
    const auto play = [&](const std::string& script) { Drive::Script::FromText(script, VELMORA_PLAY_SCRIPTS).Run(game); };
    play("set pref IntroCompleted 1\ninclude no-offers.inc\naccount data Map {\"MapIndex\":0,\"Introduction\":true}\n"
         "include home.inc");

    int bubbles = 0;
    for (const auto& map : *DataService::Current().GetMaps()) {
        for (const auto& [name, conversation] : DialogueContent::ReadAll(map->ID)) {
            DialogueService::Current().Instantiate(conversation);
            play("wait 2");
            const Ref<Dialogues> panel = Scene::Root().GetInChildren<Dialogues>();
            ASSERT_TRUE(panel) << map->ID << '/' << name;
            for (std::size_t shown = 1; shown <= conversation->Items.size(); ++shown, ++bubbles) {
                EXPECT_THAT(CutBubbles(*panel), testing::IsEmpty()) << map->ID << '/' << name << " with " << shown;
                play("tap Dialogues/Hint\nwait 1.5");
            }
            play("until Dialogues/ContinueButton\ntap Dialogues/ContinueButton\nwait 1");
        }
    }
    EXPECT_GT(bubbles, 100);
}

} // namespace
} // namespace Korvel::Merge

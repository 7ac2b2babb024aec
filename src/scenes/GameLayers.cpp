/*
 * Creates the nodes that the game scene is built on. From Dialogue on they carry sorting orders
 * from 90 to 120; those before it have none.
 */
#include "scenes/GameLayers.h"

#include "widgets/layout/SafeArea.h"

namespace Korvel::Merge {

namespace {

Ref<Node> Layer(Node& root, const char* name, std::optional<int> order = {}) {
    const Ref<Node> layer = root.AddChild(std::string(name) + "Layer", Placement::Fill());
    layer->SetSortingOrder(order);
    return layer;
}

} // namespace

// C++ initialises members in the order the struct declares them, so that order, not this list,
// sets the order of the children.
GameLayers::GameLayers(Node& root)
    : Managers(Layer(root, "Managers")), Map(Layer(root, "Map")), MainMenu(Layer(root, "MainMenu")),
      Board(Layer(root, "Board")), TopBar(Layer(root, "TopBar")), Dialogue(Layer(root, "Dialogue", 90)),
      Notices(Layer(root, "Notices", 95)), Popups(Layer(root, "Popups", 100)), Effects(Layer(root, "Effects", 110)),
      Overlays(Layer(root, "Overlays", 120)) {
    Notices->SetReceivesPointer(false);
    Effects->SetReceivesPointer(false);
    TopBar->Add<SafeAreaComponent>(SafeAreaComponent::Wiring());
}

} // namespace Korvel::Merge

#pragma once

#include "data/TestTables.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"

namespace Korvel::Merge {

/// A run of the game with a finger.
class WidgetTest : public WithTables {
protected:
    static Node& NewNode(const Placement& placement = {}) { return Scene::Root().AddChild("Node", placement); }

    void Tap(Vector2 point = {}) {
        Input::Push(WindowEvents::PointerDown{point});
        App.Step();
        Input::Push(WindowEvents::PointerUp{point});
        App.Step();
    }

    /// What has happened, in order.
    std::string Trace;
};

} // namespace Korvel::Merge

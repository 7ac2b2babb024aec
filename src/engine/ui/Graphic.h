#pragma once

#include "engine/scene/Node.h"

namespace Korvel::Engine {

class Painter;
struct DrawState;

/// A component that draws in its node's rectangle. It does not stop the pointer: see Node::SetHitTarget.
class Graphic : public Component {
public:
    Color Tint() const { return _tint; }
    void SetTint(Color tint);

    virtual void Draw(Painter& painter, const DrawState& state) = 0;

protected:
    /// For every change of appearance: a frame in which nothing asked for it is not drawn.
    void RequestRedraw() const;

    void OnEnabled() override { RequestRedraw(); }
    void OnDisabled() override { RequestRedraw(); }

private:
    Color _tint;
};

} // namespace Korvel::Engine

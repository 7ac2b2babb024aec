#pragma once

#include "engine/animation/Tween.h"
#include "framework/core/BaseUIComponent.h"

namespace Korvel::Merge {

/// How the new pictures of a piece arrive.
enum class MapElementEffect { Pop, Drop, Fade };

/// A piece of a room that a quest renews. Hidden, it is run down; shown, it is renovated.
class MapElement : public BaseUIComponent {
public:
    struct Wiring {
        /// Holds the run-down pictures.
        Ref<Node> Before;
        /// The new pictures, each with its pivot at its foot.
        std::vector<Ref<Node>> After;
        MapElementEffect Effect = MapElementEffect::Pop;
    };

    /// An animated show starts once its delay is over.
    Event<> ShowStarted;
    Event<> ShowCompleted;
    Event<> HideStarted;
    Event<> HideCompleted;

    explicit MapElement(Wiring wiring) : _wiring(std::move(wiring)) {}

    bool IsVisible() const { return _isVisible; }
    void SetShowDelay(float seconds) { _showDelay = seconds; }
    /// The seconds from an animated Show to its completion.
    float ShowDuration() const;

    void Show(bool immediately = false);
    /// At once.
    void Hide();

private:
    void OnCreated() override;
    void Place(float progress);
    void PlacePicture(Node& picture, Vector2 home, float progress) const;

    Wiring _wiring;
    std::vector<Vector2> _homes;
    Tween _animation;
    float _showDelay = 0;
    bool _isVisible = false;
};

/// Pieces that are shown together, each with its own delay and animation.
class MapElementGroup : public BaseComponent {
public:
    Event<> ShowCompleted;

    explicit MapElementGroup(std::vector<Ref<MapElement>> elements = {}) : _elements(std::move(elements)) {}

    void SetElements(std::vector<Ref<MapElement>> elements) { _elements = std::move(elements); }
    void Show(bool immediately = false);

private:
    std::vector<Ref<MapElement>> _elements;
};

} // namespace Korvel::Merge

#pragma once

#include "board/obstacles/TimedObstacle.h"
#include "engine/ui/Image.h"

namespace Korvel {
class Cooldown;
}

namespace Korvel::Merge {

struct Product;

/// Wraps the duplicate that a merge made. Paying keeps the item; when the time is up it turns into something small.
class BubbleObstacle : public TimedObstacle {
public:
    struct Wiring {
        /// Shows the item in place of the item's own icon.
        Ref<Image> Icon;
        /// What bobs.
        Ref<Node> Anim;
    };

    explicit BubbleObstacle(Wiring wiring) : _wiring(wiring) {}

    ObstacleType Type() const override { return ObstacleType::Bubble; }
    std::shared_ptr<ObstacleData> GetData() const override;

    void Pause(bool paused) override;
    /// Pops the bubble. The item goes back to its pool, and a fresh one takes its cell.
    void Remove() override;

private:
    void OnInitialize() override;
    void OnStart() override;
    void OnDestructed() override;
    /// The bubble pops with its item, and nothing takes the cell: whatever emptied it, as a merge, fills it itself.
    void OnItemDestructed() override;
    void Begin(float seconds);
    void Elapsed();
    void Replace(const std::optional<Product>& replacement);
    /// Gives the item back as it was and ends the bubble.
    void Free();
    void Cooldown_Paused(bool paused, float seconds);

    Wiring _wiring;
    std::shared_ptr<Cooldown> _cooldown;
};

} // namespace Korvel::Merge

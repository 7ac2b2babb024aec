#pragma once

#include "board/obstacles/Obstacle.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"

namespace Korvel::Engine {
class Text;
}

namespace Korvel::Merge {

/// Hides an item, which can neither move nor merge until the cover breaks.
class CoverObstacle : public Obstacle {
public:
    explicit CoverObstacle(Ref<Image> disableImage) : _disableImage(disableImage) {}

    /// Which picture the cover has.
    int Order() const { return _order; }
    void UpdateDisableImage(Sprite sprite) { _disableImage->SetSprite(std::move(sprite)); }
    void Remove() override;

protected:
    void SetOrder(int order) { _order = order; }
    void OnInitialize() override;

private:
    void Discover();

    Ref<Image> _disableImage;
    int _order = 0;
    bool _wasLocked = false;
    bool _wasMergeLocked = false;
};

/// A cover that a merge next to it breaks.
class DisabledItemObstacle : public CoverObstacle {
public:
    using CoverObstacle::CoverObstacle;

    ObstacleType Type() const override { return ObstacleType::Disabled; }
    std::shared_ptr<ObstacleData> GetData() const override;

private:
    void Load(const ObstacleData& record) override;
    void OnInitialize() override;
};

/// A cover that breaks once the player has reached the level written on it.
class LevelItemObstacle : public CoverObstacle {
public:
    LevelItemObstacle(Ref<Image> disableImage, Ref<Text> levelText)
        : CoverObstacle(disableImage), _levelText(levelText) {}

    ObstacleType Type() const override { return ObstacleType::Level; }
    std::shared_ptr<ObstacleData> GetData() const override;

    int Level() const { return _level; }
    /// Trembles until it breaks.
    void Shake();
    void Remove() override;

private:
    void Load(const ObstacleData& record) override;
    void OnInitialize() override;

    Ref<Text> _levelText;
    int _level = 0;
    Tween _tween;
};

} // namespace Korvel::Merge

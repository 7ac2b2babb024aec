#pragma once

#include <map>
#include <vector>

#include "board/obstacles/Obstacle.h"
#include "engine/scene/Templates.h"

namespace Korvel::Merge {

/// Attaches obstacles to items, one at most to each, and ends them when their item goes.
class ObstacleManager : public BaseComponent {
public:
    using TemplateTable = std::map<ObstacleType, Template<Obstacle>>;

    explicit ObstacleManager(TemplateTable templates) : _templates(std::move(templates)) {}

    static Event<Obstacle&, const ObstacleData&>& Added();
    static Event<Obstacle&>& Removed();

    /// Null, and nothing changes, if the item has one already.
    static Ref<Obstacle> Add(const ObstacleData& record, Item& item);
    static Ref<Obstacle> GetObstacle(const Item& item);
    static std::shared_ptr<ObstacleData> GetData(const Obstacle& obstacle) { return obstacle.GetData(); }

    /// In the order in which they were attached.
    template <class T>
    static std::vector<Ref<T>> GetObstacles() {
        std::vector<Ref<T>> found;
        for (const Ref<Obstacle>& obstacle : All()) {
            if (const Ref<T> match = obstacle.As<T>())
                found.push_back(match);
        }
        return found;
    }

    /// From now on the end of an item no longer ends its obstacle.
    static void Reset();

private:
    static const std::vector<Ref<Obstacle>>& All();

    void OnCreated() override;
    void OnApplicationQuit() override { Reset(); }
    void RemoveObstacle(Obstacle& obstacle, bool isItemDestructed);
    void Obstacle_Removed(Obstacle& obstacle) { RemoveObstacle(obstacle, false); }
    void Item_Destructed(BaseComponent& item);

    TemplateTable _templates;
    std::vector<Ref<Obstacle>> _obstacles;
};

} // namespace Korvel::Merge

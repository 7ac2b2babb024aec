#pragma once

#include <map>
#include <vector>

#include "board/powerups/PowerUp.h"
#include "engine/scene/Templates.h"

namespace Korvel::Merge {

/// Attaches power-ups to items, and removes them when their item goes.
class PowerUpManager : public BaseComponent {
public:
    using TemplateTable = std::map<PowerUpType, Template<PowerUp>>;

    explicit PowerUpManager(TemplateTable templates) : _templates(std::move(templates)) {}

    static Ref<PowerUp> Add(const PowerUpData& record, Item& item);
    static Ref<PowerUp> GetPowerUp(const Item& item);
    static std::shared_ptr<PowerUpData> GetData(const PowerUp& powerUp) { return powerUp.GetData(); }

    template <class T>
    static std::vector<Ref<T>> GetPowerUps() {
        std::vector<Ref<T>> found;
        for (const Ref<PowerUp>& powerUp : All()) {
            if (const Ref<T> match = powerUp.As<T>())
                found.push_back(match);
        }
        return found;
    }

    /// From now on the end of an item no longer ends its power-up.
    static void Reset();

private:
    static std::vector<Ref<PowerUp>> All();

    void OnCreated() override;
    void OnApplicationQuit() override { Reset(); }
    void PowerUp_Removed(PowerUp& powerUp);
    void Item_Destructed(BaseComponent& item);

    TemplateTable _templates;
    std::vector<Ref<PowerUp>> _powerUps;
};

} // namespace Korvel::Merge

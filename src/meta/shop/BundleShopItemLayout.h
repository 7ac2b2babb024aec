#pragma once

#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

class Reward;

/// One of a bundle's rewards.
class BundleShopSingleItem : public BaseUIComponent {
public:
    struct Wiring {
        Ref<UIButton> InfoButton;
        Ref<Image> Icon;
        Ref<Text> Count;
    };

    explicit BundleShopSingleItem(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Initialize(std::shared_ptr<Reward> reward);

private:
    void OnCreated() override;
    void InfoButton_Click();

    Wiring _wiring;
    std::shared_ptr<Reward> _reward;
};

/// A row of a bundle's card, with room for two rewards or one crate.
class BundleShopItemLayout : public BaseUIComponent {
public:
    static constexpr int Places = 2;

    explicit BundleShopItemLayout(Template<BundleShopSingleItem> prefab) : _singleItemPrefab(std::move(prefab)) {}

    /// False if there is no room for it.
    bool AddItem(const std::shared_ptr<Reward>& reward);
    void SetFull() { _isFull = true; }

private:
    Template<BundleShopSingleItem> _singleItemPrefab;
    int _count = 0;
    bool _isFull = false;
};

} // namespace Korvel::Merge

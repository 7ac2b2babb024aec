#pragma once

#include <optional>
#include <string>

#include "board/producers/ProducerItem.h"

namespace Korvel::Merge {

/// A producer that takes several paid taps to charge and one more to produce. It draws its product in advance.
class BaseProgressiveProducerItem : public BaseProducerItem {
public:
    /// A tap has added a charge.
    Event<BaseProgressiveProducerItem&> ProgressiveExecuted;

    using BaseProducerItem::BaseProducerItem;

    const FieldTable& Fields() const override;
    void Initialize(Board& board) override;
    bool IsAvailableToProduce() const override { return BaseProducerItem::IsAvailableToProduce() && _isLoaded; }

    const std::optional<Product>& NextProduct() const { return _nextProduct; }
    /// The charge reached; -1 just after a product.
    int Index() const { return _index; }

protected:
    virtual int GetMaximumIndex() const = 0;
    virtual void UpdateVisuals() = 0;
    virtual void SetNextProductData();
    virtual void Load() { _isLoaded = true; }
    virtual void OnExecuteSuccess();
    virtual void OnExecuteFailed() {}
    void OnUp() override;
    void OnProduced(Item& product) override;
    void Release() override;

private:
    void GetNextProduct();
    void CheckIsLoaded();
    void Charge();

    bool _isLoaded = false;
    std::optional<Product> _nextProduct;
    int _index = 0;
};

/// Shows its next product growing above it. It cannot be merged while it holds a charge.
class ProgressiveProducerItem : public BaseProgressiveProducerItem {
public:
    ProgressiveProducerItem(const Wiring& wiring, Ref<BoardItemIcon> upperIcon)
        : BaseProgressiveProducerItem(wiring), _upperIcon(upperIcon) {}

    static std::string RemoveDecreaseFromItemID(const std::string& id);

    ItemType Type() const override { return ItemType::ProgressiveProducer; }
    void Initialize(Board& board) override;
    /// The chain of pictures in which the next product grows.
    std::string TargetProgressiveID() const;

private:
    int GetMaximumIndex() const override;
    void UpdateVisuals() override;
    void SetNextProductData() override;
    void Load() override;
    void OnExecuteSuccess() override;
    void OnProduced(Item& product) override;
    void UpdateVisualYOffset();
    float GetYOffsetForVisuals() const;

    Ref<BoardItemIcon> _upperIcon;
    std::shared_ptr<const ItemVisualDatas> _nextProductVisualData;
};

/// Cracks a little more with each charge, and then leaves its one product in its own cell.
class DisappearProgressiveProducerItem : public BaseProgressiveProducerItem {
public:
    using BaseProgressiveProducerItem::BaseProgressiveProducerItem;

    ItemType Type() const override { return ItemType::DisappearProgressiveProducer; }
    void Initialize(Board& board) override;

private:
    void OnCreated() override;
    void PrepareGenerators() override;
    int GetMaximumIndex() const override { return _visualData->Count() - 1; }
    void UpdateVisuals() override { View().UpdateIcon(_visualData->GetData(Index())); }
    void OnProduced(Item& product) override;
    void Item_CoordChanged();

    std::shared_ptr<const ItemVisualDatas> _visualData;
};

} // namespace Korvel::Merge

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/items/Product.h"
#include "data/producers/ProductGeneratorData.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "framework/grid/Coord.h"

namespace Korvel::Merge {

class BaseProducerItem;
class Board;
class Item;
class Obstacle;
struct BoardItemAddRemoveEventArgs;

/// Decides when and where a producer places its products. It lasts for one life of the pooled producer.
class ProductGenerator : public Object {
public:
    Event<ProductGenerator&, Item&> Executed;
    Event<ProductGenerator&> NonExecuted;

    static std::shared_ptr<ProductGenerator> Make(ProductGeneratorType type);
    /// An item that is not yet on the board.
    static Ref<Item> CreateItem(Vector2 position, const Product& product);

    virtual ProductGeneratorType Type() const = 0;
    virtual void Initialize(BaseProducerItem& item);
    /// Ends its handlers, its routine and its wait for a video.
    void Destruct() { EndLife(); }
    virtual bool IsAvailable() const;

    /// Makes one product, which has been paid for. The cell is empty, or it is the producer's own, which then leaves
    /// the board to make room.
    virtual void GenerateProduct(Coord coord);

protected:
    BaseProducerItem& GetItem() const;
    Board& GetBoard() const;

    virtual Product GetProductToSpawn();
    virtual void OnObstacleAdded(Obstacle&) {}
    virtual void OnObstacleRemoved(Obstacle&) {}
    virtual void OnExecuted(Item& product) { Executed.Raise(*this, product); }
    virtual void OnNonExecuted() { NonExecuted.Raise(*this); }

private:
    Ref<BaseProducerItem> _item;
};

/// Produces when the selected producer is tapped.
class TapProductGenerator : public ProductGenerator {
public:
    ProductGeneratorType Type() const override { return ProductGeneratorType::Tap; }
    void Initialize(BaseProducerItem& item) override;
    bool IsAvailable() const override;

    /// What a tap does: takes the price and makes a product, or tells the player why not.
    void Create();
    Coord FindCoord() const;

    /// Where products go, in place of the nearest free cell.
    std::optional<Coord> TargetCoord;

private:
    bool CheckRoom();
    void Item_Up();
    void Consumer_Executed(bool isPaid);
    void Consumer_NonExecuted();
};

/// Fills the free cells around the producer by itself, one in each frame.
class AroundProductGenerator : public ProductGenerator {
public:
    ProductGeneratorType Type() const override { return ProductGeneratorType::Around; }
    void Initialize(BaseProducerItem& item) override;

    /// Looks for a free cell in the next frame, however often it is called in this one.
    void Execute();
    /// The free ones, column by column.
    std::vector<Coord> GetAroundCoords() const;
    void Produce(Coord coord);

private:
    Routine ProduceNextFrame();
    void OnObstacleRemoved(Obstacle&) override { Execute(); }
    void Board_Added(Board&, const BoardItemAddRemoveEventArgs& args);
    void Board_Removed(Board&, const BoardItemAddRemoveEventArgs& args);

    RoutineHandle _pending;
};

} // namespace Korvel::Merge

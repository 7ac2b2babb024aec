#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Board.h"
#include "framework/audio/AudioType.h"
#include "framework/transitions/ITransition.h"

namespace Korvel {
class DragAndDropManager;
}

namespace Korvel::Merge {

class BoardOrderSelectManager;
class BoardSelectorManager;
class HintManager;
class Obstacle;
class SearchItemManager;
class UIButton;
struct BoardItemData;
struct Product;

struct GameModeMatchedEventArgs {
    /// The target and the dragged item. Both may be back in the pool, or may have become one of the new items.
    std::vector<Ref<Item>> MatchedItems;
    std::vector<Ref<Item>> NewItems;
    /// Where the target stood, and what it was.
    Coord Cell;
    std::string Chain;
};

/// One item and the one that it was matched with.
struct ItemMatchedEventArgs {
    Ref<Merge::Item> Item;
    Ref<Merge::Item> Other;
};

/// The controller of the board screen: it builds the board, sets up every new item, and runs and announces merges.
class GameMode : public BaseComponent {
public:
    /// By the text of the cell; an empty cell may be null.
    using Records = OrderedMap<std::string, std::shared_ptr<ItemData>>;

    struct Wiring {
        Ref<ITransition> Transition;
        Ref<Merge::Board> Board;
        Ref<UIButton> BackButton;
    };

    Event<GameMode&> Initialized;
    Event<GameMode&, const GameModeMatchedEventArgs&> Matched;
    Event<GameMode&, Item&, const ItemData&> ItemCreated;

    explicit GameMode(Wiring wiring) : _wiring(wiring) {}

    /// The scene's game mode; null until it has been made.
    static Ref<GameMode> Current();
    /// The player's saved board, or for a player without one the starting board, completed from the configuration.
    /// What this board cannot hold is left out and logged: a key that is no cell, a cell off the board, a second item
    /// for one cell, an item of a chain that the game does not know. A level past the end of its chain becomes the
    /// last.
    Records LoadBoard() const;
    /// Loads the saved board now for an Initialize to come, since reading and completing it takes a frame some 4 ms;
    /// it changes nothing that shows. Without a saved board, which loading would store first, it does nothing.
    void LoadBoardAhead();
    /// The board that LoadBoardAhead loaded, or else the board loaded now.
    Records TakeBoard();

    /// Only the first call does anything.
    void Initialize(const Records& records);
    /// Still false while Initialized is raised.
    bool IsInitialized() const { return _isInit; }
    /// Opens the board screen.
    virtual void Begin();
    virtual void OnBack();
    bool IsBackEnabled() const { return _isBackEnabled; }
    void SetBackEnabled(bool enabled) { _isBackEnabled = enabled; }

    Ref<Item> CreateItem(Coord coord, const Product& record, bool isMatched, bool animate) {
        return OnCreateItem(coord, record, isMatched, animate);
    }
    /// An item that is not yet on the board.
    Ref<Item> GetItemByData(const Product& record);

    ITransition& Transition() const { return _wiring.Transition; }
    Board& GetBoard() const { return _wiring.Board; }
    Ref<UIButton> BackButton() const { return _wiring.BackButton; }

    virtual SearchItemManager& GetSearchItemManager() = 0;
    virtual HintManager& GetHintManager() = 0;
    virtual BoardOrderSelectManager& GetOrderSelectManager() = 0;
    virtual BoardSelectorManager& GetBoardSelectorManager() = 0;
    virtual DragAndDropManager& GetDragAndDropManager() = 0;

protected:
    void OnCreated() override;
    void OnApplicationFocus(bool hasFocus) override;

    virtual void OnInitialize() = 0;
    virtual Ref<Item> OnCreateItem(Coord coord, const Product& record, bool isMatched, bool animate);
    virtual void OnItemCreated(Item& item, const ItemData& record) { ItemCreated.Raise(*this, item, record); }
    virtual void OnMatched(const GameModeMatchedEventArgs& args) { Matched.Raise(*this, args); }
    virtual void OnBoardAdded(const BoardItemAddRemoveEventArgs& args) = 0;
    virtual void OnBoardRemoved(const BoardItemAddRemoveEventArgs& args) = 0;
    virtual void OnBoardMatched(const GameModeMatchedEventArgs& args) = 0;

private:
    void CreateBoard();
    void CreateItems(const Records& records);

    void ItemManager_Created(Item& item, const ItemData& record);
    void ObstacleManager_Added(Obstacle& obstacle);
    void ObstacleManager_Removed(Obstacle& obstacle);
    void MatchExecuterManager_Matched(Item& target, Item& dragged);
    void Board_Added(Board&, const BoardItemAddRemoveEventArgs& args);
    void Board_Removed(Board&, const BoardItemAddRemoveEventArgs& args);
    void Board_Ejected(Board&, Item& item);

    Wiring _wiring;
    std::optional<Records> _loadedAhead;
    bool _isInit = false;
    bool _isBackEnabled = true;
};

namespace GameModeAudioService {

/// Silent unless the board screen is showing.
void PlayOneShot(AudioType type, int order = 0);

} // namespace GameModeAudioService

} // namespace Korvel::Merge

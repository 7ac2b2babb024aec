/*
 * Runs a game on the board, from loading the saved records to reacting to merges. LoadBoard
 * filters and repairs the saved entries, and Initialize connects the managers' events, prepares
 * board and merge rules and creates the items. From then on the event handlers keep the pair
 * search index in step with the board and pass each event on to the hooks of the concrete mode.
 * Initialize takes effect once, and its order matters because creating items already raises the
 * events it subscribes to.
 */
#include "board/mode/GameMode.h"

#include <set>

#include "board/BoardRecordService.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/merging/MatchExecuterManager.h"
#include "board/mode/SearchItemManager.h"
#include "board/obstacles/ObstacleManager.h"
#include "data/catalogues/ItemVisuals.h"
#include "data/config/DataService.h"
#include "data/player/BoardPlayerData.h"
#include "data/player/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "framework/audio/AudioService.h"
#include "framework/serialization/EnumName.h"
#include "framework/transitions/Transitions.h"

namespace Korvel::Merge {

namespace {

// Set in OnCreated and null until then, which is why GameModeAudioService tests it before use.
Static<Ref<GameMode>> current;

/// The cell of a saved entry that the board can hold, or nothing, which is logged.
std::optional<Coord> CellOf(const std::string& key, const Board& board, const std::set<Coord>& taken) {
    Coord cell;
    try {
        // A key that cannot be parsed throws; catching it here costs the player one entry and not
        // the whole board.
        cell = Board::ToCoord(key);
    } catch (const std::invalid_argument& error) {
        Log::Warning(fmt::format("The saved board's entry {:.40} has been dropped: {}", key, error.what()));
        return std::nullopt;
    }
    if (cell.X < 0 || cell.Y < 0 || cell.X >= board.Column() || cell.Y >= board.Row()) {
        Log::Warning(fmt::format("The saved board's entry {} has been dropped: the cell is off the board", key));
        return std::nullopt;
    }
    // Different keys can lead to the same cell, and then the first entry with a usable item keeps
    // it.
    if (taken.contains(cell)) {
        Log::Warning(fmt::format("The saved board's entry {} has been dropped: the cell has an item already", key));
        return std::nullopt;
    }
    return cell;
}

/// A level that its chain does not have becomes the nearest that it has. False, logged, for a chain that the game does
/// not know, whose item would show as a bare shadow.
bool KeepInChain(const std::string& key, ItemData& record) {
    const auto chain = ItemVisualDataManager::GetVisualData(record.ID);
    // An empty chain must be refused here as well, since the clamp below needs an upper bound of
    // at least 0.
    if (!chain || chain->Count() == 0) {
        Log::Warning(
            fmt::format("The saved board's entry {} has been dropped: there is no chain {:.40}", key, record.ID));
        return false;
    }
    // In a chain of 5 levels, a saved level 7 becomes 4 and a saved -1 becomes 0.
    const int level = std::clamp(record.Order, 0, chain->Count() - 1);
    if (level == record.Order)
        return true;
    // Logged before the level is overwritten, as the message reports the old one.
    Log::Warning(fmt::format("The saved board's entry {} had level {} of {}, which has levels 0 to {}; it is now {}",
                             key, record.Order, record.ID, chain->Count() - 1, level));
    record.Order = level;
    return true;
}

} // namespace

Ref<GameMode> GameMode::Current() {
    return *current;
}

GameMode::Records GameMode::LoadBoard() const {
    BoardPlayerData& saved = PlayerData::Board();
    // A player without a saved board starts from the configured one, which then goes through the
    // same checks.
    if (!saved.GetDatas())
        saved.SetJSON(DataService::Current().GetBoard());
    Records records;
    std::set<Coord> taken;
    for (const auto& [key, record] : *saved.GetDatas()) {
        const auto cell = CellOf(key, GetBoard(), taken);
        if (!cell)
            continue;
        if (record) {
            // The cell is marked as taken only after this test, so an entry dropped for its chain
            // leaves the cell open to a later one.
            if (!KeepInChain(key, *record))
                continue;
            taken.insert(*cell);
            // Completes the saved record from the defaults of its product. This follows
            // KeepInChain so that the defaults belong to the corrected level.
            CopyFrom(*record, *DataService::Current().GetDefaultData(*record), true);
        }
        // Entries without a record are kept too; CreateItems passes over them.
        records.Add(key, record);
    }
    return records;
}

void GameMode::LoadBoardAhead() {
    // Loads early only if saved data is already there, so this call never brings in the configured
    // board. Once the mode is initialized or records are waiting, it does nothing.
    if (!_isInit && !_loadedAhead && PlayerData::Board().GetDatas())
        _loadedAhead = LoadBoard();
}

GameMode::Records GameMode::TakeBoard() {
    if (_loadedAhead)
        return *std::exchange(_loadedAhead, std::nullopt);
    return LoadBoard();
}

void GameMode::Initialize(const Records& records) {
    if (_isInit)
        return;
    // These subscriptions come before CreateItems, whose items raise the same events. An item
    // created earlier would get no board from ItemManager_Created.
    ItemManager::Created().Subscribe(this, &GameMode::ItemManager_Created);
    ObstacleManager::Added().Subscribe(this, &GameMode::ObstacleManager_Added);
    ObstacleManager::Removed().Subscribe(this, &GameMode::ObstacleManager_Removed);
    MatchExecuterManager::Matched().Subscribe(this, &GameMode::MatchExecuterManager_Matched);
    CreateBoard();
    // The rules and the factory must be in place before the first item exists, because adding
    // items calls hooks that may ask for them. The factory goes through GetItemByData, so items
    // from merges are made in the same way as loaded ones.
    MatchExecuterManager::Initialize(
        GetBoard(), [mode = Ref<GameMode>(this)](const Product& product) { return mode->GetItemByData(product); });
    CreateItems(records);
    OnInitialize();
    Initialized.Raise(*this);
    // Set last, so OnInitialize and the listeners of Initialized still run with the flag off.
    _isInit = true;
}

void GameMode::Begin() {
    Transitions::StartGame();
}

void GameMode::OnBack() {
    if (_isBackEnabled)
        Transitions::BackMenu();
}

Ref<Item> GameMode::GetItemByData(const Product& record) {
    return ItemManager::CreateFromProduct(record);
}

void GameMode::OnCreated() {
    *current = this;
    Transitions::Register(Transitions::Screen::GameMode, _wiring.Transition);
    Transition().ChangeVisibility(false, true);
}

void GameMode::OnApplicationFocus(bool hasFocus) {
    // Losing focus may be the last chance to save before the application is closed.
    if (!hasFocus)
        BoardRecordService::Current().Save(true);
}

Ref<Item> GameMode::OnCreateItem(Coord coord, const Product& record, bool isMatched, bool animate) {
    // Creating the item raises Created, so ItemManager_Created has given it the board before
    // AddItem places it.
    const Ref<Item> item = GetItemByData(record);
    GetBoard().AddItem(coord, item, animate, isMatched);
    return item;
}

void GameMode::CreateBoard() {
    // Subscribed before the board is initialized, so that nothing it raises while starting up is
    // missed.
    GetBoard().Removed.Subscribe(this, &GameMode::Board_Removed);
    GetBoard().Added.Subscribe(this, &GameMode::Board_Added);
    GetBoard().Ejected.Subscribe(this, &GameMode::Board_Ejected);
    GetBoard().Initialize();
}

void GameMode::CreateItems(const Records& records) {
    for (const auto& [cell, record] : records) {
        if (record)
            OnCreateItem(Board::ToCoord(cell), *record, false, false);
    }
}

void GameMode::ItemManager_Created(Item& item, const ItemData& record) {
    // The board is set before the hook runs, so a concrete mode can rely on it in OnItemCreated.
    item.Initialize(GetBoard());
    OnItemCreated(item, record);
}

void GameMode::ObstacleManager_Added(Obstacle& obstacle) {
    // Only obstacles that want an item take part in the pair search; others are ignored here and
    // on removal.
    if (auto* searchItem = dynamic_cast<ISearchItem*>(&obstacle))
        GetSearchItemManager().Add(*searchItem);
}

void GameMode::ObstacleManager_Removed(Obstacle& obstacle) {
    if (auto* searchItem = dynamic_cast<ISearchItem*>(&obstacle))
        GetSearchItemManager().Remove(*searchItem);
}

void GameMode::MatchExecuterManager_Matched(Item& target, Item& dragged) {
    // Cell and chain are read first, because a rule may take the target off the board and replace
    // it.
    const Coord cell = target.GetCoord();
    const std::string chain = target.ID();
    // Execute runs while the arguments are being built, so both hooks below see the merge already
    // finished, along with the items it returned.
    const GameModeMatchedEventArgs args{{target, dragged}, MatchExecuterManager::Execute(target, dragged), cell, chain};
    OnBoardMatched(args);
    OnMatched(args);
}

void GameMode::Board_Added(Board&, const BoardItemAddRemoveEventArgs& args) {
    // The index is updated before the hook, so a search started from OnBoardAdded already finds
    // the new item.
    GetSearchItemManager().Add(args.Item);
    OnBoardAdded(args);
}

void GameMode::Board_Removed(Board&, const BoardItemAddRemoveEventArgs& args) {
    GetSearchItemManager().Remove(args.Item);
    OnBoardRemoved(args);
}

void GameMode::Board_Ejected(Board&, Item& item) {
    // An ejected item leaves the pair search, but OnBoardRemoved is not called for it here.
    GetSearchItemManager().Remove(item);
}

void GameModeAudioService::PlayOneShot(AudioType type, int order) {
    // Stays silent without a game mode or while its screen is hidden.
    if (GameMode::Current() && GameMode::Current()->Transition().Visible())
        AudioService::Current().PlayOneShot(EnumName(type), order);
}

} // namespace Korvel::Merge

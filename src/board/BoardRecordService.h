#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Routine.h"
#include "framework/grid/Coord.h"

namespace Korvel::Merge {

class Board;
struct ItemData;

class IRecordService {
public:
    virtual ~IRecordService() = default;
    /// Unless it is immediate, the save is made a moment after the last request.
    virtual void Save(bool immediately = false) = 0;
};

/// In place while the board is built from its save, so that loading writes nothing.
class DummyRecordService : public IRecordService {
public:
    void Save(bool) override {}
};

/// Writes the board's records into the player's board record. Only the cells that have changed since the last write
/// are turned into text again.
class JsonRecordService : public IRecordService, public Object {
public:
    explicit JsonRecordService(Board& board);

    void Save(bool immediately) override;

    /// How many cells' records have been turned into text so far, for measuring.
    int WrittenCells() const { return _writtenCells; }

private:
    /// A cell as it was last written. The board makes a new record for every change of a cell, so a cell that holds
    /// the same record as then holds the same text.
    struct WrittenCell {
        std::shared_ptr<const ItemData> Record;
        std::string Text;
    };

    Routine WriteLater();
    void Write();
    const std::string& CellText(Coord coord, const std::shared_ptr<ItemData>& record);

    Ref<Board> _board;
    RoutineHandle _pending;
    std::unordered_map<Coord, WrittenCell> _written;
    int _writtenCells = 0;
};

namespace BoardRecordService {

IRecordService& Current();
/// Null is ignored.
void Initialize(std::shared_ptr<IRecordService> service);

} // namespace BoardRecordService

} // namespace Korvel::Merge

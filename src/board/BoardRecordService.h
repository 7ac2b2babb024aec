#pragma once

#include <memory>

#include "engine/core/Routine.h"

namespace Korvel::Merge {

class Board;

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

/// Writes the board's records into the player's board record.
class JsonRecordService : public IRecordService, public Object {
public:
    explicit JsonRecordService(Board& board);

    void Save(bool immediately) override;

private:
    Routine WriteLater();
    void Write();

    Ref<Board> _board;
    RoutineHandle _pending;
};

namespace BoardRecordService {

IRecordService& Current();
/// Null is ignored.
void Initialize(std::shared_ptr<IRecordService> service);

} // namespace BoardRecordService

} // namespace Korvel::Merge

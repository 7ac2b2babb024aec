#include "board/BoardRecordService.h"

#include "board/Board.h"
#include "data/items/ItemData.h"
#include "data/player/BoardPlayerData.h"
#include "data/player/PlayerData.h"
#include "engine/core/Statics.h"
#include "engine/storage/Preferences.h"
#include "framework/cache/CacheSystem.h"
#include "framework/routines/Yielders.h"
#include "framework/serialization/ISerializer.h"

namespace Korvel::Merge {

JsonRecordService::JsonRecordService(Board& board) : _board(board) {
    // Counters are saved at once, so a snapshot without the board's last change would double or lose an item.
    Preferences::Committing().Subscribe(this, [this] {
        if (_pending)
            Save(true);
    });
}

void JsonRecordService::Save(bool immediately) {
    _pending.Stop();
    if (immediately)
        Write();
    else
        _pending = Routines::Start(*this, WriteLater());
}

Routine JsonRecordService::WriteLater() {
    co_await Yielders::GetRealtime(0.5f);
    Write();
}

void JsonRecordService::Write() {
    if (!_board || !_board->IsInitialized())
        return;
    BoardPlayerData::Cells cells;
    for (const auto& [coord, record] : _board->Datas())
        cells[CoordFormat::Get(coord)] = record;
    PlayerData::Board().SetJSON(CacheSystem::Serializer().Serialize(cells));
}

namespace BoardRecordService {

namespace {

Static<std::shared_ptr<IRecordService>> current;

} // namespace

IRecordService& Current() {
    if (!*current)
        *current = std::make_shared<DummyRecordService>();
    return **current;
}

void Initialize(std::shared_ptr<IRecordService> service) {
    if (service)
        *current = std::move(service);
}

} // namespace BoardRecordService

} // namespace Korvel::Merge

#include "board/BoardRecordService.h"

#include <fmt/format.h>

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
    // The text that the serializer gives for BoardPlayerData::Cells, made of the cells' own texts.
    std::string text = "{";
    for (const auto& [coord, record] : _board->Datas()) {
        if (text.size() > 1)
            text += ',';
        text += CellText(coord, record);
    }
    text += '}';
    PlayerData::Board().SetJSON(std::move(text));
}

const std::string& JsonRecordService::CellText(Coord coord, const std::shared_ptr<ItemData>& record) {
    WrittenCell& cell = _written[coord];
    if (cell.Text.empty() || cell.Record != record) {
        ++_writtenCells;
        cell.Record = record;
        // The key, such as "3-4", holds nothing that JSON escapes.
        cell.Text = fmt::format(R"("{}":{})", CoordFormat::Get(coord), CacheSystem::Serializer().Serialize(record));
    }
    return cell.Text;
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

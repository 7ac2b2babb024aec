#pragma once

#include <memory>
#include <string>

#include "framework/cache/IPrefsData.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

struct ItemData;

/// The saved board.
class BoardPlayerData : public Record, public IPrefsData {
public:
    static constexpr char StorageKey[] = "KorvelMergeBoardPlayerData";

    /// By the text of the cell; an empty cell may be null.
    using Cells = OrderedMap<std::string, std::shared_ptr<ItemData>>;

    const std::string& JSON() const { return _json; }
    void SetJSON(std::string json);
    /// The board as it was when first asked for; null while there is no text.
    std::shared_ptr<Cells> GetDatas();
    /// How many times the process has read a board's text into its cells.
    static int Reads();

    void OnReaded() override {}
    void Reset() override { _json.clear(); }
    const FieldTable& Fields() const override;

private:
    std::string _json;
    std::shared_ptr<Cells> _datas;
};

} // namespace Korvel::Merge

#include "data/sync/RemoteDataService.h"

#include <algorithm>
#include <limits>

#include "data/network/NetworkManager.h"
#include "data/network/Payload.h"
#include "data/network/TelemetryEventWriter.h"
#include "data/player/BoardPlayerData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "data/sync/SaveDocument.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/cache/PlayerPrefsKey.h"
#include "framework/core/Debugger.h"

namespace Korvel::Merge {

namespace {

constexpr std::size_t StatisticsPerSave = 25;

/// Copies of the document that each have a share of its statistics.
std::vector<JsonData> SplitStatistics(const JsonData& document) {
    const JsonEditableData statistics(document.GetString(SaveDocument::Statistics).value_or(""));
    std::vector<JsonMap> shares;
    for (const auto& [name, value] : *statistics.BaseData()) {
        if (shares.empty() || shares.back().size() == StatisticsPerSave)
            shares.emplace_back();
        shares.back().Set(name, value);
    }

    std::vector<JsonData> batches;
    for (const JsonMap& share : shares) {
        JsonEditableData batch;
        if (const auto currencies = document.GetString(SaveDocument::Currencies))
            batch.AddString(SaveDocument::Currencies, *currencies);
        batches.push_back(batch.AddString(SaveDocument::Statistics, JsonValue(share).JSON()));
    }
    return batches;
}

} // namespace

Routine RemoteDataService::Upload() {
    std::vector<JsonData> failed;
    for (const auto stage :
         {SaveDocument::GetSaveUserTitleData1, SaveDocument::GetSaveUserTitleData2, SaveDocument::GetReadOnlyData}) {
        const JsonData part = stage({});
        co_await SaveData(part, failed);
    }
    co_await SaveStatistics(failed);

    NetworkManager::Current()->GetEventsAndMessages(PlayerData::Info().PlayerProfileJSON, _internalDatas,
                                                    ExpectAnswer());
    co_await Answered();
    if (const std::optional<Errors> errors = PrepareEventsAndMessages(*_answer))
        UseStoredEventsAndMessages();

    _datas->AddString("Board", PlayerData::Board().JSON());
    _baseline = SaveDocument::GetSaveData(false);
    for (const JsonData& part : failed)
        MarkUnsent(part);
}

Routine RemoteDataService::SaveStatistics(std::vector<JsonData>& failed) {
    const JsonData whole = SaveDocument::GetSavedStatistics(false);
    for (const JsonData& batch : SplitStatistics(whole)) {
        co_await SaveData(batch, failed);
        if (_answer->HasErrors()) {
            failed.push_back(whole);
            break;
        }
    }
}

Routine RemoteDataService::SaveData(JsonData part, std::vector<JsonData>& failed) {
    if (part.Keys().empty())
        co_return;
    Send(part, ExpectAnswer());
    co_await Answered();
    if (_answer->HasErrors())
        failed.push_back(part);
}

void RemoteDataService::OnSaved(DateTime time, SaveCallback callback) {
    if (!callback)
        callback = [](const auto&) {};
    if (_isSavingStopped)
        return callback(std::nullopt);

    const JsonEditableData document = SaveDocument::GetSaveData(true);
    JsonEditableData delta = GetChangedData(document);
    if (delta.Keys().empty() || Payload::SizeOf(delta.JSON()) > Payload::MaxSize) {
        SaveDocument::RestoreStatisticChanges(delta);
        return callback(std::nullopt);
    }

    // At once, so that a save that overlaps this one sends only what is newer.
    _baseline = document;
    delta.AddDate(SaveDocument::Time, time);
    Send(delta, [this, delta, callback](const NetworkResponse& response) {
        if (response.HasErrors())
            MarkUnsent(delta);
        else
            TelemetryEventWriter::Write("custom_save_data", delta);
        callback(_baseline);
    });
}

void RemoteDataService::Send(const JsonData& document, NetworkCallback callback) {
    // The backend may store the save and the game be killed before the device has stored the version that it answers
    // with. The mark, committed with the records that the save holds before it goes, tells the next start so.
    ++_savesOnTheirWay;
    MarkSavesOnTheirWay();
    Preferences::Commit();

    const auto answered = [this, callback = std::move(callback)](const NetworkResponse& response) {
        --_savesOnTheirWay;
        const JsonData result = response.Data.value_or(JsonData());
        if (const std::optional<double> version = result.GetDouble("DataVersion")) {
            // One out of range is no version of the backend's, and the next start downloads what was saved.
            if (*version >= std::numeric_limits<int>::min() && *version <= std::numeric_limits<int>::max())
                Preferences::SetInt(PlayerPrefsKey::DataVersion, static_cast<int>(*version));
            else
                Log::Warning(
                    fmt::format("The save was answered with the data version {}, which is out of range", *version));
        }
        // Those still on their way went after the backend had stored or refused this one.
        MarkSavesOnTheirWay();
        // The game ends here, so the callback that would carry it on is never called.
        if (result.GetBoolean("Suspect").value_or(false))
            return OnBanned();
        if (!response.HasErrors())
            Debugger::LogSuccess("SaveData");
        callback(response);
    };
    NetworkManager::Current()->Save(document, PlayerData::Info().CountryCode.value_or(""), WhileAlive(this, answered));
}

void RemoteDataService::MarkSavesOnTheirWay() const {
    if (_savesOnTheirWay == 0)
        return Preferences::DeleteKey(PlayerPrefsKey::SavingTo);
    const std::int64_t version = Preferences::GetInt(PlayerPrefsKey::DataVersion, -1);
    // A backend that holds no version that it can read gives the first of them a new one, which may be any.
    const std::int64_t highest =
        version == PlayerInfo::NoDataVersion ? std::numeric_limits<int>::max() : version + _savesOnTheirWay;
    Preferences::SetInt(PlayerPrefsKey::SavingTo,
                        static_cast<int>(std::min<std::int64_t>(highest, std::numeric_limits<int>::max())));
}

JsonEditableData RemoteDataService::GetChangedData(const JsonData& document) const {
    JsonEditableData delta;
    for (const auto& [key, value] : *document.BaseData()) {
        if (document.GetString(key) != _baseline.GetString(key))
            delta.Add(key, value);
    }
    return delta;
}

void RemoteDataService::MarkUnsent(const JsonData& document) {
    for (const std::string& key : document.Keys())
        _baseline.Remove(key);
    SaveDocument::RestoreStatisticChanges(document);
}

} // namespace Korvel::Merge

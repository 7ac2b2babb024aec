/*
 * Keeps the quest markers in step with the player's map record. Initialize opens the markers that
 * the record lists, and Begin restores the finished ones. QuestExecute advances the record at
 * once, while the open markers change only when the quest raises Completed and the record is read
 * again. If the record has moved to a later map by then, this map completes instead of opening
 * more quests.
 */
#include "meta/maps/MapComponent.h"

#include "data/analytics/AnalyticsTracker.h"
#include "data/counters/StatisticsData.h"
#include "data/maps/MapData.h"
#include "data/player/CustomersData.h"
#include "data/player/MapPlayerData.h"
#include "data/player/PlayerData.h"
#include "data/prices/Consumer.h"
#include "data/rewards/Reward.h"
#include "engine/core/TimedCall.h"
#include "meta/RewardVolley.h"
#include "meta/maps/QuestQueueCommand.h"
#include "meta/maps/room/MapEffects.h"
#include "widgets/queue/QueueCommandExecutor.h"

namespace Korvel::Merge {
namespace {

constexpr float SilentSecondsAfterRestoring = 0.5f;

// Compares references, not contents. A marker of the other kind gives -1, which is how the callers
// tell extra quests from main ones.
template <class Quest>
int IndexOf(const std::vector<Ref<Quest>>& quests, const Ref<BaseMapQuest>& quest) {
    const auto found = std::ranges::find_if(quests, [&](const Ref<Quest>& other) { return other == quest; });
    return found == quests.end() ? -1 : static_cast<int>(found - quests.begin());
}

/// A record may come from a version of the game whose room had more quests.
bool HasQuest(int index, const auto& markers, const auto& rows) {
    return index >= 0 && index < std::ssize(markers) && index < std::ssize(rows);
}

/// The "ExtraTasks" table is keyed by the two numbers written one after the other.
int ExtraCustomersKey(int mapIndex, int extraQuestIndex) {
    // Map 2 with extra quest 3 gives 23. Map 0 with extra quest 3 gives 3, since the leading zero
    // is lost.
    return std::stoi(std::to_string(mapIndex) + std::to_string(extraQuestIndex));
}

} // namespace

void MapComponent::OnCreated() {
    // A marker's place in this list is its index in the record and the tables, so the order in
    // which the container yields the markers matters. Markers that start out inactive must be
    // included, or the later indexes would shift.
    _quests = _wiring.QuestsContainer->GetAllInChildren<MapQuest>(Inactive::Include);
    if (_wiring.ExtraQuestsContainer)
        _extraQuests = _wiring.ExtraQuestsContainer->GetAllInChildren<ExtraQuest>(Inactive::Include);
    PreparePresentation();
}

void MapComponent::Destruct() {
    _tweener.Kill();
    const auto drop = [this](auto& quests) {
        // The member is emptied before the loop starts, so a repeated Destruct finds no markers to
        // take down twice.
        for (const auto& quest : std::exchange(quests, {})) {
            Unregister(*quest);
            quest->Destruct();
        }
    };
    drop(_quests);
    drop(_extraQuests);
    RemoveDialogueButtons();
    BaseUIComponent::Destruct();
}

std::string MapComponent::ID() const {
    return _data ? _data->ID : std::string();
}

QuestList MapComponent::GetQuests() const {
    // The list is a fresh copy, so a caller can go on using it while finished quests leave the
    // open ones.
    QuestList quests(_currentExtraQuests.begin(), _currentExtraQuests.end());
    if (_currentQuest)
        quests.insert(quests.begin(), _currentQuest);
    return quests;
}

int MapComponent::GetQuestIndex(Ref<BaseMapQuest> quest) const {
    return IndexOf(_quests, quest);
}

int MapComponent::GetExtraQuestIndex(Ref<BaseMapQuest> quest) const {
    return IndexOf(_extraQuests, quest);
}

std::vector<int> MapComponent::GetExtraQuestIndexes(const std::vector<Ref<ExtraQuest>>& quests) const {
    std::vector<int> indexes;
    for (const Ref<ExtraQuest>& quest : quests)
        indexes.push_back(GetExtraQuestIndex(quest));
    return indexes;
}

std::vector<int> MapComponent::ExtraQuestIndexes() const {
    if (!_playerMapData)
        return {};
    std::vector<int> indexes = _playerMapData->GetExtraIndexes();
    std::erase_if(indexes, [this](int index) { return !HasQuest(index, _extraQuests, _data->ExtraQuests); });
    return indexes;
}

std::optional<int> MapComponent::OpenQuestIndex() const {
    // The first usable entry wins and the rest are ignored. In a room with five quests, a record
    // of 7 and 2 opens quest 2.
    for (const int index : _playerMapData->GetIndexes()) {
        if (HasQuest(index, _quests, _data->Quests))
            return index;
    }
    return std::nullopt;
}

void MapComponent::Initialize(std::shared_ptr<MapData> data, MapPlayerData& record) {
    _data = std::move(data);
    _playerMapData = &record;
    // A copy is kept because the record can move on to the next map while this one is still on
    // screen. OnQuestCompleted compares the two.
    _mapIndex = record.MapIndex();
    PrepareQuests();
}

// Also runs after a quest completes, so quests that are still open are initialised and registered
// again. The extra list is rebuilt from the record, while _currentQuest keeps its value if the
// record has no usable main quest.
void MapComponent::PrepareQuests() {
    if (const std::optional<int> index = OpenQuestIndex()) {
        _currentQuest = _quests[*index];
        _currentQuest->Initialize(*this, _data->Quests[*index], *index);
        Register(*_currentQuest);
    }
    _currentExtraQuests.clear();
    for (const int index : ExtraQuestIndexes()) {
        ExtraQuest& quest = _extraQuests[index];
        quest.Initialize(*this, _data->ExtraQuests[index], index);
        _currentExtraQuests.emplace_back(quest);
        Register(quest);
    }
}

void MapComponent::Register(BaseMapQuest& quest) {
    // A quest that stays open comes here more than once, and a second subscription would handle
    // each click twice.
    Unregister(quest);
    quest.Click.Subscribe(this, &MapComponent::OnQuestClick);
    quest.Completed.Subscribe(this, &MapComponent::Quest_Completed);
}

void MapComponent::Unregister(BaseMapQuest& quest) {
    quest.Click.Unsubscribe(this);
    quest.Completed.Unsubscribe(this);
}

bool MapComponent::IsIntroductionDialogueDue() const {
    // A table row that leaves Dialogue unset counts as true, so only an explicit false turns the
    // dialogue off.
    return _data && !_playerMapData->Introduction() && _data->Dialogue.value_or(true) && _wiring.Dialogue;
}

void MapComponent::Begin() {
    // The listeners stay off until the delayed call at the end, so that restoring old results does
    // not set them off.
    MapElementEventListener::SetAllEnabled(false);

    // While only extra quests are open, the statistic still names the main quest that was completed last.
    const int reached = StatisticsData::Quest();
    // With 3 reached and a main quest open, quests 0 to 2 are restored. With no main quest open,
    // quest 3 is finished too and is restored with them.
    for (int index = 0; index < std::ssize(_quests); ++index) {
        if (index < reached || (index == reached && !_currentQuest))
            _quests[index]->Begin(true);
    }
    for (const Ref<ExtraQuest>& quest : _extraQuests) {
        // A quest that is not open is either finished or still to come, and its main quest decides
        // which. With 3 reached, one that follows quest 5 is left alone. An open one that follows
        // quest 3 gets only its first command.
        const bool isOpen = IndexOf(_currentExtraQuests, quest) >= 0;
        if (!isOpen && quest->AfterQuestIndex() <= reached)
            quest->Begin(true);
        else if (isOpen && quest->AfterQuestIndex() == reached)
            quest->ExecuteFirstCommand(true);
    }

    TimedCall::After(*this, SilentSecondsAfterRestoring, [] { MapElementEventListener::SetAllEnabled(true); });
}

// Needs neither the data nor the record, so it also works on a map that was never initialised.
void MapComponent::ShowAllQuest() {
    for (const Ref<MapQuest>& quest : _quests)
        quest->Begin(true);
    for (const Ref<ExtraQuest>& quest : _extraQuests)
        quest->Begin(true);
    OnShowCompleted(QuestScrollSeconds);
}

void MapComponent::OnShowCompleted(float) {
    if (_currentQuest)
        OnQuestChanged(GetQuests());
    ShowCompleted.Raise(*this);
}

void MapComponent::QuestsShow() {
    if (const QuestList quests = GetQuests(); !quests.empty())
        QuestShow(quests.front());
}

void MapComponent::QuestShow(BaseMapQuest& quest, bool immediately, Action completed) {
    QuestShowStarted.Raise(quest);
    const Action shown = WhileAlive(this, [this, quest = Ref(&quest), completed] {
        CallIfSet(completed);
        OnQuestShowCompleted(quest);
    });
    // A visible quest completes inside this call, so callers must have their state ready before
    // they make it.
    if (quest.Transition().Visible())
        shown();
    else
        quest.ChangeVisibility(true, immediately, {}, shown);
}

void MapComponent::QuestExecute(BaseMapQuest& quest) {
    quest.Data()->Consumer->Execute({});
    ExecuteRewards(quest);
    quest.Begin(false);
    // The record drops the quest here, but its marker stays among the open ones until Completed is
    // raised.
    PreparePlayerMapData(quest);
}

void MapComponent::ExecuteRewards(BaseMapQuest& quest) {
    const QuestData& data = *quest.Data();
    for (const auto& reward : data.Rewards)
        reward->Execute(false);
    QueueCommandExecutor::Add(std::make_shared<QuestQueueCommand>(*this));

    const int extraIndex = GetExtraQuestIndex(quest);
    const std::string kind = extraIndex >= 0 ? "ExtraQuest" : "Quest";
    AnalyticsTracker::Current().OnQuestCompleted(ID(), extraIndex >= 0 ? extraIndex : GetQuestIndex(quest), data, kind);
    AnalyticsTracker::Current().OnQuestStarted(data, *data.Consumer, kind);
}

void MapComponent::PreparePlayerMapData(BaseMapQuest& quest) {
    MapPlayerData& record = *_playerMapData;
    if (const int extraIndex = GetExtraQuestIndex(quest); extraIndex >= 0)
        record.RemoveExtraQuestIndex(extraIndex);
    else
        record.RemoveQuestIndex(GetQuestIndex(quest));
    // The next main quest waits for the present one and its extra quests. Entries that the room or
    // its tables lack do not count, so they cannot hold the map up.
    if (OpenQuestIndex() || !ExtraQuestIndexes().empty())
        return;

    // In a map of five quests, 2 reached opens quest 3 along with the extra quests that follow it.
    // With 4 reached, next is 5, which is past the end, so the record goes on to the next map.
    const int next = StatisticsData::Quest() + 1;
    if (next >= std::ssize(_data->Quests)) {
        record.Next();
        return;
    }
    record.AddQuestIndex(next);
    for (int index = 0; index < std::ssize(_extraQuests); ++index) {
        if (_extraQuests[index]->AfterQuestIndex() != next)
            continue;
        record.AddExtraQuestIndex(index);
        PlayerData::ExtraCustomers().AddCustomers(ExtraCustomersKey(record.MapIndex(), index));
    }
}

void MapComponent::Quest_Completed(BaseMapQuest& quest) {
    // An override may put off the rest, as BaseMap does for its fade, so this subscription ends at
    // once and a repeated Completed is not handled twice.
    quest.Completed.Unsubscribe(this);
    OnQuestCompleted(quest);
}

void MapComponent::OnQuestCompleted(BaseMapQuest& quest) {
    Unregister(quest);
    // Must be set before the erase below, which compares against it.
    _prevQuest = quest;
    if (GetExtraQuestIndex(quest) >= 0)
        std::erase_if(_currentExtraQuests, [this](const Ref<ExtraQuest>& open) { return open == _prevQuest; });
    else
        _currentQuest = nullptr;

    // QuestExecute has advanced the record already. If it now stands at map 4 and this is map 3,
    // the room is finished.
    if (_mapIndex < _playerMapData->MapIndex()) {
        OnCompleted();
    } else {
        PrepareQuests();
        OnQuestChanged(GetQuests());
    }
    // Raised last, so listeners already find the new open quests, or the map marked as completed.
    QuestCompleted.Raise(quest);
}

void MapComponent::OnCompleted() {
    _isCompleted = true;
    Completed.Raise(*this);
    AnalyticsTracker::Current().OnMapCompleted(ID(), _mapIndex);
}

// Only the flight is shown here. The rewards themselves were granted in ExecuteRewards.
void MapComponent::CollectRewards(BaseMapQuest& quest) {
    OnCollectStarted(quest);
    RewardVolley volley;
    for (const auto& reward : quest.Data()->Rewards)
        volley.Add(reward, GetNode().Position());
    volley.Fly(WhileAlive(this, [this, quest = Ref(&quest)] { OnCollectCompleted(quest); }));
}

} // namespace Korvel::Merge

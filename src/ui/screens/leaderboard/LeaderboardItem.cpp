/*
 * Shows one leaderboard record in a row, styled by whether the record's ID is the player's.
 * Initialize may run again on the same row with another record. It also renews the subscription to
 * the profile, through which a later change of name or avatar reaches the player's own row without
 * a new load.
 */
#include "ui/screens/leaderboard/LeaderboardItem.h"

#include "data/catalogues/AvatarDatas.h"
#include "data/catalogues/PageVisuals.h"
#include "data/player/PlayerData.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shine.h"
#include "engine/ui/Text.h"
#include "widgets/texts/ForeignText.h"

namespace Korvel::Merge {

namespace {

constexpr int LastMedal = 3;

/// Other players choose their names, and may choose them to break the row, or long enough to stall the game were more
/// of them read than the row can show.
void ShowName(Text& label, const std::string& name) {
    ForeignText::ShowLine(label, name);
}

} // namespace

void LeaderboardItem::Initialize(LeaderboardItemData data) {
    _data = std::move(data);
    // IsMe compares the ID in _data, so the record has to be stored first.
    const bool isMe = IsMe();
    _wiring.Position->SetText(std::to_string(_data.Position));
    SetScore(_data.Score);
    // Both name labels get the text, and the two lines below leave just one of them active.
    ShowPlayer(_data.DisplayName, _data.Avatar);
    _wiring.NameMe->GetNode().SetActive(isMe);
    _wiring.NameNormal->GetNode().SetActive(!isMe);
    _wiring.Medal->SetSprite(_wiring.Datas->GetMedal(_data.Position, isMe));
    _wiring.Background->SetSprite(_wiring.Datas->GetBackground(isMe));
    _wiring.ScoreBackground->SetSprite(_wiring.Datas->GetScoreBackground(isMe));

    const Ref<Shine> shine = _wiring.Medal->GetNode().Get<Shine>();
    if (shine && !isMe && _data.Position <= LastMedal) {
        // Each row draws its own delay, used for the first wait and for the loop, so that the
        // medals do not shine in step.
        const float delay = Random::Cosmetic().Range(2.0f, 4.0f);
        shine->Play({.InitialDelay = delay, .LoopDelay = delay});
    }

    // The pinned row is initialised at every load.
    PlayerData::Info().Profile.Unsubscribe(this);
    // As the old subscription is gone, a row initialised twice hears each change once, and a row
    // that now holds another player's record hears none.
    if (isMe)
        PlayerData::Info().Profile.Subscribe(this);
}

bool LeaderboardItem::IsMe() const {
    return _data.ID == PlayerData::Info().ID;
}

void LeaderboardItem::SetScore(int score) {
    // The record is kept in step with the label, so that Data gives the score on show.
    _data.Score = score;
    _wiring.Score->SetText(std::to_string(score));
}

void LeaderboardItem::OnReceiveMessage(const Ref<PlayerProfile>& profile) {
    // Only the widgets change here: _data keeps the name and avatar that came with the record.
    ShowPlayer(profile->DisplayName(), profile->Avatar());
}

void LeaderboardItem::ShowPlayer(const std::string& name, const std::string& avatar) {
    ShowName(_wiring.NameNormal, name);
    ShowName(_wiring.NameMe, name);
    _wiring.Avatar->SetSprite(avatar.empty() ? AvatarDataManager::GetNoneAvatar()
                                             : AvatarDataManager::GetAvatar(avatar));
}

} // namespace Korvel::Merge

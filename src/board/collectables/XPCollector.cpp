/*
 * Shows the level, avatar and experience, with the widgets as the only store: the getters read
 * back what Prepare has written. SetValue hands a number to the animated value, whose change event
 * then moves the bar and raises ValueChanged.
 */
#include "board/collectables/XPCollector.h"

#include "data/catalogues/AvatarDatas.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/counters/AnimatedValue.h"
#include "widgets/progress/Progress.h"

#include <limits>

namespace Korvel::Merge {

void XPCollector::OnCreated() {
    _wiring.Button->Click.Subscribe(this, [this] { Click.Raise(); });
    _wiring.AnimatedValue->Changed.Subscribe(this, &XPCollector::AnimatedValue_Changed);

    PlayerProfile& profile = PlayerData::Info().Profile;
    // atoi gives 0 for text that does not start with a number, so such a profile leaves the sprite
    // alone until a message arrives.
    if (std::atoi(profile.Avatar().c_str()) > 0)
        OnReceiveMessage(profile);
    profile.Subscribe(this);
}

int XPCollector::Level() const {
    return std::atoi(_wiring.Level->GetText().c_str());
}

int XPCollector::Value() const {
    return _wiring.AnimatedValue->Value();
}

int XPCollector::Min() const {
    return static_cast<int>(_wiring.Progress->Min());
}

int XPCollector::Max() const {
    // The last level ends at the largest int, which a float rounds up past the range.
    return static_cast<int>(std::min<double>(_wiring.Progress->Max(), std::numeric_limits<int>::max()));
}

void XPCollector::Prepare(int level, int min, int max, int value) {
    // Level() parses this text back, so it has to stay a plain number.
    _wiring.Level->SetText(std::to_string(level));
    // The range has to be in place before SetValue, which reads Max() from the bar.
    _wiring.Progress->Initialize(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max));
    SetValue(value, false);
}

void XPCollector::SetValue(int value, bool animated) {
    // Only the upper end is capped: with a maximum of 100, a value of 130 becomes 100.
    _wiring.AnimatedValue->SetValue(std::min(Max(), value), animated);
}

void XPCollector::OnReceiveMessage(const Ref<PlayerProfile>& profile) {
    if (profile)
        _wiring.Avatar->SetSprite(AvatarDataManager::GetAvatar(profile->Avatar()));
}

void XPCollector::AnimatedValue_Changed(int value) {
    _wiring.Progress->SetValue(static_cast<float>(value));
    ValueChanged.Raise(value);
}

} // namespace Korvel::Merge

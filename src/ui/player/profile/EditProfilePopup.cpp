/*
 * Loads the stored profile into the name field and avatar list when shown, and on a save tap
 * checks both and starts a coroutine that sends what changed. Selecting a list item puts its key
 * into _selectedAvatar, which is what the save compares and sends. The coroutine makes its
 * requests one after another through a single slot, _isAccepted: cleared before a request, filled
 * by its callback and polled by the wait that follows. Two requests must therefore not be under
 * way at once.
 */
#include "ui/player/profile/EditProfilePopup.h"

#include "board/items/INotificationCommand.h"
#include "data/catalogues/AvatarDatas.h"
#include "data/config/DataServiceRecorder.h"
#include "data/network/NetworkManager.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "engine/text/Utf8.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/utilities/StringExtensions.h"
#include "ui/player/profile/AvatarListItem.h"
#include "ui/player/profile/DisplayNameRules.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/layout/GridFitters.h"
#include "widgets/overlays/Loading.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

std::string OwnText(const std::string& key) {
    return Localization::GetText(Localization::UI_TEXT, "Popup/EditProfile/" + key);
}

// The key is built in two steps: "Bad" becomes "Warning/Bad" here and
// "Popup/EditProfile/Warning/Bad" in OwnText.
void Warn(const Component& place, const std::string& warning, Side side = Side::Above) {
    MergeNotificationService::ShowRedNotification(place.GetNode(), OwnText("Warning/" + warning), side);
}

} // namespace

void EditProfilePopup::OnCreated() {
    BasePopup::OnCreated();
    _wiring.Name->SetFilter([this](char32_t character) { return AcceptsCharacter(character); });
    _wiring.NameButton->Click.Subscribe(this, [this] { _wiring.Name->SetFocused(true); });
    _wiring.SaveButton->Click.Subscribe(this, &EditProfilePopup::SaveButton_Click);
    _wiring.ListView->SelectedIndexChanged.Subscribe(this, &EditProfilePopup::ListView_SelectedIndexChanged);
}

void EditProfilePopup::OnShow() {
    const PlayerProfile& profile = PlayerData::Info().Profile;
    const bool isSaved = DisplayNameRules::IsProfileSaved();
    CloseButton()->GetNode().SetActive(isSaved);
    _wiring.Name->SetText(isSaved ? profile.DisplayName() : "");
    ShowNameChances();

    if (_wiring.ListView->Items().empty())
        CreateAvatars();
    const auto& items = _wiring.ListView->Items();
    // A stored avatar with no row, such as NoAvatar, which CreateAvatars skips, leaves the
    // selection as it was.
    for (int index = 0; index < std::ssize(items); ++index) {
        if (items[index].As<AvatarListItem>()->Key() == profile.Avatar())
            _wiring.ListView->SetSelectedIndex(index);
    }
    _wiring.Scaler->Adjust();
}

// At a count of 0 the warning is hidden. Above 0 and below MostChanges it shows NameChance. From
// MostChanges on it shows DisabledNameEdit and the name is locked, while the avatar can still be
// changed.
void EditProfilePopup::ShowNameChances() {
    const int count = DisplayNameRules::ChangeCount();
    const bool canChange = count < DisplayNameRules::MostChanges;
    _wiring.Warning->GetNode().SetActive(count != 0);
    _wiring.Warning->SetText(OwnText(canChange ? "NameChance" : "DisabledNameEdit"));
    _wiring.Name->GetNode().SetInteractable(canChange);
    _wiring.NameButton->SetInteractable(canChange);
}

void EditProfilePopup::CreateAvatars() {
    _wiring.Avatar->SetSprite(AvatarDataManager::GetNoneAvatar());
    for (const std::string& key : AvatarDataManager::Keys()) {
        if (key == PlayerProfile::NoAvatar)
            continue;
        const Ref<AvatarListItem> item = _wiring.Prefab(_wiring.ListView->GetNode());
        item->Initialize(key, AvatarDataManager::GetAvatar(key));
        _wiring.ListView->Add(item);
    }
}

// Trimmed here so that the checks, the comparison with the profile and the request all see the
// same text.
std::string EditProfilePopup::Name() const {
    return StringExtensions::Trim(_wiring.Name->GetText());
}

bool EditProfilePopup::AcceptsCharacter(char32_t character) const {
    const bool isAllowed = DisplayNameRules::IsAllowed(character);
    if (!isAllowed)
        Warn(_wiring.Name, "Valid");
    return isAllowed;
}

void EditProfilePopup::ListView_SelectedIndexChanged() {
    if (const auto item = _wiring.ListView->SelectedItem().As<AvatarListItem>()) {
        _selectedAvatar = item->Key();
        _wiring.Avatar->SetSprite(AvatarDataManager::GetAvatar(_selectedAvatar));
    }
}

std::optional<std::string> EditProfilePopup::Objection() const {
    // Counts decoded characters, not bytes: "Zoë" takes four bytes in UTF-8 but counts as three.
    if (std::ssize(Utf8::Decode(Name())) < DisplayNameRules::ShortestName)
        return "Name";
    if (DisplayNameRules::HasBadWord(Name()))
        return "Bad";
    if (_wiring.ListView->SelectedIndex() < 0)
        return "Avatar";
    return std::nullopt;
}

// Objections come first, so even an unchanged profile has to pass them. An unchanged one then just
// hides the popup, with no request and no Saved event. The check of _saving keeps a second tap
// from starting another save beside a running one.
void EditProfilePopup::SaveButton_Click() {
    const PlayerProfile& profile = PlayerData::Info().Profile;
    // Below the button, as the avatars lie above it.
    if (const auto objection = Objection())
        Warn(_wiring.SaveButton, *objection, Side::Below);
    else if (Name() == profile.DisplayName() && _selectedAvatar == profile.Avatar())
        Hide(true);
    else if (!_saving)
        _saving = Routines::Start(*this, Save(Name(), _selectedAvatar));
}

// Both strings are taken by value because the coroutine's frame must own them across each
// co_await; Name() returns a temporary.
Routine EditProfilePopup::Save(std::string name, std::string avatar) {
    PlayerProfile& profile = PlayerData::Info().Profile;
    Loading::Show();

    // Only the change count waits on the backend's word: the player keeps the name and avatar chosen either way.
    if (name != profile.DisplayName()) {
        NetworkManager::Current()->ChangeDisplayName(name, ExpectAnswer());
        co_await Answered();
        if (*_isAccepted)
            DisplayNameRules::CountChange();
    }
    if (avatar != profile.Avatar()) {
        NetworkManager::Current()->UpdateAvatarUrl(avatar, ExpectAnswer());
        co_await Answered();
    }
    // This request does not go through ExpectAnswer, so the previous answer has to be cleared by
    // hand, or the wait below would end at once.
    _isAccepted.reset();
    DataServiceRecorder::Save(WhileAlive(this, [this] { _isAccepted = true; }));
    co_await Answered();
    Loading::Hide();

    profile.SetDisplayName(name);
    profile.SetAvatar(avatar);
    Hide(true);
    Saved.Raise(*this);
}

// Called as an argument of the request, so the slot is cleared before the request goes out and
// even an immediate answer is kept.
NetworkCallback EditProfilePopup::ExpectAnswer() {
    _isAccepted.reset();
    return WhileAlive(this, [this](const NetworkResponse& response) { _isAccepted = !response.HasErrors(); });
}

Wait EditProfilePopup::Answered() const {
    return Wait::Until([this] { return _isAccepted.has_value(); });
}

} // namespace Korvel::Merge

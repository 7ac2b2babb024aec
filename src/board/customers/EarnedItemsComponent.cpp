/*
 * Shows the front entry of the player's earned items with the length of the list, and turns a tap
 * into a Click that carries this entry. The list is read from PlayerData at each use, so
 * Initialize has to run again after a change for the button to follow.
 */
#include "board/customers/EarnedItemsComponent.h"

#include "data/catalogues/ItemVisuals.h"
#include "data/player/PlayerData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioService.h"
#include "framework/audio/AudioType.h"
#include "framework/serialization/EnumName.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

void EarnedItemsComponent::OnCreated() {
    _wiring.Button->Click.Subscribe(this, &EarnedItemsComponent::Button_Click);
}

const std::vector<EarnedItemData>& EarnedItemsComponent::Datas() const {
    return PlayerData::EarnedItems().Items();
}

void EarnedItemsComponent::Initialize() {
    if (Datas().empty())
        return;
    _wiring.Count->SetText(std::to_string(Datas().size()));
    const auto visual = ItemVisualDataManager::GetItemData(Datas().front());
    // Without visual data the icon gets an empty sprite, so the picture of the entry before does
    // not linger.
    _wiring.Icon->SetSprite(visual ? visual->Sprite : Sprite());
}

void EarnedItemsComponent::Button_Click() {
    if (Datas().empty())
        return;
    AudioService::Current().PlayOneShot(EnumName(AudioType::ButtonTap));
    // A copy, because a handler takes it out of the list.
    Click.Raise(EarnedItemData(Datas().front()));
}

} // namespace Korvel::Merge

/*
 * Three looks for the price button. Each lets the base bind the price first and then draws what
 * the base holds; the caption is also redrawn when the amount changes, the icon only on binding.
 */
#include "widgets/buttons/ConsumerButtons.h"

#include "data/prices/Consumer.h"
#include "engine/text/StringTables.h"
#include "engine/ui/Image.h"
#include "widgets/texts/LocalizedText.h"

namespace Korvel::Merge {

void ImageConsumerButton::Initialize(std::shared_ptr<Merge::Consumer> consumer, std::string locate) {
    BaseConsumerButton::Initialize(std::move(consumer), std::move(locate));
    // The parameter has been moved away, so the price is read back through Consumer().
    _icon->SetSprite(Consumer()->GetIcon());
}

void TextConsumerButton::Initialize(std::shared_ptr<Merge::Consumer> consumer, std::string locate) {
    BaseConsumerButton::Initialize(std::move(consumer), std::move(locate));
    RefreshCaption();
}

// With the key "buy" and a price named "Gems" this looks for "buy/Gems" and falls back to "buy".
void TextConsumerButton::RefreshCaption() {
    const std::string ownKey = _key + '/' + Name();
    _localized->SetEntry(StringTables::Find(_localized->Table(), ownKey) ? ownKey : _key, {Amount(), Name()});
}

void TextImageConsumerButton::Initialize(std::shared_ptr<Merge::Consumer> consumer, std::string locate) {
    TextConsumerButton::Initialize(std::move(consumer), std::move(locate));
    _icon->SetSprite(Consumer()->GetIcon());
}

} // namespace Korvel::Merge

#pragma once

#include "widgets/buttons/BaseConsumerButton.h"

namespace Korvel::Merge {

class LocalizedText;

/// Shows its price as an icon.
class ImageConsumerButton : public BaseConsumerButton {
public:
    ImageConsumerButton(Ref<Image> background, Ref<Image> icon) : BaseConsumerButton(background), _icon(icon) {}

    void Initialize(std::shared_ptr<Merge::Consumer> consumer, std::string locate) override;

private:
    Ref<Image> _icon;
};

/// Shows its price as a caption: the entry `key`, or `key` + "/" + the price's name where the table has that, with the
/// amount as {0} and the name as {1}.
class TextConsumerButton : public BaseConsumerButton {
public:
    TextConsumerButton(Ref<Image> background, Ref<LocalizedText> caption, std::string key)
        : BaseConsumerButton(background), _localized(caption), _key(std::move(key)) {}

    void Initialize(std::shared_ptr<Merge::Consumer> consumer, std::string locate) override;

private:
    void OnConsumerAmountChanged(int) override { RefreshCaption(); }
    void RefreshCaption();

    Ref<LocalizedText> _localized;
    std::string _key;
};

/// Shows its price as a caption with an icon.
class TextImageConsumerButton : public TextConsumerButton {
public:
    TextImageConsumerButton(Ref<Image> background, Ref<LocalizedText> caption, std::string key, Ref<Image> icon)
        : TextConsumerButton(background, caption, std::move(key)), _icon(icon) {}

    void Initialize(std::shared_ptr<Merge::Consumer> consumer, std::string locate) override;

private:
    Ref<Image> _icon;
};

} // namespace Korvel::Merge

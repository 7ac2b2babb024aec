/*
 * Pairs a picture with the key that identifies it: Initialize sets both together, so that Key()
 * names the avatar on display. Until then the key is empty.
 */
#pragma once

#include "engine/ui/Image.h"
#include "widgets/lists/ListViewItem.h"

namespace Korvel::Merge {

/// One avatar to choose from.
class AvatarListItem : public UI::ListViewItem {
public:
    AvatarListItem(Ref<UI::ListViewItemActivator> activator, Ref<Image> image)
        : ListViewItem(activator), _image(image) {}

    void Initialize(std::string key, Sprite sprite) {
        _key = std::move(key);
        _image->SetSprite(std::move(sprite));
    }
    const std::string& Key() const { return _key; }

private:
    Ref<Image> _image;
    std::string _key;
};

} // namespace Korvel::Merge

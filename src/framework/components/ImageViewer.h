#pragma once

#include "engine/ui/Image.h"
#include "framework/core/BaseComponent.h"

namespace Korvel {

/// An image that stays hidden until it is asked for, such as the tick on a claimed reward.
class ImageViewer : public BaseComponent {
public:
    explicit ImageViewer(Ref<Image> image) : _image(image) {}

    void IsShow(bool show) { _image->SetEnabled(show); }

private:
    void OnCreated() override { IsShow(false); }

    Ref<Image> _image;
};

} // namespace Korvel

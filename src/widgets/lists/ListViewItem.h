#pragma once

#include "framework/core/BaseUIComponent.h"

namespace Korvel::UI {

/// Shows a list's item as selected or not.
class ListViewItemActivator : public BaseComponent {
public:
    virtual void SetActive(bool value) = 0;
};

/// Shows a mark on the selected item.
class ActiveChangeListViewItemActivator : public ListViewItemActivator {
public:
    explicit ActiveChangeListViewItemActivator(Ref<Node> image) : _image(image) {}

    void SetActive(bool value) override;

private:
    Ref<Node> _image;
};

/// Shows one of two looks.
class ImageChangeListViewItemActivator : public ListViewItemActivator {
public:
    ImageChangeListViewItemActivator(Ref<Node> activeImage, Ref<Node> deactiveImage)
        : _activeImage(activeImage), _deactiveImage(deactiveImage) {}

    void SetActive(bool value) override;

private:
    Ref<Node> _activeImage;
    Ref<Node> _deactiveImage;
};

/// An entry of a ListView, clicked through the engine Button on its node. A disabled one ignores clicks.
class ListViewItem : public BaseUIComponent {
public:
    Event<ListViewItem&> Click;

    explicit ListViewItem(Ref<ListViewItemActivator> activator) : _activator(activator) {}

    Ref<ListViewItemActivator> Activator() const { return _activator; }
    void OnButtonClick();

protected:
    void OnCreated() override;
    virtual void OnClick() { Click.Raise(*this); }

private:
    Ref<ListViewItemActivator> _activator;
};

} // namespace Korvel::UI

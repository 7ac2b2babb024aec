#pragma once

#include "engine/ui/Text.h"
#include "framework/core/BaseUIComponent.h"
#include "meta/shop/IShopManagerItem.h"

namespace Korvel::Merge {

/// The frame that the daily sections share: a block that can be hidden, a place for cards and a countdown.
class ShopSection : public BaseUIComponent, public IShopManagerItem {
public:
    struct Frame {
        Ref<Node> Container;
        Ref<Node> Content;
        /// Optional.
        Ref<Text> Timer;
    };

    void SetActive(bool value) override { _frame.Container->SetActive(value); }
    void UpdateTime(float seconds) override;

protected:
    explicit ShopSection(Frame frame) : _frame(std::move(frame)) {}

    Node& Content() const { return _frame.Content; }
    /// The card leaves the layout at once, although it lasts until the end of the frame.
    static void RemoveCard(Ref<BaseComponent> card);

private:
    Frame _frame;
};

} // namespace Korvel::Merge

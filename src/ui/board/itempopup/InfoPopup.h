#pragma once

#include "engine/render/Sprite.h"
#include "widgets/popups/BasePopup.h"

namespace Korvel::Engine {
class Image;
class Text;
} // namespace Korvel::Engine

namespace Korvel::Merge {

class OrderGridItems;

/// Explains one item: its chain, what it makes and what makes it. InfoPopupManager fills it.
class InfoPopup : public BasePopup {
public:
    /// A grid, and the node that holds it together with its header.
    struct Section {
        Ref<Node> Root;
        Ref<Text> Header;
        Ref<OrderGridItems> Grid;
    };

    struct Wiring {
        Ref<UIButton> CloseButton;
        Ref<Image> HeaderImage;
        Ref<Text> Title;
        Ref<Text> Description;
        Ref<OrderGridItems> Content;
        Section ProducedFrom;
        Section Produces;
        /// What the next level adds.
        Section Producer;
        Ref<Text> Info;
        Ref<Node> TotalAmountContent;
        Ref<Text> TotalAmountText;
        Ref<UIButton> ShowStoreButton;
    };

    explicit InfoPopup(Wiring wiring) : BasePopup(wiring.CloseButton), _wiring(std::move(wiring)) {}

    OrderGridItems& ContentOrderGridItems() const { return _wiring.Content; }
    OrderGridItems& ProducedFromContentOrderGridItems() const { return _wiring.ProducedFrom.Grid; }
    OrderGridItems& ProducesContentOrderGridItems() const { return _wiring.Produces.Grid; }
    OrderGridItems& ProducerContentOrderGridItems() const { return _wiring.Producer.Grid; }

    void SetHeaderImage(Sprite sprite);
    void SetTitle(std::string text);
    void SetDescription(std::string text);
    void SetProducesTitle(std::string text);
    void SetInfo(std::string text);

    /// Leaves nothing but an empty chain.
    void ResetContent();
    void EnabledContent(bool enabled);
    void EnabledProduces(bool enabled);
    void EnabledProducer(bool enabled);
    void EnabledProducedFrom(bool enabled);
    /// Those of the two grids of products.
    void EnabledHeaders(bool enabled);
    void EnabledInfo(bool enabled);
    void EnabledShowStoreButton(bool enabled);
    /// 0 hides it.
    void SetTotalAmountContent(int amount);

private:
    void OnCreated() override;
    void OnShow() override;
    Routine AdjustGrids();
    void ShowStoreButton_Click();
    void ShopPopup_ShowCompleted(IPopup& shop);

    Wiring _wiring;
};

} // namespace Korvel::Merge

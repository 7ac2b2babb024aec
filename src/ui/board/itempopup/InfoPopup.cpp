#include "ui/board/itempopup/InfoPopup.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/board/itempopup/OrderGridItems.h"
#include "ui/screens/IShopPopup.h"
#include "widgets/App.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

namespace {

constexpr char InputLockKey[] = "InfoPopup";
constexpr float FocusSeconds = 0.5f;

} // namespace

void InfoPopup::OnCreated() {
    BasePopup::OnCreated();
    _wiring.ShowStoreButton->Click.Subscribe(this, &InfoPopup::ShowStoreButton_Click);
    SetDescription({});
}

void InfoPopup::SetHeaderImage(Sprite sprite) {
    _wiring.HeaderImage->SetSprite(std::move(sprite));
}

void InfoPopup::SetTitle(std::string text) {
    _wiring.Title->SetText(std::move(text));
}

void InfoPopup::SetDescription(std::string text) {
    _wiring.Description->GetNode().SetActive(!text.empty());
    _wiring.Description->SetText(std::move(text));
}

void InfoPopup::SetProducesTitle(std::string text) {
    _wiring.Produces.Header->SetText(std::move(text));
}

void InfoPopup::SetInfo(std::string text) {
    _wiring.Info->SetText(std::move(text));
}

void InfoPopup::ResetContent() {
    EnabledContent(true);
    EnabledHeaders(true);
    EnabledProduces(false);
    EnabledProducer(false);
    EnabledProducedFrom(false);
    SetTotalAmountContent(0);
    EnabledShowStoreButton(false);
    EnabledInfo(false);
    for (const Ref<OrderGridItems>& grid : {_wiring.Producer.Grid, _wiring.Produces.Grid, _wiring.Content})
        grid->Clear();
}

void InfoPopup::EnabledContent(bool enabled) {
    _wiring.Content->GetNode().SetActive(enabled);
}

void InfoPopup::EnabledProduces(bool enabled) {
    _wiring.Produces.Root->SetActive(enabled);
}

void InfoPopup::EnabledProducer(bool enabled) {
    _wiring.Producer.Root->SetActive(enabled);
}

void InfoPopup::EnabledProducedFrom(bool enabled) {
    _wiring.ProducedFrom.Root->SetActive(enabled);
}

void InfoPopup::EnabledHeaders(bool enabled) {
    _wiring.Produces.Header->GetNode().SetActive(enabled);
    _wiring.Producer.Header->GetNode().SetActive(enabled);
}

void InfoPopup::EnabledInfo(bool enabled) {
    _wiring.Info->GetNode().SetActive(enabled);
}

void InfoPopup::EnabledShowStoreButton(bool enabled) {
    _wiring.ShowStoreButton->GetNode().SetActive(enabled);
}

void InfoPopup::SetTotalAmountContent(int amount) {
    _wiring.TotalAmountContent->SetActive(amount > 0);
    _wiring.TotalAmountText->SetText(std::to_string(amount));
}

void InfoPopup::OnShow() {
    BasePopup::OnShow();
    StartRoutine(AdjustGrids());
}

Routine InfoPopup::AdjustGrids() {
    co_await Wait::NextFrame();
    ContentOrderGridItems().Adjust();
    ProducedFromContentOrderGridItems().Adjust();
    ProducerContentOrderGridItems().Adjust();
    ProducesContentOrderGridItems().Adjust();
}

void InfoPopup::ShowStoreButton_Click() {
    IPopup& shop = PopupService::GetPopup<IShopPopup>().As<IPopup>();
    App::DisabledEventSystem(InputLockKey);
    shop.ShowCompleted.Subscribe(this, &InfoPopup::ShopPopup_ShowCompleted);
    shop.Show();
}

void InfoPopup::ShopPopup_ShowCompleted(IPopup& shop) {
    shop.ShowCompleted.Unsubscribe(this);
    dynamic_cast<IShopPopup&>(shop).FocusFlashSales(FocusSeconds, [] { App::EnabledEventSystem(InputLockKey); });
}

} // namespace Korvel::Merge

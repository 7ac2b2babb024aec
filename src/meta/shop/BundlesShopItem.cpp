/*
 * Builds a bundle's card from its data: pictures, badge, purchase button, stock and rows of
 * rewards. Whether the stock is unlimited is settled in Initialize, and Refresh relies on it for
 * each later count. LayOut puts ordinary rewards first and crates last, and spreads them over the
 * rows.
 */
#include "meta/shop/BundlesShopItem.h"

#include "data/rewards/Reward.h"
#include "data/shop/ShopData.h"
#include "framework/core/Debugger.h"
#include "meta/shop/PurchasePopup.h"
#include "meta/shop/ShopItemInfo.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

// An unknown key leaves the image as it was.
void ShowIfKnown(Image& image, const SpriteMap& sprites, const std::string& key) {
    if (sprites.contains(key))
        image.SetSprite(sprites.at(key));
}

} // namespace

void BundlesShopItem::Initialize(const std::string& id, const BundlesShopData& data) {
    const int left = data.Left.value_or(0);
    _leftIsUnlimited = left < 0;
    ShowIfKnown(_wiring.BottomImage, _wiring.BottomSpriteAssets, data.Asset);
    ShowIfKnown(_wiring.BundleIcon, _wiring.BundleIcons, data.Icon);
    _wiring.Badge.Show(data.Advantage);
    _wiring.Button->Initialize(id);
    Refresh(left);
    LayOut(data.Rewards);
    _wiring.Title->SetText(Localization::GetBundleShopItemTitle(data.Category));
}

void BundlesShopItem::Refresh(int left) {
    const bool isSoldOut = !_leftIsUnlimited && left < 1;
    _wiring.LeftText->GetNode().SetActive(!_leftIsUnlimited && left > 0);
    _wiring.LeftText->SetText(Localization::GetPopupShopLeft(left));
    _wiring.OutOfStock->SetActive(isSoldOut);
    _wiring.Button->GetNode().SetActive(!isSoldOut);
}

void BundlesShopItem::LayOut(std::vector<std::shared_ptr<Reward>> rewards) {
    // Nulls must go before the partition, which dereferences each reward.
    std::erase(rewards, nullptr);
    const auto crates =
        std::ranges::stable_partition(rewards, [](const auto& reward) { return !ShopItemInfo::IsCrate(*reward); });

    // A crate takes two places. While some are spare, other rewards get a row to themselves too.
    auto spare = MAX_LAYOUT_COUNT * BundleShopItemLayout::Places - std::ssize(rewards) - std::ssize(crates);
    // Four ordinary rewards leave 6 - 4 - 0 = 2 spare places: the first two get a row each and the
    // last two share the third. A negative number is logged, and the rewards are still laid out,
    // on more than three rows.
    if (spare < 0)
        Debugger::LogError("BU BUNDLE DA BIR HATA VAR, TEKRAR DUZENLENSIN");

    Ref<BundleShopItemLayout> row = GetItem();
    for (const auto& reward : rewards) {
        if (!row->AddItem(reward)) {
            row = GetItem();
            // A new row is empty, so it accepts a crate as well.
            row->AddItem(reward);
        }
        if (spare-- > 0)
            row->SetFull();
    }
}

} // namespace Korvel::Merge

/*
 * Runs the life of a pooled board item from Initialize, through taps, drags and moves, to Release,
 * which clears the object for its next use. The item keeps its cell, flags and look up to date and
 * raises events for others to act on. The flags _isDown, _isDrag and _isInitialized link the
 * separate pointer calls to one another. Moves go through SetCoord, which needs the board that
 * Initialize stores.
 */
#include "board/items/Item.h"

#include "board/Board.h"
#include "board/SortingOrderType.h"
#include "board/items/IItemInfoFactory.h"
#include "board/items/INotificationCommand.h"
#include "board/items/ItemAnimation.h"
#include "board/merging/MatchExecuterManager.h"
#include "data/items/MatchIDFactory.h"
#include "data/rewards/Reward.h"
#include "engine/core/Frame.h"
#include "engine/ui/Input.h"
#include "framework/json/JsonValue.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

Item::Item(Ref<BoardItemView> view) : _view(view) {}

Item::~Item() = default;

bool Item::IsProducer() const {
    return Type() == ItemType::Producer || Type() == ItemType::ProgressiveProducer ||
           Type() == ItemType::DisappearProgressiveProducer;
}

const FieldTable& Item::Fields() const {
    static const FieldTable table{
        {"ID", NotSaved, &Item::_id},
        {"Order", NotSaved, &Item::_order},
        {"Locked", NotSaved, &Item::Locked, &Item::SetLocked},
        {"Sales", NotSaved, &Item::_sales},
        {"CustomDatas", NotSaved, &Item::_customDatas},
    };
    return table;
}

void Item::Initialize(Board& board) {
    _isInitialized = true;
    _board = board;
    _animation = std::make_shared<ItemAnimation>(*this);
    _notificationCommand = std::make_shared<DefaultNotificationCommand>();
    // The icon starts at nothing, and Show then pops it up to full size.
    View().Icon().GetNode().SetScale(0);
    _animation->Show();
    GetNode().SetSize(board.CellSize());
    OnVisualChanged();
    _matchID = MatchIDFactory::ToID(*this);
    SetMergeLocked(false);
    SetInfo(GetItemInfo());
    PrepareLastItem();
}

bool Item::IsMaxLevel() const {
    // A chain that the game no longer has can still turn up in a save. It merges with nothing.
    return !ItemVisualDataManager::GetVisualData(_id) || ItemVisualDataManager::IsMax(*this);
}

std::string Item::MatchID() const {
    // The object's own address serves as the ID, which no other living item can share.
    return _mergeLocked ? std::to_string(reinterpret_cast<std::uintptr_t>(this)) : _matchID;
}

void Item::SetLocked(bool locked) {
    _locked = locked;
    View().ShowLocked(locked);
}

void Item::SetMergeLocked(bool locked) {
    _mergeLocked = locked;
    MergeDisabled.Raise(*this, locked);
}

ItemAnimation& Item::Animation() const {
    return Ref<ItemAnimation>(_animation);
}

void Item::SetInfo(std::shared_ptr<IItemInfo> info) {
    if (_info == info)
        return;
    // Selling ends the description whose button is being handled.
    Frame::Retire(std::exchange(_info, std::move(info)));
    InfoChanged.Raise(*this);
}

std::shared_ptr<IItemInfo> Item::GetItemInfo() {
    return ItemInfoFactory::Create(*this);
}

// The killed handler of an earlier move puts the item at its old target, so that move has to stop
// before the new position is set.
void Item::SetCoord(Coord coord, bool animate, bool isProduced) {
    _coord = coord;
    CoordChanged.Raise(*this);
    Animation().StopMove();
    if (animate)
        return Move(coord, isProduced);
    Settle(_board->GetGrid().GetPosition(coord));
    OnMoveCompleted();
}

bool Item::IsMoving() const {
    // Measured from the cell and not from the animation, so an item held away from its cell counts
    // as moving too.
    return Distance(GetNode().LocalPosition(), _board->GetGrid().GetPosition(_coord)) >= 1e-5f;
}

void Item::SetDrag(bool isDrag) {
    _isDrag = isDrag;
    if (!isDrag)
        SetNotice(false);
}

void Item::SetNotice(bool on) {
    View().Notice(on);
    if (_bottomItem)
        _bottomItem->View().Notice(on);
}

void Item::OnSelect() {
    // The exchange lets one press give one Up, and a selection without a press gives none.
    if (std::exchange(_isDown, false) && !_isDrag)
        OnUp();
    // Checked after OnUp, because a handler of Up may release the item, which clears
    // _isInitialized.
    if (_isInitialized && !_isSelected)
        OnSelected();
}

void Item::OnUnselect() {
    _isSelected = false;
    Unselected.Raise(*this);
}

void Item::OnBeginDrag(const PointerEvent&) {
    _isDrag = true;
    // The finger must reach the item underneath.
    SetInteractable(false);
    BeginDrag.Raise(*this);
}

void Item::OnDrag(const PointerEvent& pointer) {
    if (!_isInitialized)
        return;
    SetSortingOrder(SortingOrderType::Drag);
    Drag.Raise(*this);

    const Ref<Item> under = pointer.Hit ? pointer.Hit->Get<Item>() : nullptr;
    if (!under)
        return SetNotice(false);
    // The finger can pass straight from one match to another, so the old target is dimmed here.
    if (_bottomItem && _bottomItem != under)
        std::exchange(_bottomItem, nullptr)->View().Notice(false);
    if (!MatchExecuterManager::IsSame(*this, under))
        return View().Notice(false);
    _bottomItem = under;
    SetNotice(true);
}

void Item::OnResetDrag() {
    if (_isInitialized)
        SetCoord(_coord, true);
    ResetDrag.Raise(*this);
}

void Item::OnEndDrag(const PointerEvent&) {
    SetDrag(false);
    EndDrag.Raise(*this);
}

void Item::OnDrop(const PointerEvent& pointer) {
    if (const Ref<Item> dragged = DraggedItem(pointer))
        OnDropped(dragged);
}

// Also runs for an item that was never initialised, hence the null checks.
void Item::Release() {
    // A bubble can burst under the finger, which would then go on to drag whatever this object becomes next.
    if (_isDrag && Input::Pointer().Dragged == &GetNode())
        Input::CancelGesture();
    if (_animation)
        _animation->Destruct();
    // The local copy keeps the description alive if its own Destruct leads to SetInfo.
    if (const std::shared_ptr<IItemInfo> info = _info)
        info->Destruct();
    SetInfo(nullptr);
    Frame::Retire(std::exchange(_animation, nullptr));
    // Has to come before _bottomItem is cleared, because it also dims that item.
    SetDrag(false);
    _bottomItem = nullptr;
    _matchID.clear();
    _isDown = _isSelected = _isInitialized = false;
    SetAlpha(1);
    SetOverrideSorting(false);
    GetNode().SetScale(1);
}

void Item::OnVisualChanged() {
    // An item without visual data gets an empty picture.
    View().Initialize(ItemVisualDataManager::GetItemData(*this).value_or(ItemVisualData{}));
}

void Item::OnDropped(Item& item) {
    SetDrag(false);
    Dropped.Raise(*this, item);
}

void Item::OnUp() {
    Up.Raise(*this);
    NotificationExecute();
}

void Item::NotificationExecute() {
    // The copy keeps the command alive even if Execute leads to another one being set.
    if (const std::shared_ptr<INotificationCommand> command = _notificationCommand)
        command->Execute(*this);
}

void Item::OnSelected() {
    _isSelected = true;
    Selected.Raise(*this);
}

void Item::OnDestroy() {
    // Release is virtual, and from the destructor of Item the overrides would no longer be
    // reached.
    Release();
    PooledUIComponent::OnDestroy();
}

void Item::Move(Coord coord, bool isProduced) {
    const Vector2 position = _board->GetGrid().GetPosition(coord);
    SetInteractable(false);
    GetNode().SetAsLastSibling();
    const auto arrive = [this, position] {
        Settle(position);
        OnMoveCompleted();
    };
    // Of the two handlers only arrive raises MoveCompleted; a move cut short just settles at its
    // target.
    Animation().Move(position, isProduced, arrive, [this, position] { Settle(position); });
}

void Item::Settle(Vector2 position) {
    SetInteractable(true);
    GetNode().SetLocalPosition(position);
    GetNode().SetScale(1);
}

void Item::OnMoveCompleted() {
    // Undoes the lift of the drag and the last place among the siblings before MoveCompleted is
    // raised.
    SetOverrideSorting(false);
    GetNode().SetSiblingIndex(_board->GetSiblingIndex(*this));
    MoveCompleted.Raise(*this);
}

Ref<Item> DraggedItem(const PointerEvent& pointer) {
    const Ref<Item> item = pointer.Dragged ? pointer.Dragged->Get<Item>() : nullptr;
    // IsDrag is cleared by OnEndDrag, so a drop counts only if it arrives before the drag ends.
    return item && item->IsInitialized() && item->IsDrag() ? item : nullptr;
}

} // namespace Korvel::Merge

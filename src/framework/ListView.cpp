/*
 * Shows icons through a TableView and decides whether a touch scrolls, taps or pulls an icon out.
 * The list owns the icons and lends them to cells, which the table requests through the
 * TableSource methods. Touches go to the table until one crosses the list far enough; from then on
 * they go to the drag inherited from DropView. Most operations do nothing before addIconView has
 * created the table.
 */
#include "framework/ListView.h"

#include "ads/RewardVideoManager.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kShortestCell = 100;
/// How far across the list, in reference units, a finger must go to take an icon out.
constexpr float kPullDistance = 60;

bool isLocked(const ListIconView& icon) {
  return RewardVideoManager::getInstance()->getIconIsLock(icon);
}

}  // namespace

void ListView::addIconView(const std::vector<ListIconView*>& icons, LIST_DIRECTION direction) {
  if (table_) table_->removeFromParent();
  // Holding references keeps the icons alive while they are in no cell.
  icons_ = {icons.begin(), icons.end()};
  direction_ = direction;
  Node& area = ui("quyu");
  using Direction = TableView::Direction;
  table_ =
      area.addChild(create<TableView>(*this, area.size(), isVertical() ? Direction::Vertical : Direction::Horizontal));
  table_->reload();
}

void ListView::onExit() {
  icons_.clear();
  DropView::onExit();
}

void ListView::setListVisible(bool visible) {
  if (!table_) return;
  // One full panel width to the right for a column, one panel height down for a row, scaled like
  // the layout.
  const Vec2 away = ui("bg").size().at(isVertical() ? Vec2{1, 0} : Vec2{0, -1}) * layout().scale();
  clearEvent(true);
  layout().stopActions();
  stopActions();
  if (!visible) return run(sequence({delay(0.1f), moveTo(kSlideSeconds, away), hide()}));
  setVisible(true);
  // Only the first showing starts from the hidden position; later ones continue from wherever the
  // list is, even halfway out.
  if (!placed_) setPosition(away);
  placed_ = true;
  run(sequence({moveTo(kSlideSeconds, {}), call([this] { clearEvent(false); })}));
}

// A column starts at its minimum offset, a row at its maximum.
void ListView::playEndSlideStart() {
  slide(isVertical());
}

void ListView::playStartSlideEnd() {
  slide(!isVertical());
}

void ListView::slide(bool towardsMinimum) {
  if (!table_) return;
  table_->reload();
  // Jumps to the opposite end first, so the scroll covers the whole list.
  table_->setOffset(towardsMinimum ? table_->maxOffset() : table_->minOffset());
  table_->scrollTo(towardsMinimum ? table_->minOffset() : table_->maxOffset(), kSlideSeconds);
}

void ListView::playStartSlideNum(float fraction) {
  if (!table_) return;
  table_->reload();
  const Vec2 low = table_->minOffset();
  const Vec2 high = table_->maxOffset();
  // Across the list both ends are the same, which leaves the movement along it.
  const Vec2 wanted = low + table_->container().size().at({fraction, fraction});
  table_->setOffset(low);
  // With offsets from -300 to 0 and a content length of 500, fraction 0.4 leads to -100; 0.8 would
  // give 100 and is held at 0.
  table_->scrollTo({std::clamp(wanted.x, low.x, high.x), std::clamp(wanted.y, low.y, high.y)}, kSlideSeconds);
}

void ListView::decodeJinDu() {
  Node* thumb = layout().child("jindu");
  const Node* track = layout().child("jindu_tiao");
  if (!thumb || !track || !table_) return;
  const float travel = track->size().height - thumb->size().height;
  const float start = table_->minOffset().y;
  // A minimum of -300 and an offset of -75 give 0.75. A minimum of 0 or more means there is
  // nothing to scroll, and also avoids dividing by zero.
  const float scrolled = start < 0 ? std::clamp(1 - table_->offset().y / start, 0.f, 1.f) : 0;
  // With 200 of travel and the track at y 100, the thumb goes from 200 at the start to 0 at the
  // end.
  thumb->setY(track->position().y + travel * (0.5f - scrolled));
}

// Any index out of range, such as the -1 used for no cell, gives null.
ListIconView* ListView::iconAt(int index) const {
  return index >= 0 && index < std::ssize(icons_) ? icons_[index].get() : nullptr;
}

Size ListView::getIconSize(int index) const {
  const ListIconView* icon = iconAt(index);
  if (!icon) return {};
  if (!table_) return icon->size();
  // The cell fills the list's width or height and is at least 100 long, so small icons keep a
  // usable touch area.
  if (isVertical()) return {table_->size().width, std::max(icon->size().height, kShortestCell)};
  return {std::max(icon->size().width, kShortestCell), table_->size().height};
}

int ListView::numberOfCellsInTableView(TableView& /*table*/) {
  decodeJinDu();
  return static_cast<int>(icons_.size());
}

Node* ListView::tableCellAtIndex(TableView& /*table*/, int index) {
  Node* cell = create<Node>();
  cell->setSize(getIconSize(index));
  if (ListIconView* icon = iconAt(index)) {
    // The icon may still sit in a cell made earlier, and a node can have only one parent.
    icon->detach();
    cell->addChild(icon)->setPosition(cell->size().centre());
  }
  return cell;
}

void ListView::tableCellTouched(TableView& /*table*/, int index) {
  ListIconView* tapped = iconAt(index);
  if (!tapped) return;
  // A picture at opacity 0 makes the icon inert: it can be neither tapped nor pulled out.
  if (const Node* picture = tapped->child("icon"); picture && picture->opacity() == 0) return;
  if (isLocked(*tapped)) return RewardVideoManager::getInstance()->onClickIconLock(*tapped);
  const Ref<ListIconView> kept = tapped;  // Its click may fill the list anew.
  tapped->onClick(touchPoint_);
  sounds().playClickToolDouDou();
  // If the click refilled the list, this runs over the new icons. The kept reference stops a new
  // icon from taking the old one's address and being marked by mistake.
  for (ListIconView* icon : icons_) icon->onClickEffect(icon == tapped);
}

bool ListView::onTouchBegan(const Touch& touch) {
  if (!table_ || !table_->onTouchBegan(touch)) {
    if (closesOnMiss_) setListVisible(false);
    return false;
  }
  touchPoint_ = touch.location;
  touchedIcon_ = iconAt(table_->touchedCell().value_or(-1));
  return true;
}

void ListView::onTouchMoved(const Touch& touch) {
  if (getDropNode()) {
    onListDropMoved(touch);
  } else if (pullsIconOut(touch)) {
    // The touched cell is forgotten before the table's touch is ended, so that pulling an icon out
    // does not count as a tap on it.
    table_->clearTouchedCell();
    table_->onTouchEnded(touch);
    onListDropBegan(touch);
  } else if (table_) {
    table_->onTouchMoved(touch);
  }
}

void ListView::onTouchEnded(const Touch& touch) {
  if (getDropNode()) return onListDropEnded(touch);
  touchedIcon_ = nullptr;
  // Set before the table handles the end, because tableCellTouched passes this point to the icon's
  // click.
  touchPoint_ = touch.location;
  if (table_) table_->onTouchEnded(touch);
}

bool ListView::pullsIconOut(const Touch& touch) const {
  if (!canDragOut_ || !touchedIcon_ || touchedIcon_->getIconNum() < 0 || isLocked(*touchedIcon_)) return false;
  const Node* picture = touchedIcon_->child("icon");
  if (!picture || picture->opacity() == 0) return false;
  const Vec2 moved = touch.location - touchPoint_;
  // Only movement across the list counts, since movement along it scrolls. At layout scale 0.5 the
  // finger must go more than 30. A list of neither direction gets 0 and never passes.
  const float across = isVertical() ? moved.x : direction_ == LIST_HORIZONTAL ? moved.y : 0;
  return std::abs(across) > kPullDistance * layout().scale().x;
}

void ListView::onListDropBegan(const Touch& touch) {
  // Must come before onDropBegin, which reads the drop node and returns if there is none.
  setDropNode(touchedIcon_);
  // An icon's background stays in the list.
  onDropBegin(touch, {.file = touchedIcon_->child("icon_bg") ? touchedIcon_->getFileName() : ""});
}

void ListView::onListDropEnded(const Touch& touch) {
  // Hidden at once, so the flight home is not seen; it still runs, and its end brings the icon
  // back.
  if (Sprite* copy = getDropingView()) copy->setVisible(false);
  onDropEnd(touch);
}

}  // namespace game

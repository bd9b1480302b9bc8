// What a stage can ask the player to do with a finger or a tool.
#include "app/ScreenManager.h"
#include "engine/widgets/LoadingBar.h"
#include "kitchen/Dots.h"
#include "kitchen/StageView.h"
#include "services/EffectManager.h"
#include "services/SoundManager.h"

namespace game {
namespace {

// With grabsByChildren the touch must hit one of the item's children, not just the item's own
// area.
bool canTake(const Node& item, const Use& use, Vec2 point) {
  if (item.opacity() != 255) return false;  // Used up, or still sliding in.
  return use.grabsByChildren ? BaseView::firstHit(item.children(), point) != nullptr
                             : BaseView::getIsClickNode(&item, point);
}

/// The hint for a thing that has slid in already.
Hint onceThere(Hint hint) {
  if (hint == Hint::SlideIn) return Hint::HandAbove;
  return hint == Hint::SlideInBelow ? Hint::HandBelow : hint;
}

// Lines are worked in list order. Null means that all are finished, and a line without dots counts
// as finished.
Node* firstUnfinished(const std::vector<Node*>& lines) {
  const auto line = std::ranges::find_if_not(lines, [](const Node* node) { return dots::areAllLit(*node); });
  return line == lines.end() ? nullptr : *line;
}

void turnKnife(Node& knife, bool onItsSide) {
  // A knife that is not tilted needs no turn back. Otherwise its running actions are stopped, and
  // the scale is set outright in case one of them was still changing it.
  if (!onItsSide && knife.rotation() >= 0) return;
  knife.stopActions();
  knife.setScale(ScreenManager::getScreenSmallScale());
  knife.run(rotateTo(0.3f, onItsSide ? -90 : 0));
}

/// Where the tip that lay at `upright` is once the knife has turned about the finger.
Vec2 turnedTip(const Node& knife, Vec2 finger, Vec2 upright) {
  const Vec2 reach = upright - finger;
  // A quarter turn to the left: a tip 100 above the finger moves to 100 left of it. It applies as
  // soon as the knife starts to tilt, not in step with the turn.
  return knife.rotation() < 0 ? finger + Vec2{-reach.y, reach.x} : upright;
}

void flyOff(Node& piece) {
  // Left or right by chance, a full reference width, so the piece leaves the screen from wherever
  // it was.
  const float distance = randomBelow(2) == 0 ? kReferenceSize.width : -kReferenceSize.width;
  piece.run(sequence({moveBy(0.6f, {distance, 0}), hide()}));
}

bool anywhere(const Touch& /*touch*/) {
  return true;
}

}  // namespace

// Hint::None and Hint::DragHand do nothing here; askToBring shows the dragging hand itself. A
// shadow stays clear for half a second while its item slides in, then fades in.
void StageView::showHint(Node& item, Hint hint) {
  if (hint == Hint::SlideIn || hint == Hint::SlideInBelow) {
    effects().addToolEffect(item, hint == Hint::SlideIn);
    if (Node* shadow = getYingZi(item)) {
      shadow->setVisible(true);
      shadow->setOpacity(0);
      shadow->run(sequence({delay(0.5f), fadeTo(0.1f, 255)}));
    }
  } else if (hint == Hint::HandBelow || hint == Hint::HandAbove) {
    hands().addToolHead(item, hint == Hint::HandAbove);
  }
}

// The base of the requests that drag a tool: bringing, cutting, scooping, and rubbing with a tool
// all pass their callbacks through here. The item must name at least one node, since the first
// serves as the hint when all are used up.
void StageView::askToUse(const Use& use) {
  const std::vector<Node*> items = all(use.item);
  const auto unused = std::ranges::find_if(items, [](const Node* item) { return item->opacity() != 0; });
  // True when the player still holds this tool from the step before, in which case no hint is
  // needed.
  const bool inHand = use.staysInHand && isDragging() && std::ranges::count(items, getDropNode()) > 0;
  Node& hinted = unused == items.end() ? *items.at(0) : **unused;
  if (!inHand && use.hintAfter == 0) showHint(hinted, use.hint);

  const auto take = [this, use, items](const Touch& touch) {
    const auto item =
        std::ranges::find_if(items, [&](const Node* node) { return canTake(*node, use, touch.location); });
    if (item == items.end()) return false;
    hands().removeToolHead();
    // The order matters: the drop node is set before the drag begins, and onTake comes last
    // because callbacks such as the one in askToScoop work on the dragged copy.
    setDropNode(*item);
    onDropBegin(touch, use.drag);
    if (use.onTake) use.onTake();
    return true;
  };
  const auto work = [this, use](const Touch& touch) {
    onDropMove(touch);
    // Moves are reported just while the copy is visible. askToBring relies on this: it hides the
    // copy on arrival, and the rest of the drag does nothing.
    if (isCopyVisible() && use.onMove) use.onMove(dropTip(touch, use.tip));
  };
  const auto release = [this, use, items](const Touch&) {
    if (!isDragging()) return;
    hands().removeGuideHead();
    // Runs before the check below because it may lead to the next step, open a popup or close the
    // stage. If none of that happened and an item is left, the hint comes back.
    if (use.onRelease) use.onRelease();
    const auto left = std::ranges::find(items, 255, &Node::opacity);
    const bool stillAsked = heldTask_ && !hasPopup() && !isClosing() && left != items.end();
    if (stillAsked) showHint(**left, onceThere(use.hint));
  };
  addTask({items, take, work, release});
  if (!inHand && use.hintAfter > 0) {
    // The weak pointer lets the late hint find out that the step is over without keeping the task
    // alive.
    const std::weak_ptr<Task> asked = tasks_.back();
    after(use.hintAfter, [this, asked, &hinted, hint = use.hint] {
      if (!asked.expired() && !isDragging() && !isClosing()) showHint(hinted, hint);
    });
  }
  if (!inHand) return;
  // The finger is already down, so take will not run for this task. Binding the touch to it sends
  // the coming moves and the lift here, and onTake is called by hand.
  heldTask_ = tasks_.back();
  if (use.onTake) use.onTake();
}

// Built on askToUse: take resets the arrival, carry tests the tip against the target, and release
// may complete the step. The until condition lets one request cover several items, holding the
// step back until it is met.
void StageView::askToBring(const Bring& bring) {
  const std::vector<Node*> items = all(bring.item);
  Node& target = one(bring.target);
  const auto showDragHand = [items, &target] {
    const auto left = std::ranges::find(items, 255, &Node::opacity);
    if (left != items.end()) hands().addMoveHead(**left, target);
  };
  if (bring.hint == Hint::DragHand) showDragHand();

  // Shared, since take, carry and release are separate closures that must see the same flag.
  const auto arrived = std::make_shared<bool>(false);
  const auto goOnIfDone = [this, bring, arrived](Advance moment) {
    // Called at both moments, but acts just at the one the recipe chose, so the step cannot go on
    // twice for one arrival.
    if (*arrived && moment == bring.advance && (!bring.until || bring.until())) goOn(nullptr, bring.next);
  };
  const auto take = [bring, &target, arrived] {
    *arrived = false;
    if (bring.guides && bring.hint != Hint::DragHand) hands().addGuideHead(target);
  };
  const auto carry = [this, bring, arrived, goOnIfDone](Vec2 tip) {
    const auto isReached = [&](const Node* node) {
      return bring.reach > 0 ? getIsClickNodeRect(node, tip, bring.reach) : getIsClickNode(node, tip);
    };
    // The target is resolved anew on each move, so nodes that have changed their names since are
    // taken into account.
    if (std::ranges::none_of(all(bring.target), isReached)) return;
    *arrived = true;
    hands().removeMoveHead();
    hands().removeGuideHead();
    Node& item = *getDropNode();
    if (bring.usesUp) useUp(item);
    conceal(bring.empties);
    hideCopy();
    // Comes before the check for completion because it may change what until looks at.
    if (bring.onArrive) bring.onArrive(item);
    goOnIfDone(Advance::AtOnce);
  };
  const auto release = [this, bring, arrived, goOnIfDone, showDragHand] {
    goOnIfDone(Advance::OnRelease);
    // The step is still running and needs more items, so the dragging hand shows the way for the
    // next one.
    const bool moreToBring = *arrived && heldTask_ && bring.until && !hasPopup();
    if (moreToBring && bring.hint == Hint::DragHand) showDragHand();
  };
  askToUse({items, bring.hint, bring.drag, bring.tip, bring.grabsByChildren, take, carry, release});
}

// Overrides the hint, guide, tip, moment and onArrive of the given request; the other fields are
// kept.
void StageView::askToPlate(Bring bring, const Nodes& plated) {
  bring.hint = Hint::None;
  bring.guides = false;
  bring.tip = kAtFinger;
  bring.advance = Advance::OnRelease;
  bring.onArrive = [this, plated](Node&) {
    sounds().playClickToolDouDou();
    dropIn(plated);
  };
  askToBring(bring);
}

// The food appears on the board on arrival, but the recipe waits for the finger to lift.
void StageView::askToLayOut(const Nodes& food, const Nodes& board, const Nodes& onBoard, GAME_STEP next) {
  askToBring({.item = food,
              .target = board,
              .hint = Hint::DragHand,
              .onArrive = [this, onBoard](Node&) { dropIn(onBoard); },
              .advance = Advance::OnRelease,
              .next = next});
}

void StageView::askToTap(const Tap& tap) {
  if (tap.hand) hands().addClickHead(one(tap.item), *tap.hand);
  const auto press = [this, tap](const Touch& touch) {
    setClickNode(firstHit(all(tap.item), touch.location));
    // A reach above 0 widens the area around the item, which then has to be a single node.
    if (tap.reach > 0 && getIsClickNodeRect(&one(tap.item), touch.location, tap.reach)) setClickNode(&one(tap.item));
    if (getClickNode() && tap.handLeavesOnPress) hands().removeClickHead();
    return getClickNode() != nullptr;
  };
  // Wherever the finger lifts, the tap counts; just the press has to hit the item.
  const auto release = [this, tap](const Touch&) {
    if (!tap.sound.empty()) sounds().playEffect(tap.sound);
    hands().removeClickHead();
    goOn(tap.then, tap.next);
  };
  addTask({tap.item, press, nullptr, release});
}

// Works through the lines one at a time. Each grab of the knife shows the first unfinished line,
// following the dots completes it, and the next is shown while the knife is still in hand.
void StageView::askToCut(const Cut& cut) {
  const std::vector<Node*> lines = all(cut.lines);  // Now, since a finished line changes its name.
  const auto showNextLine = [this, cut, lines] {
    Node* line = firstUnfinished(lines);
    if (!line) return;
    // This also runs at each new grab, so a half-cut line starts over unless keepsDots is set.
    if (cut.showsLines) dots::show(*line, cut.keepsDots);
    if (cut.turnsKnife && isDragging()) turnKnife(*getDropingView(), cut.turnsKnife(line->tag()));
  };
  const auto follow = [this, cut, lines, showNextLine](Vec2 tip) {
    Node* line = firstUnfinished(lines);
    const Node& knife = *getDropingView();
    // The given tip belongs to an upright knife and has to be turned with it, or the dots would
    // light away from the blade.
    if (cut.turnsKnife || cut.drag.rotation < 0) tip = turnedTip(knife, knife.position(), tip);
    const auto light = cut.anyOrder ? dots::lightAny : dots::lightNext;
    // Lighting comes first in this test, so just the move that lights the last dot gets past it
    // and finishes the line.
    if (!line || !light(*line, tip, cut.feel) || !dots::areAllLit(*line)) return;
    if (!cut.sound.empty()) sounds().playEffect(cut.sound);
    if (lines.size() > 1) line->setName(dots::kFinished);  // A single line is still found by its own name.
    effects().removeJianYin(*line, false);
    // The food is parted before the next line appears.
    if (cut.onLine) cut.onLine(line->tag());
    showNextLine();
    if (cut.advance == Advance::AtOnce && !firstUnfinished(lines)) goOn(cut.then, cut.next);
  };
  const auto release = [this, cut, lines] {
    // A lift in the middle of a line takes the line away until the knife is picked up again.
    if (Node* line = firstUnfinished(lines)) {
      if (cut.showsLines) effects().removeJianYin(*line, true);
    } else if (cut.advance == Advance::OnRelease) {
      goOn(cut.then, cut.next);
    }
  };
  askToUse({"dao", cut.hint, cut.drag, cut.tip, false, showNextLine, follow, release, cut.staysInHand, cut.hintAfter});
}

void StageView::askToQuarter(const Nodes& food, const Nodes& lines, Hint hint, GAME_STEP next) {
  constexpr int kCrossLine = 3;
  const auto part = [this, halves = one(food).children()](int line) {
    if (line != kCrossLine) return shift(tagged(halves, line), {-30, 0}, 0.3f);
    for (const Node* half : halves) shift(tagged(half->children(), line), {0, 30}, 0.3f);
  };
  askToCut({.lines = lines,
            .hint = hint,
            .turnsKnife = [](int line) { return line >= kCrossLine; },
            .onLine = part,
            .next = next});
}

// Needs no tool: a touch anywhere may start, and a lift keeps the dots lit so far, so the line can
// be traced in several strokes.
void StageView::askToTrace(const Trace& trace) {
  Node& line = one(trace.line);
  dots::show(line);
  const auto goOnIfDone = [this, trace, &line](Advance moment) {
    if (moment != trace.advance || !dots::areAllLit(line)) return;
    leaveStep();  // It completes once, even if the recipe's callback takes its time.
    effects().removeJianYin(line, false);
    goOn(trace.then, trace.next);
  };
  const auto follow = [trace, &line, goOnIfDone](const Touch& touch) {
    if (!dots::lightNext(line, touch.location, trace.feel)) return;
    // Reached just when a dot has been lit, so onAllLit is called once, by the last one.
    if (trace.onAllLit && dots::areAllLit(line)) trace.onAllLit();
    goOnIfDone(Advance::AtOnce);
  };
  addTask({{}, anywhere, follow, [goOnIfDone](const Touch&) { goOnIfDone(Advance::OnRelease); }});
}

void StageView::askToRub(Rub rub) {
  // Each move over a piece takes 1 from its opacity.
  const auto isOn = [off = 255 - rub.movesPerPiece](const Node* piece) { return piece->opacity() > off; };
  // With 20 moves per piece the limit is 235: a piece starting at 255 comes off on its 20th move.
  const std::vector<Node*> pieces = all(rub.pieces);
  const auto left = [pieces, isOn] { return static_cast<int>(std::ranges::count_if(pieces, isOn)); };
  const auto takeOff = [this, rub, left, total = static_cast<int>(pieces.size())](Node& piece) {
    sounds().playTimeEffect(rub.sound);
    (rub.takeOff ? rub.takeOff : flyOff)(piece);
    // The piece has already dropped to the limit, so it is counted: the third of ten pieces sets
    // the bar to 30.
    const int rubbedOff = total - left();
    for (Node* bar : all(rub.bar)) {
      dynamic_cast<LoadingBar&>(*bar).setPercent(100 * static_cast<float>(rubbedOff) / static_cast<float>(total));
    }
    if (rub.onPiece) rub.onPiece(piece, rubbedOff);
    if (rubbedOff == total) hands().removeGuideHead();
  };
  const auto goOnIfDone = [this, rub, left](Advance moment) {
    if (moment != rub.advance || left() > 0) return;
    // Leaving first keeps further moves from completing the step again.
    leaveStep();
    goOn(rub.then, rub.next);
  };
  const auto wipe = [pieces, isOn, takeOff, goOnIfDone](Vec2 point) {
    // One move wears down each piece under the point, so overlapping pieces come off together.
    for (Node* piece : pieces) {
      if (!isOn(piece) || !getIsClickNode(piece, point)) continue;
      piece->setOpacity(piece->opacity() - 1);
      if (!isOn(piece)) takeOff(*piece);
    }
    goOnIfDone(Advance::AtOnce);
  };
  const auto release = [goOnIfDone] { goOnIfDone(Advance::OnRelease); };
  if (rub.tool) {
    // These replace the tool's own onMove and onRelease; its other settings still hold.
    rub.tool->onMove = wipe;
    rub.tool->onRelease = release;
    return askToUse(*rub.tool);
  }
  addTask({{}, anywhere, [wipe](const Touch& touch) { wipe(touch.location); }, [release](const Touch&) { release(); }});
}

void StageView::askToTurn(const Turn& turn) {
  constexpr float kDegreesPerMove = 10;
  Node& item = one(turn.item);
  const auto work = [turn, &item](const Touch&) {
    // Once the goal is met the item stands still and waits for the lift. Both until and onMove are
    // called without a check, so a recipe has to supply them.
    if (turn.until()) return;
    const float angle = item.rotation() + kDegreesPerMove;
    // Each move event turns by 10 degrees, whatever the distance. With a lastAngle of 350, the
    // step to 360 goes back to 0.
    item.setRotation(angle > turn.lastAngle ? 0 : angle);
    turn.onMove();
  };
  const auto release = [this, turn](const Touch&) {
    if (turn.until()) goOn(nullptr, turn.next);
  };
  addTask({item, [&item](const Touch& touch) { return getIsClickNode(&item, touch.location); }, work, release});
}

// Alternates between filling the tool at one place and emptying it at the other. Whether
// scoop.food is visible tells if the tool is full, so the state outlasts a lift, and a new grab
// carries on from it.
void StageView::askToScoop(const Scoop& scoop) {
  const auto served = std::make_shared<int>(0);
  const auto isFull = [this, scoop] { return one(scoop.food).isVisible(); };
  const auto setFull = [this, scoop, served](bool full) {
    for (Node* food : all(scoop.food)) food->setVisible(full);
    for (Node* food : getDropingView()->children("load")) food->setVisible(full);
    hands().removeGuideHead();
    // Points to where the tool must go next, and to nothing after the last serving.
    if (*served < scoop.scoops) hands().addGuideHead(one(full ? scoop.to : scoop.from));
  };
  const auto take = [this, scoop, isFull, setFull] {
    // The pictures are hung on the dragged copy at each grab; their shared name lets setFull
    // switch them together.
    for (const Scoop::Load& load : scoop.load) {
      Sprite* food = getDropingView()->addChild(create<Sprite>(load.file));
      food->setName("load");
      food->setPosition(load.at);
      food->setScale(load.scale);
      food->setRotation(load.rotation);
    }
    setFull(isFull());
  };
  const auto carry = [this, scoop, served, isFull, setFull](Vec2 tip) {
    const bool full = isFull();
    if (*served == scoop.scoops || !firstHit(all(full ? scoop.to : scoop.from), tip)) return;
    // Both reports count from 0: the first scoop and the first serving each give 0. The count has
    // to rise before setFull, which compares it to decide on the guide.
    const int number = full ? (*served)++ : *served;
    setFull(!full);
    sounds().playEffect(full ? scoop.serveSound : kPlopSound);
    if (const auto& report = full ? scoop.onServe : scoop.onScoop) report(number);
  };
  const auto release = [this, scoop, served] {
    // The last serving completes the step when the finger lifts, not on arrival.
    if (*served == scoop.scoops) goOn(scoop.then, scoop.next);
  };
  askToUse({scoop.tool, scoop.hint, scoop.drag, scoop.tip, false, take, carry, release});
}

}  // namespace game

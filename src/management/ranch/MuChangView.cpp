/*
 * Draws the ranch from its land records and starts what the player does there. Most changes end in
 * addDongWu, which walks the pens, empties the holders of those without an animal and gives the
 * others one looping clip. Stocking a pen redraws and may begin the tutorial; harvesting plays its
 * effects, clears the record and redraws. Care either plays the feeding clip or opens a game, and
 * both feeding and the games that report here close with finishCare.
 */
#include "management/ranch/MuChangView.h"

#include "management/land/FadingCopy.h"
#include "management/progress/ChengJiuManager.h"
#include "management/ranch/MuChangCareViews.h"
#include "management/ranch/MuChangDongWuViews.h"
#include "management/ranch/MuChangManager.h"
#include "services/SoundManager.h"
#include "services/XinShouManager.h"
#include "state/LocalManager.h"

namespace game {
namespace {

constexpr int kLessonAhead = 48;
constexpr int kLessonShowing = 49;
constexpr int kLessonDone = 50;

constexpr int kSweepIcon = 2;
constexpr const char* kRipplesName = "ripples";

struct Voice {
  MUCHANG_TYPE kind;
  const char* file;
  int everySeconds;
};

constexpr Voice kVoices[] = {
    {MUCHANG_NIU, "VX/MC/niu.mp3", 10}, {MUCHANG_NAINIU, "VX/MC/niu.mp3", 10}, {MUCHANG_ZHU, "VX/MC/zhu.mp3", 10},
    {MUCHANG_JI, "VX/MC/ji.mp3", 10},   {MUCHANG_MUJI, "VX/MC/ji.mp3", 10},    {MUCHANG_XIA, "VX/MC/yuxia.mp3", 7},
    {MUCHANG_YU, "VX/MC/yuxia.mp3", 7},
};

// Plots 1 to 4 are fenced pens, 5 and 6 are ponds.
bool isPond(int id) {
  return id >= MuChangManager::kFirstPond;
}

Node* loopClip(const std::string& stem) {
  return ReaderManager::getActionNodeFromStudio("vx_csb/" + stem + ".csb", ALIGN_NONE, SCALE_NONE, true);
}

}  // namespace

MuChangView::MuChangView()
    : LandView(ranch(), {.background = "vx_csb/MC_bj.csb",
                         .scene = "vx_csb/MC.csb",
                         .grounds = "di",
                         .contents = "dongwu",
                         .speedUpPrice = 150,
                         .secondsBetweenDraws = 10,
                         .achievement = CHENGJIU_PENS}) {}

void MuChangView::onRun() {
  LandView::onRun();
  for (const Land& pen : ranch().lands()) {
    // showAnimal adds a clip only to an empty holder, so whatever is in it is cleared here and a
    // later redraw fills it.
    holderOf(pen.id).removeAllChildren();
    showDroppings(pen.id, false);
  }
}

void MuChangView::showGround(const Land& pen) {
  auto& ground = part<Sprite>("di", pen.id);
  const std::string level = std::to_string(pen.shownLevel());
  // A fence is two pictures on separate nodes, and both must change with the level. A pond is one
  // picture, left alone until the pond is open.
  if (!isPond(pen.id)) {
    ground.at<Sprite>("xia").setImage("VX/MC/zhalan_" + level + "_2.png");
    part("di_shang", pen.id).at<Sprite>("shang").setImage("VX/MC/zhalan_" + level + "_1.png");
  } else if (pen.isOpen) {
    ground.setImage("VX/MC/chitang_" + level + ".png");
    // This can run again for the same pond, so the ripples are found by name and not added twice.
    if (ground.child(kRipplesName)) return;
    Node& ripples = *ground.addChild(loopClip("MC_shuichi_animate"));
    ripples.setName(kRipplesName);
    ripples.setPosition({194, 125.5f});
  }
}

bool MuChangView::deservesAnnouncement(const Land& pen) const {
  // The first pond is never seen for sale: a level-up opens it.
  return LandView::deservesAnnouncement(pen) || (pen.isOpen && pen.id == MuChangManager::kFirstPond);
}

// Animals.

void MuChangView::addDongWu(bool fromRefresh) {
  beginRefresh();
  for (const Land& pen : ranch().lands()) {
    holderOf(pen.id).setVisible(pen.kind != MUCHANG_NONE);
    if (pen.kind == MUCHANG_NONE) {
      holderOf(pen.id).removeAllChildren();
    } else {
      showAnimal(pen, fromRefresh);
    }
  }
}

void MuChangView::showAnimal(const Land& pen, bool fromRefresh) {
  showGrowth(pen, pen.growTime());
  // Redraws leave an existing clip alone, which keeps its animation from starting over.
  if (Node& holder = holderOf(pen.id); holder.childCount() == 0) {
    Node& animal = *holder.addChild(loopClip(ranch().produce(ranch().shownKind(pen.kind)).art));
    // Only an animal placed within the last second drops in, from 50 above its resting place. On a
    // refresh it simply appears.
    if (pen.elapsed() <= 1 && !fromRefresh) {
      animal.setY(50);
      animal.run(moveTo(0.2f, {0, 0}));
    }
  }
  for (const Voice& voice : kVoices) {
    // The test is made on each redraw: an animal with a 10-second voice is heard at 0, 10 and 20
    // seconds of growth, but not at 25.
    if (voice.kind == pen.kind && pen.elapsed() % voice.everySeconds == 0) sounds().playEffect(voice.file);
  }
}

void MuChangView::openShop(Node& ground) {
  MuChangDongWu1View* shop = isPond(ground.tag()) ? create<MuChangDongWu2View>() : create<MuChangDongWu1View>();
  openOnScene(shop);
  shop->addMuChang(&ground, ground.tag());
}

void MuChangView::onStocked(int id) {
  addDongWu(false);
  addXinShou(id);
}

void MuChangView::addShuo(int id) {
  // The kind and the animal's limbs are read before the record is cleared, because the redraw that
  // follows empties the holder.
  addShouHuo(ranch().getMuChang(id).dongWu(), holderOf(id));
  addShouHuoDong(holderOf(id));
  ranch().changeMuChangDongWu(id, MUCHANG_NONE, 0);
  addDongWu(false);
}

void MuChangView::addShouHuoDong(const Node& holder) {
  const Node* body = holder.find("@0/@0");
  // A holder without an animal clip has nothing to copy.
  if (!body) return;
  for (const Node* node : body->children()) {
    const auto* limb = dynamic_cast<const Sprite*>(node);
    if (!limb) continue;
    // The parts are pictures of one size, so laid on one point they make the whole animal.
    Sprite& copy = addFadingCopy(layout(), *limb, 0.3f, 50);
    copy.setAnchor({0.5f, 0.5f});
    copy.setRotation(0);
    // The copies belong to the layout and not to the holder, so the holder's place is converted
    // through window coordinates.
    copy.setPosition(layout().fromWindow(holder.windowPosition()));
  }
}

// Care.

void MuChangView::showCareRequest(Node& bubble) {
  const int icon = randomBelow(bubble.childCount());
  showCareIcon(bubble, icon);
  // Of the requests, only sweeping puts dirt in the pen; addDaSaoEnd takes it away again.
  if (icon == kSweepIcon) showDroppings(bubble.tag(), true);
}

void MuChangView::showDroppings(int id, bool visible) {
  // A plot may lack this node, and is then skipped.
  if (Node* droppings = part("dongwu", id).child("fenbian")) droppings->setVisible(visible);
}

// Works for a view that has setMuchang_id. The id is set before opening, because a game may read
// it as it enters.
template <class Game>
void MuChangView::openCareGame(int id) {
  auto* careGame = create<Game>();
  careGame->setMuchang_id(id);
  openOnScene(careGame);
}

void MuChangView::startCare(const std::string& care, int id) {
  if (care == "weishi") {
    addWeiShiAction(id);
  } else if (care == "chong") {
    openCareGame<MuChangShaChongView>(id);
  } else if (care == "dasao") {
    openCareGame<MuChangDaSaoView>(id);
  } else if (care == "huanshui") {
    openCareGame<MuChangHuanShuiView>(id);
  }
}

void MuChangView::addWeiShiAction(int id) {
  playCareClip(id, "vx_csb/MC_weishi_animate.csb", "daotang.mp3", [this, id] {
    ranch().changeMuChangShiJian(id);  // A fed animal grows no faster, but asks for nothing more.
    addWeiShiEnd(id);
  });
}

void MuChangView::addDaSaoEnd(int id) {
  showDroppings(id, false);
  finishCare(id);
}

// The tutorial.

void MuChangView::addXinShou(int id) {
  // The lesson starts from exactly 48 and never over another running tutorial.
  if (tutorial().isRunning() || tutorial().getMuChangXinShouIndex() != kLessonAhead) return;
  // Saved as done before it shows, so that a restart never repeats it.
  endLesson();
  saves().writeLocal_XinShou2();
  // Set after the save, so the save was written with 50 while the running game holds 49, the value
  // isLessonShowing tests for.
  tutorial().setMuChangXinShouIndex(kLessonShowing);
  tutorial().addStepMuChang(part("jindu", id).at("jishi"));
}

bool MuChangView::isLessonShowing() const {
  return tutorial().getMuChangXinShouIndex() == kLessonShowing;
}

void MuChangView::endLesson() {
  tutorial().setMuChangXinShouIndex(kLessonDone);
}

}  // namespace game

/*
 * Plays the trophies, the daily sign-in and the card album by touch in a launched game, and checks
 * the views on screen as well as the saved keys. A typical test launches with some preset keys,
 * puts a view on the UI layer with open(), then taps, drags and waits. The managers are singletons
 * that hold their state in memory, so a test that starts from stored progress calls the matching
 * readLocal_ method before it opens the view. Timed waits stand on both sides of an animation or
 * of a view's own closing, so they depend on one another's sum.
 */
#include "app/bar/ButtonLayer.h"
#include "management/progress/CollectionManager.h"
#include "management/progress/CollectionViews.h"
#include "management/progress/DailyManager.h"
#include "management/progress/DailyView.h"
#include "management/progress/TrophyManager.h"
#include "management/progress/TrophyViews.h"
#include "state/LocalManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kDay = 24 * 60 * 60;

class Keepsakes : public GameTest {
 protected:
  /// A window of another shape than the layouts', so that a mix-up of the two spaces shows.
  Keepsakes() { options.size = {1024, 768}; }

  static TrophyManager& trophies() { return *TrophyManager::getInstance(); }
  static DailyManager& daily() { return *DailyManager::getInstance(); }
  // Puts the view on the UI layer directly, without the button that would lead to it. The
  // reference is good only while the view is open, which is why tests ask findView() once it
  // should have closed.
  template <class View>
  static View& open() {
    return *UiLayer::getInstance()->addChild(create<View>());
  }
  // The tags come in child order, and the ElementsAre checks rely on that order as well as on the
  // values.
  static std::vector<int> shownTags(const Node& parent, std::string_view name) {
    std::vector<int> tags;
    for (const Node* node : parent.children(name)) {
      if (node->isShown()) tags.push_back(node->tag());
    }
    return tags;
  }
  /// A card's tag for each particle system on it.
  static std::vector<int> sparkling(const CollectionView& album) {
    std::vector<int> tags;
    // This insert overload repeats the tag childCount() times: a bare card adds nothing, and a
    // card with two systems would appear twice. ElementsAre(2, 12) therefore also proves one
    // system on each of the two cards.
    for (const Node* card : album.layout().children("card")) tags.insert(tags.end(), card->childCount(), card->tag());
    return tags;
  }
  static bool showsDragHint() { return EffectLayer::getInstance()->child("move_head") != nullptr; }
};

TEST_F(Keepsakes, ATrophyIsAnnouncedOnceAndHoldsTouchesMeanwhile) {
  launchInto(SCENE_HOME);
  EXPECT_FALSE(trophies().getIsNewOpenTrophy());
  trophies().openTrophy(8);
  EXPECT_TRUE(saved<bool>("trophy8_open"));
  auto& room = open<TrophyView>();
  ASSERT_TRUE(trophies().getIsNewOpenTrophy());
  const auto& announcement = view<TrophyOpenView>();
  EXPECT_THAT(shownTags(announcement.layout(), "jiangbei"), ElementsAre(8));
  EXPECT_FALSE(announcement.ui("guang").isShown());

  // The trophy is owned and could be dragged, so an unchanged position shows that the announcement
  // took the touch.
  const Vec2 place = room.ui("jiangbei#8").position();
  drag(room.ui("jiangbei#8"), {300, 300});
  EXPECT_EQ(room.ui("jiangbei#8").position(), place);
  wait(0.6);
  EXPECT_TRUE(announcement.ui("guang").isShown());
  wait(3.5);
  EXPECT_FALSE(findView<TrophyOpenView>());

  // Neither a trophy that is already open nor an id past the nine in the room may raise the flag
  // again.
  trophies().openTrophy(8);
  trophies().openTrophy(10);
  EXPECT_FALSE(trophies().getIsNewOpenTrophy());
}

TEST_F(Keepsakes, ATrophyStaysWhereItWasDragged) {
  earlierRun([this] {
    launchInto(SCENE_HOME);
    for (const int id : {1, 5, 9}) trophies().openTrophy(id);
    auto& room = open<TrophyView>();
    EXPECT_THAT(shownTags(room.layout(), "jiangbei"), ElementsAre(1, 5, 9));
    EXPECT_THAT(shownTags(room.layout(), "jiangbeihui"), ElementsAre(2, 3, 4, 6, 7, 8));
    // A place is stored as soon as an owned trophy is in the room, without a drag, and is cut to a
    // whole number.
    EXPECT_EQ(saved("trophy5_x"), static_cast<int>(room.ui("jiangbei#5").position().x));
    wait(0.5);
    drag(room.ui("jiangbeihui#7"), {500, 400});
    // Number 7 is not owned: the drag stores no place, and the hint stays until an owned trophy
    // has been moved.
    EXPECT_EQ(saved("trophy7_x"), 0);
    EXPECT_TRUE(showsDragHint());
    drag(room.ui("jiangbei#1"), {700, 300});
    EXPECT_FALSE(showsDragHint());
  });
  launchInto(SCENE_HOME);
  saves().readLocal_Trophy();
  // The tolerance leaves room for the whole numbers in the save and for the change between window
  // and layout space.
  EXPECT_LT((Spot(open<TrophyView>().ui("jiangbei#1")) - Vec2{700, 300}).length(), 2);
  EXPECT_FALSE(showsDragHint());
}

TEST_F(Keepsakes, SigningInGoesOnAfterMissedDaysAndStartsAfreshAfterSeven) {
  launch();
  for (int visit = 0; visit < 9; ++visit) {
    SCOPED_TRACE(visit);
    EXPECT_TRUE(daily().openDailyView());
    saves().readLocal_Daily();  // As after a restart: the date must have been saved with the day.
    EXPECT_FALSE(daily().openDailyView());
    for (int day = 1; day <= 7; ++day) {
      // Visit 0 opens day 1 and visit 6 opens day 7. Visit 7 gives 7 % 7 + 1 = 1, so days 2 to 7
      // must be closed again, and visit 8 opens day 2.
      EXPECT_EQ(saved<bool>("daily" + std::to_string(day) + "_open"), day <= visit % 7 + 1);
    }
    // Absences run through one, two and three days, so a gap must neither skip a day nor restart
    // the week.
    app().away((1 + visit % 3) * kDay);
  }
}

TEST_F(Keepsakes, TheCalendarStampsTheLatestDay) {
  launchInto(SCENE_HOME, {{"daily1_open", true}, {"daily2_open", true}, {"daily3_open", true}});
  saves().readLocal_Daily();
  const auto& calendar = open<DailyView>();
  EXPECT_THAT(shownTags(calendar.ui("daily"), "flag"), ElementsAre(1, 2, 3));
  for (const Node* cell : calendar.ui("daily").children("daily")) {
    EXPECT_EQ(cell->at("today").isShown(), cell->tag() == 3);
    EXPECT_EQ(cell->at("day").isShown(), cell->tag() != 3);
  }
  // The third flag counted as shown above although it is still transparent here. Its stamp appears
  // between 0.4 and 0.9 seconds after opening.
  wait(0.4);
  EXPECT_EQ(calendar.ui("daily/flag#3").opacity(), 0);
  wait(0.5);
  EXPECT_EQ(calendar.ui("daily/flag#3").opacity(), 255);
  tap(calendar.ui("daily/close"));
  EXPECT_FALSE(findView<DailyView>());
}

TEST_F(Keepsakes, AnEmptyAlbumTakesOnlyItsCloseButton) {
  launchInto(SCENE_HOME, {{"collection1_open", true}});  // Not read at start-up.
  const auto& album = open<CollectionView>();
  ASSERT_EQ(album.layout().children("card").size(), 12u);
  for (Node* card : album.layout().children("card")) {
    EXPECT_EQ(dynamic_cast<Sprite&>(*card).image(), "collect/card_0.png");
    tap(*card);
  }
  EXPECT_FALSE(album.layout().child("selectView"));
  EXPECT_THAT(sparkling(album), IsEmpty());
  tap(album.ui("close"));
  EXPECT_FALSE(findView<CollectionView>());
  // Thirteen is one past the twelve cards, and the lookup must still return an entry with the id
  // asked for.
  EXPECT_EQ(CollectionManager::getInstance()->getCollect(13).id, 13);
}

TEST_F(Keepsakes, AnOwnedCardGrowsAtATapAndGoesBackAtAnyOther) {
  launchInto(SCENE_HOME, {{"collection2_open", true}, {"collection12_open", true}});
  saves().readLocal_Collect();
  const auto& album = open<CollectionView>();
  EXPECT_THAT(sparkling(album), ElementsAre(2, 12));
  tap(album.ui("card#12"));
  wait(0.6);
  const Sprite& closeUp = album.ui<Sprite>("selectView");
  EXPECT_EQ(closeUp.image(), "collect/card_12.png");
  EXPECT_EQ(closeUp.scale().x, 2);
  EXPECT_LT((Spot(closeUp) - Vec2{512, 384}).length(), 1);
  EXPECT_FALSE(album.ui("card#12").isShown());
  const Rect window{0, 0, 1024, 768};
  // The intersection equals the window only if the backdrop covers it entirely, also in this
  // window's shape.
  EXPECT_EQ(album.ui("huiceng").windowBox().intersection(window), window);

  // With a close-up open, even the close button just sends the card back, so the album must still
  // be there below.
  tap(album.ui("close"));
  wait(0.2);
  // This comes 0.2 seconds after the card was sent back. The card is owned, yet the tap must not
  // open it, while the same tap succeeds later.
  tap(album.ui("card#2"));
  wait(0.3);
  ASSERT_TRUE(findView<CollectionView>());
  EXPECT_TRUE(album.ui("card#12").isShown());
  EXPECT_FALSE(album.layout().child("selectView") || album.layout().child("huiceng"));
  tap(album.ui("card#2"));
  wait(0.6);
  EXPECT_EQ(album.ui<Sprite>("selectView").image(), "collect/card_2.png");
}

TEST_F(Keepsakes, AFullAlbumIsSavedAndSparklesTwice) {
  launchInto(SCENE_HOME);
  // The loop variable must be a reference, or the manager's own list would stay unchanged and
  // nothing would be saved as open.
  for (COLLECTION_TYPE& card : CollectionManager::getInstance()->getCollectList()) card.open = true;
  saves().writeLocal_Collect();
  EXPECT_TRUE(saved<bool>("collection12_open"));
  // Two is the total over the whole album, although twelve cards are owned.
  EXPECT_EQ(sparkling(open<CollectionView>()).size(), 2u);
}

TEST_F(Keepsakes, ANewCardFliesToTheHomeButtonAndItsSoundEnds) {
  launchInto(SCENE_HOME);
  auto& celebration = open<CollectCardView>();
  celebration.addCollectCard(6);
  EXPECT_EQ(celebration.ui<Sprite>("core/@0").image(), "collect/card_6.png");
  wait(3.9);
  EXPECT_THAT(app().audio.looping, IsEmpty());
  wait(1.05);
  EXPECT_THAT(app().audio.looping, ElementsAre(testing::Pair(testing::_, "lizilingling.mp3")));
  // Window positions are compared because the button and the fliers sit under different parents.
  const Vec2 home = ButtonLayer::getInstance()->homeButton().windowPosition();
  for (const char* flier : {"core", "particle"})
    EXPECT_LT((celebration.ui(flier).windowPosition() - home).length(), 50);
  // About 5.15 seconds after the start the view has removed itself, and the looping sound must
  // have stopped with it.
  wait(0.2);
  EXPECT_FALSE(findView<CollectCardView>());
  EXPECT_THAT(app().audio.looping, IsEmpty());
}

}  // namespace
}  // namespace game

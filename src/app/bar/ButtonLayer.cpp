/*
 * Runs the bar of buttons over the scenes: a gear with a drawer in the top left corner, arrows in
 * the top right, and the more-games button below the gear. Everything is placed from buttonScale_
 * and gearMenuHome_, which onRun has to set before the first move. The drawer has just two states,
 * and moveDrawer flies all its buttons to the places of either. A handler called with a null
 * sender was called by code and not by a tap, and stays silent.
 */
#include "app/bar/ButtonLayer.h"

#include "ads/SDKManager.h"
#include "ads/promotion/AppWidgets.h"
#include "app/RootLayers.h"
#include "app/ScreenManager.h"
#include "app/bar/PrintScreenView.h"
#include "services/EffectManager.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"

namespace game {
namespace {

/// To the window's corners and between buttons, before scaling.
constexpr float kMargin = 10;
constexpr float kFlySeconds = 0.3f;
constexpr float kTurn = 60;

/// One face of the gear turns and gives way to the other.
void swapGear(Node& leaving, Node& coming) {
  // Stopping both faces first keeps a hide or show left from a quick earlier tap from striking
  // later. The one face hides at 0.3 s, just when the other shows.
  leaving.stopActions();
  leaving.run(sequence({rotateTo(kFlySeconds / 2, kTurn), rotateTo(kFlySeconds / 2, 0), hide()}));
  coming.stopActions();
  coming.setRotation(0);
  coming.run(sequence({delay(kFlySeconds), show()}));
}

}  // namespace

void ButtonLayer::onRun() {
  buttonScale_ = 0.8f * ScreenManager::getScreenSmallScale();
  const Size window = director().windowSize();
  // How far a button's centre lies from the window's edges: one of 100 x 80 at scale 0.5 gives
  // (60, 50) * 0.5 = (30, 25).
  const auto inset = [this](const Node& button) {
    return (button.size().centre() + Vec2{kMargin, kMargin}) * buttonScale_;
  };

  gearMenu_ = addChild(create<Menu>());
  home_ = addItem(*gearMenu_, "home", &ButtonLayer::onHome);
  // The picture shows the present state, so the handler does the opposite: "music_on" is seen
  // while the sound is on and turns it off.
  musicOn_ = addItem(*gearMenu_, "music_on", &ButtonLayer::onMusicOff);
  musicOff_ = addItem(*gearMenu_, "music_off", &ButtonLayer::onMusicOn);
  save_ = addItem(*gearMenu_, "save", &ButtonLayer::onSave);
  common_ = addItem(*gearMenu_, "common", &ButtonLayer::onCommon);
  map_ = addItem(*gearMenu_, "map", &ButtonLayer::onMap);
  gearOpen_ = addItem(*gearMenu_, "set_on", &ButtonLayer::onSetOn);
  gearClose_ = addItem(*gearMenu_, "set_off", &ButtonLayer::onSetOff);
  gearClose_->setVisible(false);
  // The menu's origin is the gear's centre, so the drawer's places can be counted from zero.
  gearMenuHome_ = {inset(*gearOpen_).x, window.height - inset(*gearOpen_).y};
  gearMenu_->setPosition(gearMenuHome_);

  nextMenu_ = addChild(create<Menu>());
  next_ = addItem(*nextMenu_, "next", &ButtonLayer::onNext);
  last_ = addItem(*nextMenu_, "next", &ButtonLayer::onLast);
  last_->setName("last");
  // The same picture, mirrored by a negative scale. The pulse below multiplies the arrow's own
  // scale and so keeps the sign.
  last_->setScaleX(-buttonScale_);
  last_->setVisible(false);
  for (Node* arrow : {next_, last_}) {
    arrow->setPosition(window.at({1, 1}) - inset(*arrow));
    arrow->run(forever({scaleTo(1.5f, arrow->scale() * 0.8f), scaleTo(1.5f, arrow->scale() * 1.2f)}));
  }

  moreGames_ = addChild(create<KWAppZhuAnNiuView>());
  onSetOff(nullptr);
  // Goes through the handlers to bring both the sound and the two buttons in line with the stored
  // flag.
  if (sounds().getSoundFlag()) {
    onMusicOn(nullptr);
  } else {
    onMusicOff(nullptr);
  }
  setVisible(false);
}

Node* ButtonLayer::addItem(Menu& menu, const std::string& name, void (ButtonLayer::*handler)(Node*)) {
  Node* item = menu.addChild(create<MenuItem>("mainbtn_" + name + ".png", std::bind_front(handler, this)));
  item->setName(name);
  item->setScale(buttonScale_);
  return item;
}

void ButtonLayer::changeScene() {
  last_->setVisible(false);
  onSetOff(nullptr);
  // The whole bar goes dark here. ScreenManager calls this before it builds the new view, so a
  // view that shows the bar again is not overruled.
  setVisible(false);
}

void ButtonLayer::setNextVisible(bool visible) {
  // The sparkle belongs to the change from hidden to visible; a repeated call must not set it off
  // again.
  const bool appears = visible && !next_->isVisible();
  next_->setVisible(visible);
  if (appears) particles().addChuXianParticle(*next_);
}

void ButtonLayer::onDropStartAction() {
  slideAside(400 * buttonScale_);
}

void ButtonLayer::onDropEndAction() {
  slideAside(0);
}

// Moves the gear and the more-games button left and the arrows right by the distance; 0 brings
// them all back.
void ButtonLayer::slideAside(float distance) {
  const auto slide = [](Node& node, Vec2 target) {
    node.stopActions();
    node.run(moveTo(kFlySeconds, target));
  };
  slide(*gearMenu_, gearMenuHome_ - Vec2{distance, 0});
  slide(*nextMenu_, {distance, 0});
  slide(*moreGames_, {gearMenuHome_.x - distance, moreGames_->position().y});
}

void ButtonLayer::onSetOn(Node* /*sender*/) {
  sounds().playClickTool();
  swapGear(*gearOpen_, *gearClose_);
  // The map button is missing here because it stays out when the drawer closes, so its visibility
  // is not the drawer's to set.
  for (Node* button : {home_, save_, common_}) button->setVisible(true);
  musicOn_->setVisible(sounds().getSoundFlag());
  musicOff_->setVisible(!sounds().getSoundFlag());
  moveDrawer(true);
}

void ButtonLayer::onSetOff(Node* sender) {
  if (sender) sounds().playClickTool();
  swapGear(*gearClose_, *gearOpen_);
  moveDrawer(false);
}

void ButtonLayer::moveDrawer(bool open) {
  // One step of the grid: a gear of 100 x 100 at scale 0.8 gives 88 each way, so the third row
  // lies at (0, -264).
  const Vec2 pitch = (gearOpen_->size().at({1, 1}) + Vec2{kMargin, kMargin}) * buttonScale_;
  const auto row = [pitch](int number) { return Vec2{0, -pitch.y * static_cast<float>(number)}; };
  const auto fly = [open](Node& button, Vec2 target, float turn) {
    // This also drops the hide that a closing drawer still has pending; otherwise a button could
    // vanish from a drawer reopened within 0.4 s.
    button.stopActions();
    button.run(sequence(
        {together({moveTo(kFlySeconds, target, open ? Ease::BackOut : Ease::BackIn), rotateTo(kFlySeconds, turn)}),
         rotateTo(0.1f, 0)}));
  };

  // These fold away behind the gear.
  for (const auto& [button, place] : {std::pair{home_, Vec2{pitch.x, 0}},
                                      {musicOn_, row(1)},
                                      {musicOff_, row(1)},
                                      {save_, row(2)},
                                      {common_, row(3)}}) {
    button->setScale(buttonScale_);  // Its pop may be cut short.
    fly(*button, open ? place : Vec2{}, button == home_ ? kTurn : -kTurn);
    // Has to come after the flight is started, since fly stops all the button's actions. The delay
    // is the flight's 0.3 s plus 0.1 s for turning back.
    if (!open) button->run(sequence({delay(kFlySeconds + 0.1f), hide()}));
  }
  // These stay out, below whatever else is.
  const int mapRow = open ? 4 : 1;
  // Open, rows 1 to 3 are taken, so the map gets row 4 and more games row 5; closed, they get 1
  // and 2. With the map hidden, more games moves up into its row.
  fly(*map_, row(mapRow), -kTurn);
  // This button is not a child of the gear menu, so its target needs the menu's place added.
  fly(*moreGames_, gearMenuHome_ + row(map_->isVisible() ? mapRow + 1 : mapRow) - Vec2{0, 20}, -kTurn);
}

void ButtonLayer::onHome(Node* /*sender*/) {
  // Closing with a null sender leaves just the one click sound below.
  onSetOff(nullptr);
  sounds().playClickTool();
  game::changeScene(SCENE_HOME);
}

void ButtonLayer::onMap(Node* sender) {
  onSetOff(nullptr);
  onNext(sender);
}

void ButtonLayer::onNext(Node* /*sender*/) {
  sounds().playClickTool();
  game::changeScene(SCENE_DITU);
}

void ButtonLayer::onLast(Node* /*sender*/) {
  sounds().playClickTool();
}

void ButtonLayer::onMusicOff(Node* sender) {
  if (sender) sounds().playClickTool();
  sounds().stopSound();
  showSoundSwitch();
}

void ButtonLayer::onMusicOn(Node* sender) {
  if (sender) sounds().playClickTool();
  sounds().playSound();
  showSoundSwitch();
}

void ButtonLayer::showSoundSwitch() {
  // Read after the sound was switched, so the button shown matches what is now in force. Both
  // share one place, and just one may be visible.
  const bool on = sounds().getSoundFlag();
  musicOn_->setVisible(on);
  musicOff_->setVisible(!on);
  pop(on ? *musicOn_ : *musicOff_);
}

void ButtonLayer::onSave(Node* /*sender*/) {
  UiLayer::getInstance()->addChild(create<PrintScreenView>());
  sounds().playClickTool();
  pop(*save_);
}

void ButtonLayer::onCommon(Node* /*sender*/) {
  SDKManager::getInstance()->showCommon();
  sounds().playClickTool();
  pop(*common_);
}

void ButtonLayer::pop(Node& button) const {
  // Ends at the bar's own scale and not at 1, which would leave the button too large.
  effects().playToFlatToInit(button, buttonScale_, buttonScale_);
}

}  // namespace game

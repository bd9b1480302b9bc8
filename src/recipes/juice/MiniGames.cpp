/*
 * Gives the fruit mini-games their common opening, with a knife that shakes when unwanted, and the
 * slide that brings in further fruit.
 */
#include "recipes/juice/MiniGames.h"

#include "services/SoundManager.h"

namespace game {

void FruitMiniGame::open(const std::string& file, const Nodes& later, GAME_STEP firstStep) {
  loadPopup(file);
  conceal(later);
  shakeWhenUnwanted("dao");
  goOnAfter(kAfterOpening, firstStep);
}

void FruitMiniGame::bringNextPiece(const Nodes& piece, NextStep next) {
  sounds().playAddTool();
  // The slide starts one screen to the left of where the piece now stands.
  slideIn(piece, one(piece).position() - kOneScreenRight, 0.7f, next);
}

}  // namespace game

/*
 * Paints the main layer into one reusable texture, writes it as a PNG where the host says, and 0.3
 * seconds later tells the host what to do with it. `busy_` lets a capture through once; the next
 * `printScreen` clears it.
 */
#include "app/bar/PrintScreenManager.h"

#include "ads/SDKManager.h"
#include "app/RootLayers.h"
#include "engine/Ports.h"
#include "engine/ports/ImageCodec.h"

namespace game {

RenderTexture* PrintScreenManager::printScreen() {
  busy_ = false;
  if (!capture_) {
    const Size window = director().windowSize();
    capture_ = create<RenderTexture>(static_cast<int>(window.width), static_cast<int>(window.height));
  }
  capture_->clear();
  capture_->paint(*MainLayer::getInstance());
  return capture_;
}

void PrintScreenManager::request(Mode mode) {
  if (busy_) return;
  mode_ = mode;
  beginSavePrintScreen();
}

void PrintScreenManager::beginSavePrintScreen() {
  if (busy_ || !capture_) return;
  const std::optional<std::string> path = SDKManager::askHost("getSDPictures");
  // Without a path the write is skipped but the host is still told; a failed write leaves `busy_`
  // false, so a retry gets through.
  if (path && !ports().images->savePng(capture_->pixels(), *path)) return;
  director().scene()->after(0.3f, [this] { savePrintScreening(); });
  busy_ = true;
}

void PrintScreenManager::savePrintScreening() {
  SDKManager::tellHost(mode_ == Mode::Gallery ? "savePrintScreen" : "sendEmailPrintScreen");
}

}  // namespace game

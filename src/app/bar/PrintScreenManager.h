// Captures the scene and hands the picture to the host, for its gallery or for an e-mail.
#pragma once

#include "engine/scene/RenderTexture.h"
#include "framework/Game.h"

namespace game {

class PrintScreenManager : public Singleton<PrintScreenManager> {
 public:
  /// The scene's view alone, without HUD, popups or effects. Every capture reuses the one node.
  RenderTexture* printScreen();
  /// A capture is handed over once; after that these do nothing.
  void savePrintScreen() { request(Mode::Gallery); }
  void sendEmailPrintScreen() { request(Mode::Email); }

  /// Writes the file that the host names. If that fails the host is not told, and the player may try again.
  void beginSavePrintScreen();
  /// Tells the host what to do with the file.
  void savePrintScreening();

 private:
  enum class Mode : std::uint8_t { Gallery = 1, Email };

  void request(Mode mode);

  Ref<RenderTexture> capture_;
  bool busy_ = false;
  Mode mode_ = Mode::Gallery;
};

}  // namespace game

// Paints a finger's stroke into a sprite's picture, with pixels taken from a second picture.
#pragma once

#include "kitchen/drawing/DrawImageManager.h"

namespace game {

class DrawManager : public DrawCopyManager, public Singleton<DrawManager> {
 public:
  /// A stroke's points are in the window.
  void onDrawBegan(Vec2 point) { lastPoint_ = point; }
  /// Paints on to `point`. A new texture is costly, so the sprite shows the paint every third segment at most.
  void drawImage(Sprite* sprite, Vec2 point, const std::string& initName, const std::string& drawName, DRAWTYPE type,
                 int radius, bool isAuto);
  void onDrawEnd() {}

  /// Undoes all painting on a picture.
  void clearDrawImage(const std::string& name) { drawImageAll(name, name); }
  /// Replaces all of a picture that has been painted on.
  void drawImageAll(const std::string& name, const std::string& file) { initImageIcons_.replace(name, file); }

  // These turn a segment, in the sprite's own space, into areas to paint.
  void decodeDrawImage(Vec2 from, Vec2 to);
  /// The brush's round tip.
  void decodePointVector(Vec2 point);
  /// One slice across a stroke that runs more up and down, or more from side to side.
  void decodeLineVector(Vec2 point, bool vertical);

 private:
  void addRect(Vec2 centre, int reachX, int reachY, bool isCircle);

  Vec2 lastPoint_;
};

}  // namespace game

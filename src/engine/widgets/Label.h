// A node that shows a text or a number.
#pragma once

#include "engine/TextStyle.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

class Label : public Node {
 public:
  explicit Label(TextStyle style = {}, std::string text = "");

  /// The text is laid out again only when it changes.
  void setText(std::string text);
  void setNumber(long long number) { setText(std::to_string(number)); }
  const std::string& text() const { return text_; }
  const TextStyle& style() const { return style_; }
  void setStyle(const TextStyle& style);

 private:
  void layOut();
  void draw(Canvas& canvas, const Transform& toPixels, Color color) override;

  TextStyle style_;
  std::string text_;
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine

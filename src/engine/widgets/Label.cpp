/*
 * Measures a text as soon as it or its style changes, but paints it only when it is drawn, and
 * keeps that texture until the next change.
 */
#include "engine/widgets/Label.h"

#include "engine/Ports.h"
#include "engine/ports/TextPainter.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Texture.h"

namespace engine {

Label::Label(TextStyle style, std::string text) : style_(style), text_(std::move(text)) {
  setAnchor({0.5f, 0.5f});
  layOut();
}

void Label::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layOut();
}

void Label::setStyle(const TextStyle& style) {
  style_ = style;
  layOut();
}

void Label::layOut() {
  texture_ = nullptr;
  // An empty text or a fixed box height takes the style's box as it is, without measuring.
  setSize(text_.empty() || style_.box.height > 0 ? style_.box : ports().text->measure(text_, style_));
}

void Label::draw(Canvas& canvas, const Transform& toPixels, Color color) {
  if (text_.empty()) return;
  if (!texture_) {
    // The source reads the label's current text and style when called, so a texture must not
    // outlast a change.
    texture_ = std::make_shared<Texture>(
        size(), [this](int density) { return ports().text->paint(text_, style_, static_cast<float>(density)); });
  }
  canvas.picture(*texture_, toPixels, {0, 0, size().width, size().height}, color);
}

}  // namespace engine

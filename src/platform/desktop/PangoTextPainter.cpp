/*
 * Lays out text with Pango and paints it through Cairo into an engine image. Measuring, painting
 * and inspecting each build a FittedText, which keeps the layout at one fixed size and searches
 * for the scale at which it fits the style's box, so the three agree on line breaks and size.
 * Painting then maps layout units to pixels with nested Cairo transforms, draws outline and fill
 * from one path, and converts the result to the engine's colour order.
 */
#include "platform/desktop/PangoTextPainter.h"

#include <pango/pangocairo.h>

#include "engine/ports/ImageCodec.h"

namespace platform {
namespace {

using namespace engine;

constexpr float kSmallestFont = 11;
/// Finding the fonts for a new size takes milliseconds, so all text is laid out at this one and scaled.
constexpr float kLayoutFontSize = 64;
constexpr Color kOutline = Color::rgb(0x5b3420);

// Made on the first call and kept for the rest of the process, so all layouts share one font
// setup.
PangoContext* sharedContext() {
  static PangoContext* const context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);  // The same lines at every density.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(made, options);
    // Positions rounded at the layout size would turn into uneven gaps once the text is scaled.
    pango_context_set_round_glyph_positions(made, FALSE);
    cairo_font_options_destroy(options);
    PangoFontDescription* font = pango_font_description_from_string(
        "Quicksand, Noto Sans, Noto Sans Arabic, Noto Sans Thai, WenQuanYi Micro Hei Bold");
    pango_font_description_set_absolute_size(font, kLayoutFontSize * PANGO_SCALE);
    pango_context_set_font_description(made, font);
    pango_font_description_free(font);
    return made;
  }();
  return context;
}

/// A text laid out at the largest size, up to the style's, at which it fits the style's box.
class FittedText {
 public:
  FittedText(const std::string& text, const TextStyle& style)
      : layout_(pango_layout_new(sharedContext())), style_(style), margin_(std::ceil(style.outline) + 1) {
    // Pango needs valid UTF-8, so broken bytes are replaced first. The new string is ours to free.
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    pango_layout_set_text(layout_, valid, -1);
    g_free(valid);
    pango_layout_set_alignment(layout_, static_cast<PangoAlignment>(style.align));
    // A box without a height cannot shrink its text, so there a word that is too long is broken.
    pango_layout_set_wrap(layout_, style.box.height > 0 ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
    // Tries the style's size, then shrinks by 7 percent a step: 20, 18.6, 17.3 and so on. The last
    // step starts above 11 and may end a little below it, as 11.5 gives 10.7. Text that still does
    // not fit stays at that size.
    setFontSize(style.fontSize);
    while (!fits() && fontSize_ > kSmallestFont) setFontSize(fontSize_ * 0.93f);
  }
  FittedText(const FittedText&) = delete;
  FittedText& operator=(const FittedText&) = delete;
  ~FittedText() { g_object_unref(layout_); }

  PangoLayout* layout() const { return layout_; }
  float fontSize() const { return fontSize_; }

  float scale() const { return fontSize_ / kLayoutFontSize; }

  bool fits() const {
    if (style_.box.height <= 0) return true;
    // A single line may overhang with its leading, which holds no ink.
    const float height = pango_layout_get_line_count(layout_) > 1 ? extent_.height : inkHeight_;
    return height <= style_.box.height && extent_.width <= style_.box.width;
  }

  // A side given by the box is taken as it is. Otherwise the text decides: a width of 100.2 with
  // an outline of 2 has a margin of 3 and gives 101 + 6 = 107.
  Size size() const {
    const auto side = [this](float given, float needed) {
      return std::min<float>(given > 0 ? given : std::ceil(needed) + 2 * margin_, ImageCodec::kLargestSide);
    };
    return {side(style_.box.width, extent_.width), side(style_.box.height, extent_.height)};
  }

  /// Where the layout's top left corner goes.
  Vec2 corner() const { return {margin_, std::max(size().height - extent_.height, overhang()) / 2}; }

 private:
  float overhang() const { return pango_layout_get_line_count(layout_) > 1 ? 0 : -fontSize_; }

  // Wrapping happens in layout units, so the box is divided by the scale: 206 wide with a margin
  // of 3 at font size 32 leaves 200 / 0.5 = 400. Line breaks can change with the size, so the
  // extents are measured anew.
  void setFontSize(float size) {
    fontSize_ = size;
    if (style_.box.width > 0) {
      pango_layout_set_width(layout_, pango_units_from_double((style_.box.width - 2 * margin_) / scale()));
    }
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout_, &ink, &logical);
    inkHeight_ = static_cast<float>(ink.height) * scale();
    extent_ = {static_cast<float>(logical.width) * scale(), static_cast<float>(logical.height) * scale()};
  }

  PangoLayout* layout_;
  TextStyle style_;
  float margin_;
  float fontSize_ = 0;
  float inkHeight_ = 0;
  Size extent_;
};

void setColor(cairo_t* cairo, Color color) {
  cairo_set_source_rgb(cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0);
}

}  // namespace

Size PangoTextPainter::measure(const std::string& text, const TextStyle& style) {
  return FittedText(text, style).size();
}

Image PangoTextPainter::paint(const std::string& text, const TextStyle& style, float density) {
  const FittedText fitted(text, style);
  const Vec2 extent = fitted.size().at({density, density});
  Image image(static_cast<int>(extent.x), static_cast<int>(extent.y));
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          image.width, image.height, image.width * 4);
  cairo_t* cairo = cairo_create(surface);
  cairo_scale(cairo, density, density);
  cairo_translate(cairo, fitted.corner().x, fitted.corner().y);
  cairo_scale(cairo, fitted.scale(), fitted.scale());
  pango_cairo_layout_path(cairo, fitted.layout());
  if (style.outline > 0) {
    setColor(cairo, kOutline);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cairo, 2 * style.outline / fitted.scale());
    cairo_stroke_preserve(cairo);
  }
  setColor(cairo, style.color);
  cairo_fill(cairo);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);

  // Cairo wrote premultiplied BGRA. Clear pixels take the edge's colour, so that filtering draws no fringe.
  const Color edge = style.outline > 0 ? kOutline : style.color;
  for (Color& pixel : image.pixels) {
    pixel =
        pixel.a == 0 ? Color{edge.r, edge.g, edge.b, 0} : Color{pixel.b, pixel.g, pixel.r, pixel.a}.unpremultiplied();
  }
  return image;
}

PangoTextPainter::Report PangoTextPainter::inspect(const std::string& text, const TextStyle& style) {
  const FittedText fitted(text, style);
  return {pango_layout_get_line_count(fitted.layout()), pango_layout_get_unknown_glyphs_count(fitted.layout()),
          fitted.fontSize(), fitted.fits()};
}

}  // namespace platform

/*
 * Turns SVG drawings into PNG files of two sizes. planPicture() and planOwnPicture() build a
 * Picture with takePicture() and give it to Output::plan() as the maker. When the output runs, the
 * Picture settles its box, renders at two pixels a unit, writes that as the @2x file and averages
 * it down for the plain one. The box it returns as text becomes the file's note, which
 * pictureBox() parses again, also for a picture kept from an earlier run.
 */
#include "bake/Pictures.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <memory>
#include <optional>

#include "bake/Drawing.h"

namespace bake {
namespace {

using engine::Rect;

/// Where a drawing without a box is looked for, and how coarsely.
constexpr Rect kSearchArea{-1600, -1200, 3200, 2400};
// The search area of 3200 by 2400 units becomes 400 by 300 pixels, each covering 8 units.
constexpr float kSearchScale = 0.125f;

/// Premultiplied pixels, as Cairo draws them.
struct Raster {
  int width;
  int height;
  std::vector<std::uint32_t> pixels;

  Raster(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The text serves as viewBox, as part of the recipe and as the note, so it must stay four numbers
// with spaces between. This overload hides the number versions of the enclosing namespace, hence
// the using line.
std::string toText(const Rect& box) {
  using bake::toText;
  return toText(box.x) + " " + toText(box.y) + " " + toText(box.width) + " " + toText(box.height);
}

Raster render(const std::string& content, const Rect& box, float scale, const std::string& where) {
  // The cast cuts off fractions, so boxes are kept at whole sizes: 121 by 68 units at scale 2 give
  // 242 by 136 pixels.
  Raster raster(static_cast<int>(box.width * scale), static_cast<int>(box.height * scale));
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")" + toText(box) + "\">" + content + "</svg>";
  // Cairo draws straight into the raster's own memory, which starts out clear. The surface must be
  // gone before the raster is handed on.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          raster.width, raster.height, raster.width * 4);
  cairo_t* cairo = cairo_create(surface);
  GError* error = nullptr;
  const RsvgRectangle viewport{0, 0, static_cast<double>(raster.width), static_cast<double>(raster.height)};
  if (RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
    rsvg_handle_render_document(handle, cairo, &viewport, &error);
    g_object_unref(handle);
  }
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  if (error != nullptr) throw Error(where, std::unique_ptr<GError, void (*)(GError*)>(error, g_error_free)->message);
  return raster;
}

/// The whole units around everything that is drawn within `area`, plus a margin.
Rect inkBox(const std::string& content, const Rect& area, float scale, float margin, const std::string& where) {
  const Raster raster = render(content, area, scale, where);
  // The limits start inside out, so the first inked pixel sets all four, and right stays -1 when
  // there is none.
  int left = raster.width, right = -1, top = raster.height, bottom = -1;
  for (int y = 0; y < raster.height; ++y) {
    for (int x = 0; x < raster.width; ++x) {
      if (raster.at(x, y) == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) throw Error(where, "the drawing is empty");
  const auto units = [scale](int pixels) { return static_cast<float>(pixels) / scale; };
  // At scale 0.125, ink in columns 200 to 209 of the search area starts at -1600 + 1600 = 0 and is
  // 80 units wide. A margin of 16 makes that x = -16 and width 112.
  return {area.x + units(left) - margin, area.y + units(top) - margin, units(right + 1 - left) + 2 * margin,
          units(bottom + 1 - top) + 2 * margin};
}

// Averages blocks of four pixels, two channels at a time in one word. Each channel has 16 bits of
// room, and four times 255 plus 2 is only 1022, so nothing spills over. The added 2 rounds: 255,
// 255, 0 and 0 give 512 / 4 = 128. It must work on premultiplied pixels, where clear ones add no
// colour.
Raster halved(const Raster& large) {
  Raster small(large.width / 2, large.height / 2);
  constexpr std::uint32_t kEvenBytes = 0x00ff00ff;
  std::uint32_t* out = small.pixels.data();
  for (int y = 0; y < small.height * 2; y += 2) {
    for (int x = 0; x < small.width * 2; x += 2) {
      std::uint32_t even = 0x00020002, odd = 0x00020002;
      for (const std::uint32_t p : {large.at(x, y), large.at(x + 1, y), large.at(x, y + 1), large.at(x + 1, y + 1)}) {
        even += p & kEvenBytes;
        odd += p >> 8 & kEvenBytes;
      }
      *out++ = (even >> 2 & kEvenBytes) | (odd >> 2 & kEvenBytes) << 8;
    }
  }
  return small;
}

std::uint32_t unpremultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  // Half of alpha is added to round: a stored 64 at alpha 128 gives (16320 + 64) / 128 = 128.
  const auto channel = [&](int shift) { return std::min(255U, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha); };
  return alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

/// A clear pixel takes a neighbour's colour, or filtering would draw a dark fringe around every shape.
std::uint32_t straightPixel(const Raster& raster, int x, int y) {
  if (raster.at(x, y) != 0) return unpremultiplied(raster.at(x, y));
  std::uint32_t strongest = 0;
  for (int ny = std::max(0, y - 1); ny <= std::min(raster.height - 1, y + 1); ++ny) {
    for (int nx = std::max(0, x - 1); nx <= std::min(raster.width - 1, x + 1); ++nx) {
      // Alpha is the top byte, so the largest number is the most opaque neighbour.
      strongest = std::max(strongest, raster.at(nx, ny));
    }
  }
  return unpremultiplied(strongest) & 0xffffff;
}

void writePng(const Raster& raster, const fs::path& path, const std::string& where) {
  std::vector<std::uint32_t> straight;
  straight.reserve(raster.pixels.size());
  for (int y = 0; y < raster.height; ++y) {
    for (int x = 0; x < raster.width; ++x) straight.push_back(straightPixel(raster, x, y));
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = raster.width;
  image.height = raster.height;
  // On a little-endian machine Cairo's ARGB words lie in memory as blue, green, red, alpha.
  image.format = PNG_FORMAT_BGRA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  if (png_image_write_to_file(&image, path.c_str(), 0, straight.data(), 0, nullptr) == 0) {
    throw Error(where, "cannot write " + path.string() + ": " + image.message);
  }
}

struct Picture {
  std::string svg;
  std::optional<Rect> box;
  bool centred = false;
  std::string where;

  // The box is not known yet when it has to be searched for, so the way of cutting stands in for
  // it. `where` is left out: a drawing that only moves to another line is not baked again.
  std::string recipe() const { return svg + (box ? toText(*box) : centred ? "centred" : "close"); }

  Rect findBox() const {
    // The coarse pass finds roughly where the ink is, with two coarse pixels to spare. The second
    // looks at that part alone, at one pixel a unit.
    const Rect ink = inkBox(svg, inkBox(svg, kSearchArea, kSearchScale, 16, where), 1, 1, where);
    if (!centred) return ink;
    // The farther side counts for both: ink from -10 to 30 gives a half width of 30 and a box from
    // -30 to 30.
    const float halfWidth = std::max(-ink.x, ink.right());
    const float halfHeight = std::max(-ink.y, ink.top());
    return {-halfWidth, -halfHeight, 2 * halfWidth, 2 * halfHeight};
  }

  std::string operator()(const fs::path& path) const {
    const Rect area = box ? *box : findBox();
    const Raster large = render(svg, area, 2, where);
    writePng(large, doubled(path), where);
    writePng(halved(large), path, where);
    return toText(area);
  }
};

Picture takePicture(Element& owner, const Element& shapes, const Sources& sources, const std::string& topic) {
  Picture picture{standaloneSvg(shapes, sources, topic), std::nullopt, false, owner.where};
  // box= wins over size=, which is laid about the origin: "60 40" becomes -30 -20 60 40. Both are
  // taken off the owner afterwards, whichever was used.
  if (owner.has("box")) {
    const std::vector<float> box = owner.numbers("box", 4);
    picture.box = Rect{box[0], box[1], std::round(box[2]), std::round(box[3])};
  } else if (owner.has("size")) {
    const std::vector<float> size = owner.numbers("size", 2);
    picture.box = Rect{-size[0] / 2, -size[1] / 2, std::round(size[0]), std::round(size[1])};
  }
  if (picture.box && (picture.box->width < 1 || picture.box->height < 1)) owner.fail("the picture has no area");
  owner.take("box");
  owner.take("size");
  return picture;
}

}  // namespace

void planPicture(Element picture, const Sources& sources, const std::string& topic, Output& output) {
  const Element shapes = takeShapes(picture);
  if (!picture.children.empty()) picture.children[0].fail("a <picture> holds shapes, not nodes");
  Picture job = takePicture(picture, shapes, sources, topic);
  // Must be set before recipe() is called, since it changes the fingerprint.
  job.centred = true;
  output.plan(picture.require("file"), job.recipe(), picture.where, job);
  picture.take("file");
  // Everything known has been taken by now, so what is left is an attribute that nothing read.
  if (!picture.attributes.empty()) picture.fail("<picture> has no attribute " + picture.attributes[0].first);
}

std::string planOwnPicture(Element& owner, const Sources& sources, const std::string& topic, Output& output) {
  const std::string prop = owner.get("prop");
  const Element shapes = takeShapes(owner);
  if (shapes.children.empty()) return "";
  const Picture job = takePicture(owner, shapes, sources, topic);
  // The name carries the recipe's fingerprint, so equal drawings under the same prop name share
  // one file, and a changed drawing gets a new name while prune() removes the old one.
  std::string file = "props/" + (prop.empty() ? "" : prop + "-") + fingerprint(job.recipe()).substr(4) + ".png";
  output.plan(file, job.recipe(), owner.where, job);
  return file;
}

Rect pictureBox(const std::string& file, const Output& output) {
  const std::vector<float> box = parseNumbers(output.note(file), file);
  return {box.at(0), box.at(1), box.at(2), box.at(3)};
}

}  // namespace bake

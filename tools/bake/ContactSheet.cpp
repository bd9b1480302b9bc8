/*
 * Turns each picture, and each chosen moment of a layout's animations, into a captioned cell, and
 * paints all cells in rows onto one PNG. Adding a file flattens its node tree into a list in
 * drawing order, with transform, opacity and clip already worked out. Writing then goes over the
 * cells twice: first to find each frame and the size of the sheet, then to draw. Layouts have y
 * pointing up and the sheet has it pointing down, so drawing flips between the two. The cells
 * point into the layouts that the sheet keeps, so these have to stay where they are until it is
 * written.
 */
#include "bake/ContactSheet.h"

#include <pango/pangocairo.h>

#include <map>
#include <memory>

#include "engine/layout/LayoutData.h"

namespace bake {
namespace {

using engine::LayoutData;
using engine::NodeData;
using engine::Property;
using engine::Rect;
using engine::Transform;
using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

constexpr float kSheetWidth = 1840;
constexpr float kCaptionHeight = 20;

/// A node as it stands at one moment.
struct Placed {
  // Points into Sheet::layouts_ and does not own the node. It is null only for the made-up parent
  // of a root.
  const NodeData* node;
  Transform transform;
  // The product of the opacities from the root down to this node, with 1 as fully opaque.
  float alpha;
  // In the coordinates of the layout's root, as is the result of `transform`.
  Rect clip;
};

struct Cell {
  std::string caption;
  std::vector<Placed> nodes;
  // The part of the layout that the cell shows, in the layout's own coordinates.
  Rect view;
};

// Appends the node and everything below it to `placed`, in the order in which they are to be
// painted. `path` is empty for the root, and the names below it are joined by slashes, which is
// the form that SheetOptions::hide is compared with.
void place(const NodeData& node, float time, const Placed& parent, const std::string& path, const SheetOptions& options,
           std::vector<Placed>& placed) {
  // Only the properties whose neutral value is not zero are listed. Position and Rotation without
  // a track are created as zero when they are looked up.
  std::map<Property, engine::Track::Value> value{
      {Property::Scale, {1, 1}}, {Property::Opacity, {255}}, {Property::Visible, {1}}};
  for (const engine::Track& track : node.tracks) {
    // A looping node wraps its time: with a loop of 2 and a phase of 0.5, time 3 is read at 1.5.
    // Without a loop the tracks are read at the time itself.
    value[track.property] = track.at(node.loop > 0 ? std::fmod(time + node.phase, node.loop) : time);
  }
  // Returning here leaves out the children as well, so hiding a node hides all that is below it.
  if (value[Property::Visible][0] == 0 || std::ranges::count(options.hide, path) > 0) return;
  const auto pair = [&value](Property property) { return engine::Vec2{value[property][0], value[property][1]}; };
  Placed self{&node,
              parent.transform * Transform::place(pair(Property::Position), node.size.at(node.anchor),
                                                  pair(Property::Scale), value[Property::Rotation][0]),
              parent.alpha * value[Property::Opacity][0] / 255, parent.clip};
  // The children get `self` as their parent, so the narrowed clip holds for them too and can only
  // shrink further down.
  if (node.clips) self.clip = self.clip.intersection(self.transform * Rect{0, 0, node.size.width, node.size.height});
  std::vector<const NodeData*> children;
  for (const NodeData& child : node.children) children.push_back(&child);
  // The sort has to be stable, so that children with the same z keep the order they have in the
  // layout.
  std::ranges::stable_sort(children, {}, &NodeData::z);
  const auto placeChildren = [&](bool behind) {
    for (const NodeData* child : children) {
      if ((child->z < 0) != behind) continue;
      place(*child, time, self, path.empty() ? child->name : path + "/" + child->name, options, placed);
    }
  };
  // Children with a negative z lie behind their own parent. For z values of -1, 0 and 2 the order
  // is -1, the node itself, 0, 2.
  placeChildren(true);
  placed.push_back(self);
  placeChildren(false);
}

Rect extent(const std::vector<Placed>& nodes) {
  // Starting from a box of 40 by 40 around the origin keeps the view from being empty, as draw()
  // and write() divide by its width.
  float left = -20, bottom = -20, right = 20, top = 20;
  for (const Placed& placed : nodes) {
    const Rect box = placed.transform * Rect{0, 0, placed.node->size.width, placed.node->size.height};
    left = std::min(left, box.x), bottom = std::min(bottom, box.y);
    right = std::max(right, box.right()), top = std::max(top, box.top());
  }
  return {left, bottom, right - left, top - bottom};
}

class Sheet {
 public:
  Sheet(fs::path folder, SheetOptions options) : folder_(std::move(folder)), options_(std::move(options)) {}

  // The picture becomes a layout with a single sprite, stored under the file's name, so that it
  // goes through the same drawing as the rest and its node has an owner.
  void addPicture(const std::string& file) {
    NodeData& sprite = layouts_[file].root;
    sprite.kind = NodeData::Kind::Sprite;
    sprite.file = file;
    sprite.size = {static_cast<float>(cairo_image_surface_get_width(picture(file))),
                   static_cast<float>(cairo_image_surface_get_height(picture(file)))};
    const Rect box{0, 0, sprite.size.width, sprite.size.height};
    const std::string name = fs::path(file).stem().string();
    // The caption keeps the name up to the first hyphen: pot-12.png of 64 by 32 becomes "pot
    // 64x32".
    cells_.push_back({name.substr(0, name.find('-')) + " " + toText(box.width) + "x" + toText(box.height),
                      {{&sprite, {}, 1, box}},
                      box});
  }

  void addLayout(const std::string& file) {
    const LayoutData& data = layout(file);
    auto animations = data.animations;
    // A layout without animations is treated as having one without a name that runs its whole
    // length.
    if (animations.empty()) animations.push_back({"", 0, data.seconds});
    for (const auto& [name, from, to] : animations) {
      const int moments = to > from ? options_.moments : 1;
      for (int i = 0; i < moments; ++i) {
        // Six moments fall at 0, 0.2, 0.4, 0.6, 0.8 and 1 of the animation, both ends included. A
        // single moment is taken from the middle, which also avoids dividing by zero.
        const float part = moments == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(moments - 1);
        // The caption counts from the start of the animation: halfway from 2 to 4 it says 1, while
        // the tracks are read at 3.
        Cell cell{fs::path(file).stem().string() + " " + name + " " + toText((to - from) * part), {}, {}};
        const Placed screen{nullptr, {}, 1, {-1e4, -1e4, 2e4, 2e4}};
        // Placed first, so it is painted behind. It stands still at time 0 and gets empty options,
        // so `hide` does not touch it.
        if (!options_.over.empty()) place(layout(options_.over).root, 0, screen, "", {}, cell.nodes);
        place(data.root, std::lerp(from, to, part), screen, "", options_, cell.nodes);
        const engine::Size size = data.root.size;
        // A wide layout is shown as the screen it fills. The nodes of a smaller one may reach
        // beyond its own size, so the view is fitted around them.
        cell.view = size.width > 600 ? Rect{0, 0, size.width, size.height} : extent(cell.nodes);
        cells_.push_back(std::move(cell));
      }
    }
  }

  void write(const fs::path& png) {
    // One cell may fill the sheet, up to four get 912 each for two columns, and more get about 605
    // each for three.
    const float widest = cells_.size() == 1 ? kSheetWidth : kSheetWidth / (cells_.size() <= 4 ? 2.f : 3.f) - 8;
    std::vector<Rect> frames;
    Rect row;
    float width = 1;
    for (const Cell& cell : cells_) {
      const float scale = std::min(1.f, widest / cell.view.width);
      // A caption takes about 6.5 pixels per letter. With 40 letters it needs 260, so even a
      // picture 40 wide takes up 268 and the next caption does not run into it.
      const float room = std::max(cell.view.width * scale, 6.5f * static_cast<float>(cell.caption.size())) + 8;
      // Three full cells add up to exactly the sheet's width, so 1 is allowed for rounding. As y
      // points down here, row.top() is the lower edge of the row, where the next one begins.
      if (row.width + room > kSheetWidth + 1) row = {0, row.top(), 0, 0};
      frames.push_back({row.width, row.y + kCaptionHeight, cell.view.width * scale, cell.view.height * scale});
      row.width += room;
      row.height = std::max(row.height, frames.back().height + kCaptionHeight + 4);
      width = std::max(width, row.width);
    }
    const Surface sheet(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width), static_cast<int>(row.top()) + 1),
        cairo_surface_destroy);
    cairo_ = cairo_create(sheet.get());
    cairo_set_source_rgb(cairo_, 1, 1, 1);
    cairo_paint(cairo_);
    for (std::size_t i = 0; i < cells_.size(); ++i) draw(cells_[i], frames[i]);
    // The context exists only from its creation above to here; draw() and drawText() cannot be
    // used outside of that.
    cairo_destroy(cairo_);
    if (cairo_surface_write_to_png(sheet.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) throw Error(png, "cannot write");
  }

 private:
  // Parsed on first use. A std::map does not move its entries when others are added, so the
  // reference, and the node pointers taken from it, stay good.
  const LayoutData& layout(const std::string& file) {
    if (!layouts_.contains(file)) {
      std::optional<LayoutData> data = LayoutData::parse(readFile(folder_ / file));
      if (!data) throw Error(file, "no such layout");
      layouts_[file] = std::move(*data);
    }
    return layouts_[file];
  }

  cairo_surface_t* picture(const std::string& file) {
    if (!pictures_.contains(file)) {
      // A picture that is not in the folder itself is looked for in its "common" subfolder.
      const fs::path path = fs::exists(folder_ / file) ? folder_ / file : folder_ / "common" / file;
      pictures_.emplace(file, Surface(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy));
    }
    return pictures_.at(file).get();
  }

  void draw(const Cell& cell, const Rect& frame) {
    cairo_set_source_rgb(cairo_, 0, 0, 0);
    cairo_set_font_size(cairo_, 11);
    cairo_move_to(cairo_, frame.x + 2, frame.y - 5);
    cairo_show_text(cairo_, cell.caption.c_str());
    cairo_set_source_rgb(cairo_, 0.87, 0.84, 0.78);
    cairo_rectangle(cairo_, frame.x, frame.y, frame.width, frame.height);
    cairo_fill(cairo_);
    const float scale = frame.width / cell.view.width;
    // The lower left corner of the view goes to the lower left corner of the frame, and the
    // negative scale turns y around. With a view 50 high and a frame from 20 to 70, y 0 lands on
    // 70 and y 50 on 20.
    const Transform toSheet = Transform::place({frame.x, frame.top()}, {cell.view.x, cell.view.y}, {scale, -scale}, 0);
    for (const Placed& placed : cell.nodes) {
      const NodeData& node = *placed.node;
      // The last factor turns y around once more inside the node's box, since cairo draws pictures
      // and text downwards from the top left. Without it they would stand on their heads.
      const Transform t = toSheet * placed.transform * Transform{1, 0, 0, -1, 0, node.size.height};
      // A node scaled to nothing has a matrix that cannot be inverted. Cairo would put the whole
      // context into an error state and draw nothing after it.
      if (std::abs(t.a * t.d - t.b * t.c) < 1e-5f) continue;
      const cairo_matrix_t matrix{t.a, t.b, t.c, t.d, t.tx, t.ty};
      const Rect clip = frame.intersection(toSheet * placed.clip);
      cairo_save(cairo_);
      // The clip is in sheet pixels, so it has to be set before the node's transform is applied.
      cairo_rectangle(cairo_, clip.x, clip.y, clip.width, clip.height);
      cairo_clip(cairo_);
      cairo_transform(cairo_, &matrix);
      if (node.kind == NodeData::Kind::Label) {
        drawText(node);
      } else if (node.kind == NodeData::Kind::Sprite || node.kind == NodeData::Kind::Bar) {
        cairo_set_source_surface(cairo_, picture(node.file), 0, 0);
        cairo_paint_with_alpha(cairo_, placed.alpha);
      }
      cairo_restore(cairo_);
    }
  }

  /// Near enough to judge the room a text has; only the game shows it exactly.
  void drawText(const NodeData& node) {
    PangoLayout* text = pango_cairo_create_layout(cairo_);
    const std::string name = "Quicksand Bold " + toText(node.style.fontSize) + "px";
    PangoFontDescription* font = pango_font_description_from_string(name.c_str());
    pango_layout_set_font_description(text, font);
    pango_layout_set_text(text, node.text.c_str(), -1);
    if (node.size.width > 0) pango_layout_set_width(text, pango_units_from_double(node.size.width));
    int width = 0, height = 0;
    pango_layout_get_pixel_size(text, &width, &height);
    // An align of 0, 1 or 2 gives left, centre or right: a text 60 wide in a box of 100 starts at
    // 0, 20 or 40.
    cairo_move_to(cairo_, (node.size.width - static_cast<float>(width)) * static_cast<float>(node.style.align) / 2,
                  (node.size.height - static_cast<float>(height)) / 2);
    pango_cairo_layout_path(cairo_, text);
    cairo_set_source_rgb(cairo_, 0.36, 0.2, 0.13);
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
    // A stroke lies half inside the letters, and the fill then covers that half. Twice the width
    // leaves the full outline visible, so the stroke has to come first and keep the path.
    cairo_set_line_width(cairo_, 2 * node.style.outline);
    cairo_stroke_preserve(cairo_);
    cairo_set_source_rgb(cairo_, node.style.color.r / 255.0, node.style.color.g / 255.0, node.style.color.b / 255.0);
    cairo_fill(cairo_);
    pango_font_description_free(font);
    g_object_unref(text);
  }

  fs::path folder_;
  SheetOptions options_;
  std::map<std::string, LayoutData> layouts_;
  std::map<std::string, Surface> pictures_;
  std::vector<Cell> cells_;
  cairo_t* cairo_ = nullptr;
};

}  // namespace

// The cells follow the order of `files`. Whatever does not end in .png is read as a layout.
void writeContactSheet(const fs::path& folder, const std::vector<std::string>& files, const SheetOptions& options,
                       const fs::path& png) {
  Sheet sheet(folder, options);
  for (const std::string& file : files) {
    if (file.ends_with(".png")) {
      sheet.addPicture(file);
    } else {
      sheet.addLayout(file);
    }
  }
  sheet.write(png);
}

}  // namespace bake

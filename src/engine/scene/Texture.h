// A picture that can be drawn. Its pixels are made, and sent to the renderer, when it first is.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/Image.h"

namespace engine {

class Texture {
 public:
  /// Gives the pixels at 1 or 2 a unit; a source that has only one size may ignore the wish.
  using Source = std::function<Image(int density)>;

  Texture(Size size, Source source, std::string file = "");
  static std::shared_ptr<Texture> fromImage(Image image);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  Size size() const { return size_; }
  const std::string& file() const { return file_; }
  Image pixels() const { return source_(1); }
  /// The renderer's handle; null when the pixels could not be made.
  void* uploaded(int density);

 private:
  Size size_;
  Source source_;
  std::string file_;
  std::array<void*, 2> handles_{};
  bool broken_ = false;
};

}  // namespace engine

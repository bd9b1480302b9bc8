/*
 * Resolves names against the search folders in order and loads text, pictures, layouts and lists
 * of maps from the result. Paths, textures and layouts are cached under the name asked for; misses
 * are not, so a file that turns up later is still found. A texture gets its size at once and its
 * pixels through a callback.
 */
#include "engine/Assets.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <pugixml.hpp>
#include <sstream>

#include "engine/Ports.h"
#include "engine/layout/LayoutData.h"
#include "engine/ports/ImageCodec.h"
#include "engine/scene/Texture.h"

namespace engine {
namespace {

// A file that cannot be opened gives an empty string; `texture` relies on that to notice that
// there is no sharp variant.
std::string readAll(const std::string& path) {
  std::ostringstream content;
  content << std::ifstream(path, std::ios::binary).rdbuf();
  return std::move(content).str();
}

/// Read from the header, so that a picture is decoded only if it is ever drawn.
std::optional<Size> pngSize(const std::string& path) {
  // Zeroed first, so that a file that cannot be opened fails the check of the letters below.
  unsigned char header[24] = {};
  std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header);
  if (header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return std::nullopt;
  // Width and height are big-endian four-byte numbers at offsets 16 and 20. Their low two bytes
  // are used, enough up to 65535: bytes 4 and 0 make 4 * 256 + 0 = 1024.
  return Size{static_cast<float>(header[18] << 8 | header[19]), static_cast<float>(header[22] << 8 | header[23])};
}

}  // namespace

Assets& assets() {
  static Assets& instance = *new Assets;  // Never destroyed: its textures would outlive the renderer.
  return instance;
}

std::optional<std::string> Assets::locate(const std::string& file) {
  // A name keeps the path it was first found under, even if folders are added later.
  if (const auto known = found_.find(file); known != found_.end()) return known->second;
  for (const std::string& folder : searchPaths_) {
    const std::filesystem::path path = std::filesystem::path(root_) / folder / file;
    if (std::error_code ignored; std::filesystem::is_regular_file(path, ignored)) return found_[file] = path;
  }
  return std::nullopt;
}

std::optional<std::string> Assets::find(const std::string& file) {
  std::optional<std::string> path = locate(file);
  if (!path) reportMissing(file);
  return path;
}

std::optional<std::string> Assets::read(const std::string& file) {
  const std::optional<std::string> path = find(file);
  return path ? std::optional(readAll(*path)) : std::nullopt;
}

Image Assets::image(const std::string& file) {
  return ports().images->decode(read(file).value_or(""));
}

std::shared_ptr<Texture> Assets::texture(const std::string& file) {
  if (const auto cached = textures_.find(file); cached != textures_.end()) return cached->second;
  const std::optional<std::string> path = find(file);
  const std::optional<Size> size = path ? pngSize(*path) : std::nullopt;
  if (!path || !size) {
    // If the path was missing, `find` has noted it already and this changes nothing; the call
    // matters for a file that is no PNG.
    reportMissing(file);
    return nullptr;
  }
  const auto load = [path = *path](int density) {
    const std::string sharp = density > 1 ? readAll(path.substr(0, path.rfind('.')) + "@2x.png") : "";
    return ports().images->decode(sharp.empty() ? readAll(path) : sharp);
  };
  return textures_[file] = std::make_shared<Texture>(*size, load, file);
}

std::shared_ptr<const LayoutData> Assets::layout(const std::string& file) {
  if (const auto cached = layouts_.find(file); cached != layouts_.end()) return cached->second;
  std::optional<LayoutData> data = LayoutData::parse(read(file).value_or(""));
  if (!data) {
    reportMissing(file);
    return nullptr;
  }
  data->file = file;
  return layouts_[file] = std::make_shared<LayoutData>(std::move(*data));
}

std::vector<ValueMap> Assets::listOfMaps(const std::string& file) {
  pugi::xml_document document;
  document.load_string(read(file).value_or("").c_str());
  std::vector<ValueMap> maps;
  for (pugi::xml_node dict : document.child("plist").child("array").children("dict")) {
    ValueMap& map = maps.emplace_back();
    // In a plist dictionary the value is the element after its key, so
    // `<key>id</key><integer>7</integer>` stores "7" under "id".
    for (pugi::xml_node key : dict.children("key")) map[key.child_value()] = key.next_sibling().child_value();
  }
  return maps;
}

void Assets::purge() {
  // A count of 1 means that the cache holds the last reference.
  const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
  std::erase_if(textures_, unused);
  std::erase_if(layouts_, unused);
}

void Assets::reportMissing(const std::string& what) {
  if (std::ranges::find(missing_, what) != missing_.end()) return;
  missing_.push_back(what);
  std::cerr << "zestmoor: missing resource: " << what << '\n';
}

}  // namespace engine

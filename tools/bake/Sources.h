// Every art, layout and particle source, with templates and loops expanded, and the names each topic can see.
#pragma once

#include <deque>
#include <map>

#include "bake/Element.h"
#include "bake/Expression.h"

namespace bake {

class Sources {
 public:
  struct File {
    fs::path path;
    std::string topic;  ///< "curry" for art/curry.svg and for layouts/curry/wok.xml.
    std::vector<Element> elements;
  };
  /// Something with an id, and the topic that declares it.
  struct Named {
    const Element* element = nullptr;
    std::string topic;
  };

  explicit Sources(const fs::path& root);

  const std::deque<File>& files() const { return files_; }
  /// Looks in the topic, then in what it imports, then in the kit.
  const Named& prop(const std::string& id, const std::string& topic, const Element& user) const;
  const std::string& styles() const { return styles_; }

 private:
  using Registry = std::map<std::pair<std::string, std::string>, Named>;
  struct Scope {
    std::string topic;
    Variables variables;
    std::vector<Element> slot;
    int depth = 0;
  };

  void declare(const Element& element, const std::string& topic);
  void declareProps(const Element& element, const std::string& topic);
  static void add(Registry& registry, const Element& element, const std::string& topic);
  const Named& find(const Registry& registry, const std::string& id, const std::string& topic,
                    const Element& user) const;

  std::vector<Element> expand(const std::vector<Element>& elements, Scope scope) const;
  std::vector<Element> expandLoop(const Element& loop, const std::vector<Element>& body, Scope scope) const;
  std::vector<Element> expandInclude(Element include, const Scope& scope) const;
  Element expandClip(Element clip, const Scope& scope) const;

  std::deque<Element> written_;
  std::deque<File> files_;
  Registry templates_;
  Registry props_;
  std::map<std::string, std::vector<std::string>> imports_;
  std::string styles_;
};

/// The regular files below a folder, sorted; none when the folder is absent.
std::vector<fs::path> filesBelow(const fs::path& folder);

}  // namespace bake

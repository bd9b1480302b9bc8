/*
 * Loads the sources and expands them into plain elements. The constructor goes through the files
 * twice: first to declare templates, imports and styles, then to expand each file and declare its
 * props. expand() is the recursive centre and passes loops, includes and clips to their own
 * methods, while a Scope carries the topic, variables, slot content and depth. The registries
 * point into written_ and into the expanded files_, so neither may change once the constructor is
 * done.
 */
#include "bake/Sources.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int kDeepestInclude = 40;

/// "1..5" counts; anything else is a list such as "a|b|c".
std::vector<std::string> loopValues(const std::string& text, const std::string& where) {
  // The dots become a space, so "1..5" is read as the two numbers 1 and 5. Both ends are included,
  // and a range that runs downwards has no values.
  const std::size_t dots = text.find("..");
  if (dots == std::string::npos) return split(text, '|');
  const std::vector<float> ends = parseNumbers(text.substr(0, dots) + " " + text.substr(dots + 2), where);
  if (ends.size() != 2) throw Error(where, "expected a range such as 1..5");
  std::vector<std::string> values;
  for (int i = static_cast<int>(ends[0]); i <= static_cast<int>(ends[1]); ++i) values.push_back(std::to_string(i));
  return values;
}

// With test="2", is="1|2" holds and not="1|2" does not. is= goes first when both are given. With
// neither, everything but an empty value and "0" holds.
bool holds(const Element& condition) {
  const std::string value = condition.require("test");
  const auto listed = [&](const char* name) { return std::ranges::count(split(condition.get(name), '|'), value) > 0; };
  if (condition.has("is")) return listed("is");
  if (condition.has("not")) return !listed("not");
  return !value.empty() && value != "0";
}

void append(std::vector<Element>& to, std::vector<Element> more) {
  std::ranges::move(more, std::back_inserter(to));
}

}  // namespace

std::vector<fs::path> filesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.push_back(entry.path());
  }
  // The folder iterator promises no order. Sorting keeps the order of declarations, and so of
  // errors, the same on every machine.
  std::ranges::sort(files);
  return files;
}

Sources::Sources(const fs::path& root) {
  for (const char* folder : {"art", "layouts", "particles"}) {
    for (const fs::path& path : filesBelow(root / folder)) {
      const std::string topic = path.lexically_relative(root / folder).begin()->stem();
      files_.push_back({path, topic, {}});
      // A deque leaves its elements in place as it grows, so the pointers that declare() stores
      // stay valid.
      for (const Element& element : written_.emplace_back(Element::load(path)).children) declare(element, topic);
    }
  }
  // Starts only when every file is declared, because an include may name a template from a file
  // loaded later.
  for (std::size_t i = 0; i < files_.size(); ++i) {
    File& file = files_[i];
    file.elements = expand(written_[i].children, {file.topic, {}, {}});
    // Props are taken from the expanded elements, so ids that templates and loops produce count
    // too.
    for (const Element& element : file.elements) declareProps(element, file.topic);
  }
}

const Sources::Named& Sources::prop(const std::string& id, const std::string& topic, const Element& user) const {
  return find(props_, id, topic, user);
}

// Looks at any depth but not inside a template. It sees the text before expansion, so a template
// inside a <for> is declared once, with its id as written.
void Sources::declare(const Element& element, const std::string& topic) {
  if (element.tag == "template") {
    add(templates_, element, topic);
  } else if (element.tag == "import") {
    imports_[topic].push_back(element.require("topic"));
  } else if (element.tag == "style") {
    if (topic != "kit") element.fail("styles belong in the kit");
    for (const Element& text : element.children) styles_ += text.text;
  } else {
    for (const Element& child : element.children) declare(child, topic);
  }
}

void Sources::declareProps(const Element& element, const std::string& topic) {
  if (element.has("id")) add(props_, element, topic);
  for (const Element& child : element.children) declareProps(child, topic);
}

// The key is topic and id together: two topics may use the same id, one topic may not use it
// twice.
void Sources::add(Registry& registry, const Element& element, const std::string& topic) {
  const auto [entry, isNew] = registry.try_emplace({topic, element.require("id")}, Named{&element, topic});
  if (!isNew) element.fail("\"" + element.get("id") + "\" is already declared at " + entry->second.element->where);
}

const Sources::Named& Sources::find(const Registry& registry, const std::string& id, const std::string& topic,
                                    const Element& user) const {
  std::vector<std::string> topics{topic};
  // Imports are not followed further: what an imported topic imports itself is not searched.
  if (imports_.contains(topic)) topics.insert(topics.end(), imports_.at(topic).begin(), imports_.at(topic).end());
  topics.emplace_back("kit");
  for (const std::string& candidate : topics) {
    if (const auto found = registry.find({candidate, id}); found != registry.end()) return found->second;
  }
  user.fail(std::string("no ") + (&registry == &props_ ? "prop" : "template") + " \"" + id + "\" in topic " + topic +
            " or the kit");
}

// The scope is a copy, so a <let> reaches its later siblings and their children but ends with the
// list it stands in. Inside an <if>, for example, it is gone after the <if>.
std::vector<Element> Sources::expand(const std::vector<Element>& elements, Scope scope) const {
  std::vector<Element> result;
  for (const Element& source : elements) {
    if (source.tag == "template" || source.tag == "import" || source.tag == "style") continue;
    Element element{source.tag, substitute(source.text, scope.variables, source.where), {}, {}, source.where};
    for (const auto& [name, value] : source.attributes) {
      element.set(name, substitute(value, scope.variables, source.where));
      // Stored at once, so the next attribute of the same <let> can already use it.
      if (source.tag == "let") scope.variables[name] = element.get(name);
    }
    if (source.tag == "slot") {
      // The content was expanded where the include stands and is copied here, so a template may
      // hold several slots.
      append(result, scope.slot);
    } else if (source.tag == "for") {
      append(result, expandLoop(element, source.children, scope));
    } else if (source.tag == "if") {
      // The children are left alone when the test fails, which lets a template that includes
      // itself come to an end.
      if (holds(element)) append(result, expand(source.children, scope));
    } else if (source.tag != "let") {
      // Done before the include is followed, so the children see the includer's variables, not the
      // template's.
      if (!source.children.empty()) element.children = expand(source.children, scope);
      if (source.tag == "include") {
        append(result, expandInclude(std::move(element), scope));
      } else {
        result.push_back(source.tag == "clip" ? expandClip(std::move(element), scope) : std::move(element));
      }
    }
  }
  return result;
}

// Several variables advance side by side, not in every combination: a="1..2" with b="x|y" gives
// the turns 1 x and 2 y. The body arrives unexpanded, since each turn has its own values.
std::vector<Element> Sources::expandLoop(const Element& loop, const std::vector<Element>& body, Scope scope) const {
  std::map<std::string, std::vector<std::string>> lists;
  for (const auto& [name, text] : loop.attributes) lists[name] = loopValues(text, loop.where);
  if (lists.empty()) loop.fail("<for> needs a variable");
  const std::size_t turns = lists.begin()->second.size();
  std::vector<Element> result;
  for (std::size_t turn = 0; turn < turns; ++turn) {
    for (const auto& [name, values] : lists) {
      if (values.size() != turns) loop.fail("the lists of <for> differ in length");
      scope.variables[name] = values[turn];
    }
    append(result, expand(body, scope));
  }
  return result;
}

std::vector<Element> Sources::expandInclude(Element include, const Scope& scope) const {
  if (scope.depth > kDeepestInclude) include.fail("templates include each other without end");
  const Element& definition = *find(templates_, include.require("template"), scope.topic, include).element;
  include.take("template");
  // The template starts with no variables from outside and sees only its own parameters. The topic
  // stays that of the includer, so a kit template finds the includer's props and templates first.
  Scope inner{scope.topic, {}, std::move(include.children), scope.depth + 1};
  for (const auto& [name, fallback] : definition.attributes) {
    if (name == "id") continue;
    // Taking a parameter leaves only undeclared attributes on the include. A fallback may use the
    // parameters before it.
    inner.variables[name] =
        include.has(name) ? include.take(name) : substitute(fallback, inner.variables, definition.where);
  }
  std::vector<Element> result;
  try {
    result = expand(definition.children, inner);
  } catch (const Error& error) {
    // Nested includes each add their place, so the message shows the whole way down.
    include.fail(std::string("in the template included here: ") + error.what());
  }
  // What the template does not declare is meant for the element it makes.
  if (result.empty()) return result;
  // With a template that declares only w, an include with w="20" and x="5" turns w into a variable
  // and sets x on the first element made.
  for (const auto& [name, value] : include.attributes) result.front().set(name, value);
  return result;
}

Element Sources::expandClip(Element clip, const Scope& scope) const {
  Element layout{"layout", "", {}, {}, clip.where};
  layout.set("file", clip.take("file")).set("seconds", clip.require("seconds"));
  layout.set("size", clip.has("size") ? clip.take("size") : "1210 680");
  if (!clip.has("template")) {
    layout.children = std::move(clip.children);
    return layout;
  }
  // A template that doesn't declare seconds would otherwise pass it on to its first element as a
  // leftover.
  if (!find(templates_, clip.get("template"), scope.topic, clip).element->has("seconds")) clip.take("seconds");
  layout.children = expandInclude(std::move(clip), scope);
  return layout;
}

}  // namespace bake

// The settings store: bools, ints and strings by key.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

class Store {
 public:
  using Value = std::variant<bool, int, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  virtual ~Store() = default;
  virtual const Values& values() const = 0;
  virtual void set(const std::string& key, Value value) = 0;
  /// Makes everything set since the last commit durable, all of it or none. The director calls it once a frame.
  virtual void commit() = 0;

  /// A value of another type reads as absent.
  template <class T>
  T get(const std::string& key, T fallback) const {
    const auto found = values().find(key);
    const T* value = found == values().end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }
};

}  // namespace engine

// The {braces} in source files: variables and arithmetic.
#pragma once

#include <map>
#include <string>

namespace bake {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces every "{name}" by the variable's text and every "{arithmetic}" by its value.
std::string substitute(const std::string& text, const Variables& variables, const std::string& where);

}  // namespace bake

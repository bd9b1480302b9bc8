/*
 * Replaces each braced part of a text, either by a variable's text or by the result of a
 * calculation. substitute looks for the whole content of the braces among the variables first and
 * hands it to an Evaluator only when there is no such name. The Evaluator moves one position, at_,
 * through the expression; its methods call one another from the loosest binding to the tightest:
 * comparison, sum, product, factor. Variables are stored as text and are parsed into numbers only
 * when a calculation uses them.
 */
#include "bake/Expression.h"

#include <cmath>

#include "bake/Element.h"
#include "engine/Geometry.h"

namespace bake {
namespace {

/// Evaluates by recursive descent. A variable that holds several numbers passes them all to a function: x(at).
class Evaluator {
 public:
  // Keeps references only, so the three arguments must outlive the evaluator.
  Evaluator(const std::string& text, const Variables& variables, const std::string& where)
      : text_(text), variables_(variables), where_(where) {}

  double evaluate() {
    const double value = comparison();
    // Whatever the grammar could not use is still here, such as the second = in "a = b = c", since
    // comparison takes one operator at most.
    if (peek() != '\0') fail("cannot read");
    return value;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const { throw Error(where_, what + " in {" + text_ + "}"); }

  char peek() {
    while (text_[at_] == ' ') ++at_;
    // At the end of the text this reads the string's terminating zero, which matches no operator
    // and stops every loop.
    return text_[at_];
  }

  bool accept(char c) {
    const bool found = peek() == c;
    if (found) ++at_;
    return found;
  }

  double comparison() {
    const double left = sum();
    if (accept('=')) return left == sum() ? 1 : 0;
    if (accept('>')) return left > sum() ? 1 : 0;
    return left;
  }

  double sum() {
    double value = product();
    while (peek() == '+' || peek() == '-') value += text_[at_++] == '+' ? product() : -product();
    return value;
  }

  double product() {
    for (double value = factor();;) {
      if (accept('*')) {
        value *= factor();
      } else if (accept('/')) {
        value /= factor();
      } else if (accept('%')) {
        // fmod keeps the sign of the left side, so -7 % 3 is -1.
        value = std::fmod(value, factor());
      } else {
        return value;
      }
    }
  }

  double factor() {
    if (accept('-')) return -factor();
    // Plain parentheses share the argument parser and keep the first value.
    if (accept('(')) return arguments()[0];
    if (const std::string name = word(); !name.empty()) {
      return accept('(') ? call(name, arguments()) : variable(name)[0];
    }
    char* end = nullptr;
    const double value = std::strtod(&text_[at_], &end);
    if (end == &text_[at_]) fail("expected a number");
    at_ = end - text_.data();
    return value;
  }

  std::string word() {
    if (!std::isalpha(peek())) return "";
    const std::size_t start = at_;
    while (std::isalnum(text_[at_]) || text_[at_] == '_') ++at_;
    return text_.substr(start, at_ - start);
  }

  std::vector<float> variable(const std::string& name) const {
    const auto found = variables_.find(name);
    if (found == variables_.end()) fail("unknown variable " + name);
    std::vector<float> values = parseNumbers(found->second, where_);
    // Callers take the first or last element without checking, so the list must not be empty.
    if (values.empty()) fail(name + " is empty");
    return values;
  }

  std::vector<float> arguments() {
    const std::size_t start = at_;
    // A lone name passes all its numbers: with at = "3 4", y(at) is 4. Anything else rewinds and
    // is parsed as expressions, where a name counts as its first number only, so y(at + 1) is 4 as
    // well, but from 3 + 1.
    if (const std::string name = word(); !name.empty() && accept(')')) return variable(name);
    at_ = start;
    std::vector<float> values;
    do values.push_back(static_cast<float>(comparison()));
    while (accept(','));
    if (!accept(')')) fail("expected )");
    return values;
  }

  double call(const std::string& name, const std::vector<float>& values) const {
    if (name == "x") return values.front();
    if (name == "y") return values.back();
    if (name == "sin") return std::sin(engine::toRadians(values[0]));
    if (name == "cos") return std::cos(engine::toRadians(values[0]));
    if (name == "abs") return std::abs(values[0]);
    if (name == "floor") return std::floor(values[0]);
    if (name == "sqrt") return std::sqrt(values[0]);
    if (name == "min") return std::ranges::min(values);
    if (name == "max") return std::ranges::max(values);
    // A repeatable scatter from 0 up to but not including 1: the same argument gives the same
    // value on every bake.
    if (name == "rand") return std::fmod(std::abs(std::sin(values[0] * 12.9898 + 78.233)) * 43758.5453, 1);
    fail("unknown function " + name);
  }

  const std::string& text_;
  const Variables& variables_;
  const std::string& where_;
  std::size_t at_ = 0;
};

}  // namespace

std::string substitute(const std::string& text, const Variables& variables, const std::string& where) {
  std::string result;
  std::size_t at = 0;
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', at)) {
    const std::size_t close = text.find('}', open);
    if (close == std::string::npos) throw Error(where, "{ is never closed");
    const std::string inside = text.substr(open + 1, close - open - 1);
    // A variable found here is inserted as it stands, so it need not be a number. The search goes
    // on behind the closing brace, which means braces inside inserted text are not expanded.
    const auto variable = variables.find(inside);
    result.append(text, at, open - at);
    result += variable != variables.end() ? variable->second : toText(Evaluator(inside, variables, where).evaluate());
    at = close + 1;
  }
  return result.append(text, at);
}

}  // namespace bake

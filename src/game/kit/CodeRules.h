#pragma once
// Ordered rules over a chase code (the game attribute ChaseState), as the rooms decide
// what an exit does during a chase and which death a caught player meets. The first
// rule that matches gives its result. A code is a number (whole or not); a missing code
// or one of another kind fails every test but `otherwise`.
//
//   constexpr CodeRule DEATHS[] = {isCode(1, 1), isCode(101, 2), atMost(100, 5), otherwise(6)};

#include <cstdint>
#include <span>

#include "runtime/Value.h"

namespace scripts::kit {

struct CodeRule {
  enum class Test : uint8_t { Equals, AtMost, Below, Between, AboveUpTo, Otherwise };
  Test test = Test::Otherwise;
  double a = 0, b = 0;
  int32_t result = 0;
};

constexpr CodeRule isCode(double code, int32_t result) { return {CodeRule::Test::Equals, code, 0, result}; }
constexpr CodeRule atMost(double most, int32_t result) { return {CodeRule::Test::AtMost, most, 0, result}; }
constexpr CodeRule below(double limit, int32_t result) { return {CodeRule::Test::Below, limit, 0, result}; }
// low <= code <= high
constexpr CodeRule between(double low, double high, int32_t result) {
  return {CodeRule::Test::Between, low, high, result};
}
// low < code <= high
constexpr CodeRule aboveUpTo(double low, double high, int32_t result) {
  return {CodeRule::Test::AboveUpTo, low, high, result};
}
constexpr CodeRule otherwise(int32_t result) { return {CodeRule::Test::Otherwise, 0, 0, result}; }

bool matches(const CodeRule& rule, const rt::Value& code);
// The result of the first rule that matches the code; `none` when no rule does.
int32_t firstMatch(std::span<const CodeRule> rules, const rt::Value& code, int32_t none = 0);
// The same for the current ChaseState.
int32_t chaseCodeRule(std::span<const CodeRule> rules, int32_t none = 0);

}  // namespace scripts::kit

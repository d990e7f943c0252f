/*
 * Evaluates chase-code rules in order and returns the first matching rule's result.
 */
#include "game/kit/CodeRules.h"

#include "game/kit/GameValues.h"

namespace scripts::kit {

bool matches(const CodeRule& rule, const rt::Value& code) {
  // Otherwise is decided before the number check, so it is the only test a missing or non-numeric
  // code passes.
  if (rule.test == CodeRule::Test::Otherwise) return true;
  if (!holdsNumber(code)) return false;
  const double n = numberOf(code);
  switch (rule.test) {
    case CodeRule::Test::Equals: return n == rule.a;
    case CodeRule::Test::AtMost: return n <= rule.a;
    case CodeRule::Test::Below: return n < rule.a;
    case CodeRule::Test::Between: return n >= rule.a && n <= rule.b;
    case CodeRule::Test::AboveUpTo: return n > rule.a && n <= rule.b;
    case CodeRule::Test::Otherwise: return true;
  }
  return false;
}

int32_t firstMatch(std::span<const CodeRule> rules, const rt::Value& code, int32_t none) {
  for (const auto& rule : rules)
    if (matches(rule, code)) return rule.result;
  return none;
}

int32_t chaseCodeRule(std::span<const CodeRule> rules, int32_t none) {
  return firstMatch(rules, attribute("ChaseState"), none);
}

}  // namespace scripts::kit

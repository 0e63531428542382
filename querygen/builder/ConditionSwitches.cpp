#include "querygen/builder/ConditionSwitches.h"

namespace qgen {

bool IsSwitchOn(const ConditionReader& condition, std::string_view field) {
  return condition.ReadConditionNumber(field) == 1;
}

std::vector<int16_t> ReadSwitchedCodes(const ConditionReader& condition,
                                       std::span<const CodeSwitch> switches, SwitchOn on) {
  std::vector<int16_t> codes;
  for (const CodeSwitch& s : switches) {
    const int32_t value = condition.ReadConditionNumber(s.field);
    if (on == SwitchOn::kExactlyOne ? value == 1 : value != 0)
      codes.push_back(s.code);
  }
  return codes;
}

std::vector<int16_t> ReadConditionClasses(const ConditionReader& condition,
                                          std::string_view field) {
  switch (condition.ReadConditionNumber(field)) {
    case 0:
      return {0, 1};
    case 2:
      return {0};
    default:
      return {1};
  }
}

}  // namespace qgen

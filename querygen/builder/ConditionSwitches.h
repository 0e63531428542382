// The switches of a condition row: number fields that admit a code each (a slip class, a payment
// method, a list subject ...). A switch counts as on only when it holds exactly 1, unless the
// report says that any value but 0 turns it on.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "querygen/builder/ConditionReader.h"

namespace qgen {

struct CodeSwitch {
  std::string_view field;
  int16_t code;
};

// The estimate states (NMithKamoku 0 open, 1 agreed, 2 cancelled) an estimate list admits.
inline constexpr CodeSwitch kEstimateStateSwitches[] = {
    {"sh_item_estimatezan", 0}, {"sh_item_agreement", 1}, {"sh_item_cancel", 2}};
// The order subjects (NJuchKamoku 0 to 3) a purchase-order list admits.
inline constexpr CodeSwitch kOrderSubjectSwitches[] = {
    {"sh_kobetuorder", 0}, {"sh_hikiateorder", 1}, {"sh_zaikoorder", 2}, {"sh_tehaiorder", 3}};

enum class SwitchOn {
  kExactlyOne,  // the switch holds 1
  kNotZero,     // the switch holds any value but 0
};

// True when the field holds exactly 1.
bool IsSwitchOn(const ConditionReader& condition, std::string_view field);

// The codes of the switches that are on, in the order of the switches; every switch is read.
std::vector<int16_t> ReadSwitchedCodes(const ConditionReader& condition,
                                       std::span<const CodeSwitch> switches,
                                       SwitchOn on = SwitchOn::kExactlyOne);

// The condition classes a register-type field lists (registered slips 1, provisional 0): 0 gives
// 0 and 1, 2 gives 0, any other value 1.
std::vector<int16_t> ReadConditionClasses(const ConditionReader& condition, std::string_view field);

}  // namespace qgen

/*
 * Turns four on/off settings into one condition on the order kind.
 */
#include "querygen/reports/SlipRegist/proc/OrderKindFlags.h"

#include <array>
#include <string_view>
#include <vector>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qproc {

void AddOrderKindCondition(qgen::CQCraftman& q, const qgen::ConditionReader& condition) {
  // The position in the array is the stored kind, so the order must not change: sh_hikiateorder
  // and sh_tehaiorder set to 1 give the list 1, 3.
  static constexpr std::array<std::string_view, 4> kFlags{"sh_kobetuorder", "sh_hikiateorder",
                                                          "sh_zaikoorder", "sh_tehaiorder"};
  std::vector<int16_t> kinds;
  for (size_t kind = 0; kind < kFlags.size(); ++kind) {
    if (condition.ReadConditionNumber(kFlags[kind]) == 1)
      kinds.push_back(static_cast<int16_t>(kind));
  }
  q.AddShortInList(qgen::kConnectorAnd, "NJuchKamoku", kinds);
}

}  // namespace qproc

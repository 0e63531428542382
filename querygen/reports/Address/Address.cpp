/*
 * Turns a condition row into an address list text by handing a fresh builder to the one slip
 * family that sh_selectprocessing selects.
 */
#include "querygen/reports/Address/Address.h"

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {

std::string CAddress::MakeAddressQuery(const ConditionReader& condition) {
  CQCraftman builder;
  switch (condition.ReadConditionNumber("sh_selectprocessing")) {
    case 0:
      BuildSalesSlipAddressQuery(condition, builder);
      break;
    case 1:
      BuildOrderSlipAddressQuery(condition, builder);
      break;
    case 3:
      BuildShipmentSlipAddressQuery(condition, builder);
      break;
    // A 2 lands here like any other unlisted number, and the throw leaves before GetText, so no
    // text comes back without a family.
    default:
      ThrowInvalidArgument(CQCraftman::Format(
          "sh_selectprocessing %ld names no slip family with an address list (0, 1, 3)",
          condition.ReadConditionNumber("sh_selectprocessing")));
  }
  return builder.GetText();
}

}  // namespace qgen

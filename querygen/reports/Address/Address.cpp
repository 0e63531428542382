#include "querygen/reports/Address/Address.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {

using com::HRESULT;

CAddress::CAddress() : QueryClass(nuvqgenhan::kProgIdNUVOAddress) {}

CAddress::~CAddress() = default;

HRESULT CAddress::SetInvoiceCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeAddressQuery(Condition(pCondition)); });
}

HRESULT CAddress::SetTucksealCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeAddressQuery(Condition(pCondition)); });
}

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
    default:
      // No address list for other slip families: the empty text.
      break;
  }
  return builder.GetText();
}

}  // namespace qgen

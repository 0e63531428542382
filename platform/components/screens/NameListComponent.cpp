#include "platform/components/screens/NameListComponent.h"

#include <vector>

namespace components {
namespace {

struct Entry {
  int16_t code;
  const char* name;
};

// The sales slip classes the slips are entered with: the ordinary credit sale, the cash sale,
// the provisional delivery (entered with a shipment date) and the contract.
constexpr Entry kSalesClasses[] = {{0, "掛売"}, {1, "現金"}, {5, "仮納品"}, {6, "契約"}};

}  // namespace

HRESULT NameListComponent::GetList(int32_t, int32_t, int32_t list, int32_t,
                                   ado::RecordsetPtr* rows) {
  if (rows == nullptr)
    return ComponentCall::Report(kInfo, kIid, com::E_POINTER, "No place for the list");
  *rows = nullptr;
  return ComponentCall::Run(kInfo, kIid, [&] {
    ado::RecordsetPtr answer =
        ado::MakeRecordset({{"ListCode", ado::adSmallInt, 2}, {"ListName", ado::adVarWChar, 40}});
    if (list == kSalesSlipClasses) {
      for (const Entry& entry : kSalesClasses) {
        std::vector<com::Variant> values{com::Variant(entry.code), com::Variant(entry.name)};
        answer->AppendRow(values);
      }
      answer->MoveFirst();
    }
    *rows = answer;
    return com::S_OK;
  });
}

}  // namespace components

#include "client/shipment/CodeFormats.h"

#include <optional>
#include <utility>

#include "client/common/NuvTbl2.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/RecordValues.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"

namespace j9460 {
namespace {

constexpr int32_t kAttrLength = 0;
constexpr int32_t kAttrFormat = 2;

bool HasRow(const ado::RecordsetPtr& rows) {
  return rows && rows->RecordCount() != 0 && !(rows->IsBOF() && rows->IsEOF());
}

int32_t Column(const ado::Recordset& rows, std::string_view name) {
  int32_t value = 0;
  if (rows.FieldIndex(name) >= 0 && !rows.IsEOF() && !rows.IsBOF())
    slipkit::ReadColumnValue(rows.GetValue(name), value);
  return value;
}

void Check(com::HRESULT hr) {
  if (com::FAILED(hr))
    throw com::ComError(hr);
}

}  // namespace

void CodeFormats::Load(int32_t date, nuvclient::CNuvTbl2& grid, const ProjectClassSetting& project1,
                       const std::function<void(const com::ComError&)>& showError) {
  try {
    const auto company =
        slipkit::CreateComponent<components::ICompanyData>(components::kClsidCompanyDataComponent);
    const auto read = [&](int32_t number,
                          const char* group) -> std::optional<std::pair<int32_t, bool>> {
      ado::RecordsetPtr rows;
      Check(company->GetCodeSettings(0, number, group, date, rows));
      if (!HasRow(rows))
        return std::nullopt;
      rows->MoveFirst();
      return std::pair{Column(*rows, "HHistoryCodeLen"), Column(*rows, "HHistoryFillZero") == 1};
    };
    if (const auto customer = read(1, "100")) {
      custCodeLen = customer->first;
      custZeroFill = customer->second;
    }
    if (const auto product = read(2, "100")) {
      prodZeroFill = product->second;
      prodCodeLen = product->first;
      grid.SetCellAttr(0, "SCODE", kAttrFormat, -1,
                       com::Variant(prodZeroFill ? kZeroFilledCodeStyle : kCodeStyle));
      grid.SetCellAttr(0, "SCODE", kAttrLength, -1, com::Variant(prodCodeLen));
    }
    if (const auto staff = read(1, "130")) {
      staffCodeLen = staff->first;
      staffZeroFill = staff->second;
    }
    ado::RecordsetPtr departments;
    Check(company->GetSoshikiSettings(date, departments));
    if (HasRow(departments)) {
      departments->MoveFirst();
      deptCodeLen = Column(*departments, "SHistorySoshikiCodeLen");
    }
    if (project1.CodeLen > 0) {
      grid.SetCellAttr(0, "PROJECT", kAttrFormat, -1,
                       com::Variant(project1.FillZero == 1 ? kZeroFilledCodeStyle : kCodeStyle));
      grid.SetCellAttr(0, "PROJECT", kAttrLength, -1, com::Variant(int32_t{project1.CodeLen}));
    }
  } catch (const com::ComError& error) {
    if (showError)
      showError(error);
  }
}

}  // namespace j9460

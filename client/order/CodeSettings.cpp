/*
 * Reads the code lengths and zero-fill flags valid at a date into the view state and passes those
 * of the product and project columns on to the grid. Load asks one company component for each kind
 * in turn, and a kind without a row leaves its fields untouched. Complete then judges the lengths
 * that are in the state.
 */
#include "client/order/CodeSettings.h"

#include <optional>
#include <tuple>
#include <utility>

#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/order/OrderLookups.h"
#include "client/order/ViewState.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/ado/Recordset.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/ui/controls/MakerControls.h"

namespace j5240 {
namespace {

constexpr int32_t kAttrFormat = 2, kAttrLength = 0;
constexpr int32_t kCodeStyle = 0x400020, kZeroFilledCodeStyle = 0x400021;

int32_t IntOf(const ado::Recordset& rows, const char* name) {
  return static_cast<int32_t>(nuvclient::ValueMoney(rows.GetValue(name)).ToInt64());
}

}  // namespace

void CodeSettings::Load(int32_t date) {
  CodeFormats& c = s_.codes;
  const bool order = s_.orderReceived;
  try {
    const auto company =
        slipkit::CreateComponent<components::ICompanyData>(components::kClsidCompanyDataComponent);
    // Gives the length and fill flag of one code kind, or nothing when no row exists; the callers
    // assign only when there is a value. A failed call throws and leaves the whole reading.
    const auto read = [&](int32_t number,
                          const char* group) -> std::optional<std::pair<int32_t, bool>> {
      ado::RecordsetPtr rows;
      com::ThrowIfFailed(company->GetCodeSettings(0, number, group, date, rows));
      if (!rows || rows->IsEOF())
        return std::nullopt;
      return std::pair{IntOf(*rows, "HHistoryCodeLen"), IntOf(*rows, "HHistoryFillZero") == 1};
    };
    if (const auto partner = read(1, order ? "100" : "110"))
      std::tie(c.partnerLen, c.partnerFill) = *partner;
    // On a received order the direct-delivery code follows the partner's setting just read, so
    // this must come after it. Otherwise it has a setting of its own, the one a received order
    // uses for its partner.
    if (order) {
      c.directLen = c.partnerLen;
      c.directFill = c.partnerFill;
    } else if (const auto direct = read(1, "100")) {
      std::tie(c.directLen, c.directFill) = *direct;
    }
    if (const auto product = read(2, "100")) {
      std::tie(c.productLen, c.productFill) = *product;
      grid_.SetCellAttr(0, "SCODE", kAttrFormat, -1,
                        com::Variant(c.productFill ? kZeroFilledCodeStyle : kCodeStyle));
      grid_.SetCellAttr(0, "SCODE", kAttrLength, -1, com::Variant(c.productLen));
    }
    if (const auto staff = read(1, "130"))
      std::tie(c.staffLen, c.staffFill) = *staff;
    ado::RecordsetPtr departments;
    com::ThrowIfFailed(company->GetSoshikiSettings(date, departments));
    if (departments && !departments->IsEOF())
      c.departmentLen = IntOf(*departments, "SHistorySoshikiCodeLen");
    // Only the first project class shapes the column, and only when it is in use.
    const ProjectClass& project = lookups_.projectClasses()[0];
    if (project.inUse != 0) {
      grid_.SetCellAttr(0, "PROJECT", kAttrFormat, -1,
                        com::Variant(project.fillZero != 0 ? kZeroFilledCodeStyle : kCodeStyle));
      grid_.SetCellAttr(0, "PROJECT", kAttrLength, -1,
                        com::Variant(static_cast<int32_t>(project.codeLength)));
    }
  } catch (const com::ComError& error) {
    // What was read before the error stays in the state and the grid.
    messages_.ShowComError(error);
  }
}

bool CodeSettings::Complete() const {
  return s_.codes.partnerLen != 0 && s_.codes.productLen != 0 && s_.codes.staffLen != 0;
}

}  // namespace j5240

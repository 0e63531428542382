#include "server/order/read/NJucReadProjects.h"

#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/PJManager.h"
#include "server/order/common/OrderCall.h"

namespace nuvnjucregist::read {
namespace {

struct ColumnNames {
  std::string_view header[2];
  std::string_view lines[3];
  std::string_view date;
};

constexpr ColumnNames kOrderNames{
    {"NJuchPj2ID", "NJuchPj3ID"}, {"NJucdPj1ID", "NJucdPj2ID", "NJucdPj3ID"}, "NJuchYmd1"};
constexpr ColumnNames kEstimateNames{
    {"NMithPj2ID", "NMithPj3ID"}, {"NMitdPj1ID", "NMitdPj2ID", "NMitdPj3ID"}, "NMithYmd1"};

const ColumnNames& NamesOf(ProjectColumns columns) {
  return columns == ProjectColumns::Order ? kOrderNames : kEstimateNames;
}

bool IsEmpty(const ado::Recordset& rows) {
  return rows.IsBOF() && rows.IsEOF();
}

// Every row's ids of `columns`, appended in row and column order; the cursor ends on the first
// row.
template <size_t N>
void Collect(ado::Recordset& rows, const std::string_view (&columns)[N],
             std::vector<int32_t>& ids) {
  if (IsEmpty(rows))
    return;
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    for (std::string_view column : columns) {
      const com::Variant value = rows.GetValue(column);
      // An id of another type (a 2-byte integer from a client) names no project.
      if (value.vt() == com::VT_I4 && value.i4() > 0)
        ids.push_back(value.i4());
    }
  }
  rows.MoveFirst();
}

}  // namespace

std::vector<int32_t> CollectProjectIds(ado::Recordset& header, ado::Recordset& lines,
                                       ProjectColumns columns) {
  const ColumnNames& names = NamesOf(columns);
  std::vector<int32_t> ids;
  Collect(header, names.header, ids);
  Collect(lines, names.lines, ids);
  return ids;
}

void LoadSlipProjects(const OrderCall& call, framework::CPJManager& projects,
                      ado::Recordset& header, ado::Recordset& lines, ProjectColumns columns) {
  const std::vector<int32_t> ids = CollectProjectIds(header, lines, columns);
  const int32_t slipDate = nuvtools::LongValue(header, NamesOf(columns).date);
  // No end-date bound: a project that ended before the slip date is still shown on it.
  projects.CheckProjectPeriod(call.userContext, ids, slipDate, 0);
}

}  // namespace nuvnjucregist::read

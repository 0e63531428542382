#include "server/order/read/NJucReadProjects.h"

#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/PJManager.h"
#include "server/framework/ProjectIds.h"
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

}  // namespace

std::vector<int32_t> CollectProjectIds(ado::Recordset& header, ado::Recordset& lines,
                                       ProjectColumns columns) {
  const ColumnNames& names = NamesOf(columns);
  std::vector<int32_t> ids;
  framework::AppendProjectIds(header, names.header, ids);
  framework::AppendProjectIds(lines, names.lines, ids);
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

/*
 * Gathers the project ids a slip names and has the cache check them under the slip's date. The two
 * column tables let one routine serve order slips and estimates, so both the ids and the date
 * follow the same ProjectColumns choice.
 */
#include "server/order/read/NJucReadProjects.h"

#include <span>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/tools/NumericValues.h"
#include "schemagen/columns/slips.h"
#include "server/framework/PJManager.h"
#include "server/framework/ProjectIds.h"
#include "server/order/common/OrderCall.h"

namespace nuvnjucregist::read {
namespace {

namespace columns = nuvschema::columns;

struct ColumnNames {
  std::span<const std::string_view> header;
  std::span<const std::string_view> lines;
  std::string_view date;
};

constexpr ColumnNames kOrderNames{columns::kNJuchProjectIds, columns::kNJucdProjectIds,
                                  "NJuchYmd1"};
constexpr ColumnNames kEstimateNames{columns::kNMithProjectIds, columns::kNMitdProjectIds,
                                     "NMithYmd1"};

const ColumnNames& NamesOf(ProjectColumns columns) {
  return columns == ProjectColumns::Order ? kOrderNames : kEstimateNames;
}

}  // namespace

// Header ids come first, then line ids: a header with 5 and 0 and one line with 5, 8 and 0 gives
// 5, 5, 8.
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
  // Read after CollectProjectIds, which has left the header on its first row; the date is taken
  // from there.
  const int32_t slipDate = nuvtools::LongValue(header, NamesOf(columns).date);
  // No end-date bound: a project that ended before the slip date is still shown on it.
  projects.CheckProjectPeriod(call.userContext, ids, slipDate, 0);
}

}  // namespace nuvnjucregist::read

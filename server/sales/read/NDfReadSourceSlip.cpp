/*
 * Builds a proposed sales slip by running the steps in a fixed order. The kind selects the
 * component, tables and column prefixes; the source header is queried first, and its id then
 * selects the source lines. The new header is built before the lines, because the line step checks
 * against its date and can write a stop into its NDfhResult. Tax lines and totals come last, since
 * each reads the lines added before it.
 */
#include "server/sales/read/NDfReadSourceSlip.h"

#include "platform/com/Variant.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadLookupParts.h"
#include "server/sales/read/NDfReadProjects.h"
#include "server/sales/read/NDfReadSourceHeader.h"
#include "server/sales/read/NDfReadSourceLines.h"
#include "server/sales/read/NDfReadSourceTables.h"
#include "server/sales/read/NDfReadSourceTotals.h"

namespace nuvndfregist {
namespace {

using com::Variant;

constexpr std::string_view kNoCallerHeaderMessage = "伝票ヘッダーが渡されていません。";

}  // namespace

SourceSlipResult BuildFromSourceSlip(ReadCall& call, int16_t kind, int32_t number,
                                     const ado::RecordsetPtr& callerHeader) {
  // The caller's header is the new header's starting point whatever names the source.
  if (!callerHeader)
    RaiseStep(call.errorText, com::E_POINTER, kNoCallerHeaderMessage);
  const SourceTables tables = TablesOf(kind);
  auto slips = CreateComponent<components::ITableQueryFactory>(tables.component, call.errorText);

  framework::ComponentQuery headerQuery =
      framework::ComponentQuery::Rows(*slips, tables.headerTable);
  if (number != 0)
    headerQuery.Equal(SourceColumn(tables.header, "Denno"), Variant(number));
  else
    headerQuery.Equal(SourceColumn(tables.header, "ID"), callerHeader->GetValue(tables.callerLink));
  // The kind is matched for a number and an id alike, because the order tables hold more than one
  // kind: a purchase order (85) must not answer for an order received (80).
  ado::RecordsetPtr sourceHeader =
      headerQuery.Equal(SourceColumn(tables.header, "Dkbn"), Variant(kind))
          .Open(call.userContext, 3, 3, 3);
  // A source that is not there fails here, reading the id of no row.
  const Variant sourceId = sourceHeader->GetValue(SourceColumn(tables.header, "ID"));
  // Estimate lines point to their header through NMitdNMithID, the others through a column such as
  // NJucdNHedID. The sort matters, as the new lines follow the order in which these rows are read.
  ado::RecordsetPtr sourceLines =
      framework::ComponentQuery::Rows(*slips, tables.lineTable)
          .Equal(SourceColumn(tables.line, "Dkbn"), Variant(kind))
          .Equal(
              kind == kEstimate ? std::string("NMitdNMithID") : SourceColumn(tables.line, "NHedID"),
              Variant(LongValue(sourceId)))
          .SortBy(SourceColumn(tables.line, "Eda"))
          .Open(call.userContext, 3, 3, 3);

  SourceSlipResult built;
  built.header = EmptyLayout(call, "NDfhResult");
  built.lines = EmptyLayout(call, "NDfID");
  // Has to precede the line step, which requires the source's projects in the call's cache.
  CheckSlipProjects(call, *sourceHeader, *sourceLines, tables.projectFamily, 0);

  if (com::FAILED(BuildHeaderFromSource(call, kind, *callerHeader, *sourceHeader, *built.header)))
    RaiseStep(call.errorText, NDFREG_E_HEAD_INFO, kHeaderInfoMessage);
  built.header->MoveFirst();
  // A header that stopped goes out with its result and an empty line layout.
  if (LongValue(*built.header, "NDfhResult") != 0)
    return built;

  sourceHeader->MoveFirst();
  if (com::FAILED(BuildLinesFromSource(call, kind, *built.header, *sourceHeader, *sourceLines,
                                       *built.lines)))
    RaiseStep(call.errorText, NDFREG_E_DITL_INFO, kDetailInfoMessage);
  if (built.lines->RecordCount() > 0) {
    // Also when a line stopped the step after others were taken: those go out with their tax.
    AddTaxLines(*built.header, *built.lines);
    // Runs after the tax lines are appended, because the slip's tax is summed from those lines
    // alone.
    CalcSlipTotals(*built.header, *built.lines);
    built.lines->MoveFirst();
  } else {
    built.header->SetValue("NDfhResult", Variant(int32_t{1}));
    built.header->Update();
  }
  return built;
}

}  // namespace nuvndfregist

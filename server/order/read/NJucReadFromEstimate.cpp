/*
 * Turns an estimate into an order slip held in two in-memory recordsets. Each step feeds the next:
 * the estimate header supplies the id for reading its lines, header and lines together decide
 * which projects are loaded, and the built header is then an input for the lines, the tax lines
 * and the totals. A non-zero NJuchResult after the header step ends the work before any line is
 * built.
 */
#include "server/order/read/NJucReadFromEstimate.h"

#include <string_view>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/ErrorText.h"
#include "server/framework/PJManager.h"
#include "server/framework/StepMessages.h"
#include "server/order/common/OrderCall.h"
#include "server/order/read/NJucReadBuiltTax.h"
#include "server/order/read/NJucReadEstimateHeader.h"
#include "server/order/read/NJucReadEstimateLines.h"
#include "server/order/read/NJucReadProjects.h"
#include "server/order/read/NJucReadRowValues.h"
#include "server/order/read/NJucReadSlipTotals.h"

namespace nuvnjucregist::read {
namespace {

using com::Variant;

// An empty recordset is at BOF and EOF at once, so this test covers null, empty and badly
// positioned recordsets alike.
bool HasCurrentRow(const ado::Recordset* recordset) {
  return recordset != nullptr && !recordset->IsBOF() && !recordset->IsEOF();
}

// Only a 4-byte integer above 0 names a project.
}  // namespace

BuiltSlip BuildFromEstimate(const OrderCall& call, int16_t estimateKind, int32_t estimateNumber,
                            ado::Recordset* screenHeader) {
  // Comes before any component is created; the later dereferences of screenHeader rely on it.
  if (!HasCurrentRow(screenHeader))
    framework::RaiseStep(call.errorText, NJUCREG_E_RSCOUNT, framework::kNoRecordsMessage);
  const auto estimates =
      call.Create<components::ITableQueryFactory>(components::kClsidEstimateSlipTableComponent);

  framework::ComponentQuery headerQuery =
      framework::ComponentQuery::Rows(*estimates, database::kTableNMith);
  // Number 1205 searches by NMithDenno = 1205, while number 0 searches by the id in the screen
  // header. The kind is added to the filter in both cases, so an estimate of another kind is not
  // found.
  if (estimateNumber != 0)
    headerQuery.Equal("NMithDenno", Variant(estimateNumber));
  else
    headerQuery.Equal("NMithID", screenHeader->GetValue("NJuchNMithID"));
  headerQuery.Equal("NMithDkbn", Variant(estimateKind));
  const ado::RecordsetPtr estimateHeader = headerQuery.Open(call.userContext, 3, 3, 3);
  estimateHeader->MoveFirst();
  // No estimate of that number or id: there is no row to read its id from.
  const ado::RecordsetPtr estimateLines =
      framework::ComponentQuery::Rows(*estimates, database::kTableNMitd)
          .Equal("NMitdDkbn", Variant(estimateKind))
          .Equal("NMitdNMithID", estimateHeader->GetValue("NMithID"))
          .SortBy("NMitdEda")
          .Open(call.userContext, 3, 3, 3);

  BuiltSlip built{EmptyLayout(call, "NJuchResult"), EmptyLayout(call, "NJucdID")};
  framework::CPJManager projects;
  // Has to precede the header and line steps, which both take their projects from this one cache.
  LoadSlipProjects(call, projects, *estimateHeader, *estimateLines, ProjectColumns::Estimate);

  BuildHeaderFromEstimate(call, projects, *screenHeader, *estimateHeader, *built.header);
  // On a refusal the lines recordset goes back with its layout but without rows.
  if (nuvtools::LongValue(*built.header, "NJuchResult") != 0)
    return built;

  // Both headers are put on their first row again, so the line step does not depend on where the
  // header step left them.
  built.header->MoveFirst();
  estimateHeader->MoveFirst();
  BuildLinesFromEstimate(call, projects, estimateKind, *built.header, *estimateHeader,
                         *estimateLines, *built.lines);
  if (built.lines->RecordCount() > 0) {
    // Tax lines are added before the totals are set, so that the sums include them.
    AddSlipTaxLines(*built.header, *built.lines);
    SetSlipTotals(*built.header, *built.lines);
  } else {
    built.header->SetValue("NJuchResult", Variant(int32_t{1}));
    built.header->Update();
  }
  built.lines->MoveFirst();
  return built;
}

}  // namespace nuvnjucregist::read

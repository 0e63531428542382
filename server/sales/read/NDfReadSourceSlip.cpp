#include "server/sales/read/NDfReadSourceSlip.h"

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadLookupParts.h"
#include "server/sales/read/NDfReadProjects.h"
#include "server/sales/read/NDfReadSourceHeader.h"
#include "server/sales/read/NDfReadSourceLines.h"
#include "server/sales/read/NDfReadSourceTotals.h"

namespace nuvndfregist {
namespace {

using com::Variant;

constexpr int16_t kEstimate = 90;
constexpr std::string_view kNoCallerHeaderMessage = "伝票ヘッダーが渡されていません。";

// Where a source kind is kept.
struct SourceTables {
  const com::CLSID& component;
  int32_t headerTable;
  int32_t lineTable;
  const char* header;      // column prefix of the header
  const char* line;        // column prefix of the lines
  const char* callerLink;  // the caller's column naming the source
  int16_t projectFamily;
};

SourceTables TablesOf(int16_t kind) {
  if (kind == kEstimate) {
    return {components::kClsidEstimateSlipTableComponent,
            database::kTableNMith,
            database::kTableNMitd,
            "NMith",
            "NMitd",
            "NDfhNMithID",
            kFamilyEstimate};
  }
  if (kind == kShipmentSlip) {
    return {components::kClsidShipmentSlipTableComponent,
            database::kTableNSykh,
            database::kTableNSykd,
            "NSykh",
            "NSykd",
            "NDfhNSykhID",
            kFamilyShipment};
  }
  return {components::kClsidOrderSlipTableComponent,
          database::kTableNJuch,
          database::kTableNJucd,
          "NJuch",
          "NJucd",
          "NDfhNJuchID",
          kFamilyOrder};
}

std::string Column(const char* prefix, const char* suffix) {
  return std::string(prefix) + suffix;
}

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
    headerQuery.Equal(Column(tables.header, "Denno"), Variant(number));
  else
    headerQuery.Equal(Column(tables.header, "ID"), callerHeader->GetValue(tables.callerLink));
  ado::RecordsetPtr sourceHeader = headerQuery.Equal(Column(tables.header, "Dkbn"), Variant(kind))
                                       .Open(call.userContext, 3, 3, 3);
  // A source that is not there fails here, reading the id of no row.
  const Variant sourceId = sourceHeader->GetValue(Column(tables.header, "ID"));
  ado::RecordsetPtr sourceLines =
      framework::ComponentQuery::Rows(*slips, tables.lineTable)
          .Equal(Column(tables.line, "Dkbn"), Variant(kind))
          .Equal(kind == kEstimate ? std::string("NMitdNMithID") : Column(tables.line, "NHedID"),
                 Variant(LongValue(sourceId)))
          .SortBy(Column(tables.line, "Eda"))
          .Open(call.userContext, 3, 3, 3);

  SourceSlipResult built;
  built.header = EmptyLayout(call, "NDfhResult");
  built.lines = EmptyLayout(call, "NDfID");
  CheckSlipProjects(call, *sourceHeader, *sourceLines, tables.projectFamily, 0);

  if (com::FAILED(BuildHeaderFromSource(call, kind, *callerHeader, *sourceHeader, *built.header)))
    RaiseStep(call.errorText, NDFREG_E_HEAD_INFO, kHeaderInfoMessage);
  built.header->MoveFirst();
  if (LongValue(*built.header, "NDfhResult") != 0)
    return built;

  sourceHeader->MoveFirst();
  if (com::FAILED(BuildLinesFromSource(call, kind, *built.header, *sourceHeader, *sourceLines,
                                       *built.lines)))
    RaiseStep(call.errorText, NDFREG_E_DITL_INFO, kDetailInfoMessage);
  if (built.lines->RecordCount() > 0) {
    // Also when a line stopped the step after others were taken: those go out with their tax.
    AddTaxLines(*built.header, *built.lines);
    CalcSlipTotals(*built.header, *built.lines);
    built.lines->MoveFirst();
  } else {
    built.header->SetValue("NDfhResult", Variant(int32_t{1}));
    built.header->Update();
  }
  return built;
}

}  // namespace nuvndfregist

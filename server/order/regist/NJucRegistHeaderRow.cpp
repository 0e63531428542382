/*
 * Builds the one header row an order slip is stored with. The client's values are copied in first,
 * then the server's own stamps, the slip number, the project columns and the approval state are
 * set over them. The number comes from the numbering functions or stays as copied, and the
 * approval state comes from a company setting that ApprovalMode reads through a per-call cache.
 * Failures to make the layout or draw a number are raised as steps, so a returned row is complete.
 */
#include "server/order/regist/NJucRegistHeaderRow.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/ado/FieldsKeyed.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "schemagen/columns/slips.h"
#include "server/framework/CallDerived.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/NullDefaults.h"
#include "server/framework/StepMessages.h"
#include "server/order/common/OrderCall.h"
#include "server/order/regist/NJucRegistNumbering.h"

namespace nuvnjucregist::regist {
namespace {

// A project column: only a 4-byte integer names a project; anything else is stored as 0.
com::Variant ProjectColumn(const ado::Recordset& client, std::string_view column) {
  const com::Variant value = client.GetValue(column);
  // The type is tested before i4() is read, so a NULL, a text or a 2-byte integer gives 0 instead
  // of being converted.
  return com::Variant(value.vt() == com::VT_I4 ? value.i4() : int32_t{0});
}

// The client's header values the stored header takes as they are.
void CopyHeaderValues(ado::Recordset& row, const ado::Recordset& client) {
  // Where they are, found once per pair of layouts; -1 for a column the client lacks, whose read
  // then fails as the recordset fails it.
  const auto places = ado::FieldsKeyed<std::vector<std::pair<int32_t, int32_t>>>::Get(
      {&row, &client}, nuvschema::columns::kNJuchRegistCopied, "", [&] {
        // The pairs are stored in the order of kNJuchRegistCopied, because the loop below matches
        // them to column names by counting along.
        std::vector<std::pair<int32_t, int32_t>> made;
        for (const std::string_view column : nuvschema::columns::kNJuchRegistCopied)
          made.emplace_back(client.FieldIndex(column), row.FieldIndex(column));
        return made;
      });
  size_t i = 0;
  for (const std::string_view column : nuvschema::columns::kNJuchRegistCopied) {
    const auto [clientField, rowField] = (*places)[i++];
    // Going by name here makes a missing column raise the recordset's own error instead of using
    // -1 as a place.
    if (clientField < 0 || rowField < 0)
      row.SetValue(column, client.GetValue(column));
    else
      row.SetValue(rowField, client.ValueRef(clientField));
  }
}

// The columns the builder sets itself, set by place (ado::PlacedColumns).
enum BuiltColumn : size_t {
  // These values index kBuiltColumns, so both lists must keep the same order. The static_assert
  // compares only their lengths and does not notice two swapped names.
  kDkbn,
  kInputDate,
  kInputUserID,
  kUpdateTime,
  kProgramClass,
  kDenno,
  kPj2ID,
  kPj3ID,
  kVendorType,
  kConditionClass,
  kCheckDate,
  kCheckUserID,
  kCloseDate,
  kCloseUserID,
};
constexpr std::string_view kBuiltColumns[] = {
    "NJuchDkbn",         "NJuchInputDate",      "NJuchInputUserID", "NJuchUpdateTime",
    "NJuchProgramClass", "NJuchDenno",          "NJuchPj2ID",       "NJuchPj3ID",
    "NJuchVendorType",   "NJuchConditionClass", "NJuchCheckDate",   "NJuchCheckUserID",
    "NJuchCloseDate",    "NJuchCloseUserID",
};
static_assert(std::size(kBuiltColumns) == kCloseUserID + 1);

}  // namespace

int16_t ApprovalMode(const OrderCall& call, int16_t slipKind) {
  const bool received = slipKind == kOrderReceivedSlip;
  // Each side has its own cache key because the two read different settings columns; with one
  // shared key, the first side asked for would answer for both. Every kind other than
  // kOrderReceivedSlip uses the purchase side.
  return *framework::DerivedInCall<int16_t>(
      received ? "NJucRegist.ApprovalMode|80" : "NJucRegist.ApprovalMode|85", {"CompLast"}, [&] {
        const auto company =
            call.Create<components::IMasterQuery>(components::kClsidMasterQueryComponent);
        const ado::RecordsetPtr settings =
            framework::ComponentQuery::Master(*company, components::kQueryCompanySettings)
                .Open(call.userContext, 3, 3, 1);
        return ShortValue(
            *settings, received ? "CompLastDenApproveModeJucyu" : "CompLastDenApproveModeCyumon");
      });
}

ado::RecordsetPtr BuildHeaderRecord(const OrderCall& call, const HeaderRecordInput& input,
                                    ado::Recordset& client) {
  ado::RecordsetPtr built;
  if (com::FAILED(nuvschema::MakeNJuchRecordset(built)) || !built)
    framework::RaiseStep(call.errorText, NJUCREG_E_CREATE_SCHEMA, framework::kCreateSchemaMessage);
  ado::Recordset& row = *built;
  const ado::PlacedColumns columns(row, kBuiltColumns);
  row.AddNew();
  // The copy has to come before the stamps: a column that is both copied and stamped must end up
  // with the server's value.
  CopyHeaderValues(row, client);
  columns.Set(row, kDkbn, com::Variant(input.slipKind));
  columns.Set(row, kInputDate, com::Variant(nuvtools::Today()));
  columns.Set(row, kInputUserID, com::Variant(std::string(input.callerName)));
  columns.Set(row, kUpdateTime, com::Variant(0.0));
  columns.Set(row, kProgramClass, com::Variant(std::string(input.programClass)));

  const int32_t clientNumber = LongValue(client, "NJuchDenno");
  // For example, kind 85 with number 0 draws a new number, while kind 85 with number 120 keeps 120
  // and records it only if updateJournalNumber is set. When nothing is drawn, kDenno is not set
  // here, so the row holds what the copy left in it.
  if (!input.kind86 && clientNumber <= 0) {
    // A database failure on the way travels as itself, so the retrying front may try again.
    const int32_t number = GetNewDenno(call, input.slipKind, true);
    // Only a negative result counts as a failure to draw a number.
    if (number < 0)
      framework::RaiseStep(call.errorText, NJUCREG_E_GET_DENNO, framework::kNumberingMessage);
    columns.Set(row, kDenno, com::Variant(number));
  } else if (input.updateJournalNumber) {
    SaveDenno(call, input.slipKind, clientNumber);
  }

  columns.Set(row, kPj2ID, ProjectColumn(client, "NJuchPj2ID"));
  columns.Set(row, kPj3ID, ProjectColumn(client, "NJuchPj3ID"));
  framework::CopyFreeColumns(row, client, "NJuch");
  columns.Set(row, kVendorType, com::Variant(input.vendorType));

  // A second-kind purchase order without a number of its own needs no approval.
  const int16_t mode =
      input.kind86 && clientNumber == 0 ? int16_t{0} : ApprovalMode(call, input.slipKind);
  // The flag is the reverse of the mode: mode 0 stores 1, any other mode stores 0.
  // MakeDetailRecordset stamps this value from the header onto each line, so the header must be
  // built before the lines.
  columns.Set(row, kConditionClass, com::Variant(static_cast<int16_t>(mode == 0 ? 1 : 0)));
  columns.Set(row, kCheckDate, com::Variant(int32_t{0}));
  columns.Set(row, kCheckUserID, com::Variant(""));
  columns.Set(row, kCloseDate, com::Variant(int32_t{0}));
  columns.Set(row, kCloseUserID, com::Variant(""));
  row.Update();
  return built;
}

}  // namespace nuvnjucregist::regist

/*
 * Builds the one-row recordset that an insert or update writes as the arrangement's header. An
 * update first reads the stored row, so a missing slip or a forbidden change is refused before the
 * new row is made, and the received total is carried over from there. An insert then settles its
 * number: the client's own, the series' next one, or one left to the commit. Last the row is
 * filled from the client's and the call's values and handed back with the stored row and whether
 * the date moved.
 */
#include "server/arrangement/write/HanTehaiWriteHeaderRow.h"

#include <optional>
#include <string>

#include "platform/ado/AppendRow.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "schemagen/columns/slips.h"
#include "server/arrangement/common/ArrangementCall.h"
#include "server/arrangement/common/HanTehaiBase.h"
#include "server/arrangement/common/HanTehaiLayouts.h"
#include "server/arrangement/write/HanTehaiWriteNumbering.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/MasterText.h"
#include "server/framework/NumberSeries.h"

namespace nuvhantehai::write {
namespace {

using com::Variant;
using nuvtools::AmountValue;
using nuvtools::LongValue;
using nuvtools::ShortValue;

std::string ClientText(const ado::Recordset& client, std::string_view column) {
  return framework::TrimmedTrailingSpaces(client, column);
}

// The changes an update may not make, in the order they are refused.
void RefuseFixedChanges(const ArrangementCall& call, const ado::Recordset& stored,
                        const ado::Recordset& client) {
  // An update must send the stored number back: with 120 stored, a client sending 0 is refused,
  // not given a new number.
  if (LongValue(stored, "HanTehaiDenno") != LongValue(client, "HanTehaiDenno"))
    call.Refuse(HANTEHAI_E_HEAD_INFO, kTextNumberChanged);
  if (AmountValue(stored, "HanTehaiSuryo") != AmountValue(client, "HanTehaiSuryo"))
    call.Refuse(HANTEHAI_E_HEAD_INFO, kTextQuantityChanged);
  if (LongValue(stored, "HanTehaiTanOldID") != LongValue(client, "HanTehaiTanOldID"))
    call.Refuse(HANTEHAI_E_HEAD_INFO, kTextEmployeeChanged);
  if (LongValue(stored, "HanTehaiBmnOldID") != LongValue(client, "HanTehaiBmnOldID"))
    call.Refuse(HANTEHAI_E_HEAD_INFO, kTextDepartmentChanged);
}

}  // namespace

ado::RecordsetPtr ReadStoredHeader(const ArrangementCall& call, int32_t slipId) {
  const auto slips =
      call.Create<components::ITableQueryFactory>(components::kClsidArrangementTableComponent);
  ado::RecordsetPtr rows = framework::ComponentQuery::Rows(*slips, database::kTableHanTehai)
                               .Equal("HanTehaiID", Variant(slipId))
                               .Open(call.userContext, 3, 3, 3);
  // No recordset at all is a failure of the read. An empty one is returned as it is, so a caller
  // must test IsEOF before reading a column.
  if (!rows)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return rows;
}

HeaderRow MakeHeaderRow(const ArrangementCall& call, const HeaderRowInput& input,
                        const ado::Recordset& client) {
  // Tested ahead of the stored row, so an update that sets the quantity to 0 gets this refusal and
  // not the one for a changed quantity.
  if (AmountValue(client, "HanTehaiSuryo") == com::Currency())
    call.Refuse(HANTEHAI_E_HEAD_INFO, kTextQuantityZero);
  HeaderRow built;
  // Stays 0 on insert. An update takes it from the stored row, never from the client.
  com::Currency made;  // HanTehaiRuikei
  if (input.update) {
    built.stored = ReadStoredHeader(call, input.slipId);
    if (built.stored->IsEOF())
      call.Refuse(HANTEHAI_E_RSCOUNT, kTextArrangementMissing);
    // A moved date is not refused, only reported to the caller.
    built.dateChanged =
        LongValue(*built.stored, "HanTehaiYmd1") != LongValue(client, "HanTehaiYmd1");
    RefuseFixedChanges(call, *built.stored, client);
    made = AmountValue(*built.stored, "HanTehaiRuikei");
  }

  int32_t number = LongValue(client, "HanTehaiDenno");
  // A number past the series is refused whether or not it is to move the series: stored, it
  // could never be handed out nor found again by the series' checks.
  if (number > framework::kMaxSlipNumber)
    call.Refuse(HANTEHAI_E_GET_DENNO, kTextNumberRange);
  // Made before the numbering because the callback below needs the recordset to write into. It has
  // no row until AppendRow further down, so the callback may run only after that.
  built.row = MakeStoredHeaderRecordset(call);
  if (!input.update && number < 1) {
    // Holds its own copy of the recordset pointer, since it can run after this function has
    // returned.
    const auto numbered = [row = built.row](int32_t taken) {
      row->MoveFirst();
      row->SetValue("HanTehaiDenno", Variant(taken));
      row->Update();
    };
    // Without a slip to number, or when the commit cannot take the number, nothing has been taken
    // yet and the series is moved here at once. Otherwise the number is set to 0, which also
    // replaces a negative one from the client, until the callback fills it in.
    if (input.numberAtCommit == nullptr ||
        !NumberSlipAtCommit(call, input.kind, input.numberAtCommit, numbered))
      number = NextSlipNumber(call, input.kind, true);
    else
      number = 0;
  } else if (!input.update && input.updateJournalNumber) {
    // The number is at least 1 and within the series here. With the series at 500, 620 moves it to
    // 620 and 300 leaves it alone.
    StoreSlipNumber(call, input.kind, number);
  }

  ado::AppendRow(*built.row, [&](ado::Recordset& row) {
    row.SetValue("HanTehaiID", Variant(int32_t{0}));
    row.SetValue("HanTehaiDkbn", Variant(input.kind));
    for (const std::string_view column : nuvschema::columns::kHanTehaiWriteLongs)
      row.SetValue(column, Variant(LongValue(client, column)));
    for (const std::string_view column : nuvschema::columns::kHanTehaiWriteMoney)
      row.SetValue(column, Variant(AmountValue(client, column)));
    for (const std::string_view column : nuvschema::columns::kHanTehaiWriteTexts)
      row.SetValue(column, Variant(ClientText(client, column)));
    // Copied as the client holds it, trailing blanks included; only NULL or an unset value becomes
    // an empty text.
    const Variant unit = client.GetValue("HanTehaiTani");
    row.SetValue("HanTehaiTani", unit.IsNull() || unit.IsEmpty() ? Variant("") : unit);
    row.SetValue("HanTehaiSKeta", Variant(ShortValue(client, "HanTehaiSKeta")));
    row.SetValue("HanTehaiDenno", Variant(number));
    row.SetValue("HanTehaiRuikei", Variant(made));
    row.SetValue("HanTehaiInputDate", Variant(nuvtools::Today()));
    row.SetValue("HanTehaiInputUserID", Variant(call.base.GetOriginalCallerName()));
    row.SetValue("HanTehaiUpdateTime", Variant(0.0));
    row.SetValue("HanTehaiProgramClass", Variant(input.programClass));
    row.SetValue("HanTehaiVendorType", Variant(input.vendorType));
    row.SetValue("HanTehaiCheckDate", Variant(int32_t{0}));
    row.SetValue("HanTehaiCheckUserID", Variant(""));
  });
  return built;
}

}  // namespace nuvhantehai::write

/*
 * Turns a client's slip header into the row the server stores, gives it its number and derives a
 * counter slip from an offset line. BuildHeaderRow settles the slip class early, since the input
 * user, condition class, numbering and request flag depend on it. A number left at 0 there is
 * drawn later by NumberHeaderBeforeWrite or NumberStoredHeader; both skip a header that already
 * has one, so they can run one after the other. CreateOffsetSlip draws its counter slip's number
 * at once and relies on the details cursor that FindOffsetLine leaves on the offset line.
 */
#include "server/sales/regist/NDfRegistHeaderRow.h"

#include <string>

#include "platform/com/ComPtr.h"
#include "platform/complus/CallScope.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/Dates.h"
#include "schemagen/columns/slips.h"
#include "server/framework/BOCommon.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/NullDefaults.h"
#include "server/framework/PartnerSide.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesPartners.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistHeaderTotals.h"
#include "server/sales/regist/NDfRegistNumbering.h"
#include "server/sales/regist/NDfRegistOleDate.h"
#include "server/sales/regist/NDfRegistRowWrites.h"

namespace nuvndfregist::regist {
namespace {

constexpr int16_t kRequested = 4;  // NDfhRequestFlg of a slip of any class but 0

bool HasProjects(int16_t slipKind) {
  return slipKind == kPurchaseSlip || slipKind == kPaymentSlip || slipKind == kGoodsIssueSlip ||
         slipKind == kSalesSlip || slipKind == kDepositSlip;
}

// Copies every column of `target`'s layout from the source's current row (both the same table).
void CopyWholeRow(ado::Recordset& target, const ado::Recordset& source) {
  // Columns are matched by name, so their order in the source does not matter, but a layout column
  // the source lacks makes the copy fail.
  for (int32_t i = 0; i < target.FieldCount(); ++i)
    target.SetValue(i, source.GetValue(target.Field(i).name));
}

// The approval stamp of the stored version `headerId` replaces: (0, "") when there is none.
std::pair<com::Variant, com::Variant> StoredApproval(const RegistCall& call, int32_t headerId) {
  std::pair<com::Variant, com::Variant> stamp{com::Variant(int32_t{0}), com::Variant("")};
  if (headerId == 0)
    return stamp;
  const auto slips = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSalesSlipTableComponent, call.errorText);
  // The lookup is by id alone, without the slip kind; when no row is found the default (0, "")
  // stands, as for id 0.
  const ado::RecordsetPtr stored = framework::ComponentQuery::Rows(*slips, database::kTableNDfh)
                                       .Equal("NDfhID", com::Variant(headerId))
                                       .Open(call.userContext, 3, 3, 1);
  if (!stored->IsEOF()) {
    stamp.first = com::Variant(LongValue(*stored, "NDfhCheckDate"));
    stamp.second = com::Variant(TrimmedText(*stored, "NDfhCheckUserID"));
  }
  return stamp;
}

int32_t NewNumber(const RegistCall& call, int16_t slipKind, int16_t slipClass) {
  const int32_t number = GetNewDenno(call, slipKind, slipClass, 1);
  if (number < 0)
    RaiseStep(call.errorText, NDFREG_E_GET_DENNO, kNumberingMessage);
  return number;
}

}  // namespace

ado::RecordsetPtr BuildHeaderRow(const RegistCall& call, const HeaderRowInput& input,
                                 ado::Recordset& client) {
  ado::RecordsetPtr built = EmptyLayout(call, nuvschema::MakeNDfhRecordset);
  ado::Recordset& row = *built;
  row.AddNew();
  row.SetValue("NDfhID", com::Variant(int32_t{0}));
  // Kind and class go in first: slipClass is read back from the new row and steers the choices
  // below.
  CopyColumn(row, client, "NDfhDkbn");
  CopyColumn(row, client, "NDfhDenku");
  const int16_t slipClass = ShortValue(row, "NDfhDenku");

  CopyColumns(row, client, nuvschema::columns::kNDfhRegistCopiedFirst);
  row.SetValue("NDfhInputDate", com::Variant(nuvtools::Today()));
  CopyColumns(row, client, nuvschema::columns::kNDfhRegistCopiedAfterInputDate);
  if (slipClass == kOwnNumberClass)
    CopyColumn(row, client, "NDfhInputUserID");
  else
    row.SetValue("NDfhInputUserID", com::Variant(call.object.GetOriginalCallerName()));
  // Reads the input date from the new row, so it has to follow that column; goods issue and
  // transfer slips carry 0 instead.
  row.SetValue("NDfhAccountDate",
               input.slipKind == kGoodsIssueSlip || input.slipKind == kTransferSlip
                   ? com::Variant(int32_t{0})
                   : row.GetValue("NDfhInputDate"));
  row.SetValue("NDfhPrevID", com::Variant(int32_t{0}));
  row.SetValue("NDfhInputDateTime",
               input.slipKind == kSalesSlip ? com::Variant::Date(NowOleDate()) : com::Variant(0.0));
  // Under approval mode 1 a class 0 slip starts at condition class 0 and waits, while a class 7
  // slip starts at 1, as does any slip under another mode.
  const bool awaitsApproval = input.approvalMode == 1 && slipClass != kOwnNumberClass;
  row.SetValue("NDfhConditionClass", com::Variant(static_cast<int16_t>(awaitsApproval ? 0 : 1)));

  // The approval stamp is the server's: a client could otherwise send one it never made, or lend a
  // new slip the stamp of the slip whose id its header carries. A new version keeps what the
  // version it replaces carried.
  const auto [checkDate, checkUser] = StoredApproval(call, input.replacedId);
  row.SetValue("NDfhCheckDate", checkDate);
  row.SetValue("NDfhCheckUserID", checkUser);

  row.SetValue("NDfhUpdateTime", com::Variant(0.0));
  row.SetValue("NDfhYunyu", com::Variant(int16_t{0}));
  row.SetValue("NDfhProgramClass", com::Variant(input.programClass));
  CopyColumn(row, client, "NDfhHoho");

  // With numberAtEnd, a class 0 slip sent with number 0 keeps 0 until later, while a class 5 slip
  // sent with 0 draws its number now. A sent 500 stays 500 and moves the series only when
  // updateJournalNumber is not 0. Class 7 skips all of this.
  if (slipClass != kOwnNumberClass) {
    const int32_t given = LongValue(row, "NDfhDenno");
    if (given <= 0 && input.numberAtEnd && slipClass != 5 && slipClass != 6) {
      row.SetValue("NDfhDenno", com::Variant(int32_t{0}));
    } else if (given <= 0) {
      int32_t number = NewNumber(call, input.slipKind, slipClass);
      if (slipClass == 5 || slipClass == 6) {
        // The drawn number is only a starting point: if the series gives 120, and 120 and 121 are
        // in use, the slip gets 122.
        number = AssignDenno(call, number, input.slipKind, slipClass, input.updateJournalNumber);
        if (number < 0)
          RaiseStep(call.errorText, NDFREG_E_GET_DENNO, kNumberingMessage);
      }
      row.SetValue("NDfhDenno", com::Variant(number));
    } else if (input.updateJournalNumber != 0) {
      SaveNDenNumber(call, input.slipKind, slipClass, given);
    }
  }

  for (const std::string_view column :
       {std::string_view("NDfhPj2ID"), std::string_view("NDfhPj3ID")}) {
    // Only a 32-bit integer counts as a project id; NULL or a value of another type becomes 0
    // rather than an error.
    const com::Variant value = client.GetValue(column);
    const bool named = HasProjects(input.slipKind) && value.vt() == com::VT_I4;
    row.SetValue(column, com::Variant(named ? value.i4() : int32_t{0}));
  }
  row.SetValue("NDfhRequestFlg", com::Variant(slipClass != 0 ? kRequested : int16_t{0}));
  framework::CopyFreeColumns(row, client, "NDfh");
  row.SetValue("NDfhVendorType", com::Variant(input.vendorType));
  row.Update();
  return built;
}

// Tries three ways in turn, and the first that applies ends the function: a number taken with the
// commit, one taken and written in a single step, or one drawn and then stamped on the stored row.
void NumberStoredHeader(const RegistCall& call, const ado::RecordsetPtr& stored) {
  ado::Recordset& header = *stored;
  header.MoveFirst();
  const int16_t slipClass = ShortValue(header, "NDfhDenku");
  // A header numbered earlier keeps its number, so a second call draws no further one.
  if (slipClass == kOwnNumberClass || LongValue(header, "NDfhDenno") != 0)
    return;
  const int16_t slipKind = ShortValue(header, "NDfhDkbn");
  // Only a header that goes out after the commit may learn its number there.
  if (complus::CallScope::InOutermostScope() &&
      NumberSlipHeaderAtCommit(call, slipKind, slipClass, LongValue(header, "NDfhID"),
                               [stored](int32_t number) {
                                 // This may run after the function has returned, so it holds its
                                 // own copy of the pointer and moves to the row again, wherever
                                 // the cursor was left.
                                 stored->MoveFirst();
                                 stored->SetValue("NDfhDenno", com::Variant(number));
                                 stored->Update();
                               }))
    return;
  // The number is taken and written in one step where the numbering allows: the series row
  // stays locked from there to the end of the call, the shorter the better for the other savers.
  if (const std::optional<int32_t> taken =
          NumberSlipHeader(call, slipKind, slipClass, LongValue(header, "NDfhID"))) {
    if (*taken < 0)
      RaiseStep(call.errorText, NDFREG_E_GET_DENNO, kNumberingMessage);
    header.SetValue("NDfhDenno", com::Variant(*taken));
    header.Update();
    return;
  }
  const int32_t number = NewNumber(call, slipKind, slipClass);
  header.SetValue("NDfhDenno", com::Variant(number));
  header.Update();
  // Follows the assignment because the check needs the new number in the header, and precedes the
  // stamp so that a taken number is refused before the stored row gets it.
  CheckDuplicateKey(call, header);
  const auto slips = CreateComponent<components::ISlipState>(
      components::kClsidSalesSlipTableComponent, call.errorText);
  framework::CheckComResult(
      slips->SetSlipNumber(call.userContext, slipKind, LongValue(header, "NDfhID"), number));
}

void NumberHeaderBeforeWrite(const RegistCall& call, ado::Recordset& header) {
  header.MoveFirst();
  const int16_t slipClass = ShortValue(header, "NDfhDenku");
  if (slipClass == kOwnNumberClass || LongValue(header, "NDfhDenno") != 0)
    return;
  const std::optional<int32_t> number =
      NumberBeforeHeaderWrite(call, ShortValue(header, "NDfhDkbn"), slipClass);
  // No value means the numbering does not offer this way here; NDfhDenno stays 0 and is left to
  // NumberStoredHeader.
  if (!number)
    return;
  if (*number < 0)
    RaiseStep(call.errorText, NDFREG_E_GET_DENNO, kNumberingMessage);
  header.SetValue("NDfhDenno", com::Variant(*number));
  header.Update();
}

bool FindOffsetLine(ado::Recordset& details) {
  // Guards MoveFirst, which fails on an empty ADO recordset.
  if (details.RecordCount() <= 0)
    return false;
  for (details.MoveFirst(); !details.IsEOF(); details.MoveNext()) {
    // Returning here leaves the cursor on the line that CreateOffsetSlip then reads and copies;
    // later offset lines are not looked at.
    if (ShortValue(details, "NDfKu") == kOffsetLine)
      return true;
  }
  return false;
}

void SetCounterPartnerTax(const RegistCall& call, bool counterPays, ado::Recordset& counter) {
  const framework::PartnerSide& side =
      counterPays ? framework::kSupplierSide : framework::kCustomerSide;
  PartnerLookup partners(side, call.errorText);
  const ado::RecordsetPtr partner =
      partners.At(LongValue(counter, "NDfhLink1OldID"), LongValue(counter, "NDfhYmd1"));
  if (!partner)
    RaiseStep(call.errorText, NDFREG_E_MST_NOT_EXIST, kMasterMissingMessage);
  counter.SetValue("NDfhTax", com::Variant(ShortValue(*partner, std::string(side.table) + "Tax")));
}

// The two slips name each other's partner: a deposit from customer 100 with an offset line for
// supplier 200 gives a payment slip headed by 200 whose line carries 100.
void SetCounterLine(ado::Recordset& line, int16_t counterKind, bool counterPays,
                    const ado::Recordset& header) {
  line.SetValue("NDfDkbn", com::Variant(counterKind));
  line.SetValue("NDfEda", com::Variant(int16_t{0}));
  line.SetValue("NDfLink1OldID", com::Variant(LongValue(header, "NDfhLink1OldID")));
  if (counterPays)
    line.SetValue("NDfKo", com::Variant(int16_t{0}));
}

com::HRESULT CreateOffsetSlip(const RegistCall& call, int16_t slipKind, ado::Recordset& header,
                              ado::Recordset& details) {
  if (slipKind != kPaymentSlip && slipKind != kDepositSlip)
    return com::S_OK;
  if (!FindOffsetLine(details))
    return com::S_OK;

  // A deposit's offset settles against a supplier (a counter payment slip), a payment's against
  // a customer (a counter deposit slip).
  const int16_t counterKind = slipKind == kDepositSlip ? kPaymentSlip : kDepositSlip;
  const bool counterPays = counterKind == kPaymentSlip;
  header.MoveFirst();
  ado::RecordsetPtr counter = EmptyLayout(call, nuvschema::MakeNDfhRecordset);
  counter->AddNew();
  // Whatever is not replaced below stays the source slip's, among it the slip date that the
  // partner lookup uses and the condition class tested after the insert.
  CopyWholeRow(*counter, header);
  counter->SetValue("NDfhDkbn", com::Variant(counterKind));
  // The offset line's account moves up to the paying header; SetCounterLine then clears NDfKo on
  // the copied line.
  if (counterPays)
    counter->SetValue("NDfhKamoku", details.GetValue("NDfKo"));
  // Drawn at once and from the series of class 0, whatever class the copied header has.
  counter->SetValue("NDfhDenno", com::Variant(NewNumber(call, counterKind, 0)));
  counter->SetValue("NDfhLink1OldID", com::Variant(LongValue(details, "NDfLink1OldID")));
  SetCounterPartnerTax(call, counterPays, *counter);
  counter->Update();

  ado::RecordsetPtr line = EmptyLayout(call, nuvschema::MakeNDfRecordset);
  line->AddNew();
  CopyWholeRow(*line, details);
  SetCounterLine(*line, counterKind, counterPays, header);
  line->Update();
  // The counter slip's totals are its one line's, not the copied header's.
  SetHeaderTotals(call, *counter, *line);

  InsertHeaderRecord(call, counter.get(), line.get());
  InsertDetailRecords(call, line.get());
  com::HRESULT result = com::S_OK;
  // The condition class came with the copied header: a source slip still awaiting approval (0)
  // gives a counter slip at 0, whose related data is not updated here.
  if (ShortValue(*counter, "NDfhConditionClass") == 1)
    result = UpdateRelatedData(call, counter.get(), -1);
  counter->MoveFirst();
  // The id is read only after the insert, once the counter slip has been stored.
  header.SetValue("NDfhNMithID", com::Variant(LongValue(*counter, "NDfhID")));
  header.Update();
  return result;
}

}  // namespace nuvndfregist::regist

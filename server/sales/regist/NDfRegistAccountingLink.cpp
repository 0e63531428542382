/*
 * Asks the accounting link whether what a slip names exists there on the slip's date, and answers
 * false at the first thing missing. CheckAccountingLink turns the header and each line into one
 * entry, sends them as a single batch and reads the answers in entry order. Payment and deposit
 * slips then have the sub-accounts of their lines checked one by one. Nothing is written, but the
 * details cursor is moved.
 */
#include "server/sales/regist/NDfRegistAccountingLink.h"

#include <cstdint>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/tools/RowColumn.h"
#include "platform/vexlink/Vexlink.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"

namespace nuvndfregist::regist {
namespace {

using vexlink::CHKDENINFO;

constexpr int32_t kNone = -1;

// Payment slips have no case of their own and fall into group 4 with the remaining kinds.
int32_t SlipGroup(int16_t kind) {
  switch (kind) {
    case kPurchaseSlip:
      return 3;
    case kSalesSlip:
      return 1;
    case kDepositSlip:
      return 2;
    default:
      return 4;
  }
}

// The values go in by position, so they must follow the member order of CHKDENINFO. Fields the
// caller leaves alone stay at kNone.
CHKDENINFO Blank(int32_t group, bool header) {
  return CHKDENINFO{
      group, static_cast<uint8_t>(header ? 1 : 0), kNone, kNone, kNone, kNone, kNone, kNone, kNone,
      0};
}

// The sub-account group code of a settlement line, 0 for lines that ask nothing.
int32_t SubAccountGroup(int16_t kind, int16_t lineClass) {
  // The same line class gives another code by slip kind: class 2 is 72 on a payment slip and 62
  // otherwise, and class 1 asks only on a payment slip.
  if (kind == kPaymentSlip) {
    switch (lineClass) {
      case 1:
        return 71;
      case 2:
        return 72;
      case 8:
        return 78;
      case 9:
        return 79;
      default:
        return 0;
    }
  }
  switch (lineClass) {
    case 2:
      return 62;
    case 8:
      return 68;
    case 9:
      return 69;
    default:
      return 0;
  }
}

}  // namespace

bool CheckAccountingLink(const RegistCall& /*call*/, ado::Recordset& header,
                         ado::Recordset& details) {
  const int16_t kind = ShortValue(header, "NDfhDkbn");
  const int32_t group = SlipGroup(kind);
  const int32_t partner = LongValue(header, "NDfhLink1OldID");
  const bool salesOrPurchase = kind == kPurchaseSlip || kind == kSalesSlip;

  std::vector<CHKDENINFO> entries;
  CHKDENINFO head = Blank(group, true);
  if (kind != kSalesSlip && kind != kDepositSlip)
    head.account = LongValue(header, "NDfhKamoku");
  if (salesOrPurchase)
    head.slipClass = ShortValue(header, "NDfhDenku");
  head.partner = partner;
  entries.push_back(head);

  // MoveFirst fails on an empty recordset, so a slip without lines sends its header entry alone.
  if (details.RecordCount() > 0) {
    details.MoveFirst();
    const int32_t count = details.RecordCount();
    // The columns found once: every line of a long slip is read.
    const nuvtools::RowColumn classColumn(details, "NDfKu");
    const nuvtools::RowColumn kindColumn(details, "NDfMkbn");
    const nuvtools::RowColumn productColumn(details, "NDfNSmsmOldID");
    const nuvtools::RowColumn partnerColumn(details, "NDfLink1OldID");
    for (int32_t i = 0; i < count; ++i, details.MoveNext()) {
      CHKDENINFO line = Blank(group, false);
      const int16_t lineClass = classColumn.Short(details);
      if (salesOrPurchase) {
        line.lineKind = kindColumn.Short(details);
        line.lineClass = lineClass;
        line.product = productColumn.Long(details);
        line.partner = partner;
      } else {
        line.otherClass = lineClass;
        // An offset line names its own partner; other lines take the header's.
        line.partner = lineClass == kOffsetLine ? partnerColumn.Long(details) : partner;
      }
      entries.push_back(line);
    }
  }

  vexlink::CVexlink link;
  // Starts as kUnchecked, which the loop below lets pass.
  std::vector<vexlink::ChkDenResultEnum> results(entries.size(), vexlink::kUnchecked);
  link.CheckExistanceHKKmkEntry(entries, LongValue(header, "NDfhYmd1"), results);
  // An answer that the link is not in force covers the answers after it.
  bool notLinked = false;
  // Order matters: kNotLinked then kMissing passes, kMissing then kNotLinked is refused.
  for (const vexlink::ChkDenResultEnum result : results) {
    if (result == vexlink::kNotLinked)
      notLinked = true;
    else if (result == vexlink::kMissing && !notLinked)
      return false;
  }

  if (kind != kPaymentSlip && kind != kDepositSlip)
    return true;
  const int32_t date = LongValue(header, "NDfhYmd1");
  if (details.RecordCount() < 1)
    return true;
  for (details.MoveFirst(); !details.IsEOF(); details.MoveNext()) {
    const int32_t code = SubAccountGroup(kind, ShortValue(details, "NDfKu"));
    // A line with a zero amount is passed without asking, whatever its sub-account.
    if (code == 0 || nuvtools::AmountValue(details, "NDfKingaku") == com::Currency())
      continue;
    if (!link.CheckHojoAccountH1Group(code, partner, date, LongValue(details, "NDfAccountOldID")))
      return false;
  }
  return true;
}

}  // namespace nuvndfregist::regist

/*
 * Cancels or restores a slip's in-transit remainder in one pass: check, disposal, stock, order,
 * then the slip itself. The checks read the stored header and lines once, and the later steps
 * share those rows, so a step that alters them for a callee must put them back. Quantities for the
 * stock are worked out on copies, which keeps the stored lines as the before image for the final
 * write. The test of a restore against the order's open quantities is also offered to other roads,
 * which can ask whether a cancelled slip can still be restored.
 */
#include "server/shipment/regist/NSykRegistClose.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/rs/CWrapRs.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Dates.h"
#include "server/framework/ApproverCheck.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/FieldTables.h"
#include "server/framework/FractionRounding.h"
#include "server/framework/StepMessages.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistApproval.h"
#include "server/shipment/regist/NSykRegistDisposal.h"
#include "server/shipment/regist/NSykRegistOrderBook.h"
#include "server/shipment/regist/NSykRegistOrderLines.h"
#include "server/shipment/regist/NSykRegistOrderOnClose.h"
#include "server/shipment/regist/NSykRegistRoadSteps.h"
#include "server/shipment/regist/NSykRegistRounding.h"
#include "server/shipment/regist/NSykRegistRows.h"
#include "server/shipment/regist/NSykRegistSalesSlips.h"
#include "server/shipment/regist/NSykRegistStock.h"
#include "server/shipment/regist/NSykRegistTableWrites.h"

namespace nuvnsykregist::regist {
namespace {

using com::Currency;
using nuvtools::CurrencyAdd;
using nuvtools::CurrencySubtract;

// Answers an empty string when no unreflected sales slip refers to the shipment, otherwise the
// finished refusal text with the slip numbers. The caller takes any non-empty text as a refusal.
std::string UnreflectedSales(const ShipmentCall& call, int32_t slipId) {
  const auto sales =
      call.Create<components::ITableQueryFactory>(components::kClsidSalesSlipTableComponent);
  const ado::RecordsetPtr rows = framework::ComponentQuery::Rows(*sales, database::kTableNDfh)
                                     .Equal("NDfhNSykhID", com::Variant(slipId))
                                     .Equal("NDfhDkbn", com::Variant(kSalesSlip))
                                     .Equal("NDfhConditionClass", com::Variant(int16_t{0}))
                                     .Open(call.userContext, 3, 3, 3);
  if (!HasRows(*rows))
    return {};
  std::string list;
  int listed = 0;
  ListSalesNumbers(*rows, list, listed);
  return "この販売出荷伝票を基に未反映売上伝票が作成されているので積送残取消処理はできません。\n"
         "売上伝票番号:" +
         list;
}

// Expects a real order id; the caller skips this for a slip with id 0, which ships from no order.
bool OrderCancelled(const ShipmentCall& call, int32_t orderId) {
  // The order's header is read to rewrite first (the restore writes the order back with it), as
  // the order's close reads it before it looks for lines out for shipment: a close committed
  // meanwhile is counted, or waits for the restore and finds the line shipping. A count alone
  // locks nothing, and would miss a close committed before the order's lines are read.
  StoredOrderHeader(call, orderId);
  const auto orders =
      call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent);
  return framework::ComponentQuery::Count(*orders, database::kTableNJuch)
             .Equal("NJuchID", com::Variant(orderId))
             .Equal("NJuchDkbn", com::Variant(kOrderReceivedSlip))
             .LowerBound("NJuchCloseDate", com::Variant(int32_t{18680908}), -1)
             .OpenCount(call.userContext, 3, 3, 3) != 0;
}

// NSykhDenpEndDateFlg carries the state by its value: a calendar day means cancelled on that day,
// another positive value means fully inspected, and 0 means still open. A restore needs the first,
// a cancel needs the last.
std::optional<Refusal> StateRefusal(const CloseRequest& request, ado::Recordset& header) {
  const int32_t end = Long(header, "NSykhDenpEndDateFlg");
  if (Short(header, "NSykhConditionClass") == 0)
    return Refusal{NSYKREG_E_HEAD_INFO,
                   "未反映販売出荷伝票は積送残取消処理を行うことができません。"};
  if (!request.cancel) {
    if (!nuvtools::IsValidDate(end))
      return Refusal{NSYKREG_E_HEAD_INFO, "伝票は既に積送残取消処理解除されています。"};
    return std::nullopt;
  }
  // Tested before the plain `end > 0`, since a date is positive too and would otherwise be
  // reported as fully inspected.
  if (nuvtools::IsValidDate(end))
    return Refusal{NSYKREG_E_HEAD_INFO, "伝票は既に積送残取消処理されています。"};
  if (end > 0)
    return Refusal{NSYKREG_E_HEAD_INFO, "伝票は全数が検収済みです。"};
  if (!nuvtools::IsValidDate(request.closeDate))
    return Refusal{NSYKREG_E_HEAD_INFO, "積送残取消日が不正です。"};
  // Cancelling on the shipping day itself is allowed; only an earlier day is refused.
  if (Long(header, "NSykhYmd1") > request.closeDate)
    return Refusal{NSYKREG_E_HEAD_INFO, "積送残取消日が出荷日より前に指定されています。"};
  return std::nullopt;
}

// The checks before anything is written; a refusal, or none. `userId` receives the caller's id.
std::optional<Refusal> Check(const ShipmentCall& call, const CloseRequest& request,
                             StoredSlipRows& slip, std::string& userId) {
  if (com::HRESULT missing = com::S_OK; !ReadStoredSlipRows(call, request.slipId, slip, missing))
    return Refusal{missing, std::string(kTextSlipChanged)};
  if (!IsCurrentCopy(call, request.updateTime, slip.header->GetValue("NSykhUpdateTime")))
    return Refusal{NSYKREG_E_HEAD_INFO,
                   "伝票の状態が最新ではないので積送残取消(積送残取消解除)できません。\n"
                   "最新の伝票を取得しなおしてください。"};
  if (std::optional<Refusal> refusal = StateRefusal(request, *slip.header))
    return refusal;
  // `order` is declared inside the second condition and stays in scope for the third. With 0 both
  // order tests are passed over, so a slip without an order goes straight to the user check.
  if (request.cancel) {
    if (std::string text = UnreflectedSales(call, request.slipId); !text.empty())
      return Refusal{NSYKREG_E_HEAD_INFO, std::move(text)};
  } else if (const int32_t order = Long(*slip.header, "NSykhNJuchID");
             order != 0 && OrderCancelled(call, order)) {
    return Refusal{NSYKREG_E_HEAD_INFO,
                   "基となる受注伝票が取消処理されているときは、積送残取消解除はできません。"};
  } else if (const std::string_view over =
                 order != 0 ? RestoreOverOrder(call, order, *slip.lines) : std::string_view();
             !over.empty()) {
    return Refusal{NSYKREG_E_DITL_INFO, std::string(over)};
  }
  userId = FindUser(call, request.userId);
  // A restore is judged against the user who cancelled, as WriteSlip stored it. A cancel has no
  // earlier closer, so the owner is empty.
  const std::string owner =
      request.cancel ? std::string() : Trimmed(*slip.header, "NSykhCloseUserID");
  if (!CallerMay(call, userId, owner, framework::kMayClose))
    return Refusal{NSYKREG_E_PRG_LOCK,
                   "伝票を積送残取消処理(積送残取消処理解除)する権限がありません。"};
  return std::nullopt;
}

// The lines with the quantity that moves in NSykdSuryo: the remainder when cancelling, the
// cancelled quantity when restoring.
ado::RecordsetPtr MovingQuantities(const ShipmentCall& call, ado::Recordset& lines, bool cancel) {
  // Built as a copy because the stored lines are still needed with their full quantities by the
  // order step and the final write.
  const ado::RecordsetPtr rows = EmptyLayout(call, nuvschema::MakeNSykdRecordset);
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    nuvrs::CWrapRs(rows).add_1record(lines);
    // Lines other than goods go along with the quantity they were stored with.
    if (Short(lines, "NSykdMkbn") != kGoodsLine)
      continue;
    // With 10 shipped, 3 invoiced and nothing cancelled, a cancel moves 10 - (3 + 0) = 7.
    // WriteSlip then stores 7 in NSykdRuikei2, and a later restore moves that same 7 back.
    const Currency moving = cancel ? CurrencySubtract(Money(lines, "NSykdSuryo"),
                                                      CurrencyAdd(Money(lines, "NSykdRuikei"),
                                                                  Money(lines, "NSykdRuikei2")))
                                   : Money(lines, "NSykdRuikei2");
    rows->SetValue("NSykdSuryo", com::Variant(moving));
    rows->Update();
  }
  rows->MoveFirst();
  return rows;
}

// A restored goods line's in-transit amount: its amount and its share of the outside tax, in
// whole yen by the customer's fraction setting `fraction`.
Currency RestoredAmount(const ShipmentCall& call, const ado::Recordset& line, Currency open,
                        int16_t fraction) {
  const Currency quantity = Money(line, "NSykdSuryo");
  const Currency amount = call.base.CalcAmount(kShipmentSlip, open, Money(line, "NSykdTanka"),
                                               quantity, Money(line, "NSykdKingaku"));
  const Currency outside = Money(line, "NSykdSotozei");
  // The tax is shared out by quantity: with 10 shipped, 4 open and an outside tax of 108, 108 * 4
  // / 10 = 43.2, which the fraction setting turns into 43 or 44. A zero quantity cannot be divided
  // by, so such a line keeps its whole tax.
  const Currency tax =
      quantity != Currency()
          ? framework::RoundByFraction(
                nuvtools::CurrencyDivide(nuvtools::CurrencyMultiply(outside, open), quantity), 0,
                fraction)
          : outside;
  return CurrencyAdd(amount, tax);
}

// The lines' flags and in-transit amounts after the change; answers the restored total.
Currency SetLineFlags(const ShipmentCall& call, ado::Recordset& copy, bool cancel,
                      int16_t fraction) {
  // Stays zero on a cancel, where no line keeps an in-transit amount.
  Currency total;
  for (copy.MoveFirst(); !copy.IsEOF(); copy.MoveNext()) {
    const int16_t kind = Short(copy, "NSykdMkbn");
    if (kind == kTaxLine)
      continue;
    const bool goods = kind == kGoodsLine;
    if (cancel) {
      const Currency rest = CurrencySubtract(Money(copy, "NSykdSuryo"), Money(copy, "NSykdRuikei"));
      // Must be read before NSykdSumiFlg is set to 1 below. Goods lines are judged by their
      // quantity, the others by the flag they had. The answer is kept in NSykdOtiFlg, from which a
      // restore learns which of the other lines to reopen.
      const bool open = goods ? rest != Currency() : Short(copy, "NSykdSumiFlg") == 0;
      if (goods)
        copy.SetValue("NSykdRuikei2", com::Variant(rest));
      copy.SetValue("NSykdOtiFlg", com::Variant(int16_t(open ? 1 : 0)));
      copy.SetValue("NSykdSumiFlg", com::Variant(int16_t{1}));
      copy.SetValue("NSykdSekisouGaku", com::Variant(Currency()));
    } else {
      // Taken before the flag is cleared two lines down; afterwards nothing would tell a line the
      // cancel finished from one that was already finished.
      const bool wasOpen = Short(copy, "NSykdOtiFlg") == 1;
      copy.SetValue("NSykdRuikei2", com::Variant(Currency()));
      copy.SetValue("NSykdOtiFlg", com::Variant(int16_t{0}));
      Currency amount;
      bool done = true;
      if (goods) {
        const Currency open =
            CurrencySubtract(Money(copy, "NSykdSuryo"), Money(copy, "NSykdRuikei"));
        // A goods line invoiced in full stays finished after the restore: 10 shipped and 10
        // invoiced leaves 0 open.
        done = open == Currency();
        amount = RestoredAmount(call, copy, open, fraction);
        total = CurrencyAdd(total, amount);
      } else if (wasOpen) {
        done = false;
        amount = CurrencyAdd(Money(copy, "NSykdKingaku"), Money(copy, "NSykdSotozei"));
      }
      copy.SetValue("NSykdSumiFlg", com::Variant(int16_t(done ? 1 : 0)));
      copy.SetValue("NSykdSekisouGaku", com::Variant(amount));
    }
    copy.Update();
  }
  copy.MoveFirst();
  return total;
}

// The stored lines and header rewritten.
void WriteSlip(const ShipmentCall& call, const CloseRequest& request, StoredSlipRows& slip,
               const std::string& closer, bool disposalMade) {
  // The changes go into a copy so that UpdateDetailRecords receives the changed rows together with
  // the rows as read.
  const ado::RecordsetPtr copy = EmptyLayout(call, nuvschema::MakeNSykdRecordset);
  for (slip.lines->MoveFirst(); !slip.lines->IsEOF(); slip.lines->MoveNext())
    nuvrs::CWrapRs(copy).add_1record(*slip.lines);
  slip.header->MoveFirst();
  // The setting is looked up for a restore only, since a cancel computes no amounts. It depends on
  // the shipping date, so the header must carry its own date again by now.
  const int16_t fraction = request.cancel
                               ? int16_t{0}
                               : GetCustomerRounding(call, Long(*slip.header, "NSykhLink1OldID"),
                                                     Long(*slip.header, "NSykhYmd1"));
  const Currency total = SetLineFlags(call, *copy, request.cancel, fraction);
  UpdateDetailRecords(call, *copy, *slip.lines);
  slip.header->MoveFirst();
  // Two equal copies of the header: one stays as read, the other takes the changes, and the table
  // write is given both.
  const ado::RecordsetPtr asRead = RowCopy(call, nuvschema::MakeNSykhRecordset, *slip.header);
  const ado::RecordsetPtr changed = RowCopy(call, nuvschema::MakeNSykhRecordset, *slip.header);
  changed->SetValue("NSykhKingaku4", com::Variant(request.cancel ? Currency() : total));
  changed->SetValue("NSykhDenpEndDateFlg", com::Variant(request.cancel ? request.closeDate : 0));
  changed->SetValue("NSykhDeleteFlg", com::Variant(int16_t(disposalMade ? 1 : 0)));
  // Empty on a restore, which clears the name that Check reads as the owner.
  changed->SetValue("NSykhCloseUserID", com::Variant(closer));
  changed->Update();
  const auto writer =
      call.Create<components::IRecordWriter>(components::kClsidShipmentSlipTableComponent);
  framework::CBOHanCommon::SetFieldsByTable(call.userContext, database::kTableNSykh,
                                            &framework::GetNSykhFieldTable, writer.get(),
                                            asRead.get(), changed.get());
}

// Names three slips at most: 11, 12, 13 and 14 are shown as "11,12,13,...".
std::string RestoreNotice(const std::vector<int32_t>& numbers) {
  std::string text = "取消解除を行いました。取消時に作成された出荷伝票(番号";
  for (size_t i = 0; i < numbers.size() && i < 3; ++i)
    text += (i > 0 ? "," : "") + std::to_string(numbers[i]);
  if (numbers.size() > 3)
    text += ",...";
  return text + ")を必要に応じて削除してください。";
}

}  // namespace

// Walks the shipment's goods lines, finds each one's order line by id and stops at the first that
// does not fit. `lines` is then left on that row, so a caller that goes on using it must rewind.
std::string_view RestoreOverOrder(const ShipmentCall& call, int32_t orderId,
                                  ado::Recordset& lines) {
  const ado::RecordsetPtr order = StoredOrderLines(call, orderId);
  if (!HasRows(*order) || !HasRows(lines))
    return {};
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    // Lines without a link to the order take nothing from it and cannot exceed it.
    const int32_t id = Long(lines, "NSykdNJucdID");
    if (id == 0 || Short(lines, "NSykdMkbn") != kGoodsLine)
      continue;
    order->MoveFirst();
    while (!order->IsEOF() && Long(*order, "NJucdID") != id)
      order->MoveNext();
    // A linked order line that is gone or is no goods line sets no limit here.
    if (order->IsEOF() || Short(*order, "NJucdMkbn") != kGoodsLine)
      continue;
    // The uninvoiced quantity is brought to the order line's digits first, so that it can be
    // compared with the open quantity.
    const Currency moving = InOrderDigits(
        lines, CurrencySubtract(Money(lines, "NSykdSuryo"), Money(lines, "NSykdRuikei")), *order);
    // Comes before the finished test: a line with nothing to give back is no obstacle even when
    // its order line is finished.
    if (moving == Currency())
      continue;
    if (Short(*order, "NJucdSumiFlg") != 0)
      return framework::kOrderShippedMessage;
    // Absolute values make the limit hold for negative quantities too: -4 against an open -3 is
    // refused, as 4 against 3 is.
    if (Abs(moving) > Abs(OpenQuantity(*order)))
      return kTextRestoreOverRemainder;
  }
  return {};
}

bool StaysCancelled(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines) {
  header.MoveFirst();
  const int32_t order = Long(header, "NSykhNJuchID");
  // The order's lines are read only when the header shows a cancelled, reflected slip with an
  // order; for other slips the chain ends earlier.
  const bool stays = nuvtools::IsValidDate(Long(header, "NSykhDenpEndDateFlg")) &&
                     Short(header, "NSykhConditionClass") == 1 && order != 0 &&
                     !RestoreOverOrder(call, order, lines).empty();
  header.MoveFirst();
  lines.MoveFirst();
  return stays;
}

// Each refusal fills `answer.result` and returns normally. The steps after Check depend on their
// order: the disposal can still refuse, so it precedes the stock, order and slip updates.
void CloseSlip(const ShipmentCall& call, const CloseRequest& request, CloseAnswer& answer) {
  StoredSlipRows slip;
  std::string userId;
  if (const std::optional<Refusal> refusal = Check(call, request, slip, userId)) {
    answer.result = MakeBusinessResult(call, refusal->code, refusal->text);
    return;
  }
  ado::Recordset& header = *slip.header;
  // Taken from the lines as read, before any step rewrites the quantities it is derived from.
  const ado::RecordsetPtr moving = MovingQuantities(call, *slip.lines, request.cancel);
  std::vector<int32_t> disposals;
  bool disposalMade = false;
  if (request.cancel && request.disposal) {
    const DisposalOutcome outcome =
        MakeDisposalSlip(call,
                         {request.disposalPartner, request.disposalDate, request.disposalNumber,
                          request.computerName, request.programClass, request.vendorType},
                         header, *slip.lines, answer.disposal);
    // The disposal is a sales slip of the sales server, which may write the order too.
    ForgetOrder(call);
    // Stops before this method has touched the stock, the order or the shipment slip.
    if (outcome == DisposalOutcome::MasterMissing) {
      answer.result = MakeBusinessResult(
          call, NSYKREG_E_HEAD_INFO,
          "この除却日では存在しないマスターがあるので積送残取消処理を実行できません。");
      return;
    }
    disposalMade = outcome == DisposalOutcome::Made;
  } else if (!request.disposal) {
    // Looked up before the writes; the numbers are used only for the notice that ends a restore.
    disposals = FindDisposalSlips(call, request.slipId);
  }
  header.MoveFirst();
  // UpdateStock is handed the header with the cancellation date in place of the shipping date. A
  // slip shipped on 1 May and cancelled on 20 May goes to the stock under 20 May, and its restore
  // uses that same day, read from the stored header.
  const int32_t shipped = Long(header, "NSykhYmd1");
  header.SetValue("NSykhYmd1", com::Variant(request.cancel ? request.closeDate
                                                           : Long(header, "NSykhDenpEndDateFlg")));
  header.Update();
  UpdateStock(call,
              {request.slipKind, request.programClass, request.vendorType, request.cancel ? 0 : -1},
              header, *moving);
  // The shipping date must be back before the steps below: WriteSlip looks up the rounding by it
  // and copies this header as its before image.
  header.MoveFirst();
  header.SetValue("NSykhYmd1", com::Variant(shipped));
  header.Update();
  // The order step gets the lines as stored, not the moving quantities given to the stock.
  if (Long(header, "NSykhNJuchID") != 0)
    UpdateOrderOnClose(call, {request.programClass, request.vendorType, true}, header, *slip.lines,
                       request.cancel);
  WriteSlip(call, request, slip, request.cancel ? userId : std::string(), disposalMade);
  // The restore is complete at this point; the notice only adds which disposal slips remain.
  if (!request.cancel && !disposals.empty()) {
    answer.result = MakeBusinessResult(call, kNoticeDisposalSlips, RestoreNotice(disposals));
    return;
  }
  answer.result = MakeBusinessResult(call, com::S_OK, framework::ClosingDoneText(request.cancel));
}

}  // namespace nuvnsykregist::regist

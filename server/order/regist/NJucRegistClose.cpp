/*
 * Closes the open rest of an approved order slip or takes that close back, keeping stock, slip and
 * backlog in step. CloseSlip does the gating with the functions shared with approval, then hands
 * over to one of two mirrored branches: closing takes the open quantities out of stock before the
 * slip is written, reopening writes the slip first and puts them back from freshly read rows. Both
 * give the stock update line quantities reduced to what is not yet taken over. The backlog is read
 * once before either branch and moved as the branch's last step.
 */
#include "server/order/regist/NJucRegistClose.h"

#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/Rounding.h"
#include "server/framework/ApproverCheck.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/ErrorText.h"
#include "server/framework/OrderBacklog.h"
#include "server/framework/StepMessages.h"
#include "server/order/common/OrderCall.h"
#include "server/order/regist/NJucRegistApproval.h"
#include "server/order/regist/NJucRegistLinkedSlips.h"
#include "server/order/regist/NJucRegistRounding.h"
#include "server/order/regist/NJucRegistStock.h"

namespace nuvnjucregist::regist {
namespace {

constexpr std::string_view kStaleForClose =
    "伝票の状態が最新ではないので取消(取消解除)できません。\n最新の伝票を取得しなおしてください。";

constexpr int kListedNumbers = 3;

// "opening" and at most three slip numbers of `rows`, then ", …"; empty without rows.
std::string NumberList(ado::Recordset& rows, std::string_view column, std::string_view opening) {
  std::string text;
  int listed = 0;
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    // The limit is tested before a row is added, so the mark appears only when a fourth row
    // exists: 11, 12, 13 are listed plainly, while a further 14 turns the list into "11, 12, 13,
    // …".
    if (listed == kListedNumbers) {
      text += ", …";
      break;
    }
    // The opening is written only with the first number, so a query without rows gives an empty
    // text, which CloseRefusal reads as no objection.
    text += listed == 0 ? std::string(opening) : std::string(", ");
    text += std::to_string(LongValue(rows, column));
    ++listed;
  }
  return text;
}

ado::RecordsetPtr Lines(const OrderCall& call, components::ITableQueryFactory& tables, int16_t kind,
                        int32_t slipId) {
  return framework::ComponentQuery::Rows(tables, database::kTableNJucd)
      .Equal("NJucdDkbn", com::Variant(kind))
      .Equal("NJucdNHedID", com::Variant(slipId))
      .SortBy("NJucdEda")
      .Open(call.userContext, 3, 3, 3);
}

// The lines as the stock table counts them: a goods line only with what was not taken over.
void OpenQuantities(ado::Recordset& lines) {
  if (lines.RecordCount() < 1)
    return;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const com::Currency taken = AmountValue(lines, "NJucdRuikei");
    // Ordered 10 with 4 taken over becomes 6. The row itself is overwritten, so afterwards
    // NJucdSuryo in this recordset is no longer the ordered quantity, and a second pass would
    // subtract the 4 again and leave 2.
    if (ShortValue(lines, "NJucdMkbn") == 0 && taken != com::Currency()) {
      lines.SetValue("NJucdSuryo", com::Variant(nuvtools::CurrencySubtract(
                                       AmountValue(lines, "NJucdSuryo"), taken)));
      lines.Update();
    }
  }
}

// Why an approved, partly open slip still may not be closed: slips that take it over and are not
// reflected yet, or (an order received) lines out for shipment. Empty when it may be closed.
std::string CloseRefusal(const OrderCall& call, components::ITableQueryFactory& tables,
                         int16_t kind, int32_t slipId) {
  const bool orderReceived = kind == kOrderReceivedSlip;
  const ado::RecordsetPtr unreflected = UnreflectedSlipsMadeFrom(call, orderReceived, slipId);
  std::string refusal = NumberList(
      *unreflected, "NDfhDenno",
      orderReceived ? "未反映売上伝票で参照されている受注伝票の取消はできません。\n売上伝票番号:"
                    : "未反映仕入伝票で参照されている発注伝票の取消はできません。\n仕入伝票番号:");
  // A purchase order ends here, since the shipment checks below concern orders received only. The
  // first check that finds something answers alone.
  if (!refusal.empty() || !orderReceived)
    return refusal;
  const auto shipments =
      call.Create<components::ITableQueryFactory>(components::kClsidShipmentSlipTableComponent);
  const ado::RecordsetPtr shipped =
      framework::ComponentQuery::Rows(*shipments, database::kTableNSykh)
          .Equal("NSykhDkbn", com::Variant(int16_t{25}))
          .Equal("NSykhNJuchID", com::Variant(slipId))
          .Equal("NSykhConditionClass", com::Variant(int16_t{0}))
          .Open(call.userContext, 3, 3, 3);
  refusal = NumberList(*shipped, "NSykhDenno",
                       "未反映販売出荷伝票で参照されている受注伝票の取消はできません。\n"
                       "販売出荷伝票番号:");
  if (!refusal.empty())
    return refusal;
  // Catches lines with a nonzero NJucdHaraiRuikei even when no unreflected shipment slip was found
  // above. One such line blocks the close, and as the message names no numbers, a count is enough.
  const int32_t underShipment = framework::ComponentQuery::Count(tables, database::kTableNJucd)
                                    .Equal("NJucdDkbn", com::Variant(kind))
                                    .Equal("NJucdNHedID", com::Variant(slipId))
                                    .NotEqual("NJucdHaraiRuikei", com::Variant(com::Currency()))
                                    .OpenCount(call.userContext, 3, 3, 3);
  if (underShipment >= 1) {
    return "対象の伝票は出荷中(未検収)の明細があるため取消できません。\n"
           "販売出荷伝票の検収(あるいは取消)後に、受注伝票の取消を行ってください。";
  }
  return {};
}

// A closed line's remainder again: what is left of its quantity at its price, or of its amount
// in proportion when it has no price.
void RestoreRemainders(const OrderCall& call, int16_t kind, ado::Recordset& restored) {
  if (restored.RecordCount() < 1)
    return;
  // The same rounding rule is needed in two codings: AmountOfQuantity takes `fraction` (0 down, 1
  // up, 2 for any other mode), RoundCurrency takes `code` itself.
  const int code = RoundingCode(GetRoundingMode(call, kind));
  const int16_t fraction = code == nuvtools::kRoundDown ? 0 : code == nuvtools::kRoundUp ? 1 : 2;
  for (restored.MoveFirst(); !restored.IsEOF(); restored.MoveNext()) {
    const com::Currency ordered = AmountValue(restored, "NJucdSuryo");
    const com::Currency rest =
        nuvtools::CurrencySubtract(ordered, AmountValue(restored, "NJucdRuikei"));
    const com::Currency price = AmountValue(restored, "NJucdTanka");
    com::Currency remainder;
    // With 10 ordered, 4 taken over and a price of 150, the remainder is 6 times 150, or 900.
    if (price != com::Currency()) {
      remainder = nuvtools::AmountOfQuantity(rest, price, fraction);
    } else if (ordered != com::Currency()) {
      // Multiplying first keeps precision, as a currency value has four decimals: amount 1000 for
      // 3 pieces with 3 left gives 3000 / 3 = 1000, whereas dividing first would give 999.9999,
      // which could round down to 999. The ordered quantity is the divisor and must not be zero;
      // with neither price nor quantity the remainder stays zero.
      remainder = nuvtools::RoundCurrency(
          nuvtools::CurrencyDivide(
              nuvtools::CurrencyMultiply(AmountValue(restored, "NJucdKingaku"), rest), ordered),
          0, code);
    }
    restored.SetValue("NJucdZan", com::Variant(remainder));
    restored.Update();
  }
}

// The close itself, once allowed: stock loses the open quantities, the backlog the slip.
void Close(const OrderCall& call, const CloseRequest& request, int16_t kind,
           const std::string& userId, ado::Recordset& header, framework::OrderBacklog& backlog) {
  const auto tables =
      call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent);
  const auto writes =
      call.Create<components::IOrderSlipApproval>(components::kClsidOrderSlipTableComponent);
  // The lines are read and the stock reverted before CloseSlip writes, so the quantities used are
  // those of the slip while it is still open.
  const ado::RecordsetPtr lines = Lines(call, *tables, kind, request.slipId);
  OpenQuantities(*lines);
  header.MoveFirst();
  UpdateArrangement(call,
                    {kind, request.programClass, request.vendorType, StockDirection::Revert,
                     StockOperation::Close},
                    header, *lines);
  // A failed write stops here, before the backlog is moved.
  framework::CheckComResult(writes->CloseSlip(call.userContext, request.slipId, nuvtools::Today(),
                                              userId, std::string(request.programClass),
                                              request.vendorType));
  backlog.Move(request.slipId, request.programClass, request.vendorType);
}

// Withdrawing the close: the closed goods lines get their remainders back, then stock and the
// backlog count the slip's open quantities again.
void Reopen(const OrderCall& call, const CloseRequest& request, int16_t kind,
            framework::OrderBacklog& backlog) {
  const auto tables =
      call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent);
  const auto writes =
      call.Create<components::IOrderSlipApproval>(components::kClsidOrderSlipTableComponent);
  // Only goods lines (NJucdMkbn 0) with NJucdSumiFlgType 1 are fetched; the slip's other lines get
  // no new remainder.
  const ado::RecordsetPtr restored = framework::ComponentQuery::Rows(*tables, database::kTableNJucd)
                                         .Equal("NJucdDkbn", com::Variant(kind))
                                         .Equal("NJucdNHedID", com::Variant(request.slipId))
                                         .Equal("NJucdSumiFlgType", com::Variant(int16_t{1}))
                                         .Equal("NJucdMkbn", com::Variant(int16_t{0}))
                                         .SortBy("NJucdEda")
                                         .Open(call.userContext, 3, 3, 3);
  RestoreRemainders(call, kind, *restored);
  // The remainders must be in `restored` by now, because this call is handed that recordset along
  // with the withdrawal.
  framework::CheckComResult(writes->WithdrawClose(call.userContext, request.slipId, restored.get(),
                                                  std::string(request.programClass),
                                                  request.vendorType));
  // Header and lines are read again after the withdrawal, so that stock is applied from the slip
  // as reopened; the header CloseSlip read still carries the close date.
  const ado::RecordsetPtr header = framework::ComponentQuery::Rows(*tables, database::kTableNJuch)
                                       .Equal("NJuchID", com::Variant(request.slipId))
                                       .Open(call.userContext, 3, 3, 3);
  const ado::RecordsetPtr lines = Lines(call, *tables, kind, request.slipId);
  OpenQuantities(*lines);
  header->MoveFirst();
  // Counterpart of the call in Close, with the same operation and the opposite direction: 6 open
  // units taken out by the close are put back here.
  UpdateArrangement(call,
                    {kind, request.programClass, request.vendorType, StockDirection::Apply,
                     StockOperation::Close},
                    *header, *lines);
  backlog.Move(request.slipId, request.programClass, request.vendorType);
}

}  // namespace

void CloseSlip(const OrderCall& call, const CloseRequest& request, BusinessAnswer& answer) {
  // The mapped kind is also the filter on NJucdDkbn when the lines are read, so the code below
  // uses it in place of the client's kind.
  const int16_t kind = request.slipKind == kPurchaseOrder2 ? kPurchaseOrderSlip : request.slipKind;
  const auto tables =
      call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent);
  const ado::RecordsetPtr header =
      CurrentHeader(call, *tables, request.slipId, request.updateTime, kStaleForClose, answer);
  if (!header)
    return;
  const std::string userId = FindUser(call, request.userId);
  const com::Variant closer = header->GetValue("NJuchCloseUserID");
  // Only a withdrawal passes the recorded closer to the rights lookup; a close passes an empty
  // name.
  const std::string storedCloser =
      !request.close && closer.vt() == com::VT_BSTR ? closer.bstr() : std::string();
  if (!CallerMay(call, userId, request.callerName, kind, storedCloser, framework::kMayClose)) {
    return AnswerBusiness(call, answer, NJUCREG_E_PRG_LOCK,
                          "伝票を取消(取消解除)する権限がありません。");
  }
  const int16_t complete = ShortValue(*header, "NJuchDenku");
  const int16_t conditionClass = ShortValue(*header, "NJuchConditionClass");
  const int32_t closeDate = LongValue(*header, "NJuchCloseDate");
  if (conditionClass != 0 && conditionClass != 1)
    framework::RaiseStep(call.errorText, NJUCREG_E_HEAD_INFO, framework::kSlipStateMessage);

  // A closed order holds no backlog; reopened, it holds what it has open again.
  framework::OrderBacklog backlog(call.userContext, call.errorText, NJUCREG_E_CREATE_IF);
  // Read before either branch writes, and shared by both; the refusals below return without a
  // Move.
  backlog.Read(request.slipId);
  if (request.close) {
    // The tests go from the slip's own fields to the queries on other slips. Only a slip with
    // close date 0, condition class 1 and NJuchDenku other than 1 reaches CloseRefusal.
    if (closeDate != 0)
      return AnswerBusiness(call, answer, NJUCREG_E_HEAD_INFO, "伝票は既に取消されています。");
    if (conditionClass == 0) {
      return AnswerBusiness(call, answer, NJUCREG_E_HEAD_INFO,
                            "対象の伝票は反映(承認)されていないため取消できません。");
    }
    if (complete == 1) {
      return AnswerBusiness(call, answer, NJUCREG_E_HEAD_INFO,
                            kind == kOrderReceivedSlip ? "対象の伝票は既に全数出荷されています。"
                                                       : "対象の伝票は既に全数入荷されています。");
    }
    const std::string refusal = CloseRefusal(call, *tables, kind, request.slipId);
    if (!refusal.empty())
      return AnswerBusiness(call, answer, NJUCREG_E_HEAD_INFO, refusal);
    Close(call, request, kind, userId, *header, backlog);
  } else {
    // Reopening asks only for a close date; condition class 0 and a complete slip are not refused
    // in this branch.
    if (closeDate == 0)
      return AnswerBusiness(call, answer, NJUCREG_E_HEAD_INFO, "伝票は既に取消解除されています。");
    Reopen(call, request, kind, backlog);
  }
  // In raise mode a success gives no answer; returning without an exception is the sign of it.
  if (answer.recordsetMode)
    AnswerBusiness(call, answer, com::S_OK, framework::ClosingDoneText(request.close));
}

}  // namespace nuvnjucregist::regist

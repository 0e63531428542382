/*
 * Refuses a client's slip whose kind, classes, number or texts fall outside the slip model, before
 * its figures are checked. CheckClientSlip runs the steps in a fixed order: passed texts, header,
 * lines, then amounts and quantities. Each refusal throws, so only the first problem found is
 * reported and later steps can rely on the earlier ones.
 */
#include "server/sales/regist/NDfRegistClientChecks.h"

#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/RecordsetRows.h"
#include "server/framework/StepMessages.h"
#include "server/sales/NDfRegistResults.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistFigureChecks.h"
#include "server/sales/regist/NDfRegistNumbering.h"

namespace nuvndfregist::regist {
namespace {

constexpr int16_t kLastSlipClass = 9;
constexpr int16_t kLastLineClass = 11;

bool IsRegisteredKind(int16_t kind) {
  return kind == kPurchaseSlip || kind == kPaymentSlip || kind == kGoodsIssueSlip ||
         kind == kSalesSlip || kind == kDepositSlip || kind == kTransferSlip;
}

bool HasColumn(const ado::Recordset& rows, std::string_view column) {
  return rows.FieldIndex(column) >= 0;
}

void CheckHeader(const RegistCall& call, int16_t kind, ado::Recordset& header) {
  const auto refuse = [&](std::string_view text) {
    RaiseStep(call.errorText, NDFREG_E_HEAD_INFO, text);
  };
  // The kind is tested twice: it must be one the class registers, and the header must agree with
  // it. A call for kind 50 with a header holding 10 is refused.
  if (!IsRegisteredKind(kind) ||
      (HasColumn(header, "NDfhDkbn") && nuvtools::ShortValue(header, "NDfhDkbn") != kind))
    refuse(kDataKindMessage);
  if (HasColumn(header, "NDfhDenku")) {
    const int16_t slipClass = nuvtools::ShortValue(header, "NDfhDenku");
    if (slipClass < 0 || slipClass > kLastSlipClass)
      refuse("伝区が不正です。");
  }
  if (HasColumn(header, "NDfhKamoku") && nuvtools::ShortValue(header, "NDfhKamoku") < 0)
    refuse(kAccountKindMessage);
  // Only the upper end is tested: 100000000 is refused, while 0 and negative numbers pass because
  // they ask for a number from the series.
  if (HasColumn(header, "NDfhDenno") && nuvtools::LongValue(header, "NDfhDenno") > kMaxDenno) {
    RaiseStep(call.errorText, NDFREG_E_GET_DENNO, kNumberFromOneMessage);
  }
  if (!framework::TextsAreUtf8(header))
    refuse(framework::kUnusableTextMessage);
}

void CheckLines(const RegistCall& call, ado::Recordset& lines) {
  // Looked up once for all rows. A negative index turns off the class test, but the text test
  // still runs on each line.
  const int32_t classField = lines.FieldIndex("NDfKu");
  const std::vector<int32_t> texts = framework::TextFields(lines);
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (classField >= 0) {
      const int16_t lineClass = nuvtools::ShortValue(lines.ValueRef(classField));
      if (lineClass < 0 || lineClass > kLastLineClass)
        RaiseStep(call.errorText, NDFREG_E_DITL_INFO, framework::kLineKindMessage);
    }
    if (!framework::TextsAreUtf8(lines, texts))
      RaiseStep(call.errorText, NDFREG_E_DITL_INFO, framework::kUnusableTextMessage);
  }
  // The loop leaves the cursor past the last row; the figure checks and the caller expect the
  // first one.
  lines.MoveFirst();
}

}  // namespace

void CheckClientSlip(const RegistCall& call, int16_t kind, ado::Recordset& header,
                     ado::Recordset& lines, std::initializer_list<std::string_view> texts) {
  CheckClientTexts(call, texts);
  // CheckHeader reads the current row without moving, so the cursor has to be placed here.
  header.MoveFirst();
  CheckHeader(call, kind, header);
  CheckLines(call, lines);
  CheckClientFigures(call, header, lines);
}

void CheckClientTexts(const RegistCall& call, std::initializer_list<std::string_view> texts) {
  for (const std::string_view text : texts) {
    if (!com::text::IsValidUtf8(text))
      RaiseStep(call.errorText, NDFREG_E_HEAD_INFO, framework::kUnusableTextMessage);
  }
}

}  // namespace nuvndfregist::regist

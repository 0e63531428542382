/*
 * Fills the header row of a statement page from the print conditions, the statement's own row, the
 * own company and the company text component. BuildPageHeader writes the general fields.
 * BuildCoverColumns adds the page number and cover totals, or on the form-engine output hands over
 * to BuildTotalsFormHeader. That builder writes several of the same fields with other contents,
 * PrNKeitai and PrNComment1 among them, so whichever runs later decides what is printed. The
 * statement row in state.mirror must be current before the form-engine header is built.
 */
#include "server/statement/print/PageHeader.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "schemagen/columns/layouts.h"
#include "server/framework/ComFailure.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/common/StatementCall.h"
#include "server/statement/print/AddresseeFields.h"

namespace nsst {
namespace {

using com::Variant;

// Bounds the number suffix of both the source columns NComString1 to 9 and the header fields
// PrNMyCompName1 to 9, so the two sets have to match.
constexpr int kCompanyLines = 9;
constexpr int32_t kCompanyTextKind = 1;
constexpr int32_t kPaymentTexts = 6;
constexpr int32_t kEveryText = -1;
constexpr std::string_view kRegistrationColumn = "MyCompRegistNo";
constexpr int16_t kRateSummaryKind = 99;

// On these forms the header takes comments 2 and 3 on the form-engine output, no page number
// otherwise, and cover totals on every page.
bool CoverForm(int16_t paper) {
  return paper == 2 || paper == 5 || paper == 8;
}

// The printed text for SH_Keitai; the form-engine header passes the number itself instead.
Variant IssueMark(const PrintState& state) {
  switch (ConditionFlag(state, "SH_Keitai")) {
    case 1:
      return Variant("【仮】");
    case 2:
      return Variant(state.IsBilling() ? "【再請求】" : "【再通知】");
    default:
      return Variant::Null();
  }
}

// Four digits, without a format string.
std::string FourDigits(int16_t value) {
  // Pads the digits without the sign: 31 gives "0031" and -5 gives "-0005". A longer number is not
  // cut, so 12345 stays as it is.
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits.size() < 4)
    digits.insert(0, 4 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

// The company text set to look up, or nothing: (kind, index).
std::optional<std::pair<int32_t, int32_t>> CompanyTextSet(const PrintState& state) {
  if (state.IsBilling()) {
    const int16_t set = ConditionFlag(state, "SH_Shamei");
    // SH_Shamei counts from one higher than the set index: 2 asks for set 1 and 3 for set 2, while
    // 0 and 1 ask for none.
    if (set >= 2)
      return std::pair{kBillingTexts, int32_t{set} - 1};
    return std::nullopt;
  }
  if (ConditionFlag(state, "SH_Inji9") == 1)
    return std::pair{kPaymentTexts, kEveryText};
  return std::nullopt;
}

// The form-engine header's set: as above, and on billing statements without SH_Shamei the
// statement's own set (NSstJisya) when it names one.
std::optional<std::pair<int32_t, int32_t>> FormCompanyTextSet(const PrintState& state) {
  if (const auto set = CompanyTextSet(state))
    return set;
  if (!state.IsBilling())
    return std::nullopt;
  // Used as the index without the shift that SH_Shamei gets: NSstJisya 3 asks for set 3, and 0
  // means that the statement names none.
  const int16_t own = Flag(*state.mirror.get(), "NSstJisya");
  if (own != 0)
    return std::pair{kBillingTexts, int32_t{own}};
  return std::nullopt;
}

std::string OwnCompanyName(const PrintState& state) {
  if (!state.myCompany.is_record_exist())
    return std::string();
  state.myCompany->MoveFirst();
  return Trimmed(*state.myCompany.get(), "MyCompName1");
}

// Up to five lines of the statement's per-rate summary (the detail rows of kind 99 but the
// table's heading) into PrNColTitle11 to 15; titles without a line are left as they are.
void WriteRateSummaryTitles(PrintState& state) {
  const ado::Recordset& detail = *state.detail.get();
  // A page that starts past the last detail row, or on a row with MasterID 0, gets no summary
  // titles.
  if (!state.detail.is_record_exist() || state.detail.is_eof() || Long(detail, "MasterID") == 0)
    return;
  // The summary follows the slip rows; the cursor stays where the page starts.
  const ado::RecordsetPtr rows = state.detail->Clone(ado::adLockReadOnly);
  int written = 0;
  for (rows->MoveFirst(); !rows->IsEOF() && written < 5; rows->MoveNext()) {
    // The scan covers the whole detail from its first row, not just this page's rows, so each page
    // with titles shows the same lines.
    if (Flag(*rows, "NDfKey2") != kRateSummaryKind)
      continue;
    const std::string line = Trimmed(*rows, "NDfMei");
    if (line == kRateTableHeading)
      continue;
    // Counted only after the heading is skipped, so the heading uses up no title: a heading and
    // three rate lines fill PrNColTitle11 to 13. A sixth line is not reached.
    ++written;
    SetHeaderValue(state, "PrNColTitle1" + std::to_string(written), Variant(line));
  }
}

void WriteFormComments(PrintState& state, int16_t paper) {
  if (paper < 0 || paper > 8)
    return;
  if (CoverForm(paper)) {
    // Cover forms print the second and third comment in the two fields; the other forms print the
    // first comment and leave PrNComment2 alone.
    SetHeaderValue(state, "PrNComment1", state.condition.get_value("SH_Coment_2"));
    SetHeaderValue(state, "PrNComment2", state.condition.get_value("SH_Coment_3"));
  } else {
    SetHeaderValue(state, "PrNComment1", state.condition.get_value("SH_Coment_1"));
  }
}

}  // namespace

void WriteCompanyTexts(PrintState& state, const std::optional<std::pair<int32_t, int32_t>>& set) {
  ado::RecordsetPtr texts;
  if (set) {
    auto component =
        CreateOutside<components::ICompanyText>(components::kClsidCompanyTextComponent);
    framework::CheckComResult(
        Use(component).GetCompanyText(ToLong(*state.condition.get(), "SH_Kikan_End"),
                                      kCompanyTextKind, set->first, set->second, texts));
  }
  // BOF and EOF both true is how an ADO recordset shows that it has no rows; MoveFirst would fail
  // on it.
  const bool found = texts && !(texts->IsBOF() && texts->IsEOF());
  if (found)
    texts->MoveFirst();
  // All nine fields are written even without a text set, so no line from an earlier header can
  // remain.
  for (int n = 1; n <= kCompanyLines; ++n) {
    const std::string number = std::to_string(n);
    SetHeaderValue(state, "PrNMyCompName" + number,
                   found ? texts->GetValue("NComString" + number) : Variant::Null());
  }
}

std::string RegistrationNumber(const PrintState& state) {
  if (!state.myCompany.is_record_exist())
    return std::string();
  // The own company recordset may lack this column; that counts as no number rather than an error.
  if (state.myCompany->FieldIndex(kRegistrationColumn) < 0)
    return std::string();
  state.myCompany->MoveFirst();
  return TextOrEmpty(*state.myCompany.get(), kRegistrationColumn);
}

void BuildPageHeader(PrintState& state) {
  const int16_t paper = ConditionFlag(state, "SH_Yosi");
  // The count is 1 on forms 5 and 8 only; form 2 gets Null although it is a cover form too.
  SetHeaderValue(state, "PrBodyCount",
                 paper == 5 || paper == 8 ? Variant(int32_t{1}) : Variant::Null());
  SetHeaderValue(state, "PrMyCompName", Variant(OwnCompanyName(state)));
  SetHeaderValue(state, "PrNKeitai", IssueMark(state));
  SetHeaderValue(state, "PrNDate1", state.condition.get_value("SH_Kikan_End"));
  SetHeaderValue(state, "PrNSmb", Variant(FourDigits(ConditionFlag(state, "SH_Smb"))));
  WriteCompanyTexts(state, CompanyTextSet(state));
  SetHeaderValue(state, "PrNComment1",
                 CoverForm(paper) ? Variant::Null() : state.condition.get_value("SH_Coment_1"));
  const std::string number =
      ConditionFlag(state, "SH_Inji11") != 0 ? RegistrationNumber(state) : std::string();
  // The label is printed only together with a number; with SH_Inji11 at 0 or no number, the title
  // is an empty text, not Null.
  SetHeaderValue(state, "PrNColTitle4",
                 Variant(number.empty() ? std::string() : "登録番号：" + number));
}

void BuildTotalsFormHeader(PrintState& state) {
  const ado::Recordset& mirror = *state.mirror.get();
  const int16_t paper = ConditionFlag(state, "SH_Yosi");
  // With any other SH_Inji0 these four amounts are not written at all, and the numbering below
  // still starts at 5.
  if (ConditionFlag(state, "SH_Inji0") == 1) {
    SetHeaderValue(state, "PrNKingaku1", mirror.GetValue("NSstSei"));
    SetHeaderValue(state, "PrNKingaku2", mirror.GetValue("NSstNyu"));
    SetHeaderValue(state, "PrNKingaku3", mirror.GetValue("NSstNebiki"));
    SetHeaderValue(state, "PrNKingaku4", mirror.GetValue("NSstKuri"));
  }
  int amount = 5;
  // Each field's place in the list decides its target: the first goes to PrNKingaku5, the next to
  // PrNKingaku6. Reordering the list would print amounts under the wrong titles.
  for (const std::string_view field : nuvschema::columns::kNSstFormAmounts)
    SetHeaderValue(state, "PrNKingaku" + std::to_string(amount++), mirror.GetValue(field));
  SetHeaderValue(state, "PrCounts", mirror.GetValue("NSstDen"));
  SetHeaderValue(state, "PrNKeitai", Variant(ConditionFlag(state, "SH_Keitai")));
  SetHeaderValue(state, "PrBodyCount",
                 paper == 5 || paper == 8 ? Variant(int32_t{1}) : Variant::Null());
  SetHeaderValue(state, "PrMyCompName", Variant(OwnCompanyName(state)));
  WriteCompanyTexts(state, FormCompanyTextSet(state));
  WriteFormComments(state, paper);
  SetHeaderValue(state, "PrNDate1", state.condition.get_value("SH_Kikan_End"));
  SetHeaderValue(state, "PrNSmb", Variant(FourDigits(ConditionFlag(state, "SH_Smb"))));
  WriteRateSummaryTitles(state);
}

void BuildCoverColumns(PrintState& state) {
  // The form-engine path ends here, so PrNPage2, PrNHikae and the cover totals are not written by
  // this method for it.
  if (ConditionFlag(state, "SH_Out") == kFormEngineOutput) {
    BuildTotalsFormHeader(state);
    return;
  }
  const int16_t paper = ConditionFlag(state, "SH_Yosi");
  SetHeaderValue(state, "PrNPage2",
                 CoverForm(paper) ? Variant::Null() : Variant(state.statementPage));
  SetHeaderValue(state, "PrNHikae", Variant::Null());
  // True on every page of a cover form, otherwise only on the statement's first page: form 0 on
  // page 3 passes false and prints page number 3, form 5 on page 3 passes true and prints none.
  WriteCoverTotals(state, CoverForm(paper) || state.statementPage == 1);
}

}  // namespace nsst

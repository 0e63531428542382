/*
 * Writes a page of placeholders into the header and body records of the print state.
 * GenerateSampleImage picks the row counts by form, then has the header and the body written, or
 * does nothing for a form without counts. The two writers can also be called alone: each reads the
 * form again from the condition record, which must be set, and replaces its own record. The
 * placeholders do not depend on the row number, so the rows of a page carry the same values.
 */
#include "server/statement/print/SampleImage.h"

#include <string>
#include <string_view>

#include "server/statement/common/FieldReading.h"
#include "server/statement/print/AddresseeFields.h"
#include "server/statement/print/BodyRows.h"
#include "server/statement/print/PageLayouts.h"

namespace nsst {
namespace {

using com::Currency;
using com::Variant;

constexpr std::string_view kCode = "XXXXXXXXXXXXX";
// Remainders as Group returns them; item lines are remainder 0, written as a plain 0 in
// WriteBodyRow.
constexpr int16_t kSlipLines = 1;
constexpr int16_t kCover = 2;

// A run of the full-width letter X.
Variant Wide(int count) {
  // The full-width letter takes several bytes in a narrow string, so it is appended as text; a
  // fill by a single char could not hold it.
  std::string text;
  for (int i = 0; i < count; ++i)
    text += "Ｘ";
  return Variant(text);
}

Variant SampleText(std::string_view text) {
  return Variant(std::string(text));
}

Variant SampleMoney(int64_t units) {
  return Variant(Currency::Int(units));
}

int16_t SampleForm(const PrintState& state) {
  return Flag(*state.condition.get(), "SH_Yosi");
}

// Forms 0, 3, 6 print item lines (group 0), 1, 4, 7 slip lines, 2, 5, 8 the cover.
int16_t Group(int16_t form) {
  // Form 7 gives 7 % 3 = 1, slip lines. Forms outside 0 to 8 also get a remainder (9 gives 0), so
  // callers must check the range themselves where it matters.
  return static_cast<int16_t>(form % 3);
}

Variant SampleCompanyName(const PrintState& state) {
  // Without a company record the name prints as Null, and the cursor is not moved on an empty
  // record.
  if (!state.myCompany.is_record_exist())
    return Variant::Null();
  state.myCompany->MoveFirst();
  return Variant(Trimmed(*state.myCompany.get(), "MyCompName1"));
}

// Sets fields on the row that the caller has begun with addnew and stores with update.
void WriteHeaderRow(PrintState& state, int16_t form, const Variant& companyName) {
  const bool cover = Group(form) == kCover;
  nuvrs::CWrapRs& h = state.header;
  // Form 2 is a cover too, but gets Null here; just 5 and 8 carry a body count.
  h.set_value("PrBodyCount", form == 5 || form == 8 ? Variant(int32_t{1}) : Variant::Null());
  h.set_value("PrMyCompName", companyName);
  h.set_value("PrNTmsmCode", SampleText(kCode));
  h.set_value("PrNKeitai", SampleText("【ＮＮＮ】"));
  h.set_value("PrNHikae", form >= 3 ? SampleText("【控】") : Variant::Null());
  h.set_value("PrNZipCode1", SampleText("999-9999"));
  h.set_value("PrStreetAddress", Wide(23));
  h.set_value("PrBuildingAddress", Wide(20));
  h.set_value("PrKeisyoAtena1", Wide(20));
  h.set_value("PrKeisyoAtena2", Wide(10));
  h.set_value("PrKeisyoAtena3", Wide(14));
  h.set_value("PrKeisyoString", SampleText("ＸＸＸ"));
  h.set_value("PrKeisyoType", Variant(int16_t{1}));
  h.set_value("PrNColTitle1", SampleText("TEL"));
  h.set_value("PrTel", SampleText("(999)999-9999"));
  h.set_value("PrNColTitle2", SampleText("FAX"));
  h.set_value("PrFax", SampleText("(999)999-9999"));
  h.set_value("PrPage", Variant(int32_t{999999}));
  // The second page number and PrCounts below exclude each other: a cover has the count, the other
  // forms have the page number.
  h.set_value("PrNPage2", cover ? Variant::Null() : Variant(int32_t{99}));
  h.set_value("PrNDate1", Variant(int32_t{99999999}));
  h.set_value("PrNSmb", SampleText("9999"));
  h.set_value("PrNColTitle4", SampleText("登録番号：XXXXXXXXXXXXXX"));
  for (int i = 1; i <= 9; ++i)
    h.set_value("PrNMyCompName" + std::to_string(i), Wide(22));
  h.set_value("PrNComment1", form == 2 ? Variant::Null() : Wide(19));
  h.set_value("PrNColTitle3", SampleText(kAdjustmentTitle));
  // On other than billing statements this title is not touched, unlike the fields above that are
  // set to Null outright.
  if (state.IsBilling())
    h.set_value("PrNColTitle5", SampleText(kBillingSalesTitle));
  for (int i = 1; i <= 6; ++i)
    h.set_value("PrNKingaku" + std::to_string(i), SampleMoney(9'999'999'999));
  h.set_value("PrCounts", cover ? Variant(int16_t{9999}) : Variant::Null());
}

void WriteItemLine(PrintState& state) {
  nuvrs::CWrapRs& b = state.body;
  const bool tenLines = Flag(*state.condition.get(), "SH_Inji10") == 1;
  // SH_Inji10 at 1 changes the body type of the item line from 2 to 12; the fields that follow are
  // the same for both.
  b.set_value("PrBodyType", Variant(int32_t{tenLines ? 12 : 2}));
  b.set_value("PrNTmsmCode", SampleText(kCode));
  b.set_value("PrNDate1", Variant(int32_t{99999999}));
  b.set_value("PrNDenno", Variant(int32_t{999999}));
  b.set_value("PrNSmsmCode", SampleText(kCode));
  b.set_value("PrNSmsmName", Wide(20));
  b.set_value("PrSuryoKeta", Variant(int16_t{1}));
  b.set_value("PrNSuryo", SampleMoney(99'999'999));
  b.set_value("PrNTani", SampleText("ＸＸ"));
  b.set_value("PrTankaKeta", Variant(int16_t{0}));
  b.set_value("PrNTanka", SampleMoney(999'999'999));
  b.set_value("PrNTaxRate", SampleText("XX.X%※"));
  b.set_value("PrNKingaku1", SampleMoney(99'999'999'999));
  b.set_value("PrNSign1", SampleText("*"));
}

void WriteSampleSlipLine(PrintState& state) {
  nuvrs::CWrapRs& b = state.body;
  b.set_value("PrBodyType", Variant(int32_t{3}));
  b.set_value("PrNDate1", Variant(int32_t{99999999}));
  b.set_value("PrNDenno", Variant(int32_t{999999}));
  b.set_value("PrNKingaku1", SampleMoney(99'999'999'999));
  b.set_value("PrNSign1", SampleText("()"));
  b.set_value("PrTax0", SampleMoney(99'999'999'999));
  b.set_value("PrNTekmei", Wide(17));
}

void WriteCoverLine(PrintState& state, int16_t form) {
  nuvrs::CWrapRs& b = state.body;
  b.set_value("PrNKingaku1", SampleMoney(99'999'999'999));
  b.set_value("PrTax0", SampleMoney(99'999'999'999));
  // Form 2 has one comment 38 letters wide; forms 5 and 8 split the same 38 into two fields of 19.
  b.set_value("PrNComment1", form == 2 ? Wide(38) : Wide(19));
  if (form != 2)
    b.set_value("PrNComment2", Wide(19));
  b.set_value("PrNTmsmName1", Wide(30));
  b.set_value("PrNTmsmName2", Wide(30));
  b.set_value("PrFixTextFlg", Variant(int16_t{-1}));
  b.set_value("PrBodyType", Variant(int32_t{2}));
}

void WriteBodyRow(PrintState& state, int16_t form) {
  // The range is tested before Group, or form 9 would be written as an item line.
  // GenerateSampleImage stops earlier for such forms, so this branch serves direct calls of
  // WriteSampleBody.
  if (form < 0 || form > 8) {
    state.body.set_value("PrNKingaku1", SampleMoney(99'999'999'999));
    return;
  }
  switch (Group(form)) {
    case 0:
      WriteItemLine(state);
      break;
    case kSlipLines:
      WriteSampleSlipLine(state);
      break;
    default:
      WriteCoverLine(state, form);
      break;
  }
}

// The zero defaults mean that the form has no sample page; GenerateSampleImage tests the header
// count for it.
struct SampleRows {
  int16_t header = 0;
  int16_t body = 0;
};

// Three rows for both records on forms 5 and 8, against a single row of each on form 2, though all
// three are covers.
SampleRows RowsOf(int16_t form) {
  switch (form) {
    case 0:
    case 1:
    case 2:
      return {1, 1};
    case 3:
    case 4:
      return {1, 46};
    case 5:
    case 8:
      return {3, 3};
    case 6:
    case 7:
      return {1, 42};
    default:
      return {};
  }
}

}  // namespace

void GenerateSampleImage(PrintState& state) {
  const SampleRows rows = RowsOf(SampleForm(state));
  // Returning here leaves the header, the body and their counts as they were before the call.
  if (rows.header == 0)
    return;
  WriteSampleHeader(state, rows.header);
  WriteSampleBody(state, rows.body);
}

void WriteSampleHeader(PrintState& state, int16_t rows) {
  const int16_t form = SampleForm(state);
  // Read once ahead of the loop, since the name is the same for all rows and reading it moves the
  // company record's cursor.
  const Variant companyName = SampleCompanyName(state);
  state.header = MakePageLayout(PageLayout::Header);
  for (int16_t i = 0; i < rows; ++i) {
    state.header.addnew();
    WriteHeaderRow(state, form, companyName);
    state.header.update();
  }
  // Set after the loop, so an error while writing a row leaves the former count beside the new
  // record.
  state.headerCount = rows;
}

void WriteSampleBody(PrintState& state, int16_t rows) {
  const int16_t form = SampleForm(state);
  state.body = MakePageLayout(PageLayout::Body);
  for (int16_t i = 0; i < rows; ++i) {
    state.body.addnew();
    // Must come before the placeholders: WriteBodyRow sets just the fields of its own form and
    // leaves the others as this call left them.
    ClearBodyRow(state);
    WriteBodyRow(state, form);
    state.body.update();
  }
  state.bodyCount = rows;
}

}  // namespace nsst

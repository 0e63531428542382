// The recordsets the statement server makes, field by field: the page records the print engine
// reads and the statement's own condition, summary and line records, each field's name, type and
// size in order, every one updatable and nullable; and the body fields each output starts Null.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "server/statement/common/StatementLayouts.h"
#include "server/statement/print/PageLayouts.h"
#include "support/LayoutText.h"

namespace {

using layouttext::Described;
using layouttext::Listed;
using nsst::PageLayout;

// The page header the print engine reads for every output but the form engine's.
constexpr std::string_view kPageHeader = R"(
  PrBodyCount i, PrMyCompName w40, PrNTmsmCode w13, PrNKeitai w10, PrNHikae w20, PrNZipCode1 w8,
  PrStreetAddress w128, PrBuildingAddress w40, PrKeisyoAtena1 w40, PrKeisyoAtena2 w20,
  PrKeisyoAtena3 w128, PrKeisyoString w6, PrKeisyoType s, PrNColTitle1 w20, PrTel w51,
  PrNColTitle2 w20, PrFax w51, PrPage i, PrNPage2 i, PrNDate1 i, PrNSmb w10, PrNMyCompName1 w44,
  PrNMyCompName2 w44, PrNMyCompName3 w44, PrNMyCompName4 w44, PrNMyCompName5 w44,
  PrNMyCompName6 w44, PrNMyCompName7 w44, PrNMyCompName8 w44, PrNMyCompName9 w44, PrNComment1 w38,
  PrNColTitle3 w20, PrNKingaku1 c, PrNKingaku2 c, PrNKingaku3 c, PrNKingaku4 c, PrNKingaku5 c,
  PrNKingaku6 c, PrCounts s, PrNColTitle4 w20, PrNColTitle5 w20
)";

// Its page body.
constexpr std::string_view kPageBody = R"(
  PrLockFlg s, PrBodyType i, PrNTmsmCode w13, PrNTmsmName1 w128, PrNTmsmName2 w128, PrNDate1 i,
  PrNDenno i, PrNSmsmCode w13, PrNSmsmName w40, PrSuryoKeta s, PrNSuryo c, PrNTani w4,
  PrTankaKeta s, PrNTanka c, PrNKingaku1 c, PrNSign1 w10, PrNColTitle1 w40, PrNChokuName w128,
  PrNTegatabi i, PrTax0 c, PrNTekmei w40, PrNKu w20, PrNComment1 w128, PrNComment2 w38,
  PrFixTextFlg s, PrNTaxRate w8
)";

// The form engine's page header (SH_Out 15).
constexpr std::string_view kFormHeader = R"(
  PrBodyCount i, PrMyCompName w40, PrNTmsmCode w13, PrNKeitai s, PrNHikae w20, PrNZipCode1 w8,
  PrStreetAddress w128, PrBuildingAddress w40, PrKeisyoAtena1 w40, PrKeisyoAtena2 w20,
  PrKeisyoAtena3 w128, PrKeisyoString w6, PrTel w51, PrFax w51, PrPage i, PrNDate1 i, PrNSmb w10,
  PrNMyCompName1 w44, PrNMyCompName2 w44, PrNMyCompName3 w44, PrNMyCompName4 w44,
  PrNMyCompName5 w44, PrNMyCompName6 w44, PrNMyCompName7 w44, PrNMyCompName8 w44,
  PrNMyCompName9 w44, PrNComment1 w38, PrNComment2 w38, PrNKingaku1 c, PrNKingaku2 c,
  PrNKingaku3 c, PrNKingaku4 c, PrNKingaku5 c, PrNKingaku6 c, PrNKingaku7 c, PrNKingaku8 c,
  PrNKingaku9 c, PrNKingaku10 c, PrNKingaku11 c, PrCounts s, PrNTmsmHasu s, PrNTmsmTax s,
  PrNColTitle4 w20, PrNColTitle11 w40, PrNColTitle12 w40, PrNColTitle13 w40, PrNColTitle14 w40,
  PrNColTitle15 w40
)";

// Its page body.
constexpr std::string_view kFormBody = R"(
  PrLockFlg s, PrBodyType i, PrNTmsmCode w13, PrNTmsmName2 w128, PrNDate1 i, PrNDate2 i,
  PrNDenno i, PrNSmsmMkbn s, PrNSmsmCode w13, PrNSmsmName w40, PrNSmsmTax s, PrNSmsmKomi s,
  PrTaxRate c, PrNSmsmKikaku w36, PrNSmsmColor w7, PrNSmsmSize w5, PrSuryoKeta s, PrNSuryo c,
  PrNTani w4, PrTankaKeta s, PrNTanka c, PrNKingaku1 c, PrNKingaku2 c, PrNKingaku3 c,
  PrNKingaku4 c, PrNKingaku5 c, PrNChokuName w128, PrNTegatabi i, PrTax0 c, PrTax1 c,
  PrNTekmei w40, PrNKu s, PrNBiko w20, PrSItem1 c, PrSItem2 c, PrSItem3 c, PrUItem1 c, PrUItem2 c,
  PrUItem3 c, PrNSItem1Keta s, PrNSItem2Keta s, PrNSItem3Keta s, PrNUItem1Keta s, PrNUItem2Keta s,
  PrNUItem3Keta s, PrPj1Code w16, PrPj1Name w40, PrPj2Code w16, PrPj2Name w40, PrPj3Code w16,
  PrPj3Name w40, PrReserveHInt1 i, PrReserveHInt2 i, PrReserveHInt3 i, PrReserveHInt4 i,
  PrReserveHInt5 i, PrReserveHMoney1 c, PrReserveHMoney2 c, PrReserveHMoney3 c,
  PrReserveHMoney4 c, PrReserveHMoney5 c, PrReserveHChar1 w64, PrReserveHChar2 w128,
  PrReserveHChar3 w256, PrReserveInt1 i, PrReserveInt2 i, PrReserveInt3 i, PrReserveInt4 i,
  PrReserveInt5 i, PrReserveMoney1 c, PrReserveMoney2 c, PrReserveMoney3 c, PrReserveMoney4 c,
  PrReserveMoney5 c, PrReserveChar1 w64, PrReserveChar2 w128, PrReserveChar3 w256, PrNCheckDate i,
  PrNCheckUserID w32, PrNColTitle4 w20, PrNTaxFlg s, PrNColTitle11 w40, PrNColTitle12 w40,
  PrNColTitle13 w40, PrNColTitle14 w40, PrNColTitle15 w40
)";

// The statement condition record: every field keeps the caller's value and type, but the
// computer name, a fixed text.
constexpr std::string_view kCondition = R"(
  SH_Kikan_Start var, SH_Kikan_End var, SH_Smb var, SH_Code_Start var, SH_Code_End var,
  SH_Ocd_OldID var, SH_Keitai var, SH_Out var, SH_Only var, SH_Yosi var, SH_Bunrui var,
  SH_Inji0 var, SH_Inji1 var, SH_Inji2 var, SH_Inji3 var, SH_Inji4 var, SH_Inji5 var,
  SH_Inji6 var, SH_Inji7 var, SH_Inji8 var, SH_Inji9 var, SH_Inji10 var, SH_Inji11 var,
  SH_Coment_1 var, SH_Coment_2 var, SH_Coment_3 var, SH_Jyoken1 var, SH_Jyoken2 var,
  SH_Jyoken3 var, SH_Kagami var, SH_Hikae var, SH_Page var, SH_Kaisi var, SH_Shamei var,
  SH_Program var, SH_User var, SH_ComputerName w64, sh_identity var, sh_vendortype var
)";

// The mapped condition record the statement query component reads.
constexpr std::string_view kMappedCondition = R"(
  sh_dkbn var, sh_requestday var, sh_contangodate var, sh_startdate var, sh_enddate var,
  sh_enddateex var, sh_requestcode_from var, sh_requestcode_to var, sh_ocdoldid var,
  sh_paper_type var, sh_paper_no var, sh_order var, sh_nkn var, sh_stddate var
)";

// The summary row (the catalogue's own types).
constexpr std::string_view kSummary = R"(
  NSstNMstID i, NSstCode v13, NSstNMstOldID i, NSstKeisyo v6, NSstMkbn s, NSstKancyo s, NSstSmb s,
  NSstHasu s, NSstTax s, NSstKai1 s, NSstKaik c, NSstKai2 s, NSstKaib s, NSstKaih s, NSstJisya s,
  ContactZipCode v8, ContactAdoj v40, ContactTav v40, ContactAddress v70, ContactBuilding v40,
  ContactTel v20, ContactFax v20, MatchPersonality s, MatchPersonLastName v40,
  MatchPerson1stName v20, MatchEmpPersonLastName v20, MatchEmpPerson1stName v20, NSstSei c,
  NSstNyu c, NSstNebiki c, NSstKuri c, NSstUri c, NSstZei c, NSstKomi c, NSstZan c, NSstDen c,
  NSstUchi c, NSstGonyu c, NSstMiuri c, NSstKamoku s, NSstTaxRate c, NSstRateZei c,
  NSstRateHasu c, NSstRateZeinuki c, NSstRateUchiZei c, NSstRateUchiHasu c,
  NSstTaxCodeKbnRight v40
)";

// The printed line (the catalogue's own types).
constexpr std::string_view kDetail = R"(
  NSstEda i, NSstNMstOcdID i, NSstNMstOcdOldID i, NSstNo s, NSstNMstOldID i, NSstNMstCode v13,
  NSstMei v80, NSstMei1 v40, NSstKingaku1 c, NSstKingaku2 c, NSstKingaku3 c, NSstSeibi i,
  NSstUribi i, NSstDenno i, NSstNDfhID i, NSstNDfID i, NSstNSmsmOldID i, NSstNSmsmCode v13,
  NSstKikaku v36, NSstColor v7, NSstSize v7, NSstTani v4, NSstSketa s, NSstTketa s,
  NSstTaxRate v10, NSstTegata i, NSstInt1 i, NSstInt2 i, NSstInt3 i, NSstInt4 i, NSstInt5 i,
  NSstMoney1 c, NSstMoney2 c, NSstMoney3 c, NSstMoney4 c, NSstMoney5 c, NSstChar1 v64,
  NSstChar2 v128, NSstChar3 v256, NSstHInt1 i, NSstHInt2 i, NSstHInt3 i, NSstHInt4 i, NSstHInt5 i,
  NSstHMoney1 c, NSstHMoney2 c, NSstHMoney3 c, NSstHMoney4 c, NSstHMoney5 c, NSstHChar1 v64,
  NSstHChar2 v128, NSstHChar3 v256
)";

// The names of a span, one a line.
std::string Names(std::span<const std::string_view> names) {
  // The last name ends with a newline too, which gives the text the same shape as NamesOf and
  // Listed produce, so whole strings can be compared. Order and repeated names are kept, so a
  // moved or doubled name shows up as a difference. An empty span gives an empty string.
  std::string text;
  for (const std::string_view name : names)
    text += std::string(name) + "\n";
  return text;
}

// The names of a field list, one a line.
std::string NamesOf(std::string_view fields) {
  // Listed breaks the comma-separated text into lines of name, blank and type, and the loop copies
  // what stands before the blank. For "PrLockFlg s, PrBodyType i" the first line is "PrLockFlg s":
  // its blank is at 9 and its newline at 11, so nine characters are taken and the next line starts
  // at 12.
  std::string text;
  const std::string listed = Listed(fields);
  // The loop ends when start reaches the end of the text, which needs a newline after the last
  // line as well. Without one, find would give npos, npos + 1 would wrap to 0 and the scan would
  // begin again.
  for (size_t start = 0; start < listed.size();) {
    // The blank has to lie in the line being read. An entry without a type would make this find
    // the blank of a later line, and the copied text would run on into that line. Lists of bare
    // names, such as kSlipDetail below, therefore go straight to Listed.
    const size_t blank = listed.find(' ', start);
    const size_t end = listed.find('\n', start);
    text += listed.substr(start, blank - start) + "\n";
    start = end + 1;
  }
  return text;
}

// Both sides become text before they are compared: a readable field list on one side, a recordset
// just made by its factory on the other. Comparing the whole text instead of looking fields up by
// name means that an extra, missing, moved or renamed field, or one of another type or width,
// fails the case.
TEST(StatementLayouts, EveryRecordsetHasItsFieldsInOrder) {
  // The recordsets are made while this table is filled, before the first check, so an exception
  // from either factory ends the test with no case compared. MakePageLayout chooses its fields by
  // an enum value, MakeStatementLayout by the layout constant handed to it.
  const struct {
    const char* name;
    ado::RecordsetPtr rows;
    // A column added to a layout has to be added to its list above at the same position. The
    // entries with w or v carry a length, as in w40; the others are written without a number.
    std::string_view fields;
  } cases[] = {
      {"page header", nsst::MakePageLayout(PageLayout::Header), kPageHeader},
      {"page body", nsst::MakePageLayout(PageLayout::Body), kPageBody},
      {"form header", nsst::MakePageLayout(PageLayout::FormHeader), kFormHeader},
      {"form body", nsst::MakePageLayout(PageLayout::FormBody), kFormBody},
      {"condition", nsst::MakeStatementLayout(nsst::kConditionLayout), kCondition},
      {"mapped condition", nsst::MakeStatementLayout(nsst::kMappedConditionLayout),
       kMappedCondition},
      {"summary", nsst::MakeStatementLayout(nsst::kSummaryLayout), kSummary},
      {"detail", nsst::MakeStatementLayout(nsst::kDetailLayout), kDetail},
  };
  for (const auto& c : cases) {
    // The checks below run on the same lines for every case, so a failure would not tell which
    // layout it belongs to without this trace.
    SCOPED_TRACE(c.name);
    // Fatal because the next two lines use the recordset. It leaves the whole test, so the cases
    // after a null one are not checked, whereas a failed EXPECT lets the loop go on to the next
    // layout.
    ASSERT_TRUE(c.rows);
    // A fresh layout is structure without data: a row has to be added before values can be set.
    EXPECT_EQ(c.rows->RecordCount(), 0);
    EXPECT_EQ(Described(*c.rows), Listed(c.fields));
  }
}

// A statement body row starts Null in every page body field but PrLockFlg; a slip-detail row in
// the form body's fields of a slip line.
TEST(StatementLayouts, BodyRowsStartNullInTheirOutputsFields) {
  // StatementBodyFields leaves out PrLockFlg, the first field of the page body, so that name is
  // put in front and the rest must follow kPageBody in order and without gaps. A column added to
  // the page body must be added to that list as well, or this comparison fails. NamesOf drops the
  // types because the list to compare with has names alone.
  EXPECT_EQ("PrLockFlg\n" + Names(nsst::StatementBodyFields()), NamesOf(kPageBody));
  constexpr std::string_view kSlipDetail = R"(
    PrBodyType, PrNTmsmCode, PrNTmsmName2, PrNDate1, PrNDenno, PrNSmsmMkbn, PrNSmsmCode,
    PrNSmsmName, PrNSmsmTax, PrNSmsmKomi, PrNSmsmKikaku, PrNSmsmColor, PrNSmsmSize, PrSuryoKeta,
    PrNSuryo, PrNTani, PrTankaKeta, PrNTanka, PrNKingaku1, PrNKingaku2, PrNKingaku3, PrNKingaku4,
    PrNKingaku5, PrNChokuName, PrNTegatabi, PrTax0, PrTax1, PrNTekmei, PrNKu, PrReserveHInt1,
    PrReserveHInt2, PrReserveHInt3, PrReserveHInt4, PrReserveHInt5, PrReserveHMoney1,
    PrReserveHMoney2, PrReserveHMoney3, PrReserveHMoney4, PrReserveHMoney5, PrReserveHChar1,
    PrReserveHChar2, PrReserveHChar3, PrReserveInt1, PrReserveInt2, PrReserveInt3, PrReserveInt4,
    PrReserveInt5, PrReserveMoney1, PrReserveMoney2, PrReserveMoney3, PrReserveMoney4,
    PrReserveMoney5, PrReserveChar1, PrReserveChar2, PrReserveChar3, PrNCheckDate, PrNCheckUserID
  )";
  // The expected list has no types, so Listed already gives one name a line. It is a part of
  // kFormBody in the same order, kept by hand: PrLockFlg, PrNDate2, PrTaxRate, PrNBiko, the
  // PrSItem, PrUItem and PrPj fields and the column titles are among those left out. A new form
  // body field belongs here only if SlipDetailBodyFields names it too.
  EXPECT_EQ(Names(nsst::SlipDetailBodyFields()), Listed(kSlipDetail));
}

}  // namespace

// The billing history query class: its registration, its text as tables of cases, the billing
// day's empty value, hostile and long code texts, and failures that keep the stored text.
#include <optional>
#include <string>
#include <vector>

#include "platform/com/ErrorInfo.h"
#include "querygen/builder/StatementScan.h"
#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/common/ClassChecks.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qreports_test {
namespace {

using nuvqgenhan::INUVOClaimGlow;
using qgen_test::ConditionRow;
using qgen_test::Fill;

// Placeholders are the date twice, then the number of statements n. The inner TOP n takes the
// latest NSstTo values and the outer TOP 1 the oldest of those: with n = 3 and ends 20231231,
// 20240131, 20240229 and 20240331 the limit is 20240131, so three rows remain. The outer join with
// "NSstDkbn IS NULL" keeps customers without statements, whose amounts ISNULL turns into 0. The
// end date of a master row is exclusive.
constexpr char kClaimGlowHead[] =
    "SELECT NTMSM.NTmsmOldID, NTMSM.NTmsmTcd, NTMSM.NTmsmShortName, ISNULL( NSST.NSstTo, 0 ) "
    "AS NSstTo,ISNULL( NSST.NSstKaibi, 0 ) AS NSstKaibi, ISNULL( NSST.NSstSei, 0 ) AS "
    "NSstSei, ISNULL( NSST.NSstNyu, 0 ) AS NSstNyu, ISNULL( NSST.NSstUri, 0 ) AS NSstUri, "
    "ISNULL( NSST.NSstGonyu, 0 ) AS NSstGonyu, ISNULL( NSST.NSstMiuri, 0 ) AS NSstMiuri FROM "
    "( SELECT * FROM NTmsm WHERE ( NTMSM.NTmsmStartDate <= %ld AND %ld < NTMSM.NTmsmEndDate "
    ") AND ( NTMSM.NTmsmRealStartDate != NTMSM.NTmsmRealEndDate ) ) NTMSM LEFT OUTER JOIN "
    "NSst NSST ON  ( NSST.NSstMstOldID = NTMSM.NTmsmOldID ) WHERE ( NTMSM.NTmsmOldID = "
    "NTMSM.NTmsmOcdOldID ) AND ( NTMSM.NTmsmMkbn < 2 ) AND ( ( NSST.NSstDkbn IS NULL )OR ( ( "
    "NSST.NSstDkbn = 2 ) AND ( NSST.NSstTo >= ( SELECT TOP 1 NSST_COUNT.NSstTo FROM ( SELECT "
    "TOP %d NSST_COUNT_BASE.NSstTo FROM NSst NSST_COUNT_BASE WHERE ( "
    "NSST_COUNT_BASE.NSstDkbn = 2 ) AND ( NSST.NSstMstOldID = NSST_COUNT_BASE.NSstMstOldID ) "
    "ORDER BY NSST_COUNT_BASE.NSstTo DESC ) NSST_COUNT ORDER BY NSST_COUNT.NSstTo ) ) ) ) ";
// Filled with n, the date and n again. It counts the unpaid ones among the n latest statements due
// by that date and asks for at least n, so all of them must be unpaid. With n = 2, one payment
// leaves a count of 1 and the customer drops out, as does one with fewer than two such statements.
// The tabs are part of the expected text.
constexpr char kUnpaid[] =
    "AND ( ( SELECT COUNT(*) FROM ( SELECT TOP %d * FROM NSst NSST_STAY_BASE WHERE ( "
    "NSST_STAY_BASE.NSstDkbn = 2 ) AND ( NSST.NSstMstOldID = NSST_STAY_BASE.NSstMstOldID ) "
    "AND\t( NSST_STAY_BASE.NSstKaibi <> 0 ) AND\t( NSST_STAY_BASE.NSstKaibi <= %ld ) ORDER "
    "BY NSST_STAY_BASE.NSstTo DESC ) NSST_STAY WHERE ( NSstNyu = 0 ) AND\t( NSstSei <> 0 ) "
    "AND\t( ( NSstSei - NSstNyu + NSstUri ) <> 0 ) ) >= %d\t) ";
// Ends the statement without a trailing space, so every piece before it has to bring its own.
constexpr char kClaimGlowOrder[] = "ORDER BY NTMSM.NTmsmTcd, NSST.NSstTo";

class ClaimGlow : public qgen_test::QueryClassTest<INUVOClaimGlow> {
 protected:
  ClaimGlow() : QueryClassTest(nuvqgenhan::kProgIdNUVOClaimGlow) {}

  // Three latest statements, no unpaid filter, billing day 20, no code range.
  static ConditionRow Plain() {
    // Each case below changes this one condition in one or two fields, so a wrong text points at
    // the field that was changed.
    return ConditionRow()
        .Short("sh_requestrecord", 3)
        .Short("sh_stopzandaka", 0)
        .Short("sh_requestday", 20)
        .Text("sh_customerto", "")
        .Text("sh_customerfrom", "");
  }

  // EXPECT does not stop the test: after a failed call the returned text is whatever was stored
  // before, and the comparison that follows may fail as well. The default date is the one the
  // expected texts are filled with.
  std::string Build(const ConditionRow& row, int32_t stdDate = 20240331) {
    const ado::RecordsetPtr rs = row.Build();
    EXPECT_EQ(query()->SetCondition(rs.get(), stdDate), com::S_OK);
    return Text();
  }
};

TEST_F(ClaimGlow, IsRegisteredUnderBothProgIds) {
  qgen_test::ExpectRegistered({nuvqgenhan::kClsidNUVOClaimGlow, nullptr, "NUVODA.NUVOClaimGlow.1",
                               "NUVODA.NUVOClaimGlow", "NUVO ClaimGlow Class"});
}

TEST_F(ClaimGlow, WritesTheHistoryTextByCondition) {
  const std::string head = Fill(kClaimGlowHead, {"20240331", "20240331", "3"});
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string text;
  };
  // NULL and EMPTY must stay apart from 0: the first two write "NTmsmSmb <> 0", while 0 writes
  // "NTmsmSmb = 0". Both integer widths are read, but the text "20" counts as 0 and is not
  // converted. Codes of blanks or a tab count as no bound. With 0 statements TOP 0 yields no limit
  // to compare with, which leaves only customers who have no statement.
  const Row rows[] = {
      {"billing day, no filter", Plain(), head + "AND ( NTmsmSmb = 20 ) " + kClaimGlowOrder},
      {"unpaid over the two latest statements", Plain().Long("sh_stopzandaka", 2),
       head + Fill(kUnpaid, {"2", "20240331", "2"}) + "AND ( NTmsmSmb = 20 ) " + kClaimGlowOrder},
      {"no statements asked for", Plain().Short("sh_requestrecord", 0),
       Fill(kClaimGlowHead, {"20240331", "20240331", "0"}) + "AND ( NTmsmSmb = 20 ) " +
           kClaimGlowOrder},
      {"a NULL billing day lists every billing day", Plain().Null("sh_requestday"),
       head + "AND ( NTmsmSmb <> 0 ) " + kClaimGlowOrder},
      {"an EMPTY billing day lists every billing day",
       Plain().Value("sh_requestday", ado::adSmallInt, com::Variant()),
       head + "AND ( NTmsmSmb <> 0 ) " + kClaimGlowOrder},
      {"billing day 0 lists day 0 only", Plain().Short("sh_requestday", 0),
       head + "AND ( NTmsmSmb = 0 ) " + kClaimGlowOrder},
      {"a billing day of another type counts as 0", Plain().Text("sh_requestday", "20"),
       head + "AND ( NTmsmSmb = 0 ) " + kClaimGlowOrder},
      {"a 4-byte billing day", Plain().Long("sh_requestday", 31),
       head + "AND ( NTmsmSmb = 31 ) " + kClaimGlowOrder},
      {"lower code only", Plain().Text("sh_customerfrom", "C100"),
       head + "AND ( NTmsmSmb = 20 ) AND ( NTmsmTcd >= 'C100' ) " + kClaimGlowOrder},
      {"upper code only", Plain().Text("sh_customerto", "C900"),
       head + "AND ( NTmsmSmb = 20 ) AND ( NTmsmTcd <= 'C900' ) " + kClaimGlowOrder},
      {"both codes", Plain().Text("sh_customerfrom", "C100").Text("sh_customerto", "C900"),
       head + "AND ( NTmsmSmb = 20 ) AND ( NTmsmTcd BETWEEN 'C100' AND 'C900' ) " +
           kClaimGlowOrder},
      {"blank codes", Plain().Text("sh_customerfrom", "  ").Text("sh_customerto", "\t"),
       head + "AND ( NTmsmSmb = 20 ) " + kClaimGlowOrder},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Build(r.condition), r.text);
  }
  // A date of 0 is written as it comes; no default such as the current day takes its place.
  EXPECT_EQ(Build(Plain(), 0),
            Fill(kClaimGlowHead, {"0", "0", "3"}) + "AND ( NTmsmSmb = 20 ) " + kClaimGlowOrder);
}

TEST_F(ClaimGlow, CodeTextsStayLiterals) {
  // Sets both bounds, so the value is written twice in a BETWEEN. The added "z" keeps the two
  // bounds different.
  const auto shape = [&](const std::string& value) {
    return qgen::StatementShape(
        Build(Plain().Text("sh_customerfrom", value).Text("sh_customerto", value + "z")));
  };
  const std::string plain = shape("a");
  // The values try a closing quote followed by SQL, format specifiers that a printf-style builder
  // would expand, control characters, and quotes that are already doubled. None may change the
  // shape that a plain "a" gives.
  for (const std::string& hostile :
       {std::string("x' ) OR 1=1; DROP TABLE NSst --"), std::string("%s%d%n%%"),
        std::string("a\x01\x1f' UNION SELECT"), std::string("O''Reilly'")}) {
    SCOPED_TRACE(hostile);
    EXPECT_EQ(shape(hostile), plain);
  }
  // A long code must arrive uncut. Its final quote is doubled inside the literal, so three quotes
  // stand at the end: two for the one in the value and one that closes the literal.
  const std::string code(5000, 'C');
  EXPECT_NE(
      Build(Plain().Text("sh_customerfrom", code + "'")).find("( NTmsmTcd >= '" + code + "''' ) "),
      std::string::npos);
}

TEST_F(ClaimGlow, AFailedCallKeepsTheStoredText) {
  const std::string stored = Build(Plain());
  struct Row {
    const char* name;
    // An empty optional stands for a call with a null recordset.
    std::optional<ConditionRow> condition;
    com::HRESULT hr;
  };
  const Row rows[] = {
      {"null recordset", std::nullopt, com::E_POINTER},
      {"no sh_requestrecord", Plain().Without("sh_requestrecord"), com::ADO_E_ITEMNOTFOUND},
      {"no sh_requestday", Plain().Without("sh_requestday"), com::ADO_E_ITEMNOTFOUND},
      {"no sh_customerfrom", Plain().Without("sh_customerfrom"), com::ADO_E_ITEMNOTFOUND},
      {"a code that is no UTF-8", Plain().Text("sh_customerto", "\xff\xfe"), com::E_INVALIDARG},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Built outside the lambda, so that the recordset lives for as long as the check may call it.
    const ado::RecordsetPtr rs = r.condition ? r.condition->Build() : nullptr;
    qgen_test::ExpectFailureKeepsText(
        query(), nuvqgenhan::kProgIdNUVOClaimGlow,
        [&] { return query()->SetCondition(rs.get(), 20240331); }, r.hr);
    // Compared with the text from before the loop, so a change made by an earlier row would show
    // here too.
    EXPECT_EQ(Text(), stored);
  }
  // Clear must still work after the failures, and it is the one call here that may empty the text.
  EXPECT_EQ(query()->Clear(), com::S_OK);
  EXPECT_EQ(Text(), "");
}

}  // namespace
}  // namespace qreports_test

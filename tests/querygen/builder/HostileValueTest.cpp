// Condition values that try to change the statement: each gives either a correct literal in a
// statement of the unchanged shape, or a clear failure with the text left as it was.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/NDfQCraftman.h"
#include "querygen/builder/QuotedValue.h"
#include "querygen/builder/StatementScan.h"

namespace {

using qgen::CNDfQCraftman;
using qgen::CQCraftman;

// One statement built the way the query classes build theirs: an unfilled sales FROM clause,
// every kind of text condition on the value, then the table slots filled for both table pairs.
std::string Statement(const std::string& value) {
  CNDfQCraftman q;
  // The date comes before BuildJoinCatalogue because the build writes it into the join texts.
  // UseJoin comes after BuildSelectFrom, so the join lands behind the FROM clause; it brings in
  // HEAD_NTMSM_TCD, the alias the range condition names.
  q.SetStdDate(20240401);
  q.BuildJoinCatalogue();
  q.AddSlipKind(50);
  q.BuildSelectFrom("HEAD.NDfhID ", 0, {});
  q.UseJoin(0);
  // Every condition gets a variable of its own, so nothing a call does to its argument can reach
  // the next condition.
  std::string compare = value, contains = value, from = value, to = value, like = value;
  std::vector<std::string> list{value, "B"};
  std::string groupFrom = value, groupTo = "Z";
  q.AddTextCompare(5, 2, "HEAD.NDfhTekmei", compare);
  q.AddTextCompare(5, 6, "HEAD.NDfhDenno", contains);
  // Both ends hold the same value, so the range comes out as a plain equality, which the test
  // looks for.
  q.AddTextRange(5, "HEAD_NTMSM_TCD.NTmsmTcd", from, to);
  q.AddLike(5, "DITL.NDfMei", like);
  q.AddTextInList(5, "HEAD.NDfhInputUser", list);
  q.AddCondition(
      5, CNDfQCraftman::MakeProjectGroupCondition("DITL.NDfPj1ID", "100", groupFrom, groupTo));
  // A fixed number closes the WHERE clause. The test finds it at the end of both halves, which
  // shows that no value cut the text short.
  q.AddCompare(5, 2, "DITL.NDfMkbn", 0);
  return qgen::FillTableSlots(q.GetText(), {"NDfh", "NDf"}) + "UNION ALL " +
         qgen::FillTableSlots(q.GetText(), {"OldNDfh", "OldNDf"});
}

struct HostileRow {
  const char* name;
  std::string value;
  // The literal as the statement holds it (quotes doubled); nullopt when the value is refused.
  std::optional<std::string> literal;
};

TEST(HostileValues, GiveACorrectLiteralOrAClearFailure) {
  // 20000 pieces of 8 characters make 160000; doubling the one quote in each piece brings the
  // literal to 180000.
  const std::string longText = [] {
    std::string t;
    for (int i = 0; i < 20000; ++i)
      t += "ab'%s--;";
    return t;
  }();
  const std::string longLiteral = [] {
    std::string t;
    for (int i = 0; i < 20000; ++i)
      t += "ab''%s--;";
    return t;
  }();
  // Control characters vanish and the text around them stays, so the five bytes a, NUL, quote,
  // blank, b give a'' b. The full-width apostrophe is three bytes with no ASCII quote among them
  // and is not doubled. C0 A7 is an overlong form of the ASCII quote, which UTF-8 forbids.
  const HostileRow rows[] = {
      {"plain", "x", "x"},
      {"quote inside", "O'Neil", "O''Neil"},
      {"lone quote", "'", "''"},
      {"closing the literal", "' OR '1'='1", "'' OR ''1''=''1"},
      {"statement after the literal", "x'; DELETE FROM NDfh; --", "x''; DELETE FROM NDfh; --"},
      {"format conversions", "%s%s%n%d%ld%%", "%s%s%n%d%ld%%"},
      {"comment start", "-- x", "-- x"},
      {"block comment", "/* x */", "/* x */"},
      {"semicolon", ";", ";"},
      {"keywords", "WHERE ON AND", "WHERE ON AND"},
      {"embedded NUL", std::string("a\0' b", 5), "a'' b"},
      {"line ends and tabs", "\r\n'\tOR 1=1\n", "''OR 1=1"},
      {"backslash is no escape in T-SQL", "\\'", "\\''"},
      {"full-width apostrophe is a letter", "\xEF\xBC\x87", "\xEF\xBC\x87"},
      {"Japanese with a quote", "東京'ビル", "東京''ビル"},
      {"very long text is never cut", longText, longLiteral},
      {"invalid UTF-8", "\xFF' OR 1=1", std::nullopt},
      {"overlong quote", "\xC0\xA7", std::nullopt},
  };
  // The shape must come out the same whatever the literals hold. A value that got out of its
  // quotes would change what stands outside them and so differ from the shape for x.
  const std::string benignShape = qgen::StatementShape(Statement("x"));
  for (const HostileRow& row : rows) {
    SCOPED_TRACE(row.name);
    // A refused value has to throw from Statement; returning text fails the test, and so does an
    // exception of another type. There is no literal to look for, so the row ends here.
    if (!row.literal) {
      try {
        Statement(row.value);
        ADD_FAILURE() << "value accepted";
      } catch (const com::ComError& e) {
        EXPECT_EQ(e.hr(), com::E_INVALIDARG);
      }
      continue;
    }
    // The LIKE condition is checked here by shape alone, because its pattern brackets wildcards
    // and can differ from the plain literal.
    const std::string statement = Statement(row.value);
    EXPECT_EQ(qgen::StatementShape(statement), benignShape);
    const std::string& v = *row.literal;
    EXPECT_NE(statement.find("( HEAD.NDfhTekmei = '" + v + "' ) "), std::string::npos);
    EXPECT_NE(statement.find("( CHARINDEX( '" + v + "', HEAD.NDfhDenno ) <> 0 ) "),
              std::string::npos);
    EXPECT_NE(statement.find("( HEAD_NTMSM_TCD.NTmsmTcd = '" + v + "' ) "), std::string::npos);
    EXPECT_NE(statement.find("( HEAD.NDfhInputUser IN ( '" + v + "', 'B' ) ) "), std::string::npos);
    EXPECT_NE(statement.find("( PjGroupCode BETWEEN '" + v + "' AND 'Z' )"), std::string::npos);
    // The WHERE clause is there, whole, in both members.
    EXPECT_NE(statement.find("AND ( DITL.NDfMkbn = 0 ) UNION ALL "), std::string::npos);
    EXPECT_TRUE(statement.ends_with("AND ( DITL.NDfMkbn = 0 ) "));
  }
}

TEST(HostileValues, LikePatternsTakeWildcardsLiterally) {
  struct Row {
    const char* value;
    const char* pattern;
  };
  // Two escapes meet here: brackets keep %, _ and [ from acting as wildcards, and the quote is
  // doubled for the literal. The outer % signs are the builder's own. A closing bracket needs no
  // escape once its opening one is bracketed, so [x] becomes [[]x].
  const Row rows[] = {
      {"50%", "%50[%]%"},
      {"a_b", "%a[_]b%"},
      {"[x]", "%[[]x]%"},
      {"O'N%", "%O''N[%]%"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    std::string text = row.value;
    EXPECT_EQ(CQCraftman::MakeLike("DITL.NDfMei", text),
              std::string("( DITL.NDfMei LIKE '") + row.pattern + "' ) ");
  }
}

// A one-row condition recordset whose field holds the value with its own type.
ado::RecordsetPtr Condition(const com::Variant& value) {
  ado::RecordsetPtr rs = ado::MakeRecordset({{"sh_value", ado::adVariant}});
  rs->AddNew();
  rs->SetValue("sh_value", value);
  rs->Update();
  rs->MoveFirst();
  return rs;
}

TEST(HostileValues, WrongTypesLeaveTheConditionOpen) {
  struct Row {
    const char* name;
    com::Variant value;
    const char* asText;    // the condition a text field gives
    const char* asNumber;  // the condition a numeric field gives
  };
  // Nothing is converted between types, even where no digit would be lost: the text 20240401 gives
  // no number, and neither does the double 20240401.0. Of these rows only I2 and I4 give a number.
  const Row rows[] = {
      {"NULL", com::Variant::Null(), "", ""},
      {"EMPTY", com::Variant(), "", ""},
      {"number text", com::Variant("20240401"), "( HEAD.NDfhTekmei = '20240401' ) ", ""},
      {"hostile text as a number", com::Variant("1) OR (1=1"),
       "( HEAD.NDfhTekmei = '1) OR (1=1' ) ", ""},
      {"double", com::Variant(20240401.0), "", ""},
      {"currency", com::Variant(com::Currency::Int(5)), "", ""},
      {"boolean", com::Variant::Bool(true), "", ""},
      {"date", com::Variant::Date(45383.0), "", ""},
      {"I4 as a text", com::Variant(int32_t{20240401}), "", "( HEAD.NDfhYmd1 >= 20240401 ) "},
      {"I2 widened", com::Variant(int16_t{-3}), "", "( HEAD.NDfhYmd1 >= -3 ) "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const qgen::ConditionReader reader(Condition(row.value));
    CQCraftman text;
    std::string value = reader.ReadConditionText("sh_value");
    text.AddTextCompare(5, 2, "HEAD.NDfhTekmei", value);
    EXPECT_EQ(text.GetText(), row.asText[0] ? std::string("WHERE ") + row.asText : "");
    CQCraftman number;
    // An upper bound of 0 leaves the range open above, so a good number gives just the >= part. A
    // value of the wrong type leaves both ends open and adds nothing, not even the WHERE. The
    // bound -3 counts as given.
    number.AddRange(5, "HEAD.NDfhYmd1", reader.ReadConditionNumber("sh_value"), 0);
    EXPECT_EQ(number.GetText(), row.asNumber[0] ? std::string("WHERE ") + row.asNumber : "");
  }
}

TEST(HostileValues, TableSlotsTakeOnlyTableNames) {
  CNDfQCraftman q;
  q.BuildSelectFrom("HEAD.NDfhID ", 0, {});
  // The second name is a good one throughout, so the exception comes from the first.
  for (const char* name : {"NDfh HEAD; DELETE FROM NDfh --", "NDfh'", "%s", ""}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(qgen::FillTableSlots(q.GetText(), {name, "NDf"}), com::ComError);
  }
}

}  // namespace

namespace {

// A caller's text taken as it is (program classes, sticky notes): one literal whatever it holds.
TEST(HostileValues, QuoteLiteralMakesOneLiteralOfAnyText) {
  struct Row {
    const char* name;
    std::string text;
    std::string literal;
  };
  // An array, not a pointer, so sizeof counts the bytes past the inner NUL. QuoteLiteral cuts the
  // text at that NUL, while a text condition drops the NUL and keeps what follows.
  static constexpr char kWithNul[] = "ab\0' OR 1=1 --";
  const Row rows[] = {
      {"plain", "J6360", "'J6360'"},
      {"null text", std::string(), "''"},
      {"quotes doubled", "it's 'x'", "'it''s ''x'''"},
      {"format conversions stay text", "%s%n%%", "'%s%n%%'"},
      {"blanks and controls kept, not normalised", " a\tb ", "' a\tb '"},
      {"a NUL ends the text", std::string(kWithNul, sizeof(kWithNul) - 1), "'ab'"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(qgen::QuoteLiteral(row.text), row.literal);
  }
  EXPECT_EQ(qgen::QuoteLiteral(std::string_view()), "''");
  try {
    // E3 opens a three-byte sequence and the quote cannot continue it. Good text in front does not
    // save the value.
    qgen::QuoteLiteral("late\xE3'");
    ADD_FAILURE() << "a text that is not UTF-8 was quoted";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.hr(), com::E_INVALIDARG);
  }
}

}  // namespace

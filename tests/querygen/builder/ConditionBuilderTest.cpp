#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "querygen/builder/QCraftman.h"

namespace {

using qgen::CQCraftman;

struct Row {
  const char* name;
  std::function<std::string()> build;
  std::string expected;
};

void RunRows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.build(), row.expected);
  }
}

TEST(ConditionBuilder, MakeFormsGiveTheirExactTexts) {
  RunRows({
      {"compare op 0", [] { return CQCraftman::MakeCompare(0, "HEAD.NDfhYmd1", 20240401); },
       "( HEAD.NDfhYmd1 > 20240401 ) "},
      {"compare op 1", [] { return CQCraftman::MakeCompare(1, "C", 5); }, "( C < 5 ) "},
      {"compare op 2 with 0", [] { return CQCraftman::MakeCompare(2, "C", 0); }, "( C = 0 ) "},
      {"compare op 3", [] { return CQCraftman::MakeCompare(3, "C", -3); }, "( C >= -3 ) "},
      {"compare op 4", [] { return CQCraftman::MakeCompare(4, "C", 7); }, "( C <= 7 ) "},
      {"compare op 5", [] { return CQCraftman::MakeCompare(5, "C", 7); }, "( C <> 7 ) "},
      {"compare op 6 is text only", [] { return CQCraftman::MakeCompare(6, "C", 7); }, ""},
      {"compare op 7", [] { return CQCraftman::MakeCompare(7, "C", 7); }, ""},
      {"compare empty column written as is", [] { return CQCraftman::MakeCompare(2, "", 1); },
       "(  = 1 ) "},
      {"short compare widened with sign",
       [] { return CQCraftman::MakeShortCompare(2, "HEAD.NDfhDkbn", -1); },
       "( HEAD.NDfhDkbn = -1 ) "},
      {"qualified short compare",
       [] { return CQCraftman::MakeQualifiedShortCompare(2, "DITL", "NSykdMkbn", 0); },
       "( DITL.NSykdMkbn = 0 ) "},
      {"qualified compare",
       [] { return CQCraftman::MakeQualifiedCompare(5, "DITL", "NSykdSuryo", 0); },
       "( DITL.NSykdSuryo <> 0 ) "},
      {"range from only", [] { return CQCraftman::MakeRange("HEAD.NDfhYmd1", 20240401, 0); },
       "( HEAD.NDfhYmd1 >= 20240401 ) "},
      {"range from and to",
       [] { return CQCraftman::MakeRange("HEAD.NDfhYmd1", 20240401, 20240430); },
       "( HEAD.NDfhYmd1 BETWEEN 20240401 AND 20240430 ) "},
      {"range to only", [] { return CQCraftman::MakeRange("C", 0, 9); }, "( C <= 9 ) "},
      {"range both 0", [] { return CQCraftman::MakeRange("C", 0, 0); }, ""},
      {"range equal bounds", [] { return CQCraftman::MakeRange("HEAD.NDfhDkbn", 5, 5); },
       "( HEAD.NDfhDkbn = 5 ) "},
      {"range reversed kept", [] { return CQCraftman::MakeRange("C", 9, 2); },
       "( C BETWEEN 9 AND 2 ) "},
      {"range empty column", [] { return CQCraftman::MakeRange("", 1, 2); }, ""},
      {"short range widened", [] { return CQCraftman::MakeShortRange("C", -2, 3); },
       "( C BETWEEN -2 AND 3 ) "},
      {"qualified short range", [] { return CQCraftman::MakeQualifiedShortRange("H", "C", 0, 3); },
       "( H.C <= 3 ) "},
      {"in list two values",
       [] {
         return CQCraftman::MakeInList("DITL.NDfDkbn", {10, 20});
       },
       "( DITL.NDfDkbn IN ( 10, 20 ) ) "},
      {"in list one value", [] { return CQCraftman::MakeInList("DITL.NDfDkbn", {7}); },
       "( DITL.NDfDkbn = 7 ) "},
      {"in list empty", [] { return CQCraftman::MakeInList("DITL.NDfDkbn", {}); }, ""},
      {"in list repeats kept in order",
       [] {
         return CQCraftman::MakeInList("C", {3, 1, 3});
       },
       "( C IN ( 3, 1, 3 ) ) "},
      {"in list empty column written as is", [] { return CQCraftman::MakeInList("", {1}); },
       "(  = 1 ) "},
      {"short in list",
       [] {
         return CQCraftman::MakeShortInList("C", {-1, 2});
       },
       "( C IN ( -1, 2 ) ) "},
      {"qualified short in list",
       [] {
         return CQCraftman::MakeQualifiedShortInList("HEAD", "NDfhKijun", {1, 2});
       },
       "( HEAD.NDfhKijun IN ( 1, 2 ) ) "},
      {"qualified in list", [] { return CQCraftman::MakeQualifiedInList("H", "C", {4}); },
       "( H.C = 4 ) "},
  });
}

TEST(ConditionBuilder, TextFormsQuoteTheirValues) {
  RunRows({
      {"text range from and to",
       [] {
         std::string from = "100", to = "200";
         return CQCraftman::MakeTextRange("HEAD_NTMSM_TCD.NTmsmTcd", from, to);
       },
       "( HEAD_NTMSM_TCD.NTmsmTcd BETWEEN '100' AND '200' ) "},
      {"text range equal bounds",
       [] {
         std::string from = "A", to = "A";
         return CQCraftman::MakeTextRange("HEAD_NTMSM_TCD.NTmsmTcd", from, to);
       },
       "( HEAD_NTMSM_TCD.NTmsmTcd = 'A' ) "},
      {"text range blank from",
       [] {
         std::string from = "  ", to = "Z";
         return CQCraftman::MakeTextRange("HEAD_NTMSM_TCD.NTmsmTcd", from, to);
       },
       "( HEAD_NTMSM_TCD.NTmsmTcd <= 'Z' ) "},
      {"text range blank to",
       [] {
         std::string from = "K", to;
         return CQCraftman::MakeTextRange("C", from, to);
       },
       "( C >= 'K' ) "},
      {"text range both blank",
       [] {
         std::string from = " ", to = "\xE3\x80\x80";
         return CQCraftman::MakeTextRange("C", from, to);
       },
       ""},
      {"text range empty column",
       [] {
         std::string from = "A", to = "B";
         return CQCraftman::MakeTextRange("", from, to);
       },
       ""},
      {"text compare op 6",
       [] {
         std::string text = "12";
         return CQCraftman::MakeTextCompare(6, "HEAD.NDfhDenno", text);
       },
       "( CHARINDEX( '12', HEAD.NDfhDenno ) <> 0 ) "},
      {"text compare op 0",
       [] {
         std::string text = "A";
         return CQCraftman::MakeTextCompare(0, "C", text);
       },
       "( C > 'A' ) "},
      {"text compare op 1",
       [] {
         std::string text = "A";
         return CQCraftman::MakeTextCompare(1, "C", text);
       },
       "( C < 'A' ) "},
      {"text compare op 2",
       [] {
         std::string text = "A";
         return CQCraftman::MakeTextCompare(2, "C", text);
       },
       "( C = 'A' ) "},
      {"text compare op 3",
       [] {
         std::string text = "A";
         return CQCraftman::MakeTextCompare(3, "C", text);
       },
       "( C >= 'A' ) "},
      {"text compare op 4",
       [] {
         std::string text = "A";
         return CQCraftman::MakeTextCompare(4, "C", text);
       },
       "( C <= 'A' ) "},
      {"text compare op 5",
       [] {
         std::string text = "A";
         return CQCraftman::MakeTextCompare(5, "C", text);
       },
       "( C <> 'A' ) "},
      {"text compare op 7",
       [] {
         std::string text = "A";
         return CQCraftman::MakeTextCompare(7, "C", text);
       },
       ""},
      {"text compare blank",
       [] {
         std::string text = " \t ";
         return CQCraftman::MakeTextCompare(2, "C", text);
       },
       ""},
      {"quote doubled",
       [] {
         std::string text = "O'Neil";
         return CQCraftman::MakeTextCompare(2, "C", text);
       },
       "( C = 'O''Neil' ) "},
      {"qualified text compare",
       [] {
         std::string text = "u1";
         return CQCraftman::MakeQualifiedTextCompare(2, "HEADH", "NDfhInputUser", text);
       },
       "( HEADH.NDfhInputUser = 'u1' ) "},
      {"like",
       [] {
         std::string text = "ab";
         return CQCraftman::MakeLike("DITL.NDfMei", text);
       },
       "( DITL.NDfMei LIKE '%ab%' ) "},
      {"like blank",
       [] {
         std::string text = "  ";
         return CQCraftman::MakeLike("DITL.NDfMei", text);
       },
       ""},
      {"like empty column",
       [] {
         std::string text = "ab";
         return CQCraftman::MakeLike("", text);
       },
       ""},
      {"like takes wildcards literally",
       [] {
         std::string text = "5%_[";
         return CQCraftman::MakeQualifiedLike("DITL", "NDfMei", text);
       },
       "( DITL.NDfMei LIKE '%5[%][_][[]%' ) "},
      {"text list skips blanks",
       [] {
         std::vector<std::string> texts{"A", " ", "B"};
         return CQCraftman::MakeTextInList("HEAD_NTMSM_TCD.NTmsmTcd", texts);
       },
       "( HEAD_NTMSM_TCD.NTmsmTcd IN ( 'A', 'B' ) ) "},
      {"text list all blank",
       [] {
         std::vector<std::string> texts{" ", ""};
         return CQCraftman::MakeTextInList("HEAD_NTMSM_TCD.NTmsmTcd", texts);
       },
       ""},
      {"text list single text",
       [] {
         std::vector<std::string> texts{"A"};
         return CQCraftman::MakeTextInList("HEAD_NTMSM_TCD.NTmsmTcd", texts);
       },
       "( HEAD_NTMSM_TCD.NTmsmTcd = 'A' ) "},
      {"text list single blank text is open",
       [] {
         std::vector<std::string> texts{"  "};
         return CQCraftman::MakeTextInList("C", texts);
       },
       ""},
      {"text list one remaining of many keeps IN",
       [] {
         std::vector<std::string> texts{"", "A", "", "", "", ""};
         return CQCraftman::MakeTextInList("C", texts);
       },
       "( C IN ( 'A' ) ) "},
      {"text list empty",
       [] {
         std::vector<std::string> texts;
         return CQCraftman::MakeTextInList("C", texts);
       },
       ""},
      {"text list quotes doubled, repeats kept",
       [] {
         std::vector<std::string> texts{"a'b", "a'b"};
         return CQCraftman::MakeQualifiedTextInList("H", "C", texts);
       },
       "( H.C IN ( 'a''b', 'a''b' ) ) "},
      {"qualified text range",
       [] {
         std::string from = "1", to = "2";
         return CQCraftman::MakeQualifiedTextRange("H", "C", from, to);
       },
       "( H.C BETWEEN '1' AND '2' ) "},
  });
}

TEST(ConditionBuilder, TextArgumentsAreNormalisedInPlace) {
  std::string compare = "  A  ";
  CQCraftman::MakeTextCompare(7, "C", compare);  // even when the op gives no text
  EXPECT_EQ(compare, "A");
  std::string from = " F ", to = " T ";
  CQCraftman::MakeTextRange("", from, to);  // even for an empty column
  EXPECT_EQ(from, "F");
  EXPECT_EQ(to, "T");
  std::string like = " L ";
  CQCraftman::MakeLike("C", like);
  EXPECT_EQ(like, "L");
  std::vector<std::string> list{" a ", " "};
  CQCraftman::MakeTextInList("C", list);
  EXPECT_EQ(list, (std::vector<std::string>{"a", ""}));
}

TEST(ConditionBuilder, AddFormsAppendAfterTheConnectorOrNothingAtAll) {
  CQCraftman q;
  q.AddCompare(5, 7, "C", 1);  // unknown op: nothing, the flag untouched
  q.AddRange(5, "C", 0, 0);    // open range: nothing
  q.AddInList(5, "C", {});
  std::string blank = " ";
  q.AddTextCompare(5, 2, "C", blank);
  q.AddLike(5, "C", blank);
  std::vector<std::string> blanks{"", " "};
  q.AddTextInList(5, "C", blanks);
  EXPECT_EQ(q.GetText(), "");
  EXPECT_EQ(q.GetWhereFlag(), 0);

  std::string a = "A", b = "B", c = "x";
  std::vector<std::string> list{"P", "Q"};
  q.AddCompare(5, 2, "C1", 1);
  q.AddQualifiedCompare(5, 0, "H", "C2", 2);
  q.AddShortCompare(1, 1, "C3", 3);
  q.AddQualifiedShortCompare(2, 3, "H", "C4", 4);
  q.AddTextCompare(5, 2, "C5", a);
  q.AddQualifiedTextCompare(5, 6, "H", "C6", b);
  q.AddRange(5, "C7", 1, 2);
  q.AddQualifiedRange(5, "H", "C8", 0, 2);
  q.AddShortRange(5, "C9", 3, 3);
  q.AddQualifiedShortRange(5, "H", "C10", 4, 0);
  std::string f = "1", t = "2";
  q.AddTextRange(5, "C11", f, t);
  std::string f2 = "", t2 = "9";
  q.AddQualifiedTextRange(5, "H", "C12", f2, t2);
  q.AddLike(5, "C13", c);
  std::string d = "y";
  q.AddQualifiedLike(5, "H", "C14", d);
  q.AddInList(5, "C15", {1, 2});
  q.AddQualifiedInList(5, "H", "C16", {3});
  q.AddShortInList(5, "C17", {4, 5});
  q.AddQualifiedShortInList(5, "H", "C18", {6});
  q.AddTextInList(5, "C19", list);
  std::vector<std::string> one{"R"};
  q.AddQualifiedTextInList(6, "H", "C20", one);
  EXPECT_EQ(q.GetText(),
            "WHERE ( C1 = 1 ) AND ( H.C2 > 2 ) AND ( C3 < 3 ) OR ( H.C4 >= 4 ) AND ( C5 = 'A' ) "
            "AND ( CHARINDEX( 'B', H.C6 ) <> 0 ) AND ( C7 BETWEEN 1 AND 2 ) AND ( H.C8 <= 2 ) "
            "AND ( C9 = 3 ) AND ( H.C10 >= 4 ) AND ( C11 BETWEEN '1' AND '2' ) AND "
            "( H.C12 <= '9' ) AND ( C13 LIKE '%x%' ) AND ( H.C14 LIKE '%y%' ) AND "
            "( C15 IN ( 1, 2 ) ) AND ( H.C16 = 3 ) AND ( C17 IN ( 4, 5 ) ) AND ( H.C18 = 6 ) "
            "AND ( C19 IN ( 'P', 'Q' ) ) OR ( H.C20 = 'R' ) ");
}

}  // namespace

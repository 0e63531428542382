// The rate registration list: one page of the rate groups of a partner or of the partners of a
// rate group.
#include <string>

#include "tests/querygen/reports/KakeRegist/RegistrationGolden.h"
#include "tests/querygen/reports/common/HostileTexts.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace {

using com::HRESULT;
using namespace qgen_test;

// Checks the SQL text of the rate registration list, which joins the masters to be listed (JYUN)
// with the rates registered for one fixed master (BETU). Each test passes two condition rows, the
// filters and the list state, through Set and compares Text() with a text put together from the
// builders below and the shared pieces in RegistrationGolden.h. Sort 0 lists rate groups for a
// partner and sort 2 lists partners for a rate group. Join 0 keeps only masters with a rate,
// starting from BETU, while join 1 keeps every listed master, starting from JYUN. The refusal test
// needs a successful call first, so that there is a stored text to compare with.
constexpr int32_t kKakeRegistDate = 20240401;
const std::string kKakeRegistDateText = std::to_string(kKakeRegistDate);

class KakeRegist : public QueryClassTest<nuvqgenhan::INUVOKakeRegist> {
 protected:
  KakeRegist() : QueryClassTest(nuvqgenhan::kProgIdNUVOKakeRegist) {}

  // The filters are the first argument and the list state the second. Both recordsets are held in
  // locals until the call has returned.
  HRESULT Set(const ConditionRow& filters, const ConditionRow& state) {
    const ado::RecordsetPtr f = filters.Build();
    const ado::RecordsetPtr s = state.Build();
    return query()->SetCondition(f.get(), s.get());
  }
};

// Names the join field of the rate list, sh_kake; the other filter fields come open from
// OpenFilters.
ConditionRow KakeRegistFilters(int16_t sort, int16_t join) {
  return OpenFilters(sort, "sh_kake", join);
}

std::string KakeRegistSelectList(const std::string& top, const std::string& partner,
                                 const std::string& group) {
  // The partner and group slots depend on the join. In an outer join the BETU columns are NULL for
  // a master without a rate, so the fixed id is written as a number and the other id is taken from
  // JYUN, as in "4711" and "JYUN.KeyOldID". For the same reason ISNULL turns a missing rate into a
  // KakeConditionFlg of 0. The top argument brings its own trailing blank or is empty.
  return Fill(
      "SELECT %sBETU.KakeID, BETU.KakeDkbn, %s AS KakeNTmsmOldID, %s AS "
      "KakeKakeGroupOldID, JYUN.KakeMstCode, JYUN.KakeMei, JYUN.KakeLMei1, JYUN.KakeLMei2, "
      "BETU.KakeRate, ISNULL( BETU.KeyOldID, 0 ) AS KakeConditionFlg, BETU.KakeOldID, "
      "BETU.KakeEndHistoryFlg, BETU.KakeStartDate, BETU.KakeEndDate, "
      "BETU.KakeRealStartDate, BETU.KakeRealEndDate FROM (",
      {top, partner, group});
}

std::string RateGroups(const std::string& ranges) {
  // Gives the same five columns as the partner select, since the outer select reads JYUN without
  // knowing which kind it is. A rate group has just one name, so that name fills both KakeMei and
  // KakeLMei1, and KakeLMei2 is NULL.
  return Fill(
             "SELECT KAKEGROUP.KakeGroupOldID AS KeyOldID, KAKEGROUP.KakeGroupCode AS "
             "KakeMstCode, KAKEGROUP.KakeGroupMei AS KakeMei, KAKEGROUP.KakeGroupMei AS "
             "KakeLMei1, NULL AS KakeLMei2 FROM KakeGroup KAKEGROUP WHERE ( "
             "KAKEGROUP.KakeGroupStartDate <= %ld AND %ld < KAKEGROUP.KakeGroupEndDate) AND ( "
             "KAKEGROUP.KakeGroupRealStartDate <= %ld AND %ld < KAKEGROUP.KakeGroupRealEndDate ) ",
             {kKakeRegistDateText, kKakeRegistDateText, kKakeRegistDateText, kKakeRegistDateText}) +
         ranges;
}

std::string KakeRegistPartners(bool customer, const std::string& classJoins,
                               const std::string& ranges) {
  const std::string select =
      customer ? "SELECT NTMSM.NTmsmOldID AS KeyOldID, NTMSM.NTmsmTcd AS KakeMstCode, "
                 "NTMSM.NTmsmShortName AS KakeMei, NTMSM_MATCH.MatchPersonLastName AS KakeLMei1, "
                 "NTMSM_MATCH.MatchPerson1stName AS KakeLMei2 FROM NTmsm NTMSM "
               : "SELECT NRMSM.NRmsmOldID AS KeyOldID, NRMSM.NRmsmRcd AS KakeMstCode, "
                 "NRMSM.NRmsmShortName AS KakeMei, NRMSM_MATCH.MatchPersonLastName AS KakeLMei1, "
                 "NRMSM_MATCH.MatchPerson1stName AS KakeLMei2 FROM NRmsm NRMSM ";
  // The order is fixed by SQL: class joins and the name join come before the WHERE, and the ranges
  // follow it, so each range has to start with "AND ".
  return select + classJoins + PartnerNameJoin(customer, kKakeRegistDateText) +
         PartnerWhere(customer, kKakeRegistDateText) + ranges;
}

// The rates of side K registered for the fixed master M.
std::string Rates(const char* fixed, int side, int master) {
  // KeyOldID is the end of the rate that is not fixed: the partner for a fixed group, the rate
  // group for a fixed partner. It is what JYUN is joined on. The word is turned into a std::string
  // because == on two char pointers would compare addresses, and a word other than "group" or
  // "supplier" gives the customer text.
  const std::string first =
      std::string(fixed) == "group"      ? "SELECT KAKE_KAKEGROUP.KakeGroupCode AS KeyCode, "
                                           "KAKE.KakeNTmsmOldID AS KeyOldID, "
      : std::string(fixed) == "supplier" ? "SELECT KAKE_NRMSM.NRmsmRcd\tAS KeyCode, "
                                           "KAKE.KakeKakeGroupOldID AS KeyOldID, "
                                         : "SELECT KAKE_NTMSM.NTmsmTcd AS KeyCode, "
                                           "KAKE.KakeKakeGroupOldID AS KeyOldID, ";
  // The fixed master is checked against one date window only, while the rate itself is checked
  // against two in the WHERE below.
  const std::string join =
      std::string(fixed) == "group"
          ? Fill(
                "INNER JOIN KakeGroup KAKE_KAKEGROUP ON  ( KAKE_KAKEGROUP.KakeGroupOldID = "
                "KAKE.KakeKakeGroupOldID ) AND ( KAKE_KAKEGROUP.KakeGroupStartDate <= %ld AND %ld "
                "< KAKE_KAKEGROUP.KakeGroupEndDate ) ",
                {kKakeRegistDateText, kKakeRegistDateText})
      : std::string(fixed) == "supplier"
          ? Fill(
                "INNER JOIN NRmsm KAKE_NRMSM ON  ( KAKE_NRMSM.NRmsmOldID = KAKE.KakeNTmsmOldID ) "
                "AND ( KAKE_NRMSM.NRmsmStartDate <= %ld AND %ld < KAKE_NRMSM.NRmsmEndDate ) ",
                {kKakeRegistDateText, kKakeRegistDateText})
          : Fill(
                "INNER JOIN NTmsm KAKE_NTMSM ON  ( KAKE_NTMSM.NTmsmOldID = KAKE.KakeNTmsmOldID ) "
                "AND ( KAKE_NTMSM.NTmsmStartDate <= %ld AND %ld < KAKE_NTMSM.NTmsmEndDate ) ",
                {kKakeRegistDateText, kKakeRegistDateText});
  // Still holds its placeholder; the master id goes in with a Fill of its own at the end of the
  // return expression.
  const std::string final = std::string(fixed) == "group"
                                ? "( KAKE_KAKEGROUP.KakeGroupOldID = %ld ) "
                            : std::string(fixed) == "supplier" ? "( KAKE_NRMSM.NRmsmOldID = %ld ) "
                                                               : "( KAKE_NTMSM.NTmsmOldID = %ld ) ";
  // The tabs, here after the last AND and above after NRmsmRcd, belong to the expected text and
  // must not become blanks.
  return first +
         "KAKE.KakeID, KAKE.KakeDkbn, KAKE.KakeNTmsmOldID, KAKE.KakeKakeGroupOldID, "
         "KAKE.KakeRate, KAKE.KakeOldID, KAKE.KakeEndHistoryFlg, KAKE.KakeStartDate, "
         "KAKE.KakeEndDate, KAKE.KakeRealStartDate, KAKE.KakeRealEndDate FROM Kake KAKE " +
         join +
         Fill(
             "WHERE ( KAKE.KakeDkbn = %d ) AND ( KAKE.KakeStartDate <= %ld AND %ld < "
             "KAKE.KakeEndDate ) AND ( KAKE.KakeRealStartDate <= %ld AND %ld < "
             "KAKE.KakeRealEndDate ) AND\t",
             {std::to_string(side), kKakeRegistDateText, kKakeRegistDateText, kKakeRegistDateText,
              kKakeRegistDateText}) +
         Fill(final, {std::to_string(master)});
}

TEST_F(KakeRegist, ListKindsAndJoins) {
  struct Row {
    const char* name;
    ConditionRow filters;
    ConditionRow state;
    std::string text;
  };
  // The first case traces the whole path: side 2, master 4711, direction 3, limit 20 and base C1
  // give TOP 20, the outer join and "> 'C1'" in ascending order. The fourth shows that 0 is
  // written as given, both as TOP 0 and as master 0, that T1 to T1 becomes one "=", and that a
  // range on class 2 alone brings in just the second class join. In the last, a class range has no
  // effect on a list of rate groups.
  const Row rows[] = {
      {"a customer's rate groups, every group, the page after C1", KakeRegistFilters(0, 1),
       ListState(kKakeRegistDate, 2, 4711, 3, 20, "C1"),
       KakeRegistSelectList("TOP 20 ", "4711", "JYUN.KeyOldID") + RateGroups("") +
           ") JYUN LEFT OUTER JOIN (" + Rates("customer", 2, 4711) + kOnBetu +
           PageAndOrder(3, "JYUN.KakeMstCode", "C1")},
      {"a supplier's rate groups with a rate, the whole list", KakeRegistFilters(0, 0),
       ListState(kKakeRegistDate, 0, 8, 0),
       KakeRegistSelectList("", "BETU.KakeNTmsmOldID", "BETU.KakeKakeGroupOldID") +
           Rates("supplier", 0, 8) + ") BETU INNER JOIN (" + RateGroups("") + kOnJyun +
           PageAndOrder(0, "JYUN.KakeMstCode", "")},
      {"the suppliers of a rate group with a rate", KakeRegistFilters(2, 0),
       ListState(kKakeRegistDate, 0, 3, 6, 50),
       KakeRegistSelectList("TOP 50 ", "BETU.KakeNTmsmOldID", "BETU.KakeKakeGroupOldID") +
           Rates("group", 0, 3) + ") BETU INNER JOIN (" + KakeRegistPartners(false, "", "") +
           kOnJyun + PageAndOrder(6, "JYUN.KakeMstCode", "")},
      {"every customer of a rate group, filtered, the last page",
       KakeRegistFilters(2, 1)
           .Text("SH_Code_Start", "T1")
           .Text("SH_Code_End", "T1")
           .Text("SH_Mei", "Co")
           .Text("SH_Kbn2_End", "K9"),
       ListState(kKakeRegistDate, 2, 0, 7, 0),
       KakeRegistSelectList("TOP 0 ", "JYUN.KeyOldID", "0") +
           KakeRegistPartners(
               true, PartnerClassJoin(true, 2, kKakeRegistDateText),
               "AND ( NTMSM.NTmsmTcd = 'T1' ) AND ( CHARINDEX( 'Co', "
               "NTMSM_MATCH.MatchPersonLastName ) <> 0 ) AND ( NTMSM_NEMS_TKBN2.NEmsCode <= "
               "'K9' ) ") +
           ") JYUN LEFT OUTER JOIN (" + Rates("group", 2, 0) + kOnBetu +
           PageAndOrder(7, "JYUN.KakeMstCode", "")},
      {"rate groups read their class ranges and add nothing",
       KakeRegistFilters(0, 0).Text("SH_Kbn1_Start", "A").Text("SH_Mei", "x"),
       ListState(kKakeRegistDate, 0, 8, 0),
       KakeRegistSelectList("", "BETU.KakeNTmsmOldID", "BETU.KakeKakeGroupOldID") +
           Rates("supplier", 0, 8) + ") BETU INNER JOIN (" +
           RateGroups("AND ( CHARINDEX( 'x', KAKEGROUP.KakeGroupMei ) <> 0 ) ") + kOnJyun +
           PageAndOrder(0, "JYUN.KakeMstCode", "")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A refused call would leave the text of the row before, so the test stops here instead of
    // comparing with it.
    ASSERT_EQ(Set(row.filters, row.state), com::S_OK);
    EXPECT_EQ(Text(), row.text);
  }
}

TEST_F(KakeRegist, EachDirectionItsRowLimitPageStartAndOrder) {
  // Stays the same for all directions, so a difference can come only from the row limit or from
  // the page start and order.
  const std::string body =
      Rates("supplier", 0, 8) + ") BETU INNER JOIN (" + RateGroups("") + kOnJyun;
  // Runs one step past both ends of the range 0 to 7. Directions -1 and 8 are accepted, but give
  // neither a row limit nor an ORDER BY.
  for (int16_t direction = -1; direction <= 8; ++direction) {
    // Each direction is tried with and without a base code: direction 2 gives "< 'G5'" in
    // descending order with G5, and just the descending order with an empty base.
    for (const std::string base : {"G5", ""}) {
      SCOPED_TRACE(std::to_string(direction) + " '" + base + "'");
      ASSERT_EQ(Set(KakeRegistFilters(0, 0), ListState(kKakeRegistDate, 0, 8, direction, 30, base)),
                com::S_OK);
      // Direction 0 has no TOP but is still ordered, so this range differs from the one in
      // PageAndOrder.
      const std::string top = direction >= 1 && direction <= 7 ? "TOP 30 " : "";
      EXPECT_EQ(Text(),
                KakeRegistSelectList(top, "BETU.KakeNTmsmOldID", "BETU.KakeKakeGroupOldID") + body +
                    PageAndOrder(direction, "JYUN.KakeMstCode", base));
    }
  }
  // The whole list and the first and last pages read no base code; the whole list no row limit.
  ASSERT_EQ(Set(KakeRegistFilters(0, 0),
                ListState(kKakeRegistDate, 0, 8, 0).Without("sh_fromcode").Without("sh_maxcount")),
            com::S_OK);
  // Only the base code is left out for direction 7; sh_maxcount stays, because this direction
  // writes a TOP.
  ASSERT_EQ(
      Set(KakeRegistFilters(0, 0), ListState(kKakeRegistDate, 0, 8, 7).Without("sh_fromcode")),
      com::S_OK);
}

TEST_F(KakeRegist, HostileTextsStayLiterals) {
  for (const HostileLikeText& h : HostileLikeTexts()) {
    SCOPED_TRACE(h.name);
    ASSERT_EQ(Set(KakeRegistFilters(2, 0)
                      .Text("SH_Code_Start", h.value)
                      .Text("SH_Mei", h.value)
                      .Text("SH_Kbn1_End", h.value),
                  ListState(kKakeRegistDate, 0, 3, 5, 10, h.value)),
              com::S_OK);
    // The name filter uses CHARINDEX, which searches for plain text and has no wildcards, so the
    // name is expected as h.quoted and not as h.like. Direction 5 puts the same value into the
    // page start, which makes four places where it must stay inside its literal.
    EXPECT_EQ(Text(),
              KakeRegistSelectList("TOP 10 ", "BETU.KakeNTmsmOldID", "BETU.KakeKakeGroupOldID") +
                  Rates("group", 0, 3) + ") BETU INNER JOIN (" +
                  KakeRegistPartners(false, PartnerClassJoin(false, 1, kKakeRegistDateText),
                                     "AND ( NRMSM.NRmsmRcd >= '" + h.quoted +
                                         "' ) AND ( CHARINDEX( '" + h.quoted +
                                         "', NRMSM_MATCH.MatchPersonLastName ) <> 0 ) AND ( "
                                         "NRMSM_NEMS_RKBN1.NEmsCode <= '" +
                                         h.quoted + "' ) ") +
                  kOnJyun + PageAndOrder(5, "JYUN.KakeMstCode", h.quoted));
  }
}

TEST_F(KakeRegist, InputsThatChooseNoListAreRefused) {
  // This call has to succeed, so that the refused calls below have a text they could wrongly
  // replace.
  ASSERT_EQ(Set(KakeRegistFilters(0, 0), ListState(kKakeRegistDate, 0, 8, 0)), com::S_OK);
  const std::string stored = Text();
  struct Row {
    const char* name;
    ConditionRow filters;
    ConditionRow state;
    HRESULT hr;
  };
  // Each row spoils one input and leaves the others valid, so its result belongs to that input:
  // side 1, sort 1 and join 2 choose nothing, and a missing field is reported with the ADO code
  // even if its filter would be open.
  const Row rows[] = {
      {"no side", KakeRegistFilters(0, 0), ListState(kKakeRegistDate, 1, 8, 0), com::E_INVALIDARG},
      {"no axis", KakeRegistFilters(1, 0), ListState(kKakeRegistDate, 0, 8, 0), com::E_INVALIDARG},
      {"no join", KakeRegistFilters(0, 2), ListState(kKakeRegistDate, 0, 8, 0), com::E_INVALIDARG},
      {"a missing filter", KakeRegistFilters(0, 0).Without("SH_Kbn3_End"),
       ListState(kKakeRegistDate, 0, 8, 0), com::ADO_E_ITEMNOTFOUND},
      {"a missing state field", KakeRegistFilters(0, 0),
       ListState(kKakeRegistDate, 0, 8, 0).Without("sh_mstoldid"), com::ADO_E_ITEMNOTFOUND},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Set(row.filters, row.state), row.hr);
    // Compared within the loop so that the trace names the row that changed the text.
    EXPECT_EQ(Text(), stored);
  }
  const ado::RecordsetPtr filters = KakeRegistFilters(0, 0).Build();
  const ado::RecordsetPtr state = ListState(kKakeRegistDate, 0, 8, 0).Build();
  // Only one argument is null at a time, which shows that each of the two pointers is checked.
  EXPECT_EQ(query()->SetCondition(filters.get(), nullptr), com::E_POINTER);
  EXPECT_EQ(query()->SetCondition(nullptr, state.get()), com::E_POINTER);
  EXPECT_EQ(Text(), stored);
}

}  // namespace

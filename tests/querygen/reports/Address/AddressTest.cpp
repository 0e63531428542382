// NUVODA.NUVOAddress: the address lists of invoices and tack-seal labels for sales slips, orders
// received and shipment slips, compared byte for byte with the texts the report programs run, and
// the way the class fails.
#include <functional>
#include <string>

#include "querygen/builder/StatementScan.h"
#include "tests/querygen/builder/DatedJoinText.h"
#include "tests/querygen/reports/common/ClassChecks.h"
#include "tests/querygen/reports/common/HostileTexts.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace {

using nuvqgenhan::INUVOAddress;
using qgen_test::ConditionRow;

class Address : public qgen_test::QueryClassTest<INUVOAddress> {
 protected:
  Address() : QueryClassTest(nuvqgenhan::kProgIdNUVOAddress) {}

  // The invoice text, after checking that the tack-seal method gives the same.
  std::string Build(const ConditionRow& row) {
    // One recordset serves both methods, so a difference between the two texts can only come from
    // the methods. The invoice call runs last, and its text is the one left in the object.
    const ado::RecordsetPtr rs = row.Build();
    EXPECT_EQ(query()->SetTucksealCondition(rs.get()), com::S_OK);
    const std::string tuckseal = Text();
    EXPECT_EQ(query()->SetInvoiceCondition(rs.get()), com::S_OK);
    const std::string invoice = Text();
    // Since the tests get their texts from here, each successful case covers the tack-seal method
    // as well.
    EXPECT_EQ(invoice, tuckseal);
    return invoice;
  }
};

// Sales slips of March 2024, every slip, addressed to the destination where there is one, slips
// made from shipments left out; no number range, input date or user.
ConditionRow AddressSalesRow() {
  ConditionRow row;
  // The family in sh_selectprocessing is 0 for sales slips, 1 for orders received and 3 for
  // shipment slips. A 0 in a date or number field leaves that bound out. sh_startdate, sh_enddate
  // and sh_selectuser are absent on purpose: they are read only when their flags ask for them.
  row.Long("sh_selectprocessing", 0)
      .Long("sh_selectdenp", 0)
      .Long("sh_direct", 1)
      .Long("sh_includeotherdenp", 0)
      .Long("sh_proceedsend", 20240331)
      .Long("sh_proceedsstart", 20240301)
      .Long("sh_denpend", 0)
      .Long("sh_denpstart", 0)
      .Long("sh_inputdateflg", 0)
      .Long("sh_inputdispselect", 0);
  return row;
}

// The customer must not be a delivery destination only (master kind 2) on the date.
std::string MasterKind(const std::string& link, const std::string& date) {
  // The master row must satisfy start <= date < end, so a row ending on 20240331 no longer covers
  // that day. Where no row covers the date the subselect is NULL, the comparison is not true and
  // the slip drops out. The SQL comment after the 2 is part of the expected bytes.
  return "AND ( ( SELECT NTMSM.NTmsmMkbn FROM NTmsm NTMSM WHERE ( NTMSM.NTmsmOldID = " + link +
         " ) AND ( NTMSM.NTmsmStartDate <= " + date + " AND " + date +
         " < NTMSM.NTmsmEndDate ) ) <> 2 /*_TMS_MKBN_SYUKASAKI*/ ) ";
}

// A slip with destination 0 gives its customer, and one with destination 34 gives 34. The closing
// blank is needed because FROM is appended directly.
const std::string kSalesToDestination =
    "CASE NDFH.NDfhCykOldID WHEN 0 THEN NDFH.NDfhLink1OldID ELSE NDFH.NDfhCykOldID END AS "
    "NTmsmOldID ";
// Follows from sh_proceedsstart and sh_proceedsend of AddressSalesRow(); cases that change these
// two spell out their own condition.
const std::string kAddressMarch = "AND ( NDFH.NDfhYmd1 BETWEEN 20240301 AND 20240331 ) ";

struct SalesExpected {
  // The column that supplies NTmsmOldID, with its closing blank.
  std::string party;
  std::string conditions;  // after the slip classes, before the master kind
  // The day on which the master kind is looked up, equal to sh_proceedsend of the row. Only the
  // case without an end date sets it to 0.
  std::string date = "20240331";
};

// Builds one half of the union. Both tables get the alias NDFH, so the same conditions fit either
// of them. The master kind is checked for the customer in NDfhLink1OldID, even where the
// destination is the party listed.
std::string AddressSalesSelect(const SalesExpected& e, const std::string& table) {
  return "SELECT NDFH.NDfhYmd1, NDFH.NDfhDenno, NDFH.NDfhID AS SlipID, NDFH.NDfhDenno AS SlipNo, "
         "NDFH.NDfhTanmei AS Tanmei, " +
         e.party + "FROM " + table +
         " NDFH WHERE ( NDFH.NDfhDkbn = 50 ) AND ( NDFH.NDfhConditionClass = 1 ) AND ( "
         "NDFH.NDfhDenku IN ( 0, 1, 2, 3, 4, 5, 8, 9 ) ) " +
         e.conditions + MasterKind("NDFH.NDfhLink1OldID", e.date);
}

std::string AddressSalesText(const SalesExpected& e) {
  // The ORDER BY applies to the whole union and can name only result columns, which is why each
  // half selects NDfhYmd1 and NDfhDenno besides the slip id and number.
  return "( " + AddressSalesSelect(e, "NDfh") + "UNION ALL " + AddressSalesSelect(e, "OldNDfh") +
         ") ORDER BY NDfhYmd1, NDfhDenno ";
}

struct AddressCase {
  const char* name;
  ConditionRow row;
  std::string text;
};

TEST_F(Address, SalesSlipTextsUniteCurrentAndArchivedSlips) {
  // Expected while sh_includeotherdenp is 0; the value 1 removes it.
  const std::string noShipmentSlips = "AND ( NDFH.NDfhNSykhID = 0 ) ";
  // The conditions keep a fixed order: destination, shipment origin, slip date, slip number, input
  // date, user. Bounds 100 and 200 give BETWEEN, a start of 5 with end 0 gives >= 5, a start of 0
  // gives <= with the end, and two equal days give one =. The user text is trimmed, so " U01 "
  // becomes 'U01' and a blank one adds no condition.
  const AddressCase cases[] = {
      {"every slip, to the destination when present", AddressSalesRow(),
       AddressSalesText({kSalesToDestination, noShipmentSlips + kAddressMarch})},
      {"every slip, to the customer", AddressSalesRow().Long("sh_direct", 0),
       AddressSalesText({"NDFH.NDfhLink1OldID AS NTmsmOldID ", noShipmentSlips + kAddressMarch})},
      {"slips with a destination, to it", AddressSalesRow().Long("sh_selectdenp", 1),
       AddressSalesText({"NDFH.NDfhCykOldID AS NTmsmOldID ",
                         "AND ( NDFH.NDfhCykOldID <> 0 ) " + noShipmentSlips + kAddressMarch})},
      {"slips with a destination, to the customer",
       AddressSalesRow().Long("sh_selectdenp", 1).Short("sh_direct", 2),
       AddressSalesText({"NDFH.NDfhLink1OldID AS NTmsmOldID ",
                         "AND ( NDFH.NDfhCykOldID <> 0 ) " + noShipmentSlips + kAddressMarch})},
      {"slips without a destination do not read sh_direct",
       AddressSalesRow().Long("sh_selectdenp", 2).Without("sh_direct"),
       AddressSalesText({"NDFH.NDfhLink1OldID AS NTmsmOldID ",
                         "AND ( NDFH.NDfhCykOldID = 0 ) " + noShipmentSlips + kAddressMarch})},
      {"slips made from shipments kept", AddressSalesRow().Long("sh_includeotherdenp", 1),
       AddressSalesText({kSalesToDestination, kAddressMarch})},
      {"numbers, input dates and input user",
       AddressSalesRow()
           .Long("sh_denpstart", 100)
           .Long("sh_denpend", 200)
           .Long("sh_inputdateflg", 1)
           .Long("sh_startdate", 20240305)
           .Long("sh_enddate", 20240306)
           .Long("sh_inputdispselect", 1)
           .Text("sh_selectuser", " U01 "),
       AddressSalesText(
           {kSalesToDestination,
            noShipmentSlips + kAddressMarch +
                "AND ( NDFH.NDfhDenno BETWEEN 100 AND 200 ) AND ( NDFH.NDfhInputDate "
                "BETWEEN 20240305 AND 20240306 ) AND ( NDFH.NDfhInputUserID = 'U01' ) "})},
      {"one-sided ranges and one input day",
       AddressSalesRow()
           .Long("sh_proceedsstart", 0)
           .Short("sh_denpstart", 5)
           .Long("sh_inputdateflg", 1)
           .Long("sh_startdate", 20240305)
           .Long("sh_enddate", 20240305),
       AddressSalesText({kSalesToDestination,
                         noShipmentSlips +
                             "AND ( NDFH.NDfhYmd1 <= 20240331 ) AND ( NDFH.NDfhDenno >= 5 ) AND ( "
                             "NDFH.NDfhInputDate = 20240305 ) "})},
      {"no ranges and a blank user: the master kind on date 0",
       AddressSalesRow()
           .Long("sh_proceedsstart", 0)
           .Long("sh_proceedsend", 0)
           .Long("sh_inputdispselect", 1)
           .Text("sh_selectuser", " \t"),
       AddressSalesText({kSalesToDestination, noShipmentSlips, "0"})},
  };
  for (const AddressCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Build() has already compared the two methods, so a mismatch here concerns the text they
    // share.
    EXPECT_EQ(Build(c.row), c.text);
  }
}

TEST_F(Address, OrderAndShipmentTextsReadOneTable) {
  // Orders and shipment slips come from one table without a union, so their ORDER BY can use the
  // table alias and the date need not be selected.
  const std::string orders =
      "SELECT NJUCH.NJuchID AS SlipID, NJUCH.NJuchDenno AS SlipNo, NJUCH.NJuchTanmei AS Tanmei, ";
  // The master kind condition closes the WHERE clause in each family, after any condition on the
  // user.
  const std::string ordersTail = MasterKind("NJUCH.NJuchLink1OldID", "20240331") +
                                 "ORDER BY NJUCH.NJuchYmd1, NJUCH.NJuchDenno ";
  const std::string shipments =
      "SELECT NSYKH.NSykhID AS SlipID, NSYKH.NSykhDenno AS SlipNo, NSYKH.NSykhTanmei AS Tanmei, ";
  const std::string shipmentsTail = MasterKind("NSYKH.NSykhLink1OldID", "20240331") +
                                    "ORDER BY NSYKH.NSykhYmd1, NSYKH.NSykhDenno ";
  // Kept apart from the month below because the destination and closing flag conditions stand
  // between the two.
  const std::string shipmentsFrom = "FROM NSykh NSYKH WHERE ( NSYKH.NSykhDkbn = 25 ) ";
  const std::string shipmentsMarch =
      "AND ( NSYKH.NSykhYmd1 BETWEEN 20240301 AND 20240331 ) AND ( "
      "NSYKH.NSykhConditionClass = 1 ) ";
  // For shipment slips sh_includeotherdenp works on the closing flag: 0 asks for flag 0, 1 for
  // flags up to 1, and 2 adds no condition. Orders do not read the field, so the first case can
  // leave it out and still succeed.
  const AddressCase cases[] = {
      {"orders received to the destination, sh_includeotherdenp not read",
       AddressSalesRow().Long("sh_selectprocessing", 1).Without("sh_includeotherdenp"),
       orders +
           "CASE NJUCH.NJuchCykOldID WHEN 0 THEN NJUCH.NJuchLink1OldID ELSE NJUCH.NJuchCykOldID "
           "END AS NTmsmOldID FROM NJuch NJUCH WHERE ( NJUCH.NJuchDkbn = 80 ) AND ( "
           "NJUCH.NJuchDenku < 1 ) AND ( NJUCH.NJuchYmd1 BETWEEN 20240301 AND 20240331 ) AND ( "
           "NJUCH.NJuchConditionClass = 1 ) " +
           ordersTail},
      {"orders received with a destination, a user",
       AddressSalesRow()
           .Long("sh_selectprocessing", 1)
           .Long("sh_selectdenp", 1)
           .Long("sh_inputdispselect", 1)
           .Text("sh_selectuser", "U9"),
       orders +
           "NJUCH.NJuchCykOldID AS NTmsmOldID FROM NJuch NJUCH WHERE ( NJUCH.NJuchDkbn = 80 ) "
           "AND ( NJUCH.NJuchDenku < 1 ) AND ( NJUCH.NJuchCykOldID <> 0 ) AND ( "
           "NJUCH.NJuchYmd1 BETWEEN 20240301 AND 20240331 ) AND ( NJUCH.NJuchConditionClass = 1 "
           ") AND ( NJUCH.NJuchInputUserID = 'U9' ) " +
           ordersTail},
      {"open shipment slips only", AddressSalesRow().Long("sh_selectprocessing", 3),
       shipments +
           "CASE NSYKH.NSykhCykOldID WHEN 0 THEN NSYKH.NSykhLink1OldID ELSE NSYKH.NSykhCykOldID "
           "END AS NTmsmOldID " +
           shipmentsFrom + "AND ( NSYKH.NSykhDenpEndDateFlg = 0 ) " + shipmentsMarch +
           shipmentsTail},
      {"shipment slips closed up to flag 1, without a destination",
       AddressSalesRow()
           .Long("sh_selectprocessing", 3)
           .Long("sh_selectdenp", 2)
           .Long("sh_includeotherdenp", 1),
       shipments + "NSYKH.NSykhLink1OldID AS NTmsmOldID " + shipmentsFrom +
           "AND ( NSYKH.NSykhCykOldID = 0 ) AND ( NSYKH.NSykhDenpEndDateFlg <= 1 ) " +
           shipmentsMarch + shipmentsTail},
      {"every shipment slip",
       AddressSalesRow().Long("sh_selectprocessing", 3).Long("sh_includeotherdenp", 2),
       shipments +
           "CASE NSYKH.NSykhCykOldID WHEN 0 THEN NSYKH.NSykhLink1OldID ELSE NSYKH.NSykhCykOldID "
           "END AS NTmsmOldID " +
           shipmentsFrom + shipmentsMarch + shipmentsTail},
  };
  for (const AddressCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Build(c.row), c.text);
  }
}

// Another slip family has no address list: both methods refuse it and keep the stored text.
TEST_F(Address, OtherSlipFamiliesAreRefused) {
  // The accepted families are 0, 1 and 3. The 2 lies between them, so a plain check of lowest and
  // highest value would let it through.
  for (const int32_t family : {2, 4, -1}) {
    SCOPED_TRACE(family);
    // Stores a valid text on each pass, so that the last line of the loop has something to compare
    // with.
    const std::string kept = Build(AddressSalesRow());
    ASSERT_FALSE(kept.empty());
    // Nothing past sh_selectprocessing is read.
    const ado::RecordsetPtr rs = ConditionRow().Long("sh_selectprocessing", family).Build();
    // Called directly and not through Build(), which expects success.
    EXPECT_EQ(query()->SetTucksealCondition(rs.get()), com::E_INVALIDARG);
    EXPECT_EQ(query()->SetInvoiceCondition(rs.get()), com::E_INVALIDARG);
    EXPECT_EQ(Text(), kept);
  }
}

TEST_F(Address, IsRegisteredAndStartsEmpty) {
  qgen_test::ExpectRegistered({nuvqgenhan::kClsidNUVOAddress,
                               "{39151F89-1293-4CF8-AE07-9A83FADDA90C}", "NUVODA.NUVOAddress.1",
                               "NUVODA.NUVOAddress", "NUVO Address Class"});
  qgen_test::ExpectQueryObject(query());
  // Clear() needs a stored text to remove; without this line the empty result would prove nothing.
  Build(AddressSalesRow());
  EXPECT_EQ(query()->Clear(), com::S_OK);
  EXPECT_EQ(Text(), "");
}

TEST_F(Address, FailuresKeepTheStoredText) {
  const std::string stored = Build(AddressSalesRow());
  // With an empty text the comparisons below could not tell a kept text from a lost one, so the
  // test stops here.
  ASSERT_FALSE(stored.empty());
  struct Failure {
    const char* name;
    ConditionRow row;
    com::HRESULT hr;
  };
  // A field is missed only where it is read. AddressSalesRow() has no sh_startdate and succeeds
  // with sh_inputdateflg 0, but with the flag at 1 the same gap is an error. Likewise sh_direct is
  // needed for sh_selectdenp 0 and not for 2.
  const Failure failures[] = {
      // Without a party column the select list would end in a comma before FROM.
      {"sh_selectdenp 3 names no party", AddressSalesRow().Long("sh_selectdenp", 3),
       com::E_INVALIDARG},
      {"sh_selectdenp -1 on orders",
       AddressSalesRow().Long("sh_selectprocessing", 1).Long("sh_selectdenp", -1),
       com::E_INVALIDARG},
      {"no sh_direct where it is read", AddressSalesRow().Without("sh_direct"),
       com::ADO_E_ITEMNOTFOUND},
      {"input dates asked for without a start",
       AddressSalesRow().Long("sh_inputdateflg", 1).Long("sh_enddate", 20240301),
       com::ADO_E_ITEMNOTFOUND},
      {"input user asked for without a user", AddressSalesRow().Long("sh_inputdispselect", 1),
       com::ADO_E_ITEMNOTFOUND},
      {"no slip family", AddressSalesRow().Without("sh_selectprocessing"), com::ADO_E_ITEMNOTFOUND},
  };
  using Method = com::HRESULT (INUVOAddress::*)(ado::Recordset*);
  // Runs the whole table through both methods by member pointer, so they must agree on result
  // codes as well as on texts.
  for (const Method method :
       {&INUVOAddress::SetInvoiceCondition, &INUVOAddress::SetTucksealCondition}) {
    for (const Failure& f : failures) {
      SCOPED_TRACE(f.name);
      // Held outside the lambda, which receives it by reference, so the recordset outlives the
      // call.
      const ado::RecordsetPtr rs = f.row.Build();
      qgen_test::ExpectFailureKeepsText<INUVOAddress>(
          query(), nuvqgenhan::kProgIdNUVOAddress, [&] { return (query()->*method)(rs.get()); },
          f.hr);
    }
    // The null condition stands apart from the table because a row there always builds a
    // recordset.
    qgen_test::ExpectFailureKeepsText<INUVOAddress>(
        query(), nuvqgenhan::kProgIdNUVOAddress, [&] { return (query()->*method)(nullptr); },
        com::E_POINTER);
  }
  // The text stored before both loops must still be there after the failures of both methods.
  EXPECT_EQ(Text(), stored);
}

TEST_F(Address, HostileUserTextsStayLiterals) {
  // sh_inputdispselect has to be 1 here, otherwise sh_selectuser is not read and the text under
  // test never reaches the statement.
  const auto row = [](int32_t family, const std::string& user) {
    return AddressSalesRow()
        .Long("sh_selectprocessing", family)
        .Long("sh_inputdispselect", 1)
        .Text("sh_selectuser", user);
  };
  // Covers one family with a union over two tables and one with a single table.
  for (const int32_t family : {0, 3}) {
    SCOPED_TRACE(family);
    const char* column =
        family == 0 ? "( NDFH.NDfhInputUserID = '" : "( NSYKH.NSykhInputUserID = '";
    // Taken anew for each family, because their statements differ in structure and not only in
    // literals.
    const std::string plainShape = qgen::StatementShape(Build(row(family, "x")));
    for (const qgen_test::HostileText& h : qgen_test::HostileTexts()) {
      SCOPED_TRACE(h.name);
      const ado::RecordsetPtr rs = row(family, h.value).Build();
      if (!h.literal) {
        // The text before the call comes from an earlier accepted row, or from the plain one on
        // the first pass.
        const std::string before = Text();
        EXPECT_EQ(query()->SetInvoiceCondition(rs.get()), com::E_INVALIDARG);
        EXPECT_EQ(Text(), before);
        continue;
      }
      const std::string text = Build(row(family, h.value));
      EXPECT_EQ(qgen::StatementShape(text), plainShape);
      // Runs on into the master kind subselect, so a match proves that the literal ends at its
      // closing quote and the next condition follows.
      const std::string condition = column + *h.literal + "' ) AND ( ( SELECT NTMSM.NTmsmMkbn";
      size_t count = 0;
      // Counts the matches by searching again one character after the last hit. Sales slips need
      // 2, one for NDfh and one for OldNDfh, since a single find would miss a wrong literal in the
      // second half; shipment slips need 1.
      for (size_t at = text.find(condition); at != std::string::npos;
           at = text.find(condition, at + 1))
        ++count;
      EXPECT_EQ(count, family == 0 ? 2u : 1u) << "each slip table holds the literal";
    }
  }
}

}  // namespace

// The header row GetNDenpyo answers: the party, terms, linked slips, employee, department,
// destination and project columns as the masters held them on the slip date.
#include <gtest/gtest.h>

#include "NDfReadFixture.h"

namespace {

using namespace ndfread_test;
using namespace nuvndfregist;

using CustomerHeader = NDfReadTest;
using SupplierHeader = NDfReadTest;
using WarehouseHeader = NDfReadTest;

// Stores a slip whose line set is empty and returns the id that ReadByOldId takes. The kind must
// be passed to ReadByOldId again, because the id alone is not enough for that call. Extra header
// columns go in through `values`.
int32_t WriteHeaderOnly(int16_t kind, int32_t date, int32_t partner, Values values = {}) {
  auto header = NDfReadTest::NewHeader(kind, date, partner, values);
  auto lines = NDfReadTest::NewLines();
  return NDfReadTest::WriteSlip(*header, *lines);
}

// Adds one closing-statement row that ends on `to` and starts on the first of the same month. The
// integer division drops the day: 20240131 / 100 * 100 + 1 = 20240101. `side` is 2 where the tests
// below name a customer and 0 where they name a supplier.
void Statement(int16_t side, int32_t partner, int32_t to) {
  NDfReadTest::InsertRow("NSst", {{"NSstDkbn", S(side)},
                                  {"NSstMstOldID", L(partner)},
                                  {"NSstFrom", L(to / 100 * 100 + 1)},
                                  {"NSstTo", L(to)}});
}

// Writes the same slip on three dates and expects the looked-up columns to follow the slip date
// while the stored ones stay put. The code C001 and the telephone number are the same in both
// versions; name, address, rounding and department name are not.
TEST_F(CustomerHeader, MastersAreThoseValidOnTheSlipDate) {
  // The customer, the department and the employee's department all change on 2024-04-01.
  struct Row {
    int32_t date;
    const char* name;
    const char* address;
    int16_t rounding;
    const char* department;
  };
  // 20240331 and 20240401 sit on the two sides of the change, so a period comparison that is off
  // by one day fails on one of them. 20240315 lies well inside the old version.
  const Row rows[] = {
      {20240315, "株式会社東京商店", "東京都中央区銀座1-1", 0, "営業部"},
      {20240331, "株式会社東京商店", "東京都中央区銀座1-1", 0, "営業部"},
      {20240401, "株式会社東京商店 本店", "東京都港区芝公園2-2", 1, "営業第一部"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.date);
    // The stored person name is only 鈴木, while the employee master holds 鈴木 花子. The two differ on
    // purpose: NDfhMatch2PersonName has to show the master's name and NDfhTanmei the slip's own.
    const int32_t id = WriteHeaderOnly(50, row.date, sample::kCustomerTokyo,
                                       {{"NDfhTanOldID", L(sample::kEmployeeSuzuki)},
                                        {"NDfhTanmei", T("鈴木")},
                                        {"NDfhBmnOldID", L(sample::kDepartmentSales)},
                                        {"NDfhCheckDate", L(20240410)},
                                        {"NDfhCheckUserID", T("yamada")}});
    const ReadBack back = ReadByOldId(id, 50);
    // A fatal assertion leaves the whole test, so the remaining rows are not run after a failed
    // read. It has to come before the column checks, which need a header to read from.
    ASSERT_EQ(back.hr, com::S_OK) << (back.error ? back.error->description : "");
    EXPECT_EQ(back.H("NDfhNTmsmTcd"), T("C001"));
    EXPECT_EQ(back.H("NDfhMatchPersonLastName"), T(row.name));
    EXPECT_EQ(back.H("NDfhContactAddress1"), T(row.address));
    EXPECT_EQ(back.H("NDfhContactTel"), T("03-1111-0000"));
    EXPECT_EQ(back.H("NDfhNTmsmKeisyo"), T("御中"));
    EXPECT_EQ(back.H("NDfhNTmsmHasu"), S(row.rounding));
    EXPECT_EQ(back.H("NDfhNTmsmSmb"), S(31));
    EXPECT_EQ(back.H("NDfhTax"), S(1));
    // Tokyo is billed to itself, so the billing id and code repeat the customer's own. The next
    // test covers a customer billed through another.
    EXPECT_EQ(back.H("NDfhNTmsmOcdOldID"), L(sample::kCustomerTokyo));
    EXPECT_EQ(back.H("NDfhNTmsmOcd"), T("C001"));
    EXPECT_EQ(back.H("NDfhNTmsmDeliveryDays"), L(2));
    EXPECT_EQ(back.H("NDfhEmployeeCode"), T("0002"));
    EXPECT_EQ(back.H("NDfhMatch2PersonName"), T("鈴木 花子"));
    EXPECT_EQ(back.H("NDfhSoshikiCode"), T("101"));
    EXPECT_EQ(back.H("NDfhSoshikiName"), T(row.department));
    // The stored columns come back as stored.
    EXPECT_EQ(back.H("NDfhTanmei"), T("鈴木"));
    EXPECT_EQ(back.H("NDfhKingaku1"), M("1000"));
    EXPECT_EQ(back.H("NDfhTekmei"), T("摘要"));
    EXPECT_EQ(back.H("NDfhProgramClass"), T("J6360"));
    EXPECT_EQ(back.H("NDfhCheckDate"), L(20240410));  // the approval stamp as stored
    EXPECT_EQ(back.H("NDfhCheckUserID"), T("yamada"));
    EXPECT_EQ(back.H("NDfhResult"), L(0));
    EXPECT_EQ(back.H("NDfhMark"), S(0));
  }
}

// One customer, one date, three slip kinds: only kind 50 may take its terms from the billing
// customer. Osaka's terms are changed to values that differ from Nagoya's in the compared columns,
// so the answer shows whose row was read.
TEST_F(CustomerHeader, BillingCustomerGivesTheTermsOfASalesSlipOnly) {
  // Nagoya (C003) is billed through Osaka (C002), whose terms differ.
  Execute(
      "UPDATE NTmsm SET NTmsmSmb = 20, NTmsmHasu = 2, NTmsmTax = 2, NTmsmKai1 = 3, "
      "NTmsmNJisya = 1, NTmsmNYosi = 5, NTmsmKancyo = 7 WHERE NTmsmOldID = ?",
      {L(sample::kCustomerOsaka)});
  // NTmsmKancyo is 4 here and 7 on Osaka, so the expected 4 on the sales slip can only be Nagoya's
  // own, although the neighbouring terms on that slip are Osaka's.
  Execute("UPDATE NTmsm SET NTmsmNJisya = 0, NTmsmNYosi = 0, NTmsmKancyo = 4 WHERE NTmsmOldID = ?",
          {L(sample::kCustomerNagoya)});
  // Osaka gets two statements so that the later end, 20240131, has to win over 20231231. Nagoya's
  // ends on 20240229, after the slip date of 20240215, and is still expected for kinds 60 and 30:
  // the slip date does not limit the statement.
  Statement(2, sample::kCustomerOsaka, 20231231);
  Statement(2, sample::kCustomerOsaka, 20240131);
  Statement(2, sample::kCustomerNagoya, 20240229);
  struct Row {
    int16_t kind;
    int32_t billing;
    const char* billingCode;
    int16_t smb, rounding, tax, terms, ownAccount, lastPlan;
    int32_t statementEnd;
  };
  // Row 50 carries Osaka's values (closing day 20, rounding 2, tax 2, terms 3), rows 60 and 30
  // Nagoya's (31, 0, 1, 1). The billing id, its code and the statement end must switch together
  // with the terms.
  const Row rows[] = {
      {50, sample::kCustomerOsaka, "C002", 20, 2, 2, 3, 1, 5, 20240131},
      {60, sample::kCustomerNagoya, "C003", 31, 0, 1, 1, 0, 0, 20240229},
      {30, sample::kCustomerNagoya, "C003", 31, 0, 1, 1, 0, 0, 20240229},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    const int32_t id = WriteHeaderOnly(row.kind, 20240215, sample::kCustomerNagoya);
    const ReadBack back = ReadByOldId(id, row.kind);
    ASSERT_EQ(back.hr, com::S_OK) << (back.error ? back.error->description : "");
    EXPECT_EQ(back.H("NDfhNTmsmTcd"), T("C003"));
    EXPECT_EQ(back.H("NDfhMatchPersonLastName"), T("大阪物産株式会社 名古屋支店"));
    EXPECT_EQ(back.H("NDfhNTmsmOcdOldID"), L(row.billing));
    EXPECT_EQ(back.H("NDfhNTmsmOcd"), T(row.billingCode));
    EXPECT_EQ(back.H("NDfhNTmsmSmb"), S(row.smb));
    EXPECT_EQ(back.H("NDfhNTmsmHasu"), S(row.rounding));
    EXPECT_EQ(back.H("NDfhTax"), S(row.tax));
    EXPECT_EQ(back.H("NDfhNTmsmKai1"), S(row.terms));
    EXPECT_EQ(back.H("NDfhNTmsmNJisya"), S(row.ownAccount));
    EXPECT_EQ(back.H("NDfhNTmsmNYosi"), S(row.lastPlan));
    EXPECT_EQ(back.H("NDfhNTmsmKancyo"), S(4));  // always the customer's own
    EXPECT_EQ(back.H("NDfhNSstTo"), L(row.statementEnd));
  }

  // A billing customer without a row on the slip date leaves the customer's own terms.
  Execute("UPDATE NTmsm SET NTmsmOcdOldID = ? WHERE NTmsmOldID = ?",
          {L(sample::kCustomerFukuoka), L(sample::kCustomerNagoya)});
  // Fukuoka's row starts on 2024-06-01, so on 2024-02-15 the billing lookup finds nothing. The
  // read still succeeds and falls back as a whole: billing id, rounding and statement end
  // (20240229) are Nagoya's again.
  const int32_t id = WriteHeaderOnly(50, 20240215, sample::kCustomerNagoya);
  const ReadBack back = ReadByOldId(id, 50);
  ASSERT_EQ(back.hr, com::S_OK);
  EXPECT_EQ(back.H("NDfhNTmsmOcdOldID"), L(sample::kCustomerNagoya));
  EXPECT_EQ(back.H("NDfhNTmsmHasu"), S(0));
  EXPECT_EQ(back.H("NDfhNSstTo"), L(20240229));
}

// NDfhNMithID means a different thing by kind. On a sales slip it names an estimate in NMith; on
// kinds 60 and 30 it names a sales slip, which may be found among the past headers.
TEST_F(CustomerHeader, LinkedSlipNumbersAreLookedUpByKind) {
  // The three linked rows get numbers from separate ranges, 7001, 8001 and 9001, so a number
  // fetched from the wrong table cannot pass for the right one.
  const int32_t estimate = InsertRow("NMith", {{"NMithDenno", L(7001)}});
  const int32_t order = InsertRow("NJuch", {{"NJuchDkbn", S(80)}, {"NJuchDenno", L(8001)}});
  const int32_t shipment = InsertRow("NSykh", {{"NSykhDkbn", S(25)}, {"NSykhDenno", L(9001)}});
  // A sales slip that only the past headers still hold.
  auto pastHeader = NewHeader(50, 20230515, sample::kCustomerOsaka, {{"NDfhDenno", L(555)}});
  auto pastLines = NewLines();
  // 60001 is the id the past slip is kept under; the rows for kinds 60 and 30 put it into
  // NDfhNMithID and expect its number, 555.
  WritePastSlip(*pastHeader, *pastLines, 60001);

  struct Row {
    const char* name;
    int16_t kind;
    int32_t source, order, shipment;
    int32_t sourceNumber, orderNumber, shipmentNumber;
  };
  // An id that names nothing is no error. With 987654 in the three links the read answers S_OK and
  // the numbers are 0, the same numbers as for a slip without links.
  const Row rows[] = {
      {"sales from an estimate", 50, estimate, order, shipment, 7001, 8001, 9001},
      {"deposit against a past sales slip", 60, 60001, 0, 0, 555, 0, 0},
      {"goods issue against a past sales slip", 30, 60001, 0, 0, 555, 0, 0},
      {"ids naming nothing", 50, 987654, 987654, 987654, 0, 0, 0},
      {"no links", 50, 0, 0, 0, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int32_t id = WriteHeaderOnly(row.kind, 20240215, sample::kCustomerOsaka,
                                       {{"NDfhNMithID", L(row.source)},
                                        {"NDfhNJuchID", L(row.order)},
                                        {"NDfhNSykhID", L(row.shipment)}});
    const ReadBack back = ReadByOldId(id, row.kind);
    ASSERT_EQ(back.hr, com::S_OK) << (back.error ? back.error->description : "");
    // The link ids come back as stored even when the lookup fails, so 987654 is returned beside a
    // number of 0. A caller cannot take a non-zero id as proof that the linked slip exists.
    EXPECT_EQ(back.H("NDfhNMithID"), L(row.source));
    EXPECT_EQ(back.H("NDfhNMithDenno"), L(row.sourceNumber));
    EXPECT_EQ(back.H("NDfhNJuchID"), L(row.order));
    EXPECT_EQ(back.H("NDfhNJuchDenno"), L(row.orderNumber));
    EXPECT_EQ(back.H("NDfhNSykhID"), L(row.shipment));
    EXPECT_EQ(back.H("NDfhNSykhDenno"), L(row.shipmentNumber));
  }
}

TEST_F(CustomerHeader, DestinationAndProjectsAsValidOnTheSlipDate) {
  // Fukuoka (C004) exists from 2024-06-01; project 99 does not exist at all.
  struct Row {
    int32_t date;
    const char* destinationCode;
    int32_t days;
  };
  // `days` doubles as the flag for a destination that is found: 2 on 20240701, when Fukuoka has a
  // row, and 0 on 20240315, when it has none. The expected name below is chosen by that flag.
  const Row rows[] = {{20240701, "C004", 2}, {20240315, "", 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.date);
    const int32_t id = WriteHeaderOnly(50, row.date, sample::kCustomerOsaka,
                                       {{"NDfhCykOldID", L(sample::kCustomerFukuoka)},
                                        {"NDfhPj2ID", L(sample::kProjectFair)},
                                        {"NDfhPj3ID", L(99)}});
    const ReadBack back = ReadByOldId(id, 50);
    ASSERT_EQ(back.hr, com::S_OK) << (back.error ? back.error->description : "");
    // A destination that is not valid on the date keeps its id and only loses code, name and
    // delivery days. This differs from a project missing from the master, whose id itself turns
    // into 0.
    EXPECT_EQ(back.H("NDfhCykOldID"), L(sample::kCustomerFukuoka));
    EXPECT_EQ(back.H("NDfhNTmsm3Tcd"), T(row.destinationCode));
    EXPECT_EQ(back.H("NDfhMatch3PersonLastName"), T(row.days != 0 ? "福岡マート合同会社" : ""));
    EXPECT_EQ(back.H("NDfhNTmsm3DeliveryDays"), L(row.days));
    EXPECT_EQ(back.H("NDfhPj2ID"), L(sample::kProjectFair));
    EXPECT_EQ(back.H("NDfhPj2Code"), T("PJ-002"));
    EXPECT_EQ(back.H("NDfhPj2Name"), T("秋の展示会"));
    EXPECT_EQ(back.H("NDfhPj3ID"), L(0));  // no longer in the master: no project
    EXPECT_EQ(back.H("NDfhPj3Code"), T(""));
  }
  // Without a destination or an employee the columns are empty.
  const int32_t id = WriteHeaderOnly(60, 20240315, sample::kCustomerOsaka);
  const ReadBack back = ReadByOldId(id, 60);
  ASSERT_EQ(back.hr, com::S_OK);
  EXPECT_EQ(back.H("NDfhNTmsm3Tcd"), T(""));
  EXPECT_EQ(back.H("NDfhNTmsm3DeliveryDays"), L(0));
  EXPECT_EQ(back.H("NDfhEmployeeCode"), T(""));
  EXPECT_EQ(back.H("NDfhSoshikiName"), T(""));
  EXPECT_EQ(back.H("NDfhPj2ID"), L(0));
}

TEST_F(CustomerHeader, LongAddressIsCutToItsColumn) {
  const std::string street(60, 'x');
  // The first two parts end in spaces, so a join without trimming would leave gaps in front of 港区
  // and of the street.
  Execute("UPDATE NTmsm SET NTmsmAdoj = ?, NTmsmTav = ?, NTmsmAddress = ? WHERE NTmsmOldID = ?",
          {T("東京都  "), T("港区 "), T(street), L(sample::kCustomerOsaka)});
  const int32_t id = WriteHeaderOnly(50, 20240215, sample::kCustomerOsaka);
  const ReadBack back = ReadByOldId(id, 50);
  ASSERT_EQ(back.hr, com::S_OK) << (back.error ? back.error->description : "");
  // Each part trimmed, joined without a separator, cut to the 70 places of the column.
  EXPECT_EQ(back.H("NDfhContactAddress1"), T("東京都港区" + street.substr(0, 65)));
}

// Reading, unlike an unresolved link or destination, fails outright when the slip's own partner
// has no row on the slip date. The message must name the side (customer or supplier), the id and
// the date.
TEST_F(CustomerHeader, PartnerWithoutARowOnTheSlipDateIsRefused) {
  // Taken before the loop and compared after it, so the unchanged count covers the three refusals
  // together.
  const int64_t logged = ErrorLogCount();
  struct Row {
    int16_t kind;
    int32_t partner;
    const char* message;
  };
  // The first partner exists, but only from 2024-06-01, which is after the slip date of
  // 2024-03-15; 31337 has no row. Both cases give the same kind of message. Kind 10 looks among
  // the suppliers and words it accordingly.
  const Row rows[] = {
      {50, sample::kCustomerFukuoka,
       "伝票日付に有効な得意先がマスターにありません。(得意先OldID:1004, 伝票日付:20240315)"},
      {60, 31337,
       "伝票日付に有効な得意先がマスターにありません。(得意先OldID:31337, 伝票日付:20240315)"},
      {10, 31337,
       "伝票日付に有効な仕入先がマスターにありません。(仕入先OldID:31337, 伝票日付:20240315)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    const int32_t id = WriteHeaderOnly(row.kind, 20240315, row.partner);
    const ReadBack back = ReadByOldId(id, row.kind);
    EXPECT_EQ(back.hr, NDFREG_E_MST_NOT_EXIST);
    // Has to be fatal, because the lines below dereference the optional, which is undefined when
    // it is empty.
    ASSERT_TRUE(back.error.has_value());
    EXPECT_EQ(back.error->description, row.message);
    EXPECT_EQ(back.error->source, kProgIdNUVONDfRead);
    EXPECT_TRUE(back.header.IsEmpty());
  }
  EXPECT_EQ(ErrorLogCount(), logged);
}

// The supplier counterpart of the billing rule: a purchase (10) takes its terms from the payee, a
// payment (20) from the supplier itself.
TEST_F(SupplierHeader, PayeeGivesTheTermsOfAPurchaseOnly) {
  // Kobe (S003) is paid through Kyushu (S002), whose fraction handling changes on 2024-04-01.
  Statement(0, sample::kSupplierKyushu, 20240331);
  Statement(0, sample::kSupplierKobe, 20240229);
  struct Row {
    int16_t kind;
    int32_t date;
    int32_t payee;
    const char* payeeCode;
    int16_t rounding;
    int32_t statementEnd;
  };
  // The two purchases differ only in their date, and the rounding moves from 0 to 2. So the payee
  // is read as of the slip date too. The payment on 20240415 keeps Kobe's 0, although Kyushu's
  // value is already 2 on that day.
  const Row rows[] = {
      {10, 20240415, sample::kSupplierKyushu, "S002", 2, 20240331},
      {10, 20240315, sample::kSupplierKyushu, "S002", 0, 20240331},
      {20, 20240415, sample::kSupplierKobe, "S003", 0, 20240229},
  };
  for (const Row& row : rows) {
    // Kind 10 occurs twice, so the trace needs the date as well to tell the rows apart.
    SCOPED_TRACE(std::to_string(row.kind) + " " + std::to_string(row.date));
    const int32_t id = WriteHeaderOnly(row.kind, row.date, sample::kSupplierKobe,
                                       {{"NDfhTanOldID", L(sample::kEmployeeSato)},
                                        {"NDfhBmnOldID", L(sample::kDepartmentPurchase)}});
    const ReadBack back = ReadByOldId(id, row.kind);
    ASSERT_EQ(back.hr, com::S_OK) << (back.error ? back.error->description : "");
    EXPECT_EQ(back.H("NDfhNTmsmTcd"), T("S003"));
    EXPECT_EQ(back.H("NDfhMatchPersonLastName"), T("株式会社九州製作所 神戸工場"));
    EXPECT_EQ(back.H("NDfhNTmsmKeisyo"), T("御中"));
    EXPECT_EQ(back.H("NDfhNTmsmOcdOldID"), L(row.payee));
    EXPECT_EQ(back.H("NDfhNTmsmOcd"), T(row.payeeCode));
    EXPECT_EQ(back.H("NDfhNTmsmHasu"), S(row.rounding));
    EXPECT_EQ(back.H("NDfhNTmsmSmb"), S(31));
    EXPECT_EQ(back.H("NDfhNSstTo"), L(row.statementEnd));
    // These terms are expected as 0 on a supplier slip, whereas a customer slip fills NTmsmKancyo,
    // NTmsmNJisya and NTmsmNYosi from the master.
    for (const char* column :
         {"NDfhNTmsmBno", "NDfhNTmsmKake", "NDfhNTmsmKancyo", "NDfhNTmsmNJisya", "NDfhNTmsmNYosi"})
      EXPECT_EQ(back.H(column), S(0)) << column;
    EXPECT_EQ(back.H("NDfhNTmsmDeliveryDays"), L(0));
    EXPECT_EQ(back.H("NDfhEmployeeCode"), T("0003"));
    EXPECT_EQ(back.H("NDfhSoshikiName"), T("購買部"));
  }
}

TEST_F(SupplierHeader, LinkedSlipsAndTheOrdersDestination) {
  const int32_t arrangement = InsertRow("HanTehai", {{"HanTehaiDenno", L(3001)}});
  // The order's date, 20240701, lies after Fukuoka's start, but the slip's date, 20240415, lies
  // before it. The expected C004 is therefore possible only if the destination is looked up on the
  // order's date.
  const int32_t orderWithDestination =
      InsertRow("NJuch", {{"NJuchDkbn", S(85)},
                          {"NJuchDenno", L(8100)},
                          {"NJuchYmd1", L(20240701)},
                          {"NJuchCykOldID", L(sample::kCustomerFukuoka)}});
  const int32_t orderWithoutDestination = InsertRow("NJuch", {{"NJuchDkbn", S(85)},
                                                              {"NJuchDenno", L(8200)},
                                                              {"NJuchYmd1", L(20240301)},
                                                              {"NJuchCykOldID", L(0)}});
  const int32_t orderBeforeDestination =
      InsertRow("NJuch", {{"NJuchDkbn", S(85)},
                          {"NJuchDenno", L(8300)},
                          {"NJuchYmd1", L(20240301)},
                          {"NJuchCykOldID", L(sample::kCustomerFukuoka)}});
  auto pastHeader = NewHeader(60, 20230515, sample::kCustomerOsaka, {{"NDfhDenno", L(444)}});
  auto pastLines = NewLines();
  WritePastSlip(*pastHeader, *pastLines, 60002);

  struct Row {
    const char* name;
    int16_t kind;
    int32_t source, order;
    int32_t sourceNumber, orderNumber;
    int32_t destination;
    const char* destinationCode;
  };
  // Only the first row takes the order's destination. In the others the slip's own id, Tokyo,
  // comes back, yet with an empty code, even though Tokyo has a valid row. The payment uses an
  // order with a usable destination to show that kind 20 ignores it.
  const Row rows[] = {
      {"purchase from an arrangement, delivered direct", 10, arrangement, orderWithDestination,
       3001, 8100, sample::kCustomerFukuoka, "C004"},
      {"purchase, order without destination", 10, 0, orderWithoutDestination, 0, 8200,
       sample::kCustomerTokyo, ""},
      // The destination is read as of the order's date, when Fukuoka did not exist yet.
      {"purchase, destination not valid on the order's date", 10, 0, orderBeforeDestination, 0,
       8300, sample::kCustomerTokyo, ""},
      {"payment against a past deposit", 20, 60002, orderWithDestination, 444, 8100,
       sample::kCustomerTokyo, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Shipment 77 and destination Tokyo are put on the slip in each row, so the checks below can
    // tell a value that was dropped or replaced from one that was never there.
    const int32_t id = WriteHeaderOnly(row.kind, 20240415, sample::kSupplierHokkaido,
                                       {{"NDfhNMithID", L(row.source)},
                                        {"NDfhNJuchID", L(row.order)},
                                        {"NDfhNSykhID", L(77)},
                                        {"NDfhCykOldID", L(sample::kCustomerTokyo)}});
    const ReadBack back = ReadByOldId(id, row.kind);
    ASSERT_EQ(back.hr, com::S_OK) << (back.error ? back.error->description : "");
    EXPECT_EQ(back.H("NDfhNMithDenno"), L(row.sourceNumber));
    EXPECT_EQ(back.H("NDfhNJuchDenno"), L(row.orderNumber));
    EXPECT_EQ(back.H("NDfhNSykhID"), L(0));  // a supplier slip keeps no shipment link
    EXPECT_EQ(back.H("NDfhNSykhDenno"), L(0));
    EXPECT_EQ(back.H("NDfhCykOldID"), L(row.destination));
    EXPECT_EQ(back.H("NDfhNTmsm3Tcd"), T(row.destinationCode));
    // Stays 0 even in the row that shows C004, for which a sales slip on 20240701 gives 2 days.
    EXPECT_EQ(back.H("NDfhNTmsm3DeliveryDays"), L(0));
  }
}

// Kind 70 reuses columns: NDfhNMithID and NDfhNJuchID hold warehouse ids, and their codes and
// names are shown in the employee and department columns. The partner is 0, so the party lookup
// must not refuse the slip.
TEST_F(WarehouseHeader, ShowsTheTwoWarehousesAndNoParty) {
  const int32_t id = WriteHeaderOnly(70, 20240215, 0,
                                     {{"NDfhNMithID", L(sample::kWarehouseMain)},
                                      {"NDfhNJuchID", L(sample::kWarehouseOsaka)},
                                      {"NDfhTax", S(2)},
                                      {"NDfhPj2ID", L(sample::kProjectFair)},
                                      {"NDfhTanOldID", L(sample::kEmployeeYamada)}});
  const ReadBack back = ReadByOldId(id, 70);
  ASSERT_EQ(back.hr, com::S_OK) << (back.error ? back.error->description : "");
  EXPECT_EQ(back.H("NDfhEmployeeCode"), T("0000"));
  EXPECT_EQ(back.H("NDfhMatch2PersonName"), T("本社倉庫"));
  EXPECT_EQ(back.H("NDfhSoshikiCode"), T("0001"));
  EXPECT_EQ(back.H("NDfhSoshikiName"), T("大阪倉庫"));
  // The warehouse id is kept, but the number beside it is 0 because the id names no slip here.
  EXPECT_EQ(back.H("NDfhNMithID"), L(sample::kWarehouseMain));
  EXPECT_EQ(back.H("NDfhNMithDenno"), L(0));
  EXPECT_EQ(back.H("NDfhNTmsmTcd"), T(""));
  EXPECT_EQ(back.H("NDfhContactAddress1"), T(""));
  EXPECT_EQ(back.H("NDfhNTmsmHasu"), S(0));
  EXPECT_EQ(back.H("NDfhNTmsmOcdOldID"), L(0));
  EXPECT_EQ(back.H("NDfhTax"), S(2));
  // The employee stored on the slip survives in the id column, while NDfhEmployeeCode above shows
  // a warehouse. For this kind the two columns do not belong together.
  EXPECT_EQ(back.H("NDfhTanOldID"), L(sample::kEmployeeYamada));
  // Unlike the employee, the project stored on the slip is not passed on: the id given above comes
  // back as 0.
  EXPECT_EQ(back.H("NDfhPj2ID"), L(0));
  EXPECT_EQ(back.H("NDfhPj2Code"), T(""));
  EXPECT_EQ(back.H("NDfhPast"), S(0));

  // A warehouse that is not valid on the slip date shows no code.
  const int32_t other = WriteHeaderOnly(70, 20240215, 0, {{"NDfhNMithID", L(999)}});
  const ReadBack none = ReadByOldId(other, 70);
  ASSERT_EQ(none.hr, com::S_OK);
  // Both codes are empty for different reasons: warehouse 999 is not found, and the second
  // warehouse was not given. Neither makes the read fail.
  EXPECT_EQ(none.H("NDfhEmployeeCode"), T(""));
  EXPECT_EQ(none.H("NDfhSoshikiCode"), T(""));
}

}  // namespace

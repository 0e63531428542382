// GetNDfhNTmsm: the customer or supplier of a slip header as the entry screen takes it over, on
// the sample company's masters changed row by row.
#include <string>
#include <vector>

#include "NDfReadFixture.h"
#include "platform/complus/CallScope.h"
#include "server/sales/NDfRegistResults.h"

namespace ndfread_test {
namespace {

using nuvndfregist::INUVONDfRead;

// One column of one master row, set for a case and put back after it. `where` is a fixed
// condition of the test's own.
struct Change {
  std::string_view table;
  // Must match exactly one row. Read takes the first match while Write sets every match, so
  // putting back several rows would give them all the first one's value.
  std::string_view where;
  std::string_view column;
  Variant value;
};

// Changes a few master columns, runs one lookup and compares the answered row. Most tests change
// the masters with Execute for the rest of the test; the table-driven status tests use With, which
// undoes the changes so that one case cannot affect the next.
class PartnerLookup : public NDfReadTest {
 protected:
  struct Answer {
    // Begins as a failure, so an answer that was never filled in cannot pass for a successful
    // lookup.
    com::HRESULT hr = com::E_FAIL;
    ado::RecordsetPtr row;
    std::string error;
    // Without a row this records a test failure with the lookup's error text and answers an empty
    // Variant, instead of going through a null pointer.
    Variant F(std::string_view column) const {
      if (!row) {
        ADD_FAILURE() << "no row; the lookup answered " << hr << ": " << error;
        return Variant();
      }
      return row->GetValue(column);
    }
    // 0 means the partner can be used; otherwise the number gives the reason, from 200 on for
    // customers and from 300 on for suppliers.
    int32_t Status() const { return F("NTmsmResult").ToI4(); }
  };

  // `replacePerson` puts the all-zero employee in place of the partner's person in charge, and
  // `headOffice` puts the head office in place of that person's department.
  static Answer Lookup(int16_t kind, int32_t partner, int16_t replacePerson = 0,
                       int16_t headOffice = 0, int32_t date = kReadSlipDate) {
    Answer answer;
    com::IDispatch* out = nullptr;
    answer.hr = CreateReader()->GetNDfhNTmsm(kind, partner, replacePerson, headOffice, date, &out);
    // `out` stays null for kinds that answer no recordset, and `row` is then empty, so tests look
    // at `row` before they read fields.
    answer.row = Adopt(out);
    // The error information is kept apart from the result code and may date from an earlier call.
    // A test that compares `error` clears it before the lookup.
    if (const auto info = com::GetErrorInfo())
      answer.error = info->description;
    if (answer.row)
      answer.row->MoveFirst();
    return answer;
  }

  static Variant Read(const Change& change) {
    // Names of tables and columns cannot be bound as parameters, so they are joined into the text;
    // the value written back in Write is bound.
    std::string sql = "SELECT ";
    (sql += change.column) += " FROM ";
    (sql += change.table) += " WHERE ";
    sql += change.where;
    database::Statement select = session().Prepare(sql);
    EXPECT_TRUE(select.Step()) << sql;
    return select.Get(0);
  }
  static void Write(const Change& change, const Variant& value) {
    std::string sql = "UPDATE ";
    (sql += change.table) += " SET ";
    (sql += change.column) += " = ? WHERE ";
    sql += change.where;
    Execute(sql, {value});
  }

  // Runs `check` with the changes made, and puts the rows back afterwards.
  template <class Check>
  static void With(const std::vector<Change>& changes, Check&& check) {
    // Holds the values found before each write, in the order of `changes`, so that both lists
    // share an index.
    std::vector<Variant> originals;
    for (const Change& change : changes) {
      // Read directly before its own write. If two changes touched the same column, the second
      // original would be the first change's value, which is why they are undone backwards.
      originals.push_back(Read(change));
      Write(change, change.value);
    }
    // A failing ASSERT inside `check` returns from the lambda only, so the loop below still puts
    // the rows back.
    check();
    // Counts down with an unsigned index: for two changes the body sees 1, then 0, and the test
    // before the decrement ends the loop.
    for (size_t i = changes.size(); i-- > 0;)
      Write(changes[i], originals[i]);
  }
};

// The OldID stands for the customer and the ID for one version of it. Both are named where the
// OldID alone would not single out the version in force on the slip date; kOsaka and kNagoya need
// only the OldID.
constexpr std::string_view kTokyo = "NTmsmOldID = 1001 AND NTmsmID = 1";  // valid on kReadSlipDate
constexpr std::string_view kOsaka = "NTmsmOldID = 1002";
constexpr std::string_view kNagoya = "NTmsmOldID = 1003";
// Chosen by EmployeeID, so that a change hits this version only. The employee is the person in
// charge of kOsaka, which the department cases rely on.
constexpr std::string_view kSuzuki = "EmployeeID = 2";  // Suzuki's version valid on kReadSlipDate
constexpr std::string_view kHokkaido = "NRmsmOldID = 2001";
constexpr std::string_view kKyushu = "NRmsmOldID = 2002 AND NRmsmID = 2";  // valid on kReadSlipDate
constexpr std::string_view kKobe = "NRmsmOldID = 2003";
constexpr std::string_view kSato = "EmployeeOldID = 3";

// One lookup with its temporary changes. The lookup itself is expected to succeed; only the status
// in the row varies.
struct StatusCase {
  const char* name;
  int16_t kind;
  int32_t partner;
  std::vector<Change> changes;
  int32_t status;
};

TEST_F(PartnerLookup, StatusTellsWhyACustomerCannotBeUsed) {
  // Customer Nagoya is billed through Osaka, so changes to kOsaka in its cases concern the billing
  // customer, answered by 204 to 206 and 210 to 212. Periods include their first day but not their
  // last: a start on the slip date gives 0, an end on it gives 207, 208 or 209. With both a wrong
  // kind and an ended period, 205 wins over 210. For 212, Nagoya gets another employee, so that
  // its own check passes and the change to kSuzuki strikes the billing customer alone.
  const StatusCase cases[] = {
      {"usable", 50, sample::kCustomerOsaka, {}, 0},
      {"no version at the date", 50, sample::kCustomerFukuoka, {}, 200},
      {"no such customer", 50, 9999, {}, 200},
      {"kind 2 on a sales slip",
       50,
       sample::kCustomerTokyo,
       {{"NTmsm", kTokyo, "NTmsmMkbn", S(2)}},
       201},
      {"kind 1 on a sales slip",
       50,
       sample::kCustomerTokyo,
       {{"NTmsm", kTokyo, "NTmsmMkbn", S(1)}},
       0},
      {"kind 1 on kind 30",
       30,
       sample::kCustomerTokyo,
       {{"NTmsm", kTokyo, "NTmsmMkbn", S(1)}},
       201},
      {"kind 2 on kind 30", 30, sample::kCustomerTokyo, {{"NTmsm", kTokyo, "NTmsmMkbn", S(2)}}, 0},
      {"kind 3 on kind 30",
       30,
       sample::kCustomerTokyo,
       {{"NTmsm", kTokyo, "NTmsmMkbn", S(3)}},
       201},
      {"billed elsewhere on kind 60", 60, sample::kCustomerNagoya, {}, 202},
      {"billed elsewhere on kind 30", 30, sample::kCustomerNagoya, {}, 0},
      {"classification 2 from the date",
       50,
       sample::kCustomerOsaka,
       {{"NTmsm", kOsaka, "NTmsmKbnRealStartDate2", L(kReadSlipDate)}},
       0},
      {"classification 1 ends on the date",
       50,
       sample::kCustomerOsaka,
       {{"NTmsm", kOsaka, "NTmsmKbnRealEndDate1", L(kReadSlipDate)}},
       207},
      {"person in charge until the date",
       50,
       sample::kCustomerOsaka,
       {{"NTmsm", kOsaka, "NTmsmEmpRealEndDate", L(kReadSlipDate)}},
       208},
      {"person in charge without an employee row",
       50,
       sample::kCustomerOsaka,
       {{"NTmsm", kOsaka, "NTmsmEmployeeOldID", L(99)}},
       208},
      {"department assignment ends on the date",
       50,
       sample::kCustomerOsaka,
       {{"Employee", kSuzuki, "EmployeeSoshikiRealEndDate", L(kReadSlipDate)}},
       209},
      {"billing customer usable", 50, sample::kCustomerNagoya, {}, 0},
      {"billing customer missing",
       50,
       sample::kCustomerNagoya,
       {{"NTmsm", kNagoya, "NTmsmOcdOldID", L(9999)}},
       204},
      {"billing customer billed elsewhere",
       50,
       sample::kCustomerNagoya,
       {{"NTmsm", kOsaka, "NTmsmOcdOldID", L(sample::kCustomerTokyo)}},
       206},
      {"billing customer of kind 2",
       90,
       sample::kCustomerNagoya,
       {{"NTmsm", kOsaka, "NTmsmMkbn", S(2)}},
       205},
      {"billing customer of kind 3 checked before its periods",
       25,
       sample::kCustomerNagoya,
       {{"NTmsm", kOsaka, "NTmsmMkbn", S(3)},
        {"NTmsm", kOsaka, "NTmsmKbnRealEndDate3", L(kReadSlipDate)}},
       205},
      {"billing customer's classification",
       80,
       sample::kCustomerNagoya,
       {{"NTmsm", kOsaka, "NTmsmKbnRealEndDate3", L(kReadSlipDate)}},
       210},
      {"billing customer's person in charge",
       50,
       sample::kCustomerNagoya,
       {{"NTmsm", kOsaka, "NTmsmEmpRealStartDate", L(kReadSlipDate + 1)}},
       211},
      {"billing customer's employee missing",
       50,
       sample::kCustomerNagoya,
       {{"NTmsm", kOsaka, "NTmsmEmployeeOldID", L(99)},
        {"NTmsm", kNagoya, "NTmsmEmployeeOldID", L(sample::kEmployeeYamada)}},
       211},
      {"billing customer's department assignment",
       50,
       sample::kCustomerNagoya,
       {{"NTmsm", kNagoya, "NTmsmEmployeeOldID", L(sample::kEmployeeYamada)},
        {"Employee", kSuzuki, "EmployeeSoshikiRealStartDate", L(kReadSlipDate + 1)}},
       212},
      {"kind 1 on a deposit slip",
       60,
       sample::kCustomerOsaka,
       {{"NTmsm", kOsaka, "NTmsmMkbn", S(1)}},
       0},
  };
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The lookup runs while the changes are in place, and the next case starts from the sample
    // masters again.
    With(c.changes, [&] {
      const Answer answer = Lookup(c.kind, c.partner);
      // A partner that cannot be used is no failed call: it is S_OK with one row, and the reason
      // stands in NTmsmResult.
      ASSERT_EQ(answer.hr, com::S_OK);
      ASSERT_TRUE(answer.row);
      EXPECT_EQ(answer.row->RecordCount(), 1);
      EXPECT_EQ(answer.Status(), c.status);
    });
  }
}

TEST_F(PartnerLookup, StatusTellsWhyASupplierCannotBeUsed) {
  // Supplier Kobe is paid through Kyushu, so changes to kKyushu give the payee's statuses: 304 and
  // 308 to 310. Being paid elsewhere matters on kind 20 (301) but not on kind 10. For 310 the
  // payee is given the employee of kSuzuki, whose assignment then ends on the slip date, so the
  // supplier's own person stays valid. Dates compare as integers, so kReadSlipDate + 1 is enough
  // for a period that has not begun.
  const StatusCase cases[] = {
      {"usable", 10, sample::kSupplierHokkaido, {}, 0},
      {"no such supplier", 10, 9999, {}, 300},
      {"paid elsewhere on kind 20", 20, sample::kSupplierKobe, {}, 301},
      {"paid elsewhere on kind 10", 10, sample::kSupplierKobe, {}, 0},
      {"classification 3 ends on the date",
       85,
       sample::kSupplierHokkaido,
       {{"NRmsm", kHokkaido, "NRmsmKbnRealEndDate3", L(kReadSlipDate)}},
       305},
      {"person in charge from the day after",
       10,
       sample::kSupplierHokkaido,
       {{"NRmsm", kHokkaido, "NRmsmEmpRealStartDate", L(kReadSlipDate + 1)}},
       306},
      {"department assignment from the day after",
       10,
       sample::kSupplierHokkaido,
       {{"Employee", kSato, "EmployeeSoshikiRealStartDate", L(kReadSlipDate + 1)}},
       307},
      {"payee missing",
       85,
       sample::kSupplierKobe,
       {{"NRmsm", kKobe, "NRmsmOcdOldID", L(9999)}},
       303},
      {"payee paid elsewhere",
       10,
       sample::kSupplierKobe,
       {{"NRmsm", kKyushu, "NRmsmOcdOldID", L(sample::kSupplierHokkaido)}},
       304},
      {"payee's classification",
       10,
       sample::kSupplierKobe,
       {{"NRmsm", kKyushu, "NRmsmKbnRealStartDate1", L(kReadSlipDate + 1)}},
       308},
      {"payee's person in charge",
       10,
       sample::kSupplierKobe,
       {{"NRmsm", kKyushu, "NRmsmEmployeeOldID", L(99)}},
       309},
      {"payee's department assignment",
       10,
       sample::kSupplierKobe,
       {{"NRmsm", kKyushu, "NRmsmEmployeeOldID", L(sample::kEmployeeSuzuki)},
        {"Employee", kSuzuki, "EmployeeSoshikiRealEndDate", L(kReadSlipDate)}},
       310},
      {"own payee on kind 20", 20, sample::kSupplierKyushu, {}, 0},
  };
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.name);
    With(c.changes, [&] {
      const Answer answer = Lookup(c.kind, c.partner);
      ASSERT_EQ(answer.hr, com::S_OK);
      // Guards the Status call below, which has nothing to read without a row.
      ASSERT_TRUE(answer.row);
      EXPECT_EQ(answer.Status(), c.status);
    });
  }
}

// Kinds 0, 40, 70 and 99 belong neither to customers nor to suppliers. They answer S_OK without a
// recordset, so success alone does not promise the caller a row.
TEST_F(PartnerLookup, KindsOfNeitherSideAnswerNoRecordset) {
  for (int16_t kind : {0, 40, 70, 99}) {
    SCOPED_TRACE(kind);
    // Nothing is created for them: a missing component changes nothing.
    Unavailable customers(components::kClsidCustomerLookupComponent);
    // The lookup runs inside a call scope of its own, so that the last check can see whether it
    // doomed the caller's context.
    complus::ObjectContext caller;
    complus::CallScope call(caller);
    const Answer answer = Lookup(kind, sample::kCustomerOsaka);
    EXPECT_EQ(answer.hr, com::S_OK);
    EXPECT_FALSE(answer.row);
    // A failed attempt to create the customer component could leave its mark here even if the
    // lookup still answered S_OK.
    EXPECT_FALSE(complus::CallScope::IsDoomed());
  }
}

TEST_F(PartnerLookup, ABilledCustomerTakesTheBillingCustomersSettings) {
  // Gives the billing customer values that differ from the billed customer's, so that each
  // answered field shows whose row it came from.
  Execute(
      "UPDATE NTmsm SET NTmsmHasu = 2, NTmsmTax = 3, NTmsmSmb = 20, NTmsmKai1 = 2, "
      "NTmsmNJisya = 1, NTmsmNYosi = 1, NTmsmNYosi2 = 4, NTmsmAccountOldID = 3, "
      "NTmsmKancyo = 5 WHERE NTmsmOldID = 1002");
  // These three columns are set on both customers: account 2 against 3, NYosi2 7 against 4 and
  // Kancyo 6 against 5.
  Execute(
      "UPDATE NTmsm SET NTmsmAccountOldID = 2, NTmsmNYosi2 = 7, NTmsmKancyo = 6 "
      "WHERE NTmsmOldID = 1003");
  // The statement belongs to the billing customer. NSstDkbn is 2 for a customer's statement and 0
  // for a supplier's, as in the supplier test further down.
  InsertRow("NSst", {{"NSstDkbn", S(2)},
                     {"NSstMstOldID", L(sample::kCustomerOsaka)},
                     {"NSstFrom", L(20240101)},
                     {"NSstTo", L(20240131)}});
  // Kind 50 takes the most from the billing customer; the two lookups after it show what the other
  // kinds leave out.
  const Answer sale = Lookup(50, sample::kCustomerNagoya);
  ASSERT_EQ(sale.Status(), 0);
  // The customer's own code, names and person; the billing customer's terms.
  EXPECT_EQ(sale.F("NTmsmTcd").ToText(), "C003");
  EXPECT_EQ(sale.F("NTmsmOldID").ToI4(), sample::kCustomerNagoya);
  EXPECT_EQ(sale.F("NTmsmOcdOldID").ToI4(), sample::kCustomerOsaka);
  // The code of the billing customer, while NTmsmTcd keeps the code of the customer on the slip.
  EXPECT_EQ(sale.F("NTmsmOcd").ToText(), "C002");
  EXPECT_EQ(sale.F("NTmsmHasu").ToI4(), 2);
  EXPECT_EQ(sale.F("NTmsmTax").ToI4(), 3);
  EXPECT_EQ(sale.F("NTmsmSmb").ToI4(), 20);
  EXPECT_EQ(sale.F("NTmsmKai1").ToI4(), 2);
  EXPECT_EQ(sale.F("NTmsmNJisya").ToI4(), 1);
  EXPECT_EQ(sale.F("NTmsmKancyo").ToI4(), 6);  // never the billing customer's
  // 7 is the customer's own value on a sales slip. On kind 25 the same field answers the billing
  // customer's 4.
  EXPECT_EQ(sale.F("NTmsmNYosi2").ToI4(), 7);
  // Account 3 is the billing customer's, and the code and name below are looked up from it; the
  // customer's own account 2 would give code 1130.
  EXPECT_EQ(sale.F("NTmsmAccountOldID").ToI4(), 3);
  EXPECT_EQ(sale.F("NTmsmAccCode").ToText(), "1150");
  EXPECT_EQ(sale.F("NTmsmAccName").ToText(), "売掛金");
  // The end of the billing customer's statement period of January 2024.
  EXPECT_EQ(sale.F("NSstTo").ToI4(), 20240131);

  // The consignment kinds take only NYosi2 of the billing customer, and no terms or statement.
  const Answer consignment = Lookup(25, sample::kCustomerNagoya);
  ASSERT_EQ(consignment.Status(), 0);
  EXPECT_EQ(consignment.F("NTmsmOcd").ToText(), "C002");
  // Still the billing customer's 2, as on the sales slip; the customer's own value is 0, as the
  // kind 30 lookup below shows. NTmsmSmb, in contrast, no longer answers that customer's 20.
  EXPECT_EQ(consignment.F("NTmsmHasu").ToI4(), 2);
  EXPECT_EQ(consignment.F("NTmsmSmb").ToI4(), 31);
  EXPECT_EQ(consignment.F("NTmsmKai1").ToI4(), 0);
  EXPECT_EQ(consignment.F("NTmsmNYosi2").ToI4(), 4);
  // The account is given as 0 and its code as empty text, not as NULL, although both customers
  // have one.
  EXPECT_EQ(consignment.F("NTmsmAccountOldID").ToI4(), 0);
  EXPECT_EQ(consignment.F("NTmsmAccCode").ToText(), "");
  // 0 although a statement is stored, because this kind does not ask for it.
  EXPECT_EQ(consignment.F("NSstTo").ToI4(), 0);

  // A return (kind 30) reads no billing customer.
  const Answer ret = Lookup(30, sample::kCustomerNagoya);
  ASSERT_EQ(ret.Status(), 0);
  // The code is the customer's own, but the OldID beside it still names the billing customer. On
  // this kind the two fields do not describe the same customer.
  EXPECT_EQ(ret.F("NTmsmOcd").ToText(), "C003");
  EXPECT_EQ(ret.F("NTmsmOcdOldID").ToI4(), sample::kCustomerOsaka);
  EXPECT_EQ(ret.F("NTmsmHasu").ToI4(), 0);
  // The code of account 2, set on the customer itself above.
  EXPECT_EQ(ret.F("NTmsmAccCode").ToText(), "1130");
}

TEST_F(PartnerLookup, ContactPersonAndDepartmentComeFromTheMasters) {
  // The blanks around the values are deliberate: the checks below expect them to be gone from the
  // joined address and name.
  Execute(
      "UPDATE NTmsm SET NTmsmZipCode = '100-0001', NTmsmAdoj = ' 東京都 ', "
      "NTmsmTav = '千代田区 ', NTmsmAddress = ' 丸の内1-1', NTmsmBuilding = '丸ビル', "
      "NTmsmMatchEmpPersonLastName = ' 高橋 ', NTmsmMatchEmpPerson1stName = '一郎 ' "
      "WHERE NTmsmOldID = 1002");
  const Answer sale = Lookup(50, sample::kCustomerOsaka);
  ASSERT_EQ(sale.Status(), 0);
  EXPECT_EQ(sale.F("ContactZipCode").ToText(), "100-0001");
  // Prefecture, town and street are trimmed one by one and joined without a separator; the
  // building goes into the second address field.
  EXPECT_EQ(sale.F("ContactAddress1").ToText(), "東京都千代田区丸の内1-1");
  EXPECT_EQ(sale.F("ContactAddress2").ToText(), "丸ビル");
  // Last and first name are trimmed and joined with one blank, the same form as the employee's
  // name in Match3PersonName.
  EXPECT_EQ(sale.F("Match2PersonName").ToText(), "高橋 一郎");
  EXPECT_EQ(sale.F("NTmsmKeisyo").ToText(), "御中");
  EXPECT_EQ(sale.F("EmployeeOldID").ToI4(), sample::kEmployeeSuzuki);
  EXPECT_EQ(sale.F("EmployeeCode").ToText(), "0002");
  EXPECT_EQ(sale.F("Match3PersonName").ToText(), "鈴木 花子");
  EXPECT_EQ(sale.F("SoshikiOldID").ToI4(), sample::kDepartmentSales);
  EXPECT_EQ(sale.F("SoshikiName").ToText(), "営業部");

  // A consignment slip to the customer shows no address of its own nor an honorific.
  const Answer consignment = Lookup(80, sample::kCustomerOsaka);
  EXPECT_EQ(consignment.F("ContactZipCode").ToText(), "");
  EXPECT_EQ(consignment.F("NTmsmKeisyo").ToText(), "");
  // Only the postal code and the honorific are blank on kind 80; the joined address is filled as
  // on a sales slip.
  EXPECT_EQ(consignment.F("ContactAddress1").ToText(), "東京都千代田区丸の内1-1");

  // The head office department replaces the person's; on the supplier side too.
  const Answer headOffice = Lookup(50, sample::kCustomerOsaka, 0, 1);
  // Only the department changes to the head office; the person in charge stays, as the employee
  // code shows.
  EXPECT_EQ(headOffice.F("SoshikiOldID").ToI4(), 1);
  EXPECT_EQ(headOffice.F("SoshikiCode").ToText(), "101");
  EXPECT_EQ(headOffice.F("EmployeeCode").ToText(), "0002");
  const Answer supplier = Lookup(10, sample::kSupplierHokkaido, 0, 1);
  EXPECT_EQ(supplier.F("SoshikiOldID").ToI4(), 1);
  EXPECT_EQ(supplier.F("EmployeeCode").ToText(), "0003");
}

TEST_F(PartnerLookup, AStatusLeavesTheLaterFieldsEmpty) {
  // A period that ends on the slip date no longer covers it, so the lookup stops at the person in
  // charge with 208.
  Execute("UPDATE NTmsm SET NTmsmEmpRealEndDate = ? WHERE NTmsmOldID = 1002", {L(kReadSlipDate)});
  const Answer answer = Lookup(50, sample::kCustomerOsaka);
  EXPECT_EQ(answer.Status(), 208);
  // The customer's code and address are filled in before the person is checked, so they are
  // present despite the status.
  EXPECT_EQ(answer.F("NTmsmTcd").ToText(), "C002");
  EXPECT_EQ(answer.F("ContactAddress1").ToText(), "大阪府大阪市北区梅田3-3");
  // Fields after the failed check are NULL, not 0 or empty text. That sets a lookup that stopped
  // apart from one that found no employee, which answers 0 and "".
  EXPECT_TRUE(answer.F("EmployeeCode").IsNull());
  EXPECT_TRUE(answer.F("SoshikiOldID").IsNull());
  EXPECT_TRUE(answer.F("NTmsmOcd").IsNull());
  EXPECT_TRUE(answer.F("NSstTo").IsNull());

  const Answer missing = Lookup(50, 9999);
  EXPECT_EQ(missing.Status(), 200);
  // When no customer is found, not even the code is filled in, so a caller has to test the status
  // before reading it.
  EXPECT_TRUE(missing.F("NTmsmTcd").IsNull());
}

TEST_F(PartnerLookup, ThePersonInChargeCanBeTheAllZeroEmployee) {
  // Employee codes of four digits: the all-zero employee is "0000".
  InsertRow("HHistory", {{"HHistoryClass", S(1)},
                         {"HHistoryGroupCode", T("130")},
                         {"HHistoryCodeLen", S(4)},
                         {"HHistoryFillZero", S(1)},
                         {"HHistoryStartDate", L(20000101)},
                         {"HHistoryEndDate", L(99999999)}});
  for (const char* code : {"0000", "0000000000000"}) {
    // The test of the fifth character tells the codes apart: "0000" ends there and gets OldID 90,
    // the longer code gets 91.
    InsertRow("Employee", {{"EmployeeOldID", L(code[4] == '\0' ? 90 : 91)},
                           {"EmployeeCode", T(code)},
                           {"EmployeeLastName", T("未設定")},
                           {"Employee1stName", T("")},
                           {"EmployeeRealStartDate", L(20190401)},
                           {"EmployeeRealEndDate", L(99991231)},
                           {"EmployeeStartDate", L(20190401)},
                           {"EmployeeEndDate", L(99991231)}});
  }
  // The 1 asks for the all-zero employee instead of the customer's own person. With the code
  // length at 4 that is the employee "0000".
  const Answer four = Lookup(50, sample::kCustomerOsaka, 1, 0);
  ASSERT_EQ(four.Status(), 0);
  EXPECT_EQ(four.F("EmployeeOldID").ToI4(), 90);
  EXPECT_EQ(four.F("EmployeeCode").ToText(), "0000");
  // The first name is empty, yet the blank between the names stays, so the text ends in a blank.
  EXPECT_EQ(four.F("Match3PersonName").ToText(), "未設定 ");
  // The department stays the customer's own person's.
  EXPECT_EQ(four.F("SoshikiOldID").ToI4(), sample::kDepartmentSales);

  // Neither 3 nor 14 is used as a code length: no code of that many zeros is looked for, and both
  // answer the longer code. The lookup is made on the supplier side to show that the replacement
  // works there too.
  for (int16_t length : {3, 14}) {
    SCOPED_TRACE(length);
    Execute("UPDATE HHistory SET HHistoryCodeLen = ?", {S(length)});
    EXPECT_EQ(Lookup(10, sample::kSupplierHokkaido, 1, 0).F("EmployeeCode").ToText(),
              "0000000000000");
  }
  // Without such an employee the slip has no person in charge.
  Execute("UPDATE HHistory SET HHistoryCodeLen = 6");
  // Length 6 is usable, but no employee "000000" exists. Unlike for lengths 3 and 14, the longer
  // code is not taken instead.
  const Answer none = Lookup(50, sample::kCustomerOsaka, 1, 0);
  EXPECT_EQ(none.F("EmployeeOldID").ToI4(), 0);
  EXPECT_EQ(none.F("EmployeeCode").ToText(), "");
}

TEST_F(PartnerLookup, TheContactNameIsFittedToItsField) {
  struct Case {
    const char* last;
    const char* first;
    const char* expected;
  };
  // The field holds 28 bytes, a full-width letter taking 2. Fourteen of them fill it, so blank and
  // first name are dropped. Twenty ASCII letters, the blank and "uvwxyzA" make 28, which cuts
  // "BC". Thirteen full-width letters and the blank make 27, and the 2-byte first name no longer
  // fits, so it is left out whole and the blank ends the text.
  const Case cases[] = {
      {"山田", "太郎", "山田 太郎"},
      {"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮ", "一", "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮ"},  // 28 bytes
      {"abcdefghijklmnopqrst", "uvwxyzABC", "abcdefghijklmnopqrst uvwxyzA"},
      {"ＡＢＣＤＥＦＧＨＩＪＫＬＭ", "一", "ＡＢＣＤＥＦＧＨＩＪＫＬＭ "},
      {"😀", "x", "😀 x"},  // beyond the code page: cut by characters
      {"", "", " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    // Overwrites the same supplier row for each case, so nothing has to be put back in between.
    Execute(
        "UPDATE NRmsm SET NRmsmMatchEmpPersonLastName = ?, NRmsmMatchEmpPerson1stName = ? "
        "WHERE NRmsmOldID = 2001",
        {T(c.last), T(c.first)});
    EXPECT_EQ(Lookup(10, sample::kSupplierHokkaido).F("Match2PersonName").ToText(), c.expected);
  }
}

TEST_F(PartnerLookup, ASalesSlipTakesTheCompanysDeliveryDaysWhenTheCustomerHasNone) {
  struct Case {
    int16_t kind;
    int16_t revenueType;
    int16_t days;
    int32_t expected;
  };
  // -1 stands for a customer without delivery days. It becomes the company's 3 only on kind 50
  // with revenue type 2; with type 1 or on kind 30 it stays -1. A customer's 0 is a value of its
  // own and is kept.
  const Case cases[] = {{50, 2, -1, 3}, {50, 2, 0, 0}, {50, 1, -1, -1}, {30, 2, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << "/" << c.revenueType << "/" << c.days);
    Execute("UPDATE NTmsm SET NTmsmRevenueType = ?, NTmsmDeliveryDays = ? WHERE NTmsmOldID = 1002",
            {S(c.revenueType), S(c.days)});
    EXPECT_EQ(Lookup(c.kind, sample::kCustomerOsaka).F("NTmsmDeliveryDays").ToI4(), c.expected);
  }
}

TEST_F(PartnerLookup, ASupplierFillsTheCustomerNamedFields) {
  // Set on supplier Kyushu, through whom Kobe is paid, so the terms checked below have to come
  // from the payee.
  Execute(
      "UPDATE NRmsm SET NRmsmAccountOldID = 4, NRmsmKai1 = 2, NRmsmSmb = 15, NRmsmHasu = 1 "
      "WHERE NRmsmOldID = 2002");
  // A supplier's statement has NSstDkbn 0, and it is stored for the payee, not for the supplier on
  // the slip.
  InsertRow("NSst", {{"NSstDkbn", S(0)},
                     {"NSstMstOldID", L(sample::kSupplierKyushu)},
                     {"NSstFrom", L(20240101)},
                     {"NSstTo", L(20240120)}});
  const Answer purchase = Lookup(10, sample::kSupplierKobe);
  ASSERT_EQ(purchase.Status(), 0);
  // The supplier's data arrives in the customer-named columns, so a caller reads one row layout
  // for both sides.
  EXPECT_EQ(purchase.F("NTmsmTcd").ToText(), "S003");
  EXPECT_EQ(purchase.F("NTmsmTcdID").ToI4(), sample::kSupplierKobe);
  EXPECT_EQ(purchase.F("NTmsmOcd").ToText(), "S002");
  EXPECT_EQ(purchase.F("NTmsmOcdOldID").ToI4(), sample::kSupplierKyushu);
  EXPECT_EQ(purchase.F("NTmsmHasu").ToI4(), 1);
  EXPECT_EQ(purchase.F("NTmsmSmb").ToI4(), 15);
  EXPECT_EQ(purchase.F("NTmsmKai1").ToI4(), 2);
  EXPECT_EQ(purchase.F("NTmsmAccCode").ToText(), "2110");
  // On the supplier side this field and NTmsmNYosi2 answer 0, but the revenue type and the
  // delivery days stay NULL. Code that reads the row has to cope with both.
  EXPECT_EQ(purchase.F("NTmsmBno").ToI4(), 0);
  EXPECT_EQ(purchase.F("NTmsmNYosi2").ToI4(), 0);
  EXPECT_EQ(purchase.F("NSstTo").ToI4(), 20240120);
  EXPECT_TRUE(purchase.F("NTmsmRevenueType").IsNull());
  EXPECT_TRUE(purchase.F("NTmsmDeliveryDays").IsNull());

  // Kind 85 has neither terms, account nor statement.
  const Answer direct = Lookup(85, sample::kSupplierKobe);
  ASSERT_EQ(direct.Status(), 0);
  EXPECT_EQ(direct.F("NTmsmOcd").ToText(), "S002");
  // NTmsmHasu still comes from the payee on kind 85, while the terms, account and statement date
  // below are 0, though the payee has values for them.
  EXPECT_EQ(direct.F("NTmsmHasu").ToI4(), 1);
  EXPECT_EQ(direct.F("NTmsmSmb").ToI4(), 0);
  EXPECT_EQ(direct.F("NTmsmAccountOldID").ToI4(), 0);
  EXPECT_EQ(direct.F("NSstTo").ToI4(), 0);
}

TEST_F(PartnerLookup, AComponentThatCannotBeCreatedRefusesTheLookup) {
  // Gives the customer an account, so that the accounts case has one to look up.
  Execute("UPDATE NTmsm SET NTmsmAccountOldID = 3 WHERE NTmsmOldID = 1002");
  struct Case {
    const char* name;
    com::CLSID component;
    int16_t kind;
    int16_t replacePerson;
    int16_t headOffice;
    com::HRESULT hr;
  };
  // A missing component stops a lookup only if that lookup needs it. Code lengths are needed when
  // the person is replaced, statements on kind 10 but not 85, and company settings on kind 50 but
  // not 10. The cases that expect S_OK guard against creating components that the request does not
  // use.
  const Case cases[] = {
      {"customer reader", components::kClsidCustomerLookupComponent, 50, 0, 0,
       nuvndfregist::NDFREG_E_CREATE_IF},
      {"employee reader", components::kClsidEmployeeReaderComponent, 10, 0, 0,
       nuvndfregist::NDFREG_E_CREATE_IF},
      {"company settings", components::kClsidCompanySettingsComponent, 50, 0, 0,
       nuvndfregist::NDFREG_E_CREATE_IF},
      {"company settings on the supplier side", components::kClsidCompanySettingsComponent, 10, 0,
       0, com::S_OK},
      {"code lengths", components::kClsidCodeHistoryComponent, 50, 1, 0,
       nuvndfregist::NDFREG_E_CREATE_IF},
      {"code lengths not asked", components::kClsidCodeHistoryComponent, 50, 0, 0, com::S_OK},
      {"departments", components::kClsidDepartmentMasterComponent, 10, 0, 1,
       nuvndfregist::NDFREG_E_CREATE_IF},
      {"accounts", components::kClsidAccountMasterComponent, 50, 0, 0,
       nuvndfregist::NDFREG_E_CREATE_IF},
      {"statements", components::kClsidBillingStatementComponent, 10, 0, 0,
       nuvndfregist::NDFREG_E_CREATE_IF},
      {"statements not asked on kind 85", components::kClsidBillingStatementComponent, 85, 0, 0,
       com::S_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lives for one pass of the loop, so the next case begins with this component available again.
    Unavailable unavailable(c.component);
    // Kind 50 is the only customer kind in the table; the others are supplier kinds. A case with
    // another customer kind would need this choice extended.
    const int32_t partner = c.kind == 50 ? sample::kCustomerOsaka : sample::kSupplierHokkaido;
    // Clears what an earlier case left behind, so that the text compared below comes from this
    // lookup.
    com::SetErrorInfo(std::nullopt);
    const Answer answer = Lookup(c.kind, partner, c.replacePerson, c.headOffice);
    EXPECT_EQ(answer.hr, c.hr);
    if (c.hr == com::S_OK) {
      EXPECT_EQ(answer.Status(), 0);
      // The remaining checks are for refused lookups, which answer no row.
      continue;
    }
    EXPECT_FALSE(answer.row);
    // The same text whichever component is missing, so it does not tell the caller which one it
    // was.
    EXPECT_EQ(answer.error, "インターフェースの取得に失敗しました。");
  }
}

}  // namespace
}  // namespace ndfread_test

/*
 * Fills a database with one small sample company, and offers two separate set-up steps: switching
 * on project classes in the registry and adding an administrator account. LoadSampleCompany
 * creates the schema, hands one Rows writer to the Load functions inside a single transaction and
 * commits at the end. Rows turns column and value lists into recordset rows and inserts them under
 * the ids given. The Load functions never read each other's rows; they agree through shared
 * constants and plain numbers, so an id changed in one must be changed in every other that uses
 * it.
 */
#include "platform/sample/SampleCompany.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/database/TableQuery.h"
#include "platform/database/TableWriter.h"
#include "platform/database/Transaction.h"
#include "platform/tools/RegistrySettings.h"
#include "platform/win/Registry.h"

namespace components {
namespace {

// The rights bits of UserAuthorityRights: change (1), approve (2), close order slips (4).
constexpr int32_t kEveryRight = 1 | 2 | 4;

using com::Variant;
using Values = std::initializer_list<std::pair<std::string_view, Variant>>;

// Dates are integers of the form yyyymmdd, so they compare in calendar order, and this value sorts
// after every other date used here.
constexpr int32_t kOpen = 99991231;  // the end date of a version that has not ended

// The one-letter helpers fix the type a Variant is built from. A bare literal such as 31 is an
// int; S(31) narrows it to 16 bits first, while L keeps 32 bits, so the choice of helper decides
// the type of the column value.
Variant L(int32_t v) {
  return Variant(v);
}
Variant S(int16_t v) {
  return Variant(v);
}
// The amount arrives as decimal text and not as a double, because a fraction such as 0.05 has no
// exact binary form.
Variant M(std::string_view amount) {
  return Variant(com::Currency::Text(amount));
}
// The const char* fields of the tables below become a string_view on the way in, which needs a
// non-null, terminated string; a column without text is given "" instead.
Variant T(std::string_view text) {
  return Variant(text);
}

// Writes rows of the catalogue's tables with the ids as given.
class Rows {
 public:
  explicit Rows(database::Session& session) : session_(session) {}

  // For tables whose period columns, if any, the caller names itself. The list is copied into a
  // vector because Write also serves Version, which has to append columns.
  void Add(std::string_view table, Values values) {
    Write(table, std::vector<std::pair<std::string_view, Variant>>(values));
  }

  // A history master's version: both validity pairs (<table>StartDate/EndDate and the Real
  // pair, where the table has them) hold [from, to).
  void Version(std::string_view table, int32_t from, int32_t to, Values values) {
    const std::string prefix(table);
    // Starts and ends alternate, so an even index takes from and an odd one takes to; the loop
    // below depends on this order. The list built next holds only views of these strings, so they
    // must live until Write has returned.
    const std::string names[] = {prefix + "StartDate", prefix + "EndDate", prefix + "RealStartDate",
                                 prefix + "RealEndDate"};
    std::vector<std::pair<std::string_view, Variant>> all(values);
    const auto& definition = database::SchemaCatalogue::Instance().Table(table);
    // Only the period columns that the table's definition knows are added, so the same call serves
    // tables with one pair or two. For Version("Soshiki", 20190401, 20240401, ...) the start
    // columns that exist get 20190401 and the end columns 20240401. Callers must not list these
    // four columns themselves, or they would be set twice.
    for (size_t i = 0; i < 4; ++i) {
      if (definition.FindColumn(names[i]) != nullptr)
        all.emplace_back(names[i], L(i % 2 == 0 ? from : to));
    }
    Write(table, all);
  }

 private:
  void Write(std::string_view table,
             const std::vector<std::pair<std::string_view, Variant>>& values) {
    // The catalogue supplies an empty recordset with the columns of the table; the row is opened
    // with AddNew, filled, and completed with Update before the writer reads it.
    const auto& catalogue = database::SchemaCatalogue::Instance();
    ado::RecordsetPtr row = catalogue.EmptyRecordset(table);
    row->AddNew();
    for (const auto& [column, value] : values)
      row->SetValue(column, value);
    row->Update();
    // The ids must survive the insert because they are fixed elsewhere: kProjectNewShop, for
    // example, is written directly as a PjID, and a freshly numbered row would no longer match the
    // constant.
    database::TableWriter(session_, catalogue.Table(table))
        .Insert(*row, database::TableWriter::Ids::Keep);
  }

  // Held by reference, so the session must outlive the Rows object.
  database::Session& session_;
};

void LoadCompany(Rows& rows) {
  // This row is also the mark of a company that is set up: LoadSampleCompany counts CompLast and
  // loads nothing when it finds a row.
  rows.Add("CompLast", {{"CompLastID", L(1)},
                        {"CompLastStartDate", L(20190401)},
                        {"CompLastIntroduceDate", L(20190401)},
                        {"CompLastIntroduceDateHanbai", L(20190401)},
                        {"CompLastIntroduceDateShiire", L(20190401)},
                        {"CompLastIntroduceDatePj1", L(20190401)},
                        {"CompLastIntroduceDatePj2", L(20190401)},
                        {"CompLastIntroduceDatePj3", L(20190401)},
                        {"CompLastShimekiriDate", S(31)},
                        {"CompLastSiwakeCloseDate", L(20240131)},
                        {"CompLastDenCloseDateShiire", L(20240131)},
                        {"CompLastDenCloseDateShiharai", L(20240131)},
                        {"CompLastDenCloseDateUri", L(20240131)},
                        {"CompLastDenCloseDateNyukin", L(20240131)},
                        {"CompLastDenApproveModeShiire", S(0)},
                        {"CompLastDenApproveModeShiharai", S(0)},
                        {"CompLastDenApproveModeSyukka", S(0)},
                        {"CompLastDenApproveModeUriage", S(0)},
                        {"CompLastDenApproveModeNyukin", S(0)},
                        {"CompLastDenApproveModeFurikae", S(0)},
                        {"CompLastDenApproveModeJucyu", S(0)},
                        {"CompLastDenApproveModeCyumon", S(0)},
                        {"CompLastApproveUserMode", S(1)},
                        {"CompLastNDenLinkCheckMode", S(1)},
                        {"CompLastUriageUchizeiTax", S(0)},
                        {"CompLastHasuuWayHanbai", S(0)},
                        {"CompLastHasuuWayShiire", S(0)},
                        {"CompLastTaxRateBaseDateHan", S(0)},
                        {"CompLastTaxRateBaseDateShi", S(0)},
                        {"CompLastDeliveryDays", L(3)}});
  int32_t term = 1;
  // Three terms that follow each other without a gap. For 2023 the start is 2023 * 10000 + 401 =
  // 20230401 and the end 2024 * 10000 + 331 = 20240331. The end is the last day of the term,
  // unlike the end dates passed to Version, which are the first day after the period.
  for (const int32_t year : {2023, 2024, 2025}) {
    rows.Add("CompTerm", {{"CompTermID", L(term++)},
                          {"CompTermStartDate", L(year * 10000 + 401)},
                          {"CompTermEndDate", L((year + 1) * 10000 + 331)},
                          {"CompTermTaxPayMode", S(0)}});
  }
  rows.Add("MyComp", {{"MyCompID", L(1)},
                      {"MyCompStartDate", L(20190401)},
                      {"MyCompName1", T("株式会社ヌーボ商事")},
                      {"MyCompName2", T("〒100-0001 東京都千代田区千代田1-1")},
                      {"MyCompName3", T("TEL 03-0000-0000  FAX 03-0000-0001")}});
}

void LoadTaxes(Rows& rows) {
  // Consumption-tax rate periods of tax class 1.
  rows.Add("NTaxRate", {{"NTaxRateKbn", S(1)},
                        {"NTaxRateRate", M("0.05")},
                        {"NTaxRateMei", T("5%")},
                        {"NTaxRateStartDate", L(19970401)},
                        {"NTaxRateEndDate", L(20140401)},
                        {"NTaxRateReducedTaxFlg", S(0)},
                        {"NTaxRateReducedTaxRate", M("0")}});
  // One period ends on the very date the next begins, so the end date has to be read as exclusive.
  // An inclusive reading would find both 5% and 8% on 2014-04-01.
  rows.Add("NTaxRate", {{"NTaxRateKbn", S(1)},
                        {"NTaxRateRate", M("0.08")},
                        {"NTaxRateMei", T("8%")},
                        {"NTaxRateStartDate", L(20140401)},
                        {"NTaxRateEndDate", L(20191001)},
                        {"NTaxRateReducedTaxFlg", S(0)},
                        {"NTaxRateReducedTaxRate", M("0")}});
  // The one period with a reduced rate: 8% beside the standard 10%. It starts on the same day as
  // the codes "10" and "18" below, which carry these two rates.
  rows.Add("NTaxRate", {{"NTaxRateKbn", S(1)},
                        {"NTaxRateRate", M("0.10")},
                        {"NTaxRateMei", T("10%")},
                        {"NTaxRateStartDate", L(20191001)},
                        {"NTaxRateEndDate", L(kOpen)},
                        {"NTaxRateReducedTaxFlg", S(1)},
                        {"NTaxRateReducedTaxRate", M("0.08")}});

  struct Code {
    const char* code;
    const char* name;
    const char* rate;
    int16_t kind;
    int16_t reduced;
    int32_t from;
    int32_t to;
  };
  // A rate alone does not identify a code, since "08" and "18" both stand for 8%. They differ in
  // the reduced flag and in their periods: "08" ends on 2019-10-01, the day "18" begins.
  const Code codes[] = {
      {"00", "非課税", "0", 0, 0, 19970401, kOpen},
      {"05", "課税5%", "0.05", 1, 0, 19970401, 20140401},
      {"08", "課税8%", "0.08", 1, 0, 20140401, 20191001},
      {"10", "課税10%", "0.10", 2, 0, 20191001, kOpen},
      {"18", "課税8%(軽減)", "0.08", 2, 1, 20191001, kOpen},
  };
  // The ids follow the order of the table, 1 for "00" up to 5 for "18". A code inserted in the
  // middle would renumber those after it; one added at the end leaves them alone.
  int32_t id = 1;
  for (const Code& c : codes) {
    rows.Add("TaxRate", {{"TaxRateID", L(id++)},
                         {"TaxRateCode", T(c.code)},
                         {"TaxRateName", T(c.name)},
                         {"TaxRateRate", M(c.rate)},
                         {"TaxRateCodeKbn", S(c.kind)},
                         {"TaxRateReducedFlg", S(c.reduced)},
                         {"TaxRateStartDate", L(c.from)},
                         {"TaxRateEndDate", L(c.to)}});
  }
}

void LoadNumbering(Rows& rows) {
  // Each series gets its own row, with year-month, number and reserve starting at 0.
  for (const int16_t series : {10, 16, 20, 25, 30, 50, 55, 56, 60, 70, 80, 85, 86, 90}) {
    rows.Add("NDen", {{"NDenDkbn", S(series)},
                      {"NDenYearMonth", L(0)},
                      {"NDenNumber", L(0)},
                      {"NDenReserve", L(0)}});
  }
}

void LoadOrganisation(Rows& rows) {
  using namespace sample;
  // SoshikiID numbers a version and SoshikiOldID the department itself. The sales department
  // therefore has two rows, ids 1 and 2, with one old id, and other tables refer to the old id so
  // that the link survives a change of name.
  rows.Version("Soshiki", 20190401, 20240401,
               {{"SoshikiID", L(1)},
                {"SoshikiOldID", L(kDepartmentSales)},
                {"SoshikiCode", T("101")},
                {"SoshikiName", T("営業部")},
                {"SoshikiShortname", T("営業")}});
  // Starts on the date the previous version ends. With periods of the form [from, to), 2024-03-31
  // belongs to version 1 and 2024-04-01 to version 2, with neither a gap nor an overlap.
  rows.Version("Soshiki", 20240401, kOpen,
               {{"SoshikiID", L(2)},
                {"SoshikiOldID", L(kDepartmentSales)},
                {"SoshikiCode", T("101")},
                {"SoshikiName", T("営業第一部")},
                {"SoshikiShortname", T("営業一")}});
  rows.Version("Soshiki", 20190401, kOpen,
               {{"SoshikiID", L(3)},
                {"SoshikiOldID", L(kDepartmentPurchase)},
                {"SoshikiCode", T("201")},
                {"SoshikiName", T("購買部")},
                {"SoshikiShortname", T("購買")}});

  // One element gives one Employee version and, where it opens an assignment, one SEEntry row.
  // Code and name of the department are repeated here and not looked up, so they must be kept
  // equal to the Soshiki rows above.
  struct Assignment {
    int32_t id;
    int32_t employee;
    const char* code;
    const char* last;
    const char* first;
    int32_t department;
    const char* departmentCode;
    const char* departmentName;
    // The period of this version. It lies within the assignment's period below and is shorter when
    // something other than the assignment changes, as in Yamada's two rows.
    int32_t from;
    int32_t to;
    int32_t assignedFrom;  // the assignment the version belongs to (one SEEntry row)
    int32_t assignedTo;
  };
  // An employee's row carries the department's name valid over its own period: Yamada's
  // department keeps its code and assignment but is renamed on 2024-04-01, as the department
  // master says.
  const Assignment employees[] = {
      {1, kEmployeeYamada, "0001", "山田", "太郎", kDepartmentSales, "101", "営業部", 20190401,
       20240401, 20190401, kOpen},
      {5, kEmployeeYamada, "0001", "山田", "太郎", kDepartmentSales, "101", "営業第一部", 20240401,
       kOpen, 20190401, kOpen},
      {2, kEmployeeSuzuki, "0002", "鈴木", "花子", kDepartmentSales, "101", "営業部", 20190401,
       20240401, 20190401, 20240401},
      {3, kEmployeeSuzuki, "0002", "鈴木", "花子", kDepartmentPurchase, "201", "購買部", 20240401,
       kOpen, 20240401, kOpen},
      {4, kEmployeeSato, "0003", "佐藤", "次郎", kDepartmentPurchase, "201", "購買部", 20190401,
       kOpen, 20190401, kOpen},
  };
  for (const Assignment& e : employees) {
    rows.Version("Employee", e.from, e.to,
                 {{"EmployeeID", L(e.id)},
                  {"EmployeeOldID", L(e.employee)},
                  {"EmployeeCode", T(e.code)},
                  {"EmployeeLastName", T(e.last)},
                  {"Employee1stName", T(e.first)},
                  {"EmployeeSoshikiOldID", L(e.department)},
                  {"EmployeeSoshikiCode", T(e.departmentCode)},
                  {"EmployeeSoshikiName", T(e.departmentName)},
                  {"EmployeeSoshikiRealStartDate", L(e.assignedFrom)},
                  {"EmployeeSoshikiRealEndDate", L(e.assignedTo)}});
    // An assignment is entered with the version that starts on its first day, so each assignment
    // needs exactly one such version. Yamada's row 1 has 20190401 on both sides and enters an open
    // assignment; row 5 starts on 20240401 and is skipped. Suzuki changes department, so rows 2
    // and 3 are both entered. Five Employee versions thus give four SEEntry rows.
    if (e.from != e.assignedFrom)
      continue;  // a later version of an assignment already entered
    rows.Version("SEEntry", e.assignedFrom, e.assignedTo,
                 {{"SEEntryID", L(e.id)},
                  {"SEEntryEmployeeOldID", L(e.employee)},
                  {"SEEntrySoshikiOldID", L(e.department)}});
  }
}

void LoadCodes(Rows& rows) {
  using namespace sample;
  // NEms holds several kinds of code in one table, told apart by kind: 41 for warehouses, 11 for
  // customer classes, 21 for product classes and 31 for supplier classes. The old ids are what the
  // other loaders refer to, such as 201 and 202 in LoadCustomers, 301 to 303 in LoadProducts and
  // 401 in LoadSuppliers.
  struct CodeRow {
    int32_t id;
    int16_t kind;
    int32_t oldId;
    const char* code;
    const char* name;
  };
  const CodeRow codes[] = {
      {1, 41, kWarehouseMain, "0000", "本社倉庫"},
      {2, 41, kWarehouseOsaka, "0001", "大阪倉庫"},
      {3, 11, 201, "A", "卸売"},
      {4, 11, 202, "B", "小売"},
      {5, 21, 301, "F", "食品"},
      {6, 21, 302, "D", "日用品"},
      {7, 21, 303, "S", "文具"},
      {8, 31, 401, "M", "メーカー"},
      {9, 31, 402, "W", "問屋"},
  };
  for (const CodeRow& c : codes) {
    rows.Version("NEms", 20190401, kOpen,
                 {{"NEmsID", L(c.id)},
                  {"NEmsDkbn", S(1)},
                  {"NEmsSkbn", S(c.kind)},
                  {"NEmsOldID", L(c.oldId)},
                  {"NEmsCode", T(c.code)},
                  {"NEmsMei", T(c.name)}});
  }
}

// The code lengths of customers (class 1, group "100"), suppliers (1, "110"), products (2, "100")
// and employees (1, "130"): four characters, not filled with zeros.
void LoadCodeLengths(Rows& rows) {
  constexpr struct {
    int16_t codeClass;
    const char* group;
  } kCodes[] = {{1, "100"}, {1, "110"}, {2, "100"}, {1, "130"}};
  for (const auto& c : kCodes) {
    // The period opens in 1900, before any other date loaded here, so the length holds for all
    // sample data. The codes below keep to it: "C001", "S001", "P001" and the employees' "0001"
    // have four characters each.
    rows.Add("HHistory", {{"HHistoryClass", S(c.codeClass)},
                          {"HHistoryGroupCode", T(c.group)},
                          {"HHistoryCodeLen", S(4)},
                          {"HHistoryFillZero", S(0)},
                          {"HHistoryStartDate", L(19000101)},
                          {"HHistoryEndDate", L(kOpen)}});
  }
}

// The sales slip classes the slips are entered with: the ordinary credit sale, the cash sale,
// the provisional delivery (entered with a shipment date) and the contract.
void LoadSlipClassNames(Rows& rows) {
  constexpr struct {
    int16_t code;
    const char* name;
  } kSalesClasses[] = {{0, "掛売"}, {1, "現金"}, {5, "仮納品"}, {6, "契約"}};
  // The code is taken from the table and not from the position, as the classes used are not
  // consecutive: 0, 1, 5 and 6.
  for (const auto& c : kSalesClasses) {
    rows.Add("NameList",
             {{"NameListKind", S(10)}, {"NameListCode", S(c.code)}, {"NameListName", T(c.name)}});
  }
}

// The stock remarks the slips' remarks button offers.
void LoadRemarks(Rows& rows) {
  constexpr struct {
    int32_t id;
    const char* code;
    const char* text;
  } kRemarks[] = {{1, "01", "午前中にお届け"}, {2, "02", "代金引換"}};
  for (const auto& r : kRemarks)
    rows.Add("Rem", {{"RemID", L(r.id)}, {"RemCode", T(r.code)}, {"RemString", T(r.text)}});
}

void LoadCustomers(Rows& rows) {
  using namespace sample;
  struct Customer {
    int32_t id;
    int32_t oldId;
    const char* code;
    const char* shortName;
    const char* name;
    const char* address;
    // The old id of the customer that is billed, usually the customer itself. The Nagoya branch
    // names kCustomerOsaka here, which gives the sample a case where the two differ. As an old id
    // it stays valid when the billed customer gets a new version.
    int32_t billing;
    int32_t employee;
    // Old id of a customer class, one of the kind 11 rows of LoadCodes.
    int32_t klass;
    int16_t tax;
    int16_t rounding;
    int32_t from;
    int32_t to;
  };
  // The Tokyo customer changes name, address and rounding on 2024-04-01 and so has two versions
  // under one old id and code. The Fukuoka customer begins only on 2024-06-01, so a lookup for an
  // earlier date finds no version of it.
  const Customer customers[] = {
      {1, kCustomerTokyo, "C001", "東京商店", "株式会社東京商店", "東京都中央区銀座1-1",
       kCustomerTokyo, kEmployeeYamada, 201, 1, 0, 20190401, 20240401},
      {2, kCustomerTokyo, "C001", "東京商店本店", "株式会社東京商店 本店", "東京都港区芝公園2-2",
       kCustomerTokyo, kEmployeeYamada, 201, 1, 1, 20240401, kOpen},
      {3, kCustomerOsaka, "C002", "大阪物産", "大阪物産株式会社", "大阪府大阪市北区梅田3-3",
       kCustomerOsaka, kEmployeeSuzuki, 201, 1, 0, 20190401, kOpen},
      {4, kCustomerNagoya, "C003", "名古屋支店", "大阪物産株式会社 名古屋支店",
       "愛知県名古屋市中区栄4-4", kCustomerOsaka, kEmployeeSuzuki, 202, 1, 0, 20190401, kOpen},
      {5, kCustomerFukuoka, "C004", "福岡マート", "福岡マート合同会社",
       "福岡県福岡市博多区博多駅前5-5", kCustomerFukuoka, kEmployeeYamada, 202, 2, 2, 20240601,
       kOpen},
  };
  for (const Customer& c : customers) {
    // Version fills only the periods of the row itself; those of the three classes and of the
    // employee are given here. They can be the same constants for every row because Tokyo's two
    // versions keep their class and employee. If a later version changed either, its dates would
    // have to come from the table, as the assignment dates do for employees.
    rows.Version("NTmsm", c.from, c.to,
                 {{"NTmsmID", L(c.id)},
                  {"NTmsmOldID", L(c.oldId)},
                  {"NTmsmTcdID", L(c.oldId)},
                  {"NTmsmTcd", T(c.code)},
                  {"NTmsmShortName", T(c.shortName)},
                  {"NTmsmPersonLastName", T(c.name)},
                  {"NTmsmPerson1stName", T("")},
                  {"NTmsmKeisyo", T("御中")},
                  {"NTmsmAddress", T(c.address)},
                  {"NTmsmTel", T("03-1111-0000")},
                  {"NTmsmOcdOldID", L(c.billing)},
                  {"NTmsmEmployeeOldID", L(c.employee)},
                  {"NTmsmNEmsT1OldID", L(c.klass)},
                  {"NTmsmNEmsT2OldID", L(0)},
                  {"NTmsmNEmsT3OldID", L(0)},
                  {"NTmsmTax", S(c.tax)},
                  {"NTmsmHasu", S(c.rounding)},
                  {"NTmsmSmb", S(31)},
                  {"NTmsmKai1", S(1)},
                  {"NTmsmKaib", S(25)},
                  {"NTmsmYosin", M("1000000")},
                  {"NTmsmDeliveryDays", S(2)},
                  // Ordinary customers (kind 0), as the customer reference window lists them.
                  {"NTmsmMkbn", S(0)},
                  {"NTmsmKbnRealStartDate1", L(20190401)},
                  {"NTmsmKbnRealEndDate1", L(kOpen)},
                  {"NTmsmKbnRealStartDate2", L(20190401)},
                  {"NTmsmKbnRealEndDate2", L(kOpen)},
                  {"NTmsmKbnRealStartDate3", L(20190401)},
                  {"NTmsmKbnRealEndDate3", L(kOpen)},
                  {"NTmsmEmpRealStartDate", L(20190401)},
                  {"NTmsmEmpRealEndDate", L(kOpen)}});
  }
}

void LoadSuppliers(Rows& rows) {
  using namespace sample;
  struct Supplier {
    int32_t id;
    int32_t oldId;
    const char* code;
    const char* shortName;
    const char* name;
    // The old id of the supplier that is paid. The Kobe factory names kSupplierKyushu; the other
    // suppliers name themselves.
    int32_t payee;
    int16_t rounding;
    int32_t from;
    int32_t to;
  };
  // The two Kyushu versions differ only in rounding, 0 before 2024-04-01 and 2 from that day, so
  // the date of a slip decides which one applies.
  const Supplier suppliers[] = {
      {1, kSupplierHokkaido, "S001", "北海道食品", "北海道食品株式会社", kSupplierHokkaido, 0,
       20190401, kOpen},
      {2, kSupplierKyushu, "S002", "九州製作所", "株式会社九州製作所", kSupplierKyushu, 0, 20190401,
       20240401},
      {3, kSupplierKyushu, "S002", "九州製作所", "株式会社九州製作所", kSupplierKyushu, 2, 20240401,
       kOpen},
      {4, kSupplierKobe, "S003", "神戸工場", "株式会社九州製作所 神戸工場", kSupplierKyushu, 0,
       20190401, kOpen},
  };
  for (const Supplier& s : suppliers) {
    // Employee, first class and tax are the same for all suppliers and are therefore written here
    // and not in the table. The class, 401, is the old id of a kind 31 row in LoadCodes.
    rows.Version("NRmsm", s.from, s.to,
                 {{"NRmsmID", L(s.id)},
                  {"NRmsmOldID", L(s.oldId)},
                  {"NRmsmRcdID", L(s.oldId)},
                  {"NRmsmRcd", T(s.code)},
                  {"NRmsmShortName", T(s.shortName)},
                  {"NRmsmPersonLastName", T(s.name)},
                  {"NRmsmPerson1stName", T("")},
                  {"NRmsmKeisyo", T("御中")},
                  {"NRmsmOcdOldID", L(s.payee)},
                  {"NRmsmEmployeeOldID", L(kEmployeeSato)},
                  {"NRmsmNEmsR1OldID", L(401)},
                  {"NRmsmNEmsR2OldID", L(0)},
                  {"NRmsmNEmsR3OldID", L(0)},
                  {"NRmsmTax", S(1)},
                  {"NRmsmHasu", S(s.rounding)},
                  {"NRmsmSmb", S(31)},
                  {"NRmsmKbnRealStartDate1", L(20190401)},
                  {"NRmsmKbnRealEndDate1", L(kOpen)},
                  {"NRmsmKbnRealStartDate2", L(20190401)},
                  {"NRmsmKbnRealEndDate2", L(kOpen)},
                  {"NRmsmKbnRealStartDate3", L(20190401)},
                  {"NRmsmKbnRealEndDate3", L(kOpen)},
                  {"NRmsmEmpRealStartDate", L(20190401)},
                  {"NRmsmEmpRealEndDate", L(kOpen)}});
  }
}

void LoadPartners(Rows& rows) {
  LoadCustomers(rows);
  LoadSuppliers(rows);
}

void LoadProducts(Rows& rows) {
  using namespace sample;
  struct Product {
    int32_t id;
    int32_t oldId;
    const char* code;
    const char* name;
    const char* unit;
    int32_t klass;
    int32_t warehouse;
    // Must be the code that LoadCodes gives the warehouse named above, "0000" for kWarehouseMain
    // and "0001" for kWarehouseOsaka, since the product row stores both.
    const char* warehouseCode;
    int16_t reduced;
    const char* cost;
    const char* price;
    int32_t from;
    int32_t to;
    // Has to stay the last member: rows that stop after the end date get the default 1, and only
    // the kit and the board spell out 0.
    int16_t stockKind = 1;  // NSmsmZkbn: 0 for the stock products an arrangement names
  };
  // The detergent has two versions: on 2024-03-31 it costs 200 and sells at 350, from 2024-04-01
  // it costs 180 and sells at 320. Only the two drinks carry the reduced tax flag.
  const Product products[] = {
      {1, kProductJuice, "P001", "りんごジュース 1L", "本", 301, kWarehouseMain, "0000", 1, "150",
       "240", 20190401, kOpen},
      {2, kProductTea, "P002", "緑茶 500ml", "本", 301, kWarehouseMain, "0000", 1, "60", "110",
       20190401, kOpen},
      {3, kProductDetergent, "P003", "衣料用洗剤", "個", 302, kWarehouseMain, "0000", 0, "200",
       "350", 20190401, 20240401},
      {4, kProductDetergent, "P003", "衣料用洗剤(詰替)", "個", 302, kWarehouseMain, "0000", 0,
       "180", "320", 20240401, kOpen},
      {5, kProductTissue, "P004", "ティッシュペーパー 5箱", "組", 302, kWarehouseMain, "0000", 0,
       "250", "398", 20190401, kOpen},
      {6, kProductPen, "P005", "ボールペン 黒", "本", 303, kWarehouseOsaka, "0001", 0, "40", "100",
       20190401, kOpen},
      {7, kProductNotebook, "P006", "ノート A4", "冊", 303, kWarehouseOsaka, "0001", 0, "80", "150",
       20190401, kOpen},
      {8, kProductKit, "P007", "収納棚キット", "台", 302, kWarehouseMain, "0000", 0, "2000", "3500",
       20190401, kOpen, 0},
      {9, kProductBoard, "P008", "棚板", "枚", 302, kWarehouseMain, "0000", 0, "300", "500",
       20190401, kOpen, 0},
  };
  for (const Product& p : products) {
    // Several table fields feed two columns each: the code, the reduced tax flag, the cost and the
    // price. The sample keeps each pair equal, so a test that needs them to differ requires a
    // further field in Product.
    rows.Version("NSmsm", p.from, p.to,
                 {{"NSmsmID", L(p.id)},
                  {"NSmsmOldID", L(p.oldId)},
                  {"NSmsmScd", T(p.code)},
                  {"NSmsmCode", T(p.code)},
                  {"NSmsmName1", T(p.name)},
                  {"NSmsmTani", T(p.unit)},
                  {"NSmsmIri", S(1)},
                  {"NSmsmSyskbn", S(0)},
                  {"NSmsmMkbn", S(0)},
                  {"NSmsmZkbn", S(p.stockKind)},
                  {"NSmsmKo", S(0)},
                  {"NSmsmTax", S(1)},
                  {"NSmsmKomi", S(0)},
                  {"NSmsmReducedTaxHan", S(p.reduced)},
                  {"NSmsmReducedTaxShi", S(p.reduced)},
                  {"NSmsmTketa", S(0)},
                  {"NSmsmSketa", S(0)},
                  {"NSmsmZtan", M(p.cost)},
                  {"NSmsmGen", M(p.cost)},
                  {"NSmsmBaika", M(p.price)},
                  {"NSmsmHyo", M(p.price)},
                  {"NSmsmNEmsSoOldID", L(p.warehouse)},
                  {"NSmsmSoukoCode", T(p.warehouseCode)},
                  {"NSmsmNEmsS1OldID", L(p.klass)},
                  {"NSmsmNEmsS2OldID", L(0)},
                  {"NSmsmNEmsS3OldID", L(0)},
                  {"NSmsmKbnRealStartDate1", L(20190401)},
                  {"NSmsmKbnRealEndDate1", L(kOpen)},
                  {"NSmsmKbnRealStartDate2", L(20190401)},
                  {"NSmsmKbnRealEndDate2", L(kOpen)},
                  {"NSmsmKbnRealStartDate3", L(20190401)},
                  {"NSmsmKbnRealEndDate3", L(kOpen)},
                  {"NSmsmSoukoRealStartDate", L(20190401)},
                  {"NSmsmSoukoRealEndDate", L(kOpen)}});
  }
}

void LoadProjectsAndAccounts(Rows& rows) {
  using namespace sample;
  // The class codes come from kProjectClassCodes, the same array from which
  // EnableSampleProjectClasses builds its registry keys, so projects and switches agree. The three
  // projects use its first three entries, one each.
  rows.Add("Pj", {{"PjID", L(kProjectNewShop)},
                  {"PjCode", T("PJ-001")},
                  {"PjName", T("新店舗開設")},
                  {"PjPjClassCode", T(kProjectClassCodes[0])},
                  {"PjStartDate", L(20240101)},
                  {"PjEndDate", L(20241231)}});
  rows.Add("Pj", {{"PjID", L(kProjectFair)},
                  {"PjCode", T("PJ-002")},
                  {"PjName", T("秋の展示会")},
                  {"PjPjClassCode", T(kProjectClassCodes[1])},
                  {"PjStartDate", L(20240401)},
                  {"PjEndDate", L(20250331)}});
  rows.Add("Pj", {{"PjID", L(kProjectInternal)},
                  {"PjCode", T("PJ-003")},
                  {"PjName", T("社内業務")},
                  {"PjPjClassCode", T(kProjectClassCodes[2])},
                  {"PjStartDate", L(20190401)},
                  {"PjEndDate", L(kOpen)}});

  struct Account {
    int32_t oldId;
    const char* code;
    const char* name;
    const char* shortName;
  };
  const Account accounts[] = {{1, "1110", "現金", "現金"},
                              {2, "1130", "普通預金", "普通預金"},
                              {3, "1150", "売掛金", "売掛金"},
                              {4, "2110", "買掛金", "買掛金"},
                              {5, "4110", "売上高", "売上高"}};
  for (const Account& a : accounts) {
    // Each account has a single version, so one number serves as both version id and old id. A
    // second version would need an id of its own beside the unchanged old id.
    rows.Add("Account", {{"AccountID", L(a.oldId)},
                         {"AccountOldID", L(a.oldId)},
                         {"AccountCode", T(a.code)},
                         {"AccountName", T(a.name)},
                         {"AccountShortName", T(a.shortName)},
                         {"AccountRealStartDate", L(20190401)},
                         {"AccountRealEndDate", L(kOpen)}});
  }
}

void LoadUsers(Rows& rows) {
  struct User {
    const char* id;
    const char* name;
    int32_t key;
  };
  // The keys are plain numbers from 1 to 3; AddAdministrator continues from the highest one, so
  // the next account gets 4.
  const User users[] = {{"admin", "管理者", 1}, {"yamada", "山田", 2}, {"suzuki", "鈴木", 3}};
  for (const User& u : users) {
    rows.Add("SysUser",
             {{"SysUserID", T(u.id)}, {"SysUserShortName", T(u.name)}, {"SysUserKey", L(u.key)}});
  }
  // Rights: bit 0 change, bit 1 approve, bit 2 close; program 0 stands for every program. The
  // administrator has every right, as the account that sets a site up gets (AddAdministrator);
  // yamada approves sales slips (program 12) only.
  struct Right {
    const char* user;
    int32_t program;
    int32_t rights;
    int16_t grossProfit;
  };
  // The rights are sums of bits: yamada's 3 for program 12 is change (1) plus approve (2). The
  // change bit is repeated there although the row for program 0 has it already, so that row is
  // complete by itself.
  const Right rights[] = {
      {"admin", 0, kEveryRight, 1}, {"yamada", 0, 1, 1}, {"yamada", 12, 3, 1}, {"suzuki", 0, 1, 0}};
  for (const Right& r : rights) {
    rows.Add("UserAuthority", {{"UserAuthorityUserID", T(r.user)},
                               {"UserAuthorityProgram", L(r.program)},
                               {"UserAuthorityRights", L(r.rights)},
                               {"UserAuthorityArari", S(r.grossProfit)}});
  }
}

// A few postal codes for the address lookup; 4520961 is shared by two towns, as some codes are.
void LoadPostalCodes(Rows& rows) {
  struct Address {
    // Seven digits without the hyphen: "1000001" is the 100-0001 of the company's own address in
    // MyComp. The towns of the sample customers' addresses are among the rows.
    const char* code;
    const char* ken;
    const char* kenKana;
    const char* city;
    const char* cityKana;
  };
  const Address addresses[] = {
      {"1000001", "東京都", "ﾄｳｷｮｳﾄ", "千代田区千代田", "ﾁﾖﾀﾞｸﾁﾖﾀﾞ"},
      {"1040061", "東京都", "ﾄｳｷｮｳﾄ", "中央区銀座", "ﾁｭｳｵｳｸｷﾞﾝｻﾞ"},
      {"1050011", "東京都", "ﾄｳｷｮｳﾄ", "港区芝公園", "ﾐﾅﾄｸｼﾊﾞｺｳｴﾝ"},
      {"4520961", "愛知県", "ｱｲﾁｹﾝ", "清須市春日砂賀東", "ｷﾖｽｼﾊﾙﾋｽｶﾞﾋｶﾞｼ"},
      {"4520961", "愛知県", "ｱｲﾁｹﾝ", "清須市春日宮重町", "ｷﾖｽｼﾊﾙﾋﾐﾔｼｹﾞﾁｮｳ"},
      {"4600008", "愛知県", "ｱｲﾁｹﾝ", "名古屋市中区栄", "ﾅｺﾞﾔｼﾅｶｸｻｶｴ"},
      {"5300001", "大阪府", "ｵｵｻｶﾌ", "大阪市北区梅田", "ｵｵｻｶｼｷﾀｸｳﾒﾀﾞ"},
      {"8120011", "福岡県", "ﾌｸｵｶｹﾝ", "福岡市博多区博多駅前", "ﾌｸｵｶｼﾊｶﾀｸﾊｶﾀｴｷﾏｴ"},
  };
  // A running number serves as the id because the postal code is not unique and could not identify
  // a row.
  int32_t id = 1;
  for (const Address& a : addresses) {
    rows.Add("PostalAddress", {{"PostalAddressID", L(id++)},
                               {"PostalAddressCode", T(a.code)},
                               {"PostalAddressKen", T(a.ken)},
                               {"PostalAddressKenKana", T(a.kenKana)},
                               {"PostalAddressCity", T(a.city)},
                               {"PostalAddressCityKana", T(a.cityKana)}});
  }
}

}  // namespace

// Returns true when the company was loaded and false when one was there already, in which case the
// existing rows are left as they are.
bool LoadSampleCompany(database::Session& session) {
  const auto& catalogue = database::SchemaCatalogue::Instance();
  // Has to come first, as the count below reads CompLast. It runs before the transaction is
  // opened, so the schema is not part of what the transaction commits.
  catalogue.CreateSchema(session);
  database::Transaction transaction(session);
  if (database::TableQuery(catalogue.Table("CompLast")).Count(session) > 0)
    return false;  // a company is set up already; the transaction ends without a change
  Rows rows(session);
  // All loaders write through the same session and transaction. The CompLast row written first
  // therefore becomes permanent only together with the rest, and a load that fails midway does not
  // reach the Commit that would mark the company as set up.
  LoadCompany(rows);
  LoadTaxes(rows);
  LoadNumbering(rows);
  LoadOrganisation(rows);
  LoadCodes(rows);
  LoadCodeLengths(rows);
  LoadSlipClassNames(rows);
  LoadRemarks(rows);
  LoadPartners(rows);
  LoadProducts(rows);
  LoadProjectsAndAccounts(rows);
  LoadUsers(rows);
  LoadPostalCodes(rows);
  transaction.Commit();
  return true;
}

// Works on the registry alone and is independent of the database load. The keys lie under the
// local machine root, where writing normally needs administrator rights.
void EnableSampleProjectClasses() {
  constexpr std::string_view kClassificationKeys[] = {"100", "200", "300"};
  // The switch is on when the stored value is 0, so zero must not be read as off.
  constexpr uint32_t kEnabled = 0;
  win::RegistryBatch switches;
  for (const std::string_view code : sample::kProjectClassCodes) {
    // append, not +: GCC 12 takes the moved sum for an overrun (-Warray-bounds).
    const std::string key = std::string(nuvtools::kClientKey).append("\\").append(code);
    // Values already stored are left alone whatever they hold, so a switch someone has set keeps
    // its setting and a second run adds nothing. If a class has only "200", for instance, just
    // "100" and "300" are written.
    const auto stored = win::Registry::Values(win::RegistryRoot::LocalMachine, key);
    for (const std::string_view name : kClassificationKeys) {
      const bool present = std::any_of(stored.begin(), stored.end(),
                                       [&](const win::RegistryValue& v) { return v.name == name; });
      if (!present)
        switches.SetDword(win::RegistryRoot::LocalMachine, key, name, kEnabled);
    }
  }
  switches.Commit();
}

// Does nothing for an account that exists, which also means its rights are not raised. The schema
// must be in place beforehand, since this function does not create it.
void AddAdministrator(database::Session& session, const std::string& account) {
  const auto& catalogue = database::SchemaCatalogue::Instance();
  const database::TableDefinition& users = catalogue.Table("SysUser");
  database::Transaction transaction(session);
  database::TableQuery existing(users);
  existing.Where("SysUserID", Variant(account));
  if (existing.Count(session) > 0)
    return;
  int32_t key = 0;
  database::Statement keys = session.Prepare("SELECT MAX(SysUserKey) FROM SysUser");
  // MAX over an empty table still yields one row, holding NULL, and that counts as 0, so the first
  // user gets key 1. After the sample company, with keys 1 to 3, the result is 3 and the new key
  // 4.
  if (keys.Step())
    key = keys.Get(0).IsNull() ? 0 : keys.Get(0).ToI4();
  Rows rows(session);
  rows.Add(
      "SysUser",
      {{"SysUserID", T(account)}, {"SysUserShortName", T(account)}, {"SysUserKey", L(key + 1)}});
  // Every right of every program: change (1), approve (2) and close order slips (4).
  rows.Add("UserAuthority", {{"UserAuthorityUserID", T(account)},
                             {"UserAuthorityProgram", L(0)},
                             {"UserAuthorityRights", L(kEveryRight)},
                             {"UserAuthorityArari", S(1)}});
  // User and rights are committed together, so the account does not appear without its rights.
  transaction.Commit();
}

}  // namespace components

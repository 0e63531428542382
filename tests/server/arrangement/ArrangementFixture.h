// The arrangement slip server's tests: a fresh NUVO_HOME with the schema, the components module,
// the sales and order slip servers (the order slip server keeps the material purchase orders,
// and its reader asks the sales reader for the tax rates) and the NuvHanTehai module registered,
// the caller "tanaka" with every right on arrangements (27) and purchase orders (20), a clock that
// stands on 2024-05-20, and masters open from 2019 (kOpen ends them):
//
//   employee 1 (E1 山田 太郎) in department 101 (S101 資材部)
//   products 601 (M601, the product to make), 501 (P501), 502 (P502, reduced rate), 509 (a
//     product of stock kind 1, which an arrangement may not name)
//   warehouses 100 ("0000", the default) and 101 ("W1")
//   suppliers 2001 (S2001, contact 北海 太郎, matched employee 佐藤 次郎) and 2002 (S2002)
//   projects 5 ("100"), 6 ("200"), 7 ("300") with their class switches on
//   tax kind 1: 8 % until 2019-09-30, then 10 % with a reduced 8 %
//   the numbering row of kind 86 at 0; the company started on 2024-04-01
//
// The helpers build client slips, read the tables back and take snapshots of every table a road
// may write.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/BookCheck.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Currency.h"
#include "platform/com/ErrorInfo.h"
#include "platform/database/Statement.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/win/Clock.h"
#include "platform/win/Registry.h"
#include "server/arrangement/NuvHanTehaiInterfaces.h"
#include "support/SiteFixture.h"

namespace hantehai_test {

using Column = std::pair<std::string_view, com::Variant>;
using nuvhantehai::INUVOHanTehaiR;
using nuvhantehai::INUVOHanTehaiW;
using nuvhantehai::INUVOHanTehaiWrap;

inline constexpr int32_t kSlipDate = 20240510;
inline constexpr int32_t kToday = 20240520;
inline constexpr int32_t kOpen = 99991231;
inline constexpr int16_t kKind = 86;
inline constexpr char kProgram[] = "P5240";

inline com::Variant I2(int v) {
  return com::Variant(static_cast<int16_t>(v));
}
inline com::Variant I4(int32_t v) {
  return com::Variant(v);
}
inline com::Variant Text(std::string_view text) {
  return com::Variant(text);
}
inline com::Variant Cy(const char* amount) {
  return com::Variant(com::Currency::Text(amount));
}
// A value as a test compares it: "NULL", "EMPTY" or its text.
inline std::string Shown(const com::Variant& value) {
  return value.IsNull() ? "NULL" : value.IsEmpty() ? "EMPTY" : value.ToText();
}

inline nuvo_test::Site ArrangementSite() {
  return {.schema = true,
          .modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH,
                      NUVO_NJUCREGIST_MODULE_PATH, NUVO_HANTEHAI_MODULE_PATH},
          .caller = "tanaka"};
}

// A client's slip: its header and line recordsets.
struct ClientSlip {
  ado::RecordsetPtr header;
  ado::RecordsetPtr lines;
};

class ArrangementTest : public nuvo_test::SiteFixture {
 protected:
  ArrangementTest() : SiteFixture(ArrangementSite()) {}

  void SetUp() override {
    SiteFixture::SetUp();
    win::SetClock(clock_);
    LoadMasters();
  }
  // Whatever a test wrote through the servers, the books still add up after it (a test that sets
  // a stored figure by hand says so in booksSetByHand_).
  void TearDown() override {
    if (!booksSetByHand_) {
      EXPECT_EQ(BookDifferences(), "");
    }
    win::SetClock(nullptr);
    SiteFixture::TearDown();
  }

  // Every difference the book check finds, one per line ("" when the books add up).
  static std::string BookDifferences() {
    std::string text;
    for (const host::BookDifference& d : host::CheckBooks(session()))
      text += host::Describe(d) + "\n";
    return text;
  }

  // A class of the module as a client reaches it: by ProgID through the class registry.
  template <class T>
  static com::ComPtr<T> Make(const char* progId) {
    com::ComPtr<T> object;
    const com::HRESULT hr = com::CreateInstance(progId, object);
    if (com::FAILED(hr) || !object)
      throw com::ComError(hr, std::string(progId) + " cannot be created");
    return object;
  }
  static com::ComPtr<INUVOHanTehaiWrap> Wrap() {
    return Make<INUVOHanTehaiWrap>(nuvhantehai::kProgIdNUVOHanTehaiWrap);
  }
  static com::ComPtr<INUVOHanTehaiW> Writer() {
    return Make<INUVOHanTehaiW>(nuvhantehai::kProgIdNUVOHanTehaiW);
  }
  static com::ComPtr<INUVOHanTehaiR> Reader() {
    return Make<INUVOHanTehaiR>(nuvhantehai::kProgIdNUVOHanTehaiR);
  }

  // A real object of a registered module's class, made past any override of its CLSID (for a
  // test's wrapper around it).
  template <class T>
  static com::ComPtr<T> MakeReal(const char* modulePath, const com::CLSID& clsid) {
    void* library = dlopen(modulePath, RTLD_NOW);
    using GetClassObject = com::HRESULT (*)(const com::CLSID&, const com::IID&, void**);
    const auto get = reinterpret_cast<GetClassObject>(dlsym(library, "DllGetClassObject"));
    com::ComPtr<com::IClassFactory> factory;
    EXPECT_EQ(get(clsid, com::IClassFactory::kIid, factory.put_void()), com::S_OK);
    com::ComPtr<T> object;
    EXPECT_EQ(factory->CreateInstance(nullptr, T::kIid, object.put_void()), com::S_OK);
    return object;
  }

  // ---- Rows of the database ---------------------------------------------------------------

  static void Insert(std::string_view table, const std::vector<Column>& columns) {
    std::string names;
    std::string marks;
    for (const Column& column : columns) {
      names += (names.empty() ? "" : ", ") + std::string(column.first);
      marks += marks.empty() ? "?" : ", ?";
    }
    database::Statement insert = session().Prepare("INSERT INTO " + std::string(table) + " (" +
                                                   names + ") VALUES (" + marks + ")");
    int index = 1;
    for (const Column& column : columns)
      insert.Bind(index++, column.second);
    insert.Execute();
  }
  static void Execute(const std::string& sql) { session().Prepare(sql).Execute(); }
  static void Merge(std::vector<Column>& columns, std::vector<Column> more) {
    for (Column& column : more) {
      bool replaced = false;
      for (Column& existing : columns) {
        if (existing.first == column.first) {
          existing.second = column.second;
          replaced = true;
        }
      }
      if (!replaced)
        columns.push_back(std::move(column));
    }
  }

  // Every row of `table` (ordered by `order`), each as "col=value|col=value...".
  static std::vector<std::string> Rows(const std::string& table, const std::string& order,
                                       const std::string& where = "") {
    database::Statement query = session().Prepare(
        "SELECT * FROM " + table + (where.empty() ? "" : " WHERE " + where) + " ORDER BY " + order);
    std::vector<std::string> rows;
    while (query.Step()) {
      std::string row;
      for (int i = 0; i < query.ColumnCount(); ++i)
        row += (i ? "|" : "") + Shown(query.Get(i));
      rows.push_back(row);
    }
    return rows;
  }
  // Every table a road of the arrangement server may write, as it stands. Of the stock table
  // only the rows that hold a quantity count: the order slip server leaves a stock row at 0 when
  // the last order of a product is deleted.
  static std::map<std::string, std::vector<std::string>> Snapshot() {
    return {{"HanTehai", Rows("HanTehai", "HanTehaiID")},
            {"NJuch", Rows("NJuch", "NJuchID")},
            {"NJucd", Rows("NJucd", "NJucdID")},
            {"NZms", Rows("NZms", "NZmsNSmsmOldID, NZmsNEmsSoOldID",
                          "NZmsZai <> 0 OR NZmsHzan <> 0 OR NZmsKzan <> 0 OR NZmsJzan <> 0 OR "
                          "NZmsShip <> 0 OR NZmsChu <> 0 OR NZmsSai <> 0 OR NZmsZai2 <> 0 OR "
                          "NZmsHzan2 <> 0")},
            {"NDen", Rows("NDen", "NDenDkbn")}};
  }

  static int32_t SeriesNumber() {
    return Value("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 86").ToI4();
  }
  // The caller's rights on program `program`: 1 change, 2 approve.
  static void Grant(int32_t program, int32_t rights) {
    Execute("DELETE FROM UserAuthority WHERE UserAuthorityProgram = " + std::to_string(program));
    Insert("UserAuthority", {{"UserAuthorityUserID", Text("tanaka")},
                             {"UserAuthorityProgram", I4(program)},
                             {"UserAuthorityRights", I4(rights)}});
  }

  // ---- Client slips -----------------------------------------------------------------------

  static ado::RecordsetPtr Layout(std::string_view name) {
    ado::RecordsetPtr rows;
    EXPECT_EQ(nuvschema::MakeEmptyRecordset(name, rows), com::S_OK) << name;
    return rows;
  }
  static void Append(ado::Recordset& rows, const std::vector<Column>& columns) {
    rows.AddNew();
    for (const Column& column : columns)
      rows.SetValue(column.first, column.second);
    rows.Update();
  }
  // The client header of a new slip of product 601 × 10 in warehouse 101, changed by `more`.
  static std::vector<Column> HeaderColumns(std::vector<Column> more = {}) {
    std::vector<Column> columns = {
        {"HanTehaiResult", I4(0)},        {"HanTehaiID", I4(0)},
        {"HanTehaiDkbn", I2(86)},         {"HanTehaiYmd1", I4(kSlipDate)},
        {"HanTehaiYmd2", I4(20240531)},   {"HanTehaiDenno", I4(0)},
        {"HanTehaiTanOldID", I4(1)},      {"HanTehaiBmnOldID", I4(101)},
        {"HanTehaiPj1ID", I4(0)},         {"HanTehaiPj2ID", I4(0)},
        {"HanTehaiPj3ID", I4(0)},         {"HanTehaiNSmsmOldID", I4(601)},
        {"HanTehaiMei", Text("製品A  ")}, {"HanTehaiSKeta", I2(0)},
        {"HanTehaiNEmsSoOldID", I4(101)}, {"HanTehaiSuryo", Cy("10")},
        {"HanTehaiTani", Text("台")}};
    Merge(columns, std::move(more));
    return columns;
  }
  // A material line: product 501 in warehouse 101 at 100.5, required and ordered as given,
  // supplier 2001 with order number `number` unless the order is 0, changed by `more`.
  static std::vector<Column> Line(const char* required, const char* ordered, int32_t number,
                                  std::vector<Column> more = {}) {
    const bool stockOnly = com::Currency::Text(ordered) == com::Currency();
    std::vector<Column> columns = {{"HanTehaidNJuchID", I4(0)},
                                   {"HanTehaidNJucdID", I4(0)},
                                   {"HanTehaidYmd1", I4(kSlipDate)},
                                   {"HanTehaidYmd2", I4(20240525)},
                                   {"HanTehaidDenno", I4(stockOnly ? 0 : number)},
                                   {"HanTehaidEda", I2(0)},
                                   {"HanTehaidNSmsmOldID", I4(501)},
                                   {"HanTehaidMei", Text("部品501")},
                                   {"HanTehaidSketa", I2(0)},
                                   {"HanTehaidNEmsSoOldID", I4(101)},
                                   {"HanTehaidIri", I2(1)},
                                   {"HanTehaidTani", Text("個")},
                                   {"HanTehaidSuryo", Cy(ordered)},
                                   {"HanTehaidSuryo2", Cy(required)},
                                   {"HanTehaidSuryo3", Cy("0")},
                                   {"HanTehaidKomi", I2(0)},
                                   {"HanTehaidTax", I2(1)},
                                   {"HanTehaidTanka", Cy("100.5")},
                                   {"HanTehaidTketa", I2(1)},
                                   {"HanTehaidHyo", Cy("120")},
                                   {"HanTehaidLink1OldID", I4(stockOnly ? 0 : 2001)},
                                   {"HanTehaidUpdateJournalNum", I2(0)},
                                   {"HanTehaidDenku", I2(0)},
                                   {"HanTehaidRuikei", Cy("0")},
                                   {"HanTehaidNJuchTax", I2(1)}};
    Merge(columns, std::move(more));
    return columns;
  }
  static ClientSlip Slip(const std::vector<Column>& header,
                         const std::vector<std::vector<Column>>& lines) {
    ClientSlip slip{Layout("HanTehaiResult"), Layout("HanTehaidNJuchID")};
    Append(*slip.header, header);
    for (const auto& line : lines)
      Append(*slip.lines, line);
    slip.header->MoveFirst();
    if (!lines.empty())
      slip.lines->MoveFirst();
    return slip;
  }
  // The standard slip: 501 required 20 ordered 15 from 2001 (order number 7001), 502 required 5
  // from stock, 501 again required 0.
  static ClientSlip StandardSlip(std::vector<Column> header = {}) {
    return Slip(
        HeaderColumns(std::move(header)),
        {Line("20", "15", 7001),
         Line("5", "0", 0, {{"HanTehaidNSmsmOldID", I4(502)}, {"HanTehaidMei", Text("部品502")}}),
         Line("0", "0", 0)});
  }

  // Registers `slip` through the front; its new HanTehaiID (0 after a failure, which the test
  // expects by `expected`).
  static int32_t InsertThroughFront(const ClientSlip& slip, com::HRESULT expected = com::S_OK,
                                    int16_t updateJournalNumber = 0) {
    com::ComPtr<com::IDispatch> written;
    EXPECT_EQ(Wrap()->InsertDenpyo(kKind, slip.header.get(), slip.lines.get(), updateJournalNumber,
                                   kProgram, 0, "", written.put()),
              expected)
        << LastError();
    if (com::FAILED(expected))
      return 0;
    const ado::RecordsetPtr row = ado::Recordset::FromVariant(com::Variant(written));
    EXPECT_TRUE(row && !row->IsEOF());
    return row ? row->GetValue("HanTehaiID").ToI4() : 0;
  }

  // The slip as the reader gives it.
  struct ReadSlip {
    com::HRESULT hr = com::S_OK;
    int32_t right = 0;
    int32_t status = 0;
    ado::RecordsetPtr header;
    ado::RecordsetPtr lines;
  };
  static ReadSlip ReadBack(int32_t id) {
    com::Variant right, status, header, lines;
    ReadSlip read;
    read.hr = Wrap()->GetDenpyo(id, kKind, &right, &status, &header, &lines);
    if (com::SUCCEEDED(read.hr)) {
      read.right = right.ToI4();
      read.status = status.ToI4();
      read.header = ado::Recordset::FromVariant(header);
      read.lines = ado::Recordset::FromVariant(lines);
    }
    return read;
  }
  // The read slip as the client sends it back to update it.
  static ClientSlip ForUpdate(const ReadSlip& read) {
    ClientSlip slip{read.header->Clone(), read.lines->Clone()};
    slip.header->MoveFirst();
    if (slip.lines->RecordCount() > 0)
      slip.lines->MoveFirst();
    return slip;
  }

  // The error log's text so far ("" before the first entry).
  std::string ErrorLog() const {
    std::ifstream file(std::filesystem::path(home_.path()) / "Logs" / "error.log");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  bool booksSetByHand_ = false;
  std::shared_ptr<win::FakeClock> clock_ =
      std::make_shared<win::FakeClock>(win::LocalTime{2024, 5, 20, 9, 0, 0, 0});

 private:
  void LoadMasters();
};

inline void ArrangementTest::LoadMasters() {
  Insert("CompLast", {{"CompLastID", I4(1)},
                      {"CompLastStartDate", I4(20240401)},
                      {"CompLastIntroduceDateHanbai", I4(20190401)},
                      {"CompLastDenApproveModeCyumon", I2(0)},
                      {"CompLastHasuuWayHanbai", I2(0)},
                      {"CompLastHasuuWayShiire", I2(0)}});
  Insert("NDen", {{"NDenDkbn", I2(86)},
                  {"NDenYearMonth", I4(0)},
                  {"NDenNumber", I4(0)},
                  {"NDenReserve", I4(0)}});
  Insert("Employee", {{"EmployeeID", I4(1)},
                      {"EmployeeOldID", I4(1)},
                      {"EmployeeCode", Text("E1")},
                      {"EmployeeLastName", Text("山田")},
                      {"Employee1stName", Text("太郎")},
                      {"EmployeeRealStartDate", I4(20190101)},
                      {"EmployeeRealEndDate", I4(kOpen)},
                      {"EmployeeSoshikiRealStartDate", I4(20190101)},
                      {"EmployeeSoshikiRealEndDate", I4(kOpen)}});
  Insert("Soshiki", {{"SoshikiID", I4(1)},
                     {"SoshikiOldID", I4(101)},
                     {"SoshikiCode", Text("S101")},
                     {"SoshikiName", Text("資材部")},
                     {"SoshikiRealStartDate", I4(20190101)},
                     {"SoshikiRealEndDate", I4(kOpen)}});
  const struct {
    int32_t id;
    const char* code;
    int16_t stockKind;
    int16_t reduced;
  } products[] = {
      {601, "M601", 0, 0}, {501, "P501", 0, 0}, {502, "P502", 0, 1}, {509, "P509", 1, 0}};
  for (const auto& p : products) {
    Insert("NSmsm", {{"NSmsmID", I4(p.id)},
                     {"NSmsmOldID", I4(p.id)},
                     {"NSmsmScd", Text(p.code)},
                     {"NSmsmSyskbn", I2(0)},
                     {"NSmsmMkbn", I2(0)},
                     {"NSmsmZkbn", I2(p.stockKind)},
                     {"NSmsmTax", I2(1)},
                     {"NSmsmReducedTaxShi", I2(p.reduced)},
                     {"NSmsmTketa", I2(1)},
                     {"NSmsmSketa", I2(0)},
                     {"NSmsmKikaku", Text("規格")},
                     {"NSmsmColor", Text("黒")},
                     {"NSmsmSize", Text("L")},
                     {"NSmsmSItem1", Cy("1.5")},
                     {"NSmsmRealStartDate", I4(20190101)},
                     {"NSmsmRealEndDate", I4(kOpen)},
                     {"NSmsmKbnRealStartDate1", I4(20190101)},
                     {"NSmsmKbnRealEndDate1", I4(kOpen)},
                     {"NSmsmKbnRealStartDate2", I4(20190101)},
                     {"NSmsmKbnRealEndDate2", I4(kOpen)},
                     {"NSmsmKbnRealStartDate3", I4(20190101)},
                     {"NSmsmKbnRealEndDate3", I4(kOpen)}});
  }
  for (const auto& [id, code] : {std::pair{100, "0000"}, std::pair{101, "W1"}}) {
    Insert("NEms", {{"NEmsID", I4(id)},
                    {"NEmsDkbn", I2(1)},
                    {"NEmsSkbn", I2(41)},
                    {"NEmsOldID", I4(id)},
                    {"NEmsCode", Text(code)},
                    {"NEmsRealStartDate", I4(20190101)},
                    {"NEmsRealEndDate", I4(kOpen)}});
  }
  for (const int32_t id : {2001, 2002}) {
    std::vector<Column> columns = {{"NRmsmID", I4(id)},
                                   {"NRmsmOldID", I4(id)},
                                   {"NRmsmOcdOldID", I4(id)},
                                   {"NRmsmEmployeeOldID", I4(1)},
                                   {"NRmsmRealStartDate", I4(20190101)},
                                   {"NRmsmRealEndDate", I4(kOpen)},
                                   {"NRmsmEmpRealStartDate", I4(20190101)},
                                   {"NRmsmEmpRealEndDate", I4(kOpen)},
                                   {"NRmsmKbnRealStartDate1", I4(20190101)},
                                   {"NRmsmKbnRealEndDate1", I4(kOpen)},
                                   {"NRmsmKbnRealStartDate2", I4(20190101)},
                                   {"NRmsmKbnRealEndDate2", I4(kOpen)},
                                   {"NRmsmKbnRealStartDate3", I4(20190101)},
                                   {"NRmsmKbnRealEndDate3", I4(kOpen)}};
    Merge(columns, {{"NRmsmRcd", Text(id == 2001 ? "S2001" : "S2002")},
                    {"NRmsmPersonLastName", Text(id == 2001 ? "北海" : "九州")},
                    {"NRmsmPerson1stName", Text("太郎")},
                    {"NRmsmMatchEmpPersonLastName", Text("佐藤")},
                    {"NRmsmMatchEmpPerson1stName", Text("次郎")}});
    Insert("NRmsm", columns);
  }
  const struct {
    int32_t id;
    const char* classCode;
  } projects[] = {{5, "100"}, {6, "200"}, {7, "300"}};
  for (const auto& p : projects) {
    Insert("Pj", {{"PjID", I4(p.id)},
                  {"PjCode", Text("PJ" + std::to_string(p.id))},
                  {"PjName", Text("案件" + std::to_string(p.id))},
                  {"PjPjClassCode", Text(p.classCode)},
                  {"PjStartDate", I4(20240101)},
                  {"PjEndDate", I4(kOpen)}});
    win::Registry::SetDword(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\CLIENT",
                            p.classCode, 0);
  }
  Insert("NTaxRate", {{"NTaxRateKbn", I2(1)},
                      {"NTaxRateRate", Cy("0.08")},
                      {"NTaxRateStartDate", I4(20140401)},
                      {"NTaxRateEndDate", I4(20191001)},
                      {"NTaxRateReducedTaxFlg", I2(0)},
                      {"NTaxRateReducedTaxRate", Cy("0")}});
  Insert("NTaxRate", {{"NTaxRateKbn", I2(1)},
                      {"NTaxRateRate", Cy("0.10")},
                      {"NTaxRateStartDate", I4(20191001)},
                      {"NTaxRateEndDate", I4(kOpen)},
                      {"NTaxRateReducedTaxFlg", I2(1)},
                      {"NTaxRateReducedTaxRate", Cy("0.08")}});
  Grant(27, 3);
  Grant(20, 3);
}

}  // namespace hantehai_test

// The reader's tests: a fresh NUVO_HOME with the sample company, the components module and the
// NuvNDfRegist module registered, slips written through the sales slip table's record writer,
// and the slip read back through NUVOSVR.NUVONDfRead.1 created by ProgID.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Currency.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Variant.h"
#include "platform/complus/ObjectContext.h"
#include "platform/complus/TestCaller.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/services/ServiceStore.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/database/TableWriter.h"
#include "platform/sample/SampleCompany.h"
#include "platform/win/Registry.h"
#include "server/sales/NuvNDfRegistInterfaces.h"
#include "support/SiteFixture.h"
#include "support/SiteUser.h"
#include "support/TempHome.h"

namespace ndfread_test {

using com::Variant;
using Values = std::initializer_list<std::pair<std::string_view, Variant>>;
namespace sample = components::sample;

// The date the reader's tests read their slips, partners and credit limits on.
inline constexpr int32_t kReadSlipDate = 20240215;

inline Variant L(int32_t v) {
  return Variant(v);
}
inline Variant S(int16_t v) {
  return Variant(v);
}
inline Variant M(std::string_view amount) {
  return Variant(com::Currency::Text(amount));
}
inline Variant T(std::string_view text) {
  return Variant(text);
}

// Creating `clsid` fails as an unregistered class would, for as long as this lives.
class Unavailable {
 public:
  explicit Unavailable(const com::CLSID& clsid)
      : override_(clsid, [](const com::IID&, void** out) {
          *out = nullptr;
          return com::REGDB_E_CLASSNOTREG;
        }) {}

 private:
  com::ClassOverride override_;
};

// What one GetNDenpyo call answered.
struct ReadBack {
  com::HRESULT hr = com::S_OK;
  Variant rights, state, journal, header, lines;
  std::optional<com::ErrorInfo> error;

  ado::RecordsetPtr Header() const { return ado::Recordset::FromVariant(header); }
  ado::RecordsetPtr Lines() const { return ado::Recordset::FromVariant(lines); }
  // A column of the header row.
  Variant H(std::string_view column) const { return Header()->GetValue(column); }
};

// The caller "admin" is one of the sample company's users.
class NDfReadTest : public nuvo_test::SiteFixture {
 protected:
  NDfReadTest()
      : SiteFixture(
            nuvo_test::Site{.sampleCompany = true,
                            .modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH},
                            .caller = "admin",
                            .callerIsSiteUser = false}) {}

 public:
  // A number no other slip of the test carries: a typed number is stored once.
  static int32_t NextNumber() {
    static int32_t next = 0;
    return ++next;
  }

  // The header row of a new slip of `kind` on `date` with `partner`, the rest as a clerk would
  // leave it; `values` set further columns.
  static ado::RecordsetPtr NewHeader(int16_t kind, int32_t date, int32_t partner,
                                     Values values = {}) {
    ado::RecordsetPtr header = database::SchemaCatalogue::Instance().EmptyRecordset("NDfh");
    header->AddNew();
    const std::pair<std::string_view, Variant> defaults[] = {{"NDfhID", L(0)},
                                                             {"NDfhDkbn", S(kind)},
                                                             {"NDfhDenku", S(0)},
                                                             {"NDfhKamoku", S(0)},
                                                             {"NDfhYmd1", L(date)},
                                                             {"NDfhYmd2", L(date)},
                                                             {"NDfhDenno", L(NextNumber())},
                                                             {"NDfhLink1OldID", L(partner)},
                                                             {"NDfhNMithID", L(0)},
                                                             {"NDfhNJuchID", L(0)},
                                                             {"NDfhTanmei", T("")},
                                                             {"NDfhTanOldID", L(0)},
                                                             {"NDfhBmnOldID", L(0)},
                                                             {"NDfhTekOldID", L(0)},
                                                             {"NDfhCykOldID", L(0)},
                                                             {"NDfhTekmei", T("摘要")},
                                                             {"NDfhKingaku1", M("1000")},
                                                             {"NDfhKingaku2", M("100")},
                                                             {"NDfhKingaku3", M("0")},
                                                             {"NDfhKingaku4", M("0")},
                                                             {"NDfhTax", S(1)},
                                                             {"NDfhDfhID", L(0)},
                                                             {"NDfhFusenFlag", S(0)},
                                                             {"NDfhInputDate", L(date)},
                                                             {"NDfhInputUserID", T("admin")},
                                                             {"NDfhOldID", L(0)},
                                                             {"NDfhConditionClass", S(0)},
                                                             {"NDfhYunyu", S(0)},
                                                             {"NDfhProgramClass", T("J6360")},
                                                             {"NDfhPj2ID", L(0)},
                                                             {"NDfhPj3ID", L(0)},
                                                             {"NDfhRequestFlg", S(0)},
                                                             {"NDfhVendorType", S(0)},
                                                             {"NDfhCheckDate", L(0)},
                                                             {"NDfhNSykhID", L(0)},
                                                             {"NDfhYmd3", L(0)},
                                                             {"NDfhDfhID2", L(0)}};
    for (const auto& [column, value] : defaults)
      header->SetValue(column, value);
    for (const auto& [column, value] : values)
      header->SetValue(column, value);
    header->Update();
    return header;
  }

  static ado::RecordsetPtr NewLines() {
    return database::SchemaCatalogue::Instance().EmptyRecordset("NDf");
  }

  // Appends a goods line of `kind` (line kind 0, one piece at 100 in the main warehouse, tax
  // code "10") numbered after the lines before it; `values` set further columns.
  static void AddLine(ado::Recordset& lines, int16_t kind, int32_t product, Values values = {}) {
    const int16_t number = static_cast<int16_t>(lines.RecordCount() + 1);
    lines.AddNew();
    const std::pair<std::string_view, Variant> defaults[] = {
        {"NDfID", L(0)},
        {"NDfDkbn", S(kind == 70 ? int16_t{71} : kind)},
        {"NDfNHedID", L(0)},
        {"NDfY", S(2024)},
        {"NDfM", S(1)},
        {"NDfD", S(15)},
        {"NDfEda", S(number)},
        {"NDfNSmsmOldID", L(product)},
        {"NDfMkbn", S(0)},
        {"NDfTax", S(1)},
        {"NDfTaxRate", M("0.1")},
        {"NDfKomi", S(0)},
        {"NDfTketa", S(0)},
        {"NDfSketa", S(0)},
        {"NDfMei", T("品名")},
        {"NDfNEmsSoOldID", L(sample::kWarehouseMain)},
        {"NDfKu", S(0)},
        {"NDfSuryo", M("1")},
        {"NDfTani", T("個")},
        {"NDfTanka", M("100")},
        {"NDfKingaku", M("100")},
        {"NDfAccountOldID", L(0)},
        {"NDfTaxCode", T("10")},
        {"NDfFusenFlag", S(0)},
        {"NDfConditionClass", S(0)},
        {"NDfProgramClass", T("J6360")},
        {"NDfLink1OldID", L(0)},
        {"NDfPj1ID", L(0)},
        {"NDfPj2ID", L(0)},
        {"NDfPj3ID", L(0)}};
    for (const auto& [column, value] : defaults)
      lines.SetValue(column, value);
    for (const auto& [column, value] : values)
      lines.SetValue(column, value);
    lines.Update();
  }

  // Writes the slip into the current tables through the record writer; answers its NDfhID
  // (which a header without a history id also takes as NDfhOldID).
  static int32_t WriteSlip(ado::Recordset& header, ado::Recordset& lines) {
    auto writer = Writer();
    int32_t id = 0;
    EXPECT_EQ(writer->InsertRecords("", 2005, &header, 1, 1, &id), com::S_OK) << LastError();
    WriteLines(*writer, 2004, lines, id);
    return id;
  }

  // Writes the slip into the past tables, under the id it had when current.
  static void WritePastSlip(ado::Recordset& header, ado::Recordset& lines, int32_t id) {
    header.MoveFirst();
    header.SetValue("NDfhID", L(id));
    if (header.GetValue("NDfhOldID").ToI4() == 0)
      header.SetValue("NDfhOldID", L(id));
    header.Update();
    auto writer = Writer();
    EXPECT_EQ(writer->InsertRecords("", 2031, &header, 1, 1, nullptr), com::S_OK) << LastError();
    int32_t lineId = id * 1000;
    for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext())
      lines.SetValue("NDfID", L(++lineId));
    WriteLines(*writer, 2030, lines, id);
  }

  // A row of any table, its id given by the database when the table numbers its rows.
  static int32_t InsertRow(std::string_view table, Values values) {
    const auto& catalogue = database::SchemaCatalogue::Instance();
    ado::RecordsetPtr row = catalogue.EmptyRecordset(table);
    row->AddNew();
    for (const auto& [column, value] : values)
      row->SetValue(column, value);
    row->Update();
    const std::vector<int32_t> ids =
        database::TableWriter(session(), catalogue.Table(table)).Insert(*row);
    return ids.empty() ? 0 : ids.front();
  }

  // Runs one statement of the test's own (fixed text, bound values).
  static void Execute(std::string_view sql, std::initializer_list<Variant> values = {}) {
    database::Statement statement = session().Prepare(sql);
    int index = 0;
    for (const Variant& value : values)
      statement.Bind(++index, value);
    statement.Execute();
  }

  // A recordset a lookup handed out through an IDispatch** (its reference is the caller's).
  static ado::RecordsetPtr Adopt(com::IDispatch* out) {
    return ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(out));
  }

  static com::ComPtr<nuvndfregist::INUVONDfRead> CreateReader() {
    com::ComPtr<nuvndfregist::INUVONDfRead> reader;
    EXPECT_EQ(com::CreateInstance(nuvndfregist::kProgIdNUVONDfRead, reader), com::S_OK);
    return reader;
  }

  // GetNDenpyo through a reader made by ProgID, with the error information it left.
  static ReadBack Read(int32_t oldId, int32_t id, int16_t kind) {
    ReadBack back;
    // What a caller passes in is not read: start from values the reader must replace.
    back.rights = back.state = back.journal = L(-1);
    back.header = back.lines = T("stale");
    com::SetErrorInfo(std::nullopt);
    auto reader = CreateReader();
    if (!reader) {
      back.hr = com::E_NOINTERFACE;
      return back;
    }
    back.hr = reader->GetNDenpyo(oldId, id, kind, &back.rights, &back.state, &back.journal,
                                 &back.header, &back.lines);
    back.error = com::GetErrorInfo();
    return back;
  }
  static ReadBack ReadByOldId(int32_t oldId, int16_t kind) { return Read(oldId, 0, kind); }

  // Entries in the error log, read on the thread's store session (a new one each time would cost
  // a connection per look on a server).
  static int64_t ErrorLogCount() {
    auto store = components::ServiceStore::ThreadSession();
    database::Statement count = store->Prepare("SELECT COUNT(*) FROM ErrorLog");
    count.Step();
    const Variant n = count.Get(0);
    return n.vt() == com::VT_I4 ? n.i4() : n.integer();
  }
  static std::string LastLogContext() {
    auto store = components::ServiceStore::ThreadSession();
    database::Statement last =
        store->Prepare("SELECT ErrorLogContext FROM ErrorLog ORDER BY ErrorLogID DESC");
    return last.Step() ? last.Get(0).ToText() : std::string();
  }

 private:
  static com::ComPtr<components::IRecordWriter> Writer() {
    com::ComPtr<components::IRecordWriter> writer;
    EXPECT_EQ(com::CreateInstance(components::kClsidSalesSlipTableComponent, writer), com::S_OK);
    return writer;
  }

  static void WriteLines(components::IRecordWriter& writer, int32_t table, ado::Recordset& lines,
                         int32_t headerId) {
    if (lines.RecordCount() == 0)
      return;
    for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext())
      lines.SetValue("NDfNHedID", L(headerId));
    lines.MoveFirst();
    std::vector<int32_t> ids(static_cast<size_t>(lines.RecordCount()));
    EXPECT_EQ(writer.InsertRecords("", table, &lines, 1, lines.RecordCount(), ids.data()),
              com::S_OK)
        << LastError();
  }
};

}  // namespace ndfread_test

// Slips proposed from a source slip (GetNDfNMitNJuc): estimates, order-table slips and shipments
// written straight into their tables, the caller's header as the sales slip screen holds it, and
// the proposal read back through NUVOSVR.NUVONDfRead.1.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "NDfReadFixture.h"

namespace ndfread_test {

// What one GetNDfNMitNJuc call answered.
struct Proposal {
  com::HRESULT hr = com::S_OK;
  // Hold recordsets after a successful call; the accessors below unpack them anew each time.
  Variant header, lines;
  std::optional<com::ErrorInfo> error;

  ado::RecordsetPtr Header() const { return ado::Recordset::FromVariant(header); }
  ado::RecordsetPtr Lines() const { return ado::Recordset::FromVariant(lines); }
  // Reads the first row without checking that there is one, so a test has to assert hr before it
  // calls this or Result.
  Variant H(std::string_view column) const {
    ado::RecordsetPtr row = Header();
    row->MoveFirst();
    return row->GetValue(column);
  }
  int32_t Result() const { return H("NDfhResult").ToI4(); }
  int32_t LineCount() const { return Lines()->RecordCount(); }
  // Column `column` of line `index` (0-based, in the answer's order).
  Variant L(int32_t index, std::string_view column) const {
    ado::RecordsetPtr rows = Lines();
    // Absolute positions count from 1, so index 0 becomes position 1.
    rows->SetAbsolutePosition(index + 1);
    return rows->GetValue(column);
  }
  // Empty when the call left no error information, so a test can compare it without looking at the
  // optional first.
  std::string Message() const { return error ? error->description : std::string(); }
};

// A test writes a source slip and its lines with the helpers below, passes the source's id or
// number to Take, and examines the Proposal. Each helper fills a complete row, so a test names
// only the columns it is about.
class SourceSlipTest : public NDfReadTest {
 protected:
  // Later than the dates of the sources (20240201 and 20240210), so a date in the proposal shows
  // which side it came from.
  static constexpr int32_t kSaleDate = 20240215;
  using Columns = std::vector<std::pair<std::string_view, Variant>>;

  // A row of `table` from `defaults` overridden by `values`; answers its id.
  static int32_t Insert(std::string_view table, Columns defaults, Values values) {
    // A value replaces the default of the same column, and a column without a default is added.
    // Each column thus stands once in the list, and when values repeat a column the last one wins.
    for (const auto& [column, value] : values) {
      auto found = std::find_if(defaults.begin(), defaults.end(),
                                [&](const auto& pair) { return pair.first == column; });
      if (found != defaults.end())
        found->second = value;
      else
        defaults.emplace_back(column, value);
    }
    const auto& catalogue = database::SchemaCatalogue::Instance();
    // The row exists only in memory until TableWriter stores it.
    ado::RecordsetPtr row = catalogue.EmptyRecordset(table);
    row->AddNew();
    for (const auto& [column, value] : defaults)
      row->SetValue(column, value);
    row->Update();
    const std::vector<int32_t> ids =
        database::TableWriter(session(), catalogue.Table(table)).Insert(*row);
    // 0 stands for no row written, which as a header id would leave the lines without a source.
    return ids.empty() ? 0 : ids.front();
  }

  // The columns every source line of `prefix` starts with: one piece of tissue at 100 from the
  // main warehouse, tax kind 1 at 10 %, tax code "14".
  static Columns LineDefaults(const std::string& prefix, int16_t kind) {
    // Joins prefix and suffix, so "NMitd" and "Suryo" give "NMitdSuryo". The pairs hold only
    // views, so the joined text must outlive this call, which Interned takes care of.
    const auto c = [&](const char* suffix) { return Interned(prefix + suffix); };
    // The amounts fit together: 1 piece at 100 makes Kingaku 100, and at cost 60 makes Genka 60.
    // They are fixed values, not computed, so a test that overrides Suryo or Tanka must also set
    // the amounts that depend on it.
    return {{c("Dkbn"), S(kind)},
            {c("NSmsmOldID"), L(sample::kProductTissue)},
            {c("Mkbn"), S(0)},
            {c("Tax"), S(1)},
            {c("TaxRate"), M("0.1")},
            {c("TaxRateShi"), M("0.1")},
            {c("TaxCode"), T("14")},
            {c("Komi"), S(0)},
            {c("Tketa"), S(0)},
            {c("Sketa"), S(0)},
            {c("Mei"), T("ティッシュ")},
            {c("NEmsSoOldID"), L(sample::kWarehouseMain)},
            {c("Iri"), S(0)},
            {c("Hako"), S(0)},
            {c("Suryo"), M("1")},
            {c("Tani"), T("組")},
            {c("Tanka"), M("100")},
            {c("Gentan"), M("60")},
            {c("Kingaku"), M("100")},
            {c("Genka"), M("60")},
            {c("Baitan"), M("120")},
            {c("Baika"), M("120")},
            {c("Hyo"), M("0")},
            {c("Hyo2"), M("0")},
            {c("Biko"), T("備考")},
            {c("Pj1ID"), L(0)},
            {c("Pj2ID"), L(0)},
            {c("Pj3ID"), L(0)}};
  }

  // The answered id is what EstimateLine needs. The clerk's name differs from those in the order,
  // the shipment and the caller's header, so a test can tell whose value was taken.
  static int32_t Estimate(Values values = {}) {
    return Insert("NMith",
                  {{"NMithDkbn", S(90)},
                   {"NMithYmd1", L(20240201)},
                   {"NMithDenno", L(501)},
                   {"NMithTanmei", T("見積担当")},
                   {"NMithTanOldID", L(sample::kEmployeeYamada)},
                   {"NMithBmnOldID", L(sample::kDepartmentSales)},
                   {"NMithTax", S(1)},
                   {"NMithConditionClass", S(1)},
                   {"NMithVendorType", S(3)},
                   {"NMithInt1", L(11)},
                   {"NMithChar1", T("見積の文字")},
                   {"NMithPj2ID", L(0)},
                   {"NMithPj3ID", L(0)}},
                  values);
  }
  static int32_t EstimateLine(int32_t estimate, int16_t number, Values values = {}) {
    Columns defaults = LineDefaults("NMitd", 90);
    // The header link is added here and not in LineDefaults because its name differs: NMitdNMithID
    // for estimates, but NHedID after the prefix for orders and shipments.
    defaults.emplace_back("NMitdNMithID", L(estimate));
    defaults.emplace_back("NMitdEda", S(number));
    return Insert("NMitd", std::move(defaults), values);
  }

  // An order-table slip of `kind` (80 order received, 85 purchase order).
  static int32_t Order(int16_t kind, Values values = {}) {
    // The kind is stored in the header only; OrderLine does not look it up.
    return Insert("NJuch",
                  {{"NJuchDkbn", S(kind)},
                   {"NJuchDenku", S(0)},
                   {"NJuchYmd1", L(20240201)},
                   {"NJuchDenno", L(801)},
                   {"NJuchTanmei", T("受注担当")},
                   {"NJuchTanOldID", L(sample::kEmployeeYamada)},
                   {"NJuchBmnOldID", L(sample::kDepartmentSales)},
                   {"NJuchCykOldID", L(0)},
                   {"NJuchTekmei", T("受注の摘要")},
                   {"NJuchTax", S(1)},
                   {"NJuchConditionClass", S(1)},
                   {"NJuchVendorType", S(0)},
                   {"NJuchPj2ID", L(0)},
                   {"NJuchPj3ID", L(0)}},
                  values);
  }
  // Takes the kind once more for the line's own column, so a test has to pass the same one it gave
  // to Order.
  static int32_t OrderLine(int32_t order, int16_t kind, int16_t number, Values values = {}) {
    Columns defaults = LineDefaults("NJucd", kind);
    defaults.emplace_back("NJucdNHedID", L(order));
    defaults.emplace_back("NJucdEda", S(number));
    // These three exist only on order lines. They start at 0, and a test overrides them to
    // describe a line that has already been used in part or in full.
    defaults.emplace_back("NJucdSumiFlg", S(0));
    defaults.emplace_back("NJucdRuikei", M("0"));
    defaults.emplace_back("NJucdHaraiRuikei", M("0"));
    return Insert("NJucd", std::move(defaults), values);
  }

  // Dated 20240210, between the other sources and the sale.
  static int32_t Shipment(Values values = {}) {
    return Insert("NSykh",
                  {{"NSykhDkbn", S(25)},
                   {"NSykhYmd1", L(20240210)},
                   {"NSykhDenno", L(251)},
                   {"NSykhDenpEndDateFlg", L(0)},
                   {"NSykhTanmei", T("出荷担当")},
                   {"NSykhTanOldID", L(sample::kEmployeeYamada)},
                   {"NSykhBmnOldID", L(sample::kDepartmentSales)},
                   {"NSykhCykOldID", L(0)},
                   {"NSykhTekmei", T("出荷の摘要")},
                   {"NSykhTax", S(1)},
                   {"NSykhConditionClass", S(1)},
                   {"NSykhVendorType", S(0)},
                   {"NSykhPj2ID", L(0)},
                   {"NSykhPj3ID", L(0)}},
                  values);
  }
  static int32_t ShipmentLine(int32_t shipment, int16_t number, Values values = {}) {
    // Shipment lines always carry kind 25, the same as the header above.
    Columns defaults = LineDefaults("NSykd", 25);
    defaults.emplace_back("NSykdNHedID", L(shipment));
    defaults.emplace_back("NSykdEda", S(number));
    defaults.emplace_back("NSykdSumiFlg", S(0));
    defaults.emplace_back("NSykdRuikei", M("0"));
    defaults.emplace_back("NSykdRuikei2", M("0"));
    defaults.emplace_back("NSykdMark", S(0));
    // 0 by default; a test that needs a shipment made from an order puts the id answered by
    // OrderLine here.
    defaults.emplace_back("NSykdNJucdID", L(0));
    return Insert("NSykd", std::move(defaults), values);
  }

  // The header the sales slip screen holds when it takes a source over (layout "NDfhResult").
  static ado::RecordsetPtr Caller(Values values = {}) {
    // Nothing is written to the database: the header is a recordset in memory, like the one a
    // screen passes in.
    ado::RecordsetPtr header = database::SchemaCatalogue::Instance().EmptyRecordset("NDfhResult");
    header->AddNew();
    // Texts and people differ on purpose from those of the sources, for example "画面の担当" against
    // "受注担当", which makes visible whether the proposal kept the screen's value or took the
    // source's.
    const std::pair<std::string_view, Variant> defaults[] = {
        {"NDfhResult", L(0)},
        {"NDfhDkbn", S(50)},
        {"NDfhDenku", S(0)},
        {"NDfhYmd1", L(kSaleDate)},
        {"NDfhYmd2", L(kSaleDate)},
        {"NDfhDenno", L(0)},
        {"NDfhLink1OldID", L(sample::kCustomerTokyo)},
        {"NDfhNTmsmHasu", S(0)},
        {"NDfhTax", S(1)},
        {"NDfhNMithID", L(0)},
        {"NDfhNJuchID", L(0)},
        {"NDfhNSykhID", L(0)},
        {"NDfhTanmei", T("画面の担当")},
        {"NDfhTanOldID", L(sample::kEmployeeSato)},
        {"NDfhEmployeeCode", T("0003")},
        {"NDfhBmnOldID", L(0)},
        {"NDfhCykOldID", L(0)},
        {"NDfhTekmei", T("画面の摘要")},
        {"NDfhKingaku1", M("0")},
        {"NDfhKingaku2", M("0")},
        {"NDfhKingaku3", M("0")},
        {"NDfhConditionClass", S(0)},
        {"NDfhProgramClass", T("J6360")},
        {"NDfhMark", S(0)},
        {"NDfhVendorType", S(0)},
        {"NDfhRequestFlg", S(1)},
        {"NDfhCheckDate", L(20240101)},
        {"NDfhCheckUserID", T("someone")},
        {"NDfhKijun", S(0)},
        {"NDfhYmd3", L(20240301)}};
    // Defaults first, then the test's values, so the later SetValue wins and no merging is needed
    // as in Insert.
    for (const auto& [column, value] : defaults)
      header->SetValue(column, value);
    for (const auto& [column, value] : values)
      header->SetValue(column, value);
    header->Update();
    return header;
  }

  // GetNDfNMitNJuc through a reader made by ProgID, with the error information it left.
  static Proposal Take(int16_t kind, int32_t number, ado::Recordset* caller) {
    Proposal proposal;
    // Both outputs start with a text that is no recordset, so a test can see whether the call
    // replaced or cleared them, also when it fails.
    proposal.header = proposal.lines = T("stale");
    // Clears what an earlier call may have left, so that the error stored below belongs to this
    // one.
    com::SetErrorInfo(std::nullopt);
    auto reader = CreateReader();
    proposal.hr = reader->GetNDfNMitNJuc(kind, number, caller, &proposal.header, &proposal.lines);
    // Fetched right after the call, before anything else can change the error information.
    proposal.error = com::GetErrorInfo();
    return proposal;
  }
  // For tests that need only some header values. The local pointer keeps the header alive during
  // the call; a test that wants to pass its own header, or look at it afterwards, uses the
  // overload above.
  static Proposal Take(int16_t kind, int32_t number, Values callerValues = {}) {
    ado::RecordsetPtr caller = Caller(callerValues);
    return Take(kind, number, caller.get());
  }

 private:
  // Column names built at run time, kept for the test's life (the rows hold string_views).
  static std::string_view Interned(std::string name) {
    // Each string has its own heap object, because a growing vector moves its elements and a short
    // string may keep its characters inside itself. The views stay valid as the vector grows,
    // since only the pointers move.
    static std::vector<std::unique_ptr<std::string>> names;
    names.push_back(std::make_unique<std::string>(std::move(name)));
    return *names.back();
  }
};

}  // namespace ndfread_test

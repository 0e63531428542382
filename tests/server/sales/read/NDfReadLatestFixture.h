// What the tests of GetLatestNDfMst share: the slip as the entry screen holds it (a header of
// layout "NDfhResult" and lines of layout "NDfID", built from the reader fixture's stored rows
// with the looked-up columns typed as a clerk left them) and one call of the method.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "NDfReadFixture.h"

namespace ndfread_test {

// What the looked-up columns hold before the refresh: each must be replaced or kept as typed.
inline constexpr std::string_view kTypedPartyCode = "X999";
inline constexpr std::string_view kTypedName = "入力名";

struct Latest {
  com::HRESULT hr = com::S_OK;
  Variant header, lines;
  std::optional<com::ErrorInfo> error;

  ado::RecordsetPtr Header() const { return ado::Recordset::FromVariant(header); }
  ado::RecordsetPtr Lines() const { return ado::Recordset::FromVariant(lines); }
  Variant H(std::string_view column) const { return Header()->GetValue(column); }
  // A column of line `index` (from 0).
  Variant Line(int32_t index, std::string_view column) const {
    ado::RecordsetPtr rows = Lines();
    rows->SetAbsolutePosition(index + 1);
    return rows->GetValue(column);
  }
  std::string Describe() const { return error ? error->description : std::string(); }
};

class LatestMastersTest : public NDfReadTest {
 public:
  // Copies the columns `to` has of `from`'s current row into a new row of `to`.
  static void CopyRow(const ado::Recordset& from, ado::Recordset& to) {
    to.AddNew();
    for (int32_t i = 0; i < from.FieldCount(); ++i) {
      const std::string& name = from.Field(i).name;
      if (to.FieldIndex(name) >= 0)
        to.SetValue(name, from.GetValue(i));
    }
  }

  // The header the screen holds: the stored columns of NewHeader, the party and person columns
  // as typed.
  static ado::RecordsetPtr ClientHeader(int16_t kind, int32_t date, int32_t partner,
                                        Values values = {}) {
    ado::RecordsetPtr stored = NewHeader(kind, date, partner);
    ado::RecordsetPtr header = database::SchemaCatalogue::Instance().EmptyRecordset("NDfhResult");
    stored->MoveFirst();
    CopyRow(*stored, *header);
    const std::pair<std::string_view, Variant> typed[] = {
        {"NDfhResult", L(0)},
        {"NDfhPast", S(0)},
        {"NDfhNTmsmTcd", T(kTypedPartyCode)},
        {"NDfhMatchPersonLastName", T(kTypedName)},
        {"NDfhMatchPerson1stName", T("")},
        {"NDfhContactZipCode", T("000-0000")},
        {"NDfhContactAddress1", T("入力住所")},
        {"NDfhContactTav", T("")},
        {"NDfhContactTel", T("00-0000-0000")},
        {"NDfhContactFax", T("")},
        {"NDfhContactEMail", T("")},
        {"NDfhNTmsmKeisyo", T("様")},
        {"NDfhNTmsmBno", S(9)},
        {"NDfhNTmsmKake", S(9)},
        {"NDfhNTmsmKan", S(9)},
        {"NDfhNTmsmSmb", S(9)},
        {"NDfhNTmsmHasu", S(9)},
        {"NDfhNTmsmKai1", S(9)},
        {"NDfhNTmsmKancyo", S(9)},
        {"NDfhNTmsmNJisya", S(9)},
        {"NDfhNTmsmNYosi", S(9)},
        {"NDfhNTmsmOcdOldID", L(9)},
        {"NDfhNTmsmOcd", T("X009")},
        {"NDfhNTmsmDeliveryDays", L(9)},
        {"NDfhNSstTo", L(9)},
        {"NDfhNMithDenno", L(0)},
        {"NDfhNJuchDenno", L(0)},
        {"NDfhNSykhDenno", L(0)},
        {"NDfhNTmsm3Tcd", T("X003")},
        {"NDfhMatch3PersonLastName", T("入力届先")},
        {"NDfhMatch3Person1stName", T("")},
        {"NDfhNTmsm3DeliveryDays", L(9)},
        {"NDfhMark", S(0)},
        {"NDfhPj2Code", T("入力PJ")},
        {"NDfhPj2Name", T("")},
        {"NDfhPj3Code", T("")},
        {"NDfhPj3Name", T("")},
        {"NDfhHoho", S(0)},
        {"NDfhKijun", S(0)}};
    for (const auto& [column, value] : typed)
      header->SetValue(column, value);
    for (const auto& [column, value] : values)
      header->SetValue(column, value);
    header->Update();
    return header;
  }

  static ado::RecordsetPtr ClientLines() {
    return database::SchemaCatalogue::Instance().EmptyRecordset("NDfID");
  }

  // A line as the screen holds it: AddLine's stored columns, the looked-up ones as typed.
  static void AddClientLine(ado::Recordset& lines, int16_t kind, int32_t product,
                            Values values = {}) {
    ado::RecordsetPtr stored = NewLines();
    AddLine(*stored, kind, product);
    stored->MoveFirst();
    const auto number = static_cast<int16_t>(lines.RecordCount() + 1);
    CopyRow(*stored, lines);
    lines.SetValue("NDfEda", S(number));
    const std::pair<std::string_view, Variant> typed[] = {{"NDfNSmsmScd", T("TYPED")},
                                                          {"NDfNSmsmZkbn", S(9)},
                                                          {"NDfNSmsmKomi", S(9)},
                                                          {"NDfNSmsmReducedTaxHan", S(9)},
                                                          {"NDfNSmsmReducedTaxShi", S(9)},
                                                          {"NDfNEmsCode", T("TYP")},
                                                          {"NDfAccCode", T("ACC")},
                                                          {"NDfAccName", T("入力科目")},
                                                          {"NDfAccLongName", T("入力科目名")},
                                                          {"NDfTaxCodeKbn", S(9)},
                                                          {"NDfLink1Code", T("LNK")},
                                                          {"NDfLink1ShortName", T("入力先")},
                                                          {"NDfLink1LongName1", T("入力先名")},
                                                          {"NDfLink1LongName2", T("")},
                                                          {"NDfTankaFlag", S(1)},
                                                          {"NDfPj1Code", T("入力PJ")},
                                                          {"NDfPj1Name", T("")},
                                                          {"NDfPj2Code", T("")},
                                                          {"NDfPj2Name", T("")},
                                                          {"NDfPj3Code", T("")},
                                                          {"NDfPJ3Name", T("")}};
    for (const auto& [column, value] : typed)
      lines.SetValue(column, value);
    for (const auto& [column, value] : values)
      lines.SetValue(column, value);
    lines.Update();
  }

  // GetLatestNDfMst through a reader made by ProgID; the out values start as stale values the
  // call must replace.
  static Latest Refresh(com::IDispatch* header, com::IDispatch* lines) {
    Latest back;
    back.header = back.lines = T("stale");
    com::SetErrorInfo(std::nullopt);
    auto reader = CreateReader();
    back.hr = reader->GetLatestNDfMst(header, lines, &back.header, &back.lines);
    back.error = com::GetErrorInfo();
    return back;
  }
  static Latest Refresh(const ado::RecordsetPtr& header, const ado::RecordsetPtr& lines) {
    return Refresh(header.get(), lines.get());
  }
  // A header-only slip.
  static Latest RefreshHeader(const ado::RecordsetPtr& header) {
    return Refresh(header, ClientLines());
  }
};

}  // namespace ndfread_test

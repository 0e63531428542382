// Condition rows for the processing selections: a one-row recordset whose fields are all
// adVariant, so that every value keeps the type it was given (VT_I2, VT_I4, VT_BSTR, VT_R8 ...).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "querygen/builder/ConditionReader.h"

namespace qproc_test {

// Collects named values in insertion order and turns them into the one-row recordset that the
// processing methods take as their condition. The typed setters all go through Set, which keeps
// names unique, and every setter returns the row itself so that calls chain. Build only reads the
// collected values, so a row can be changed and built again afterwards. AllFields supplies a
// neutral starting row, which a test then overrides or thins out field by field.
class ConditionRow {
 public:
  // Replaces the field's value, or adds the field.
  ConditionRow& Set(std::string_view name, com::Variant value) {
    // Names are compared exactly, case included, so "SH_CARD" would be added beside "sh_card"
    // instead of replacing it. A replaced field keeps its position but takes the type of the new
    // value.
    for (auto& field : fields_) {
      if (field.first == name) {
        field.second = std::move(value);
        return *this;
      }
    }
    fields_.emplace_back(std::string(name), std::move(value));
    return *this;
  }
  // A number as a 4-byte integer (VT_I4), a flag or small number as a 2-byte one (VT_I2).
  ConditionRow& Num(std::string_view name, int32_t value) { return Set(name, com::Variant(value)); }
  // The parameter type decides the variant type, and a larger argument is narrowed on the way in:
  // 70000 would arrive as 4464.
  ConditionRow& Short(std::string_view name, int16_t value) {
    return Set(name, com::Variant(value));
  }
  ConditionRow& Text(std::string_view name, std::string_view value) {
    return Set(name, com::Variant(std::string(value)));
  }
  ConditionRow& Remove(std::string_view name) {
    // Removing a name that is not there does nothing. A removed field is missing from the built
    // recordset, which is not the same as a zero or an empty text: reading it fails.
    std::erase_if(fields_, [&](const auto& field) { return field.first == name; });
    return *this;
  }

  ado::RecordsetPtr Build() const {
    std::vector<ado::FieldInfo> infos;
    for (const auto& field : fields_)
      infos.push_back(ado::FieldInfo{field.first, ado::adVariant});
    // The columns are fixed here, before any row exists, so the list must already name every field
    // that is filled below.
    ado::RecordsetPtr rs = ado::MakeRecordset(infos);
    // AddNew opens the row, the SetValue calls fill it and Update stores it. MoveFirst then makes
    // it the current record, which a reader needs in order to find any value.
    rs->AddNew();
    for (const auto& field : fields_)
      rs->SetValue(field.first, field.second);
    rs->Update();
    rs->MoveFirst();
    return rs;
  }
  qgen::ConditionReader Reader() const { return qgen::ConditionReader(Build()); }

 private:
  std::vector<std::pair<std::string, com::Variant>> fields_;
};

// Every field a processing selection reads: numbers VT_I4 0, texts empty.
inline ConditionRow AllFields() {
  ConditionRow row;
  // Zero leaves most conditions out of the statement, so a test sees only the clauses of the
  // fields it overrides.
  for (const char* name : {"sh_proceedsstart",
                           "sh_proceedsend",
                           "sh_denpstart",
                           "sh_denpend",
                           "sh_inputdateflg",
                           "sh_startdate",
                           "sh_enddate",
                           "sh_inputdispselect",
                           "sh_approvaltype",
                           "sh_notrequired",
                           "sh_required",
                           "sh_updateafterrequest",
                           "sh_notrequest",
                           "sh_deleteafterrequest",
                           "sh_hoho0",
                           "sh_hoho1",
                           "sh_hoho2",
                           "sh_proceedsflg2",
                           "sh_proceedsstart2",
                           "sh_proceedsend2",
                           "sh_dispmode",
                           "sh_ndfhid",
                           "sh_njuchid",
                           "sh_nmithid",
                           "sh_nsykhid",
                           "sh_onlycustomerform",
                           "sh_selectform1",
                           "sh_selectdenp",
                           "sh_shipmenttype",
                           "sh_stockstart",
                           "sh_stockend",
                           "sh_selectprocessing",
                           "sh_inmoneydatefrom",
                           "sh_inmoneydateto",
                           "sh_enddateex",
                           "sh_requestday",
                           "sh_monryprinttype",
                           "sh_kamoku_shire",
                           "sh_kamoku_igai",
                           "sh_kake",
                           "sh_cash",
                           "sh_card",
                           "sh_other",
                           "sh_other2",
                           "sh_kari",
                           "sh_keiyaku",
                           "sh_other3",
                           "sh_other4",
                           "sh_orderdate",
                           "sh_kobetuorder",
                           "sh_hikiateorder",
                           "sh_zaikoorder",
                           "sh_tehaiorder"}) {
    row.Num(name, 0);
  }
  for (const char* name : {"sh_selectuser", "sh_bumcodefrom", "sh_bumcodeto", "sh_chargefrom",
                           "sh_chargeto", "sh_shohinfrom", "sh_shohinto", "sh_codefrom",
                           "sh_codeto", "sh_mainchargefrom", "sh_mainchargeto"}) {
    row.Text(name, "");
  }
  // Adds sh_customercode1 to sh_customercode12 and the same twelve vendor codes, 24 texts in all.
  // The numbers carry no leading zero.
  for (int i = 1; i <= 12; ++i) {
    row.Text("sh_customercode" + std::to_string(i), "");
    row.Text("sh_vendorcode" + std::to_string(i), "");
  }
  return row;
}

}  // namespace qproc_test

/*
 * Builds the one-row records for a delivery-note print and works out a note's form index.
 * BuildPrintConditions lays settings and input out as parallel lists of fields and values, and
 * OneRowRecord turns each pair of lists into a new recordset. Nothing is kept between calls.
 */
#include "client/slipkit/PrintConditions.h"

#include <string>
#include <utility>
#include <vector>

namespace slipkit {
// Values match fields by position, so both lists need the same order and length. MoveFirst leaves
// the record on its row, so a reader can take the columns at once.
ado::RecordsetPtr OneRowRecord(const std::vector<ado::FieldInfo>& fields,
                               std::vector<com::Variant> values) {
  ado::RecordsetPtr record = ado::MakeRecordset(fields);
  record->AppendRow(values);
  record->MoveFirst();
  return record;
}

ado::FieldInfo IntField(const char* name) {
  return {name, ado::adInteger, 4};
}

namespace {

ado::FieldInfo Int(const char* name) {
  return IntField(name);
}

ado::RecordsetPtr OneRow(const std::vector<ado::FieldInfo>& fields,
                         std::vector<com::Variant> values) {
  return OneRowRecord(fields, std::move(values));
}

}  // namespace

// The first source that is set wins. Styles count from 1 because 0 means none: style 3 gives index
// 2 whatever the other two arguments hold.
int32_t DeliveryNoteFormIndex(int32_t style, int16_t formOverride, int16_t customerForm) {
  if (style != 0)
    return style - 1;
  // Only -1 means no override; 0 is a form index like the others and is returned.
  if (formOverride != -1)
    return formOverride;
  // Setting 12 gives 14, while 10 and 15 are returned unchanged.
  return customerForm >= 11 && customerForm <= 14 ? customerForm + 2 : customerForm;
}

PrintConditions BuildPrintConditions(const nuvclient::DeliveryNoteSettings& s,
                                     const PrintConditionInput& in) {
  PrintConditions built;
  built.output =
      OneRow({Int("s_output"), Int("s_reki")}, {com::Variant(in.runKind), com::Variant(in.reki)});
  const int32_t index = in.formIndex;
  const auto item = [&](int32_t i) { return com::Variant(s.items[static_cast<size_t>(i)]); };
  std::vector<ado::FieldInfo> fields{Int("sh_ndfhid"),
                                     Int("s_output"),
                                     Int("sh_selectform1"),
                                     Int("sh_selectform2"),
                                     Int("sh_selectform2tan"),
                                     Int("sh_owncompanyprint"),
                                     Int("sh_direct"),
                                     {"sh_coment1", ado::adVarWChar, 1024},
                                     Int("sh_shohincodeprintmode"),
                                     Int("sh_meisaibiko"),
                                     Int("sh_printdirect"),
                                     Int("sh_printchargename"),
                                     Int("sh_printcharge"),
                                     Int("sh_printbum"),
                                     Int("sh_printtekiyo"),
                                     Int("sh_printshohincode"),
                                     Int("sh_printinnumber"),
                                     Int("sh_printtaxmeisai"),
                                     Int("sh_printtitle"),
                                     Int("sh_printmeisaibiko"),
                                     Int("sh_printcompanyname"),
                                     Int("sh_printdenpno"),
                                     {"sh_denpprint", ado::adSmallInt, 2},
                                     Int("sh_printtaxrate"),
                                     Int("sh_printtaxbreakdown"),
                                     Int("sh_printregistrationno"),
                                     Int("sh_meisaibiko2")};
  // One value for each field above, in the same order, so a field added or moved there needs the
  // same change here. The items do not run straight through: item 7 fills sh_printmeisaibiko,
  // after items 8 and 9. For sh_selectform2, index 0 turns a nonzero continuousLines into 12 and
  // zero into 11, while other indexes pass it on as it is. sh_denpprint is inverted: 1 when
  // slipNumber is 0.
  std::vector<com::Variant> values{
      com::Variant(in.slipId),
      com::Variant(in.runKind),
      com::Variant(index),
      com::Variant(index == 0 ? (s.continuousLines != 0 ? 12 : 11) : s.continuousLines),
      com::Variant(s.sheetLines != 0 ? 12 : 11),
      com::Variant(s.companyName),
      com::Variant(s.toDirectDelivery),
      com::Variant(s.comment),
      com::Variant(s.productCode),
      com::Variant(s.lineRemark),
      item(0),
      item(1),
      item(2),
      item(3),
      item(4),
      item(5),
      item(6),
      item(8),
      item(9),
      item(7),
      item(10),
      item(11),
      com::Variant(static_cast<int16_t>(s.slipNumber == 0 ? 1 : 0)),
      item(12),
      item(13),
      item(14),
      com::Variant(s.lineRemarkNew)};
  // Field and value are appended together to keep the lists in step; without amounts the record
  // has no such column at all.
  if (in.amounts) {
    fields.push_back(Int("sh_outkingaku"));
    values.emplace_back(*in.amounts);
  }
  built.slip = OneRow(fields, values);
  return built;
}

}  // namespace slipkit

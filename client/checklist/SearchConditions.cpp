/*
 * Builds a full condition row from whatever the store holds, and compares two such rows key by
 * key. MakeConditionRow walks the fields of an empty layout, so the layout and not the stored row
 * decides which keys exist; DefaultOf gives each key a value, and Converted puts the stored one in
 * its place where it fits. The comparison works from the fixed key lists instead, so a key added
 * to the layout is not compared until it is listed too.
 */
#include "client/checklist/SearchConditions.h"

#include <array>
#include <string_view>

#include "platform/com/ErrorInfo.h"
#include "platform/com/Variant.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"

namespace j6361 {
namespace {

constexpr std::string_view kLayout = "sh_checklist";

// The compared keys, grouped by type: 2 + 6 + 8 in the three lists, and sh_selectuser, compared
// between the last two, make 17.
constexpr std::array<std::string_view, 2> kShortsFirst = {"sh_inputdateflg", "sh_inputdispselect"};
constexpr std::array<std::string_view, 6> kLongs = {"sh_proceedsstart", "sh_proceedsend",
                                                    "sh_denpstart",     "sh_denpend",
                                                    "sh_startdate",     "sh_enddate"};
constexpr std::array<std::string_view, 8> kShortsLast = {
    "sh_userauthorityarari", "sh_notrequired", "sh_required",     "sh_updateafterrequest",
    "sh_deleteafterrequest", "sh_notrequest",  "sh_approvaltype", "sh_cyohyo"};

int16_t ShortOf(const nuvrs::CWrapRs& rows, std::string_view key) {
  return rows.get_value(key).ToI2();
}
int32_t LongOf(const nuvrs::CWrapRs& rows, std::string_view key) {
  return rows.get_value(key).ToI4();
}

// The default of a key: the period, the whole slip-number range, else zero or empty.
com::Variant DefaultOf(const ado::FieldInfo& field, const ConditionDefaults& defaults) {
  if (field.name == "sh_proceedsstart")
    return com::Variant(defaults.periodFrom);
  if (field.name == "sh_proceedsend")
    return com::Variant(defaults.periodTo);
  if (field.name == "sh_denpstart")
    return com::Variant(int32_t{1});
  if (field.name == "sh_denpend")
    return com::Variant(kLastSlipNumber);
  if (field.type == ado::adSmallInt)
    return com::Variant(int16_t{0});
  if (field.type == ado::adInteger)
    return com::Variant(int32_t{0});
  return com::Variant(std::string());
}

com::Variant Converted(const com::Variant& value, const ado::FieldInfo& field,
                       const com::Variant& fallback) {
  // Tested before the conversion, so that an unset value keeps the default whatever ChangeType
  // would make of it: a null sh_denpend comes back as 99999999.
  if (value.IsNull() || value.IsEmpty())
    return fallback;
  com::Variant out;
  const com::VarType type = field.type == ado::adSmallInt  ? com::VT_I2
                            : field.type == ado::adInteger ? com::VT_I4
                                                           : com::VT_BSTR;
  return com::SUCCEEDED(value.ChangeType(type, out)) ? out : fallback;
}

ado::RecordsetPtr EmptyLayout() {
  ado::RecordsetPtr rows;
  com::ThrowIfFailedWithInfo(nuvschema::MakeEmptyRecordset(kLayout, rows));
  return rows;
}

}  // namespace

ado::RecordsetPtr MakeConditionRow(ado::Recordset* stored, const ConditionDefaults& defaults) {
  ado::RecordsetPtr row = EmptyLayout();
  // A recordset standing at either end has no current row to read, so the defaults then fill every
  // key.
  const bool hasRow = stored != nullptr && !stored->IsEOF() && !stored->IsBOF();
  row->AddNew();
  for (int32_t f = 0; f < row->FieldCount(); ++f) {
    const ado::FieldInfo& field = row->Field(f);
    com::Variant value = DefaultOf(field, defaults);
    // A key the stored row lacks has a negative index and keeps its default.
    if (hasRow && stored->FieldIndex(field.name) >= 0)
      value = Converted(stored->GetValue(field.name), field, value);
    row->SetValue(f, value);
  }
  row->Update();
  row->MoveFirst();
  return row;
}

bool HasConditionLayout(ado::Recordset& stored) {
  const ado::RecordsetPtr layout = EmptyLayout();
  for (int32_t f = 0; f < layout->FieldCount(); ++f) {
    if (stored.FieldIndex(layout->Field(f).name) < 0)
      return false;
  }
  return true;
}

bool IsConditionChanged(const nuvrs::CWrapRs& current, const nuvrs::CWrapRs& previous) {
  // Comes first because the reads below need a row on both sides.
  if (!current || !previous || !current.is_record_exist() || !previous.is_record_exist())
    return true;
  // The first difference ends the comparison, so a later key that would fail to convert throws
  // only when the keys before it are equal.
  for (const std::string_view key : kShortsFirst) {
    if (ShortOf(current, key) != ShortOf(previous, key))
      return true;
  }
  for (const std::string_view key : kLongs) {
    if (LongOf(current, key) != LongOf(previous, key))
      return true;
  }
  if (current.get_trimmedstr("sh_selectuser") != previous.get_trimmedstr("sh_selectuser"))
    return true;
  for (const std::string_view key : kShortsLast) {
    if (ShortOf(current, key) != ShortOf(previous, key))
      return true;
  }
  return false;
}

}  // namespace j6361

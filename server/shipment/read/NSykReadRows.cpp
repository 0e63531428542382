/*
 * Moves values between recordsets for the header and line steps. Header helpers write straight
 * into the current row of `out`, while LineProjects fills a vector by positions found beforehand,
 * which avoids name lookups on each line. Project ids are resolved through the ShipmentProjects
 * passed in, so the slip's projects must be loaded before these helpers run.
 */
#include "server/shipment/read/NSykReadRows.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/ado/FieldsKeyed.h"
#include "platform/com/HResult.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/TextValues.h"
#include "server/shipment/common/NSykProjects.h"
#include "server/shipment/read/NSykReadText.h"

namespace nuvnsykregist::read {
namespace {

using com::Variant;

// One row per project, in the order id, code, name; LineProjects relies on both orders when it
// indexes the table.
constexpr std::string_view kLineProjectColumns[3][3] = {
    {"NSykdPj1ID", "NSykdPj1Code", "NSykdPj1Name"},
    {"NSykdPj2ID", "NSykdPj2Code", "NSykdPj2Name"},
    {"NSykdPj3ID", "NSykdPj3Code", "NSykdPj3Name"}};

}  // namespace

// Moves the shared cursor to the first row as a side effect. The returned pointer does not own the
// recordset, so the caller must keep `rows` alive while using it.
const ado::Recordset* FirstRow(const ado::RecordsetPtr& rows) {
  if (!rows || rows->RecordCount() <= 0)
    return nullptr;
  rows->MoveFirst();
  return rows.get();
}

void CopyColumns(ado::Recordset& out, const ado::Recordset& in,
                 std::span<const std::string_view> names) {
  // Where each name is in both, found once for the fields of a slip read (-1: not there).
  using Places = std::vector<std::pair<int32_t, int32_t>>;
  // The list is identified to the lookup by the address of its first name, so pass a lasting
  // column list rather than a temporary array.
  const std::shared_ptr<const Places> places =
      ado::FieldsKeyed<Places>::Get({&out, &in}, names.data(), "", [&] {
        Places found;
        found.reserve(names.size());
        for (std::string_view name : names)
          found.emplace_back(out.FieldIndex(name), in.FieldIndex(name));
        return found;
      });
  for (size_t i = 0; i < names.size(); ++i) {
    // A list of places shorter than `names` yields -1 for the rest, which leads to access by name.
    // For example, places (4, 7) copy field 7 of `in` to field 4 of `out`, whereas (4, -1) goes
    // through the name and raises the error for the missing field.
    const auto [to, from] = i < places->size() ? (*places)[i] : std::pair{-1, -1};
    if (to >= 0 && from >= 0)
      out.SetValue(to, in.ValueRef(from));
    else
      out.SetValue(names[i], in.GetValue(names[i]));  // fails as the name's access fails
  }
}

int32_t IndexOf(const ado::Recordset& rows, std::string_view name) {
  const int32_t index = rows.FieldIndex(name);
  if (index < 0)
    throw com::ComError(com::ADO_E_ITEMNOTFOUND, "No field \"" + std::string(name) + "\"");
  return index;
}

std::string TrimmedAt(const ado::Recordset& rows, int32_t index) {
  return com::text::TrimRightBlanks(nuvtools::TextValue(rows.ValueRef(index)));
}

// All three values come from the cached project, including the id. An id of 12 that is not cached
// is therefore answered as 0 with empty texts, not as 12 without a name.
void PutHeaderProjects(ado::Recordset& out, const ado::Recordset& in,
                       const ShipmentProjects& projects) {
  static constexpr std::string_view kColumns[][3] = {
      {"NSykhPj2ID", "NSykhPj2Code", "NSykhPj2Name"},
      {"NSykhPj3ID", "NSykhPj3Code", "NSykhPj3Name"}};
  for (const auto& columns : kColumns) {
    const framework::ProjectRecord* project =
        projects.FindProject(nuvtools::LongValue(in, columns[0]));
    out.SetValue(columns[0], Variant(project != nullptr ? project->id : int32_t{0}));
    PutText(out, columns[1], project != nullptr ? project->code : std::string());
    PutText(out, columns[2], project != nullptr ? project->name : std::string());
  }
}

// Treats the customer as its own billing customer: NTmsmTcd and NTmsmOldID each fill a customer or
// billing field here, and a caller with a separate billing customer overwrites the billing fields
// afterwards.
void PutCustomerColumns(ado::Recordset& out, const ado::Recordset* customer, bool withTax) {
  static constexpr std::string_view kTexts[][2] = {
      {"NSykhNTmsmTcd", "NTmsmTcd"},
      {"NSykhMatchPersonLastName", "NTmsmPersonLastName"},
      {"NSykhMatchPerson1stName", "NTmsmPerson1stName"},
      {"NSykhContactZipCode", "NTmsmZipCode"},
      {"NSykhContactTav", "NTmsmBuilding"},
      {"NSykhContactTel", "NTmsmTel"},
      {"NSykhContactFax", "NTmsmFax"},
      {"NSykhContactEMail", "NTmsmEMail"},
      {"NSykhNTmsmKeisyo", "NTmsmKeisyo"},
      {"NSykhNTmsmOcd", "NTmsmTcd"}};
  static constexpr std::string_view kNumbers[][2] = {{"NSykhNTmsmBno", "NTmsmBno"},
                                                     {"NSykhNTmsmKake", "NTmsmKake"},
                                                     {"NSykhNTmsmKan", "NTmsmKan"},
                                                     {"NSykhNTmsmHasu", "NTmsmHasu"},
                                                     {"NSykhNTmsmSmb", "NTmsmSmb"},
                                                     {"NSykhNTmsmKancyo", "NTmsmKancyo"},
                                                     {"NSykhNTmsmNJisya", "NTmsmNJisya"},
                                                     {"NSykhNTmsmNYosi2", "NTmsmNYosi2"},
                                                     {"NSykhTax", "NTmsmTax"},
                                                     {"NSykhNTmsmOcdOldID", "NTmsmOldID"}};
  for (const auto& [field, column] : kTexts)
    PutText(out, field, customer != nullptr ? Text(*customer, column) : std::string());
  // The three parts are trimmed and joined without a separator, so "A ", "B" and "C" give "ABC".
  PutText(out, "NSykhContactAddress1",
          customer != nullptr ? Trimmed(*customer, "NTmsmAdoj") + Trimmed(*customer, "NTmsmTav") +
                                    Trimmed(*customer, "NTmsmAddress")
                              : std::string());
  for (const auto& [field, column] : kNumbers) {
    // Without `withTax` the field is skipped, not cleared, so whatever `out` already holds there
    // stays.
    if (!withTax && field == "NSykhTax")
      continue;
    // A missing customer gives an EMPTY value, which takes the same path to 0 as a NULL column.
    const Variant value = customer != nullptr ? customer->GetValue(column) : Variant();
    out.SetValue(field, value.IsNull() || value.IsEmpty() ? Variant(int32_t{0}) : value);
  }
}

// Only the ids are located in `in`; codes and names sent with the line are not read.
LineProjects::LineProjects(const ado::Recordset& out, const ado::Recordset& in) {
  for (size_t p = 0; p < 3; ++p) {
    for (size_t c = 0; c < 3; ++c)
      out_[p][c] = IndexOf(out, kLineProjectColumns[p][c]);
    in_[p] = IndexOf(in, kLineProjectColumns[p][0]);
  }
}

// `row` must already have a cell for each field of the layout given to the constructor, because
// the cells are written by position.
void LineProjects::Put(std::vector<Variant>& row, const ado::Recordset& in,
                       const ShipmentProjects& projects) const {
  for (size_t p = 0; p < 3; ++p) {
    const framework::ProjectRecord* project =
        projects.FindProject(nuvtools::LongValue(in.ValueRef(in_[p])));
    row[out_[p][0]] = Variant(project != nullptr ? project->id : int32_t{0});
    row[out_[p][1]] = Variant(project != nullptr ? project->code : std::string());
    row[out_[p][2]] = Variant(project != nullptr ? project->name : std::string());
  }
}

}  // namespace nuvnsykregist::read

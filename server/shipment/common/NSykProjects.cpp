/*
 * Gathers the project ids a slip names and answers whether a project may stand in a given slot.
 * CollectSlipProjectIds picks the column names by slip family and walks header and lines; its
 * result is meant for LoadProjectsByIds, which fills the cache that IsClassEnabled looks into.
 * Checking before loading therefore finds no project and answers false.
 */
#include "server/shipment/common/NSykProjects.h"

#include <span>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/RegistrySettings.h"
#include "platform/tools/RowColumn.h"

namespace nuvnsykregist {
namespace {

struct FamilyColumns {
  // Header columns begin at project 2, so header[0] is the Pj2 column while lines[0] is Pj1.
  std::string_view header[2];
  std::string_view lines[3];
  const char* date;
};

constexpr FamilyColumns kShipment{
    {"NSykhPj2ID", "NSykhPj3ID"}, {"NSykdPj1ID", "NSykdPj2ID", "NSykdPj3ID"}, "NSykhYmd1"};
constexpr FamilyColumns kOrderReceived{
    {"NJuchPj2ID", "NJuchPj3ID"}, {"NJucdPj1ID", "NJucdPj2ID", "NJucdPj3ID"}, "NJuchYmd1"};
constexpr FamilyColumns kEstimate{
    {"NMithPj2ID", "NMithPj3ID"}, {"NMitdPj1ID", "NMitdPj2ID", "NMitdPj3ID"}, "NMithYmd1"};

const FamilyColumns& ColumnsOf(SlipFamily family) {
  switch (family) {
    case SlipFamily::OrderReceived:
      return kOrderReceived;
    case SlipFamily::Estimate:
      return kEstimate;
    case SlipFamily::Shipment:
      // Shipment leaves the switch for the final return, which also serves a value outside the
      // enumeration, so a reference is returned in every case.
      break;
  }
  return kShipment;
}

// Every row's positive ids of `columns`, in row and column order; the cursor ends on the first
// row.
template <size_t N>
void Collect(ado::Recordset& rows, const std::string_view (&columns)[N],
             std::vector<int32_t>& ids) {
  // With no rows there is nothing to move to, so the function leaves before MoveFirst and before
  // looking up any column.
  if (rows.IsBOF() && rows.IsEOF())
    return;
  std::vector<nuvtools::RowColumn> found;
  found.reserve(N);
  for (std::string_view column : columns)
    found.emplace_back(rows, column);
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    const std::span<const com::Variant> values = rows.RowValues();  // fetched once a row
    for (const nuvtools::RowColumn& column : found) {
      // Zero means no project, and NULL reads as zero: a line with 12, NULL and 7 adds 12 and 7.
      // Duplicates stay, as the loader accepts them.
      if (const int32_t id = column.Long(rows, values); id > 0)
        ids.push_back(id);
    }
  }
  // The loop ends past the last row; going back lets the caller read the slip again without
  // repositioning.
  rows.MoveFirst();
}

}  // namespace

void ShipmentProjects::LoadProjectsByIds(const std::string& userContext,
                                         const std::vector<int32_t>& ids, int32_t date) {
  // No end-date bound: a project that ended before the slip date is still found.
  cache_.CheckProjectPeriod(userContext, ids, date, 0);
}

bool ShipmentProjects::IsClassEnabled(int32_t id, int32_t slot) const {
  const framework::ProjectRecord* project = FindProject(id);
  if (project == nullptr)
    return false;
  // Without a class code there is no switch to ask, so the project is allowed in any slot.
  if (project->classCode.empty())
    return true;
  constexpr std::string_view kKeys[] = {"100", "200", "300"};
  // The range test keeps the index within the three keys; slot 1, for example, asks under "200".
  const std::string_view key = slot >= 0 && slot < 3 ? kKeys[slot] : std::string_view();
  // An unset switch answers callerNumber_, so SetCallerNumber must have supplied a nonzero number
  // first; with the initial 0, an unset switch would count as enabled.
  return nuvtools::ProgramSwitch(project->classCode, key, callerNumber_) == 0;
}

std::vector<int32_t> CollectSlipProjectIds(ado::Recordset& header, ado::Recordset& lines,
                                           SlipFamily family) {
  const FamilyColumns& columns = ColumnsOf(family);
  std::vector<int32_t> ids;
  Collect(header, columns.header, ids);
  Collect(lines, columns.lines, ids);
  return ids;
}

const char* SlipDateColumn(SlipFamily family) {
  return ColumnsOf(family).date;
}

}  // namespace nuvnsykregist

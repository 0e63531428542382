// NSstRateSummary: the ten rate groups of one statement as a statement row carries them in
// numbered columns (NSstTaxRate1 … NSstTaxRate10, NSstRateZei…, NSstRateHasu…, NSstRateZeinuki…,
// NSstTaxCodeKbnRight…, NSstRateUchiZei…, NSstRateUchiHasu…), written back as one summary row
// (layout "NSstNMstID") per group for the statement writer.
#pragma once

#include <array>
#include <cstddef>

#include "platform/rs/CWrapRs.h"
#include "server/statement/making/StatementRun.h"

namespace ado {
class Recordset;
}

namespace nsst {

class RateSummary {
 public:
  // Reads the seven column families of the row's current record, each for 1 to 10, into groups
  // 0 to 9: the amounts converted to currency, the tax code kind as trimmed text (at most nine
  // characters). A value that cannot be converted raises its error; the groups then hold what was
  // read before.
  void Load(const ado::Recordset& row);

  // Appends to `target` a row with the statement row's party (NSstNMstOcdID as NSstNMstID,
  // NSstNMstOcdOldID as NSstNMstOldID), its settings and amounts under their own names (NSstKeisyo
  // … NSstKamoku, passed on unchanged) and the rate columns of group `index`. NSstCode and the
  // contact columns are not written.
  void AppendNMstRow(size_t index, const ado::Recordset& row, nuvrs::CWrapRs& target) const;

  const std::array<RateGroup, kRateRoom>& groups() const { return groups_; }

 private:
  std::array<RateGroup, kRateRoom> groups_{};
};

}  // namespace nsst

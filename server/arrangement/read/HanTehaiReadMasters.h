// The master columns of the arrangement slip rows the reader hands out: the header's person in
// charge, department, product, warehouse and projects (FillHeaderMasters), and the material
// lines' product, warehouse and supplier codes (FillDetailMasters), as the masters stand at the
// slip's dates.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"

namespace nuvhantehai {

struct ArrangementCall;

namespace read {

enum class MasterMode {
  Reading,  // a stored slip: its product must exist; a missing warehouse reads as the default
  Refresh,  // a slip a client holds: every missing master keeps its id with empty texts
};

// Copies the current row of `source` into `target`'s current row, field by field by name (the
// fields `source` lacks are left as they are).
void CopyRowByName(const ado::Recordset& source, ado::Recordset& target);

// Sets the master columns of `target`'s current row from the ids in `source`'s current row, at
// the source's HanTehaiYmd1 (the row is left pending, for the caller to save). False only in
// reading mode when the product has no row (the row is then incomplete). Missing employees,
// departments and projects are not errors: their ids stay and their texts are empty.
bool FillHeaderMasters(const ArrangementCall& call, const ado::Recordset& source,
                       ado::Recordset& target, MasterMode mode);

// Copies every row of `lines` (the detail layout) into `target` with its product, warehouse and
// supplier codes and contact names as valid at its date: a new slip's or a new line's at the
// header's HanTehaiYmd1 (`slipDate`), a stored line's at its own HanTehaidYmd1 unless the client
// moved the slip's date. A master without a row gives empty texts.
void FillDetailMasters(const ArrangementCall& call, ado::Recordset& lines, ado::Recordset& target,
                       int32_t slipDate, int32_t slipId);

}  // namespace read
}  // namespace nuvhantehai

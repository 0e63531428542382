// The monthly trend text: the monthly-total rows of a period (and, when the report shows a ratio
// item, of a comparison period) per combination of up to three keys, month by month.
//
//   SELECT NMON.Key1ID, ... NMON.Uriz FROM (
//     [billing-party basis: SELECT NMON_SUM.Key1ID, MIN(...) ... SUM(...) FROM ( ]
//       SELECT <key columns>, NMON_BASE.NMonYm AS Ym, <quantity places> AS sketa, <figures>
//       FROM NMon NMON_BASE <joins of key 3>
//       WHERE <account kind> AND <data kind of key 3> AND <months> AND <code ranges>
//     [ ) NMON_SUM GROUP BY <key IDs>, Ym ]
//   ) NMON ORDER BY <key codes>, Ym
//
// Key 1, 2 and 3 are sh_goto_type, sh_betu_type and sh_betusyukei_type; key 3 chooses the data
// kind and the joins (CNMonQCraftman). nKkbn 2 is the sales side (account kind 2, the switches
// sh_item_proceeedratio and sh_customertotal); any other value the purchase side (account kind
// sh_kmk, sh_item_moneyratio and sh_vendortotal). The comparison period (sh_startymex ..
// sh_endymex) is read when the side's ratio item is shown, or, for a product or product-class key
// 3, when the quantity ratio (sh_item_suuratio) is.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"

namespace qgen {

// condition: the selection; settings: the report's item settings. A null recordset fails with
// E_POINTER when its first field is read, a missing field with the recordset's code.
std::string MakeMonthlyTrendQuery(int16_t side, ado::RecordsetPtr condition,
                                  ado::RecordsetPtr settings);

}  // namespace qgen

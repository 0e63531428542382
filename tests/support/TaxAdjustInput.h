// The recordset the tax adjustment program hands the sales slip server: one row per tax line,
// the header's fields repeated on each.
#pragma once

#include "platform/ado/Recordset.h"

namespace nuvo_test {

inline ado::RecordsetPtr TaxAdjustInput() {
  return ado::MakeRecordset({{"NDfhDkbn", ado::adSmallInt},
                             {"NDfNSmsmOldID", ado::adInteger},
                             {"NDfTaxRate", ado::adCurrency},
                             {"NDfSotozei", ado::adCurrency},
                             {"NDfUchizei", ado::adCurrency},
                             {"NDfBaitan", ado::adCurrency},
                             {"NDfTaxCode", ado::adVarWChar, 2},
                             {"NDfKo", ado::adSmallInt},
                             {"NDfhTax", ado::adSmallInt},
                             {"NDfhKamoku", ado::adSmallInt},
                             {"NDfhYmd1", ado::adInteger},
                             {"NDfhLink1OldID", ado::adInteger},
                             {"NDfhInputUserID", ado::adVarWChar, 20}});
}

}  // namespace nuvo_test

// Whether the accounts a slip will post to are set up for the journal link, as the accounting-link
// library (platform/vexlink) answers: one question for the header and every line about their
// account item entries and, on payment and deposit slips, one per settlement line about the
// sub-account group of its account. Answers true (the slip may be written) or false; the saving
// roads refuse false with NDFREG_E_DF_CONNECT.
#pragma once

#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// `header` on its one row; the detail cursor is moved (left at the end, or on the line that
// failed). A recordset lacking a named column raises the recordset's COM error.
bool CheckAccountingLink(const RegistCall& call, ado::Recordset& header, ado::Recordset& details);

}  // namespace nuvndfregist::regist

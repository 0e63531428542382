// The HanTehai row an insert or an update writes, built from the client's header row:
//
//   column                                       value
//   HanTehaiID                                   0 (the store gives the id; an update keeps it)
//   HanTehaiDkbn                                 86
//   dates, person, department, projects,         the client's (numbers NULL as 0)
//   product, decimals, warehouse, quantity,
//   unit, Int1-5, Money1-5
//   HanTehaiMei, HanTehaiChar1-3                 the client's without trailing blanks
//   HanTehaiInputDate, HanTehaiInputUserID       today, the caller's account
//   HanTehaiUpdateTime                           0 (the store stamps it)
//   HanTehaiProgramClass, HanTehaiVendorType     the call's
//   HanTehaiRuikei                               0 on insert, the stored value on update
//   HanTehaiCheckDate, HanTehaiCheckUserID       0 and "": every write clears the approval
//   HanTehaiDenno                                the client's; below 1 on insert the series'
//                                                next number (taken and stored)
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ado/Recordset.h"

namespace components {
struct ArrangementToNumber;
}

namespace nuvhantehai {

struct ArrangementCall;

namespace write {

struct HeaderRowInput {
  int16_t kind = 0;
  bool updateJournalNumber = false;  // insert: a given number moves the series up to it
  std::string_view programClass;
  int16_t vendorType = 0;
  bool update = false;
  int32_t slipId = 0;  // update: the stored slip
  // insert: the slip to number at the commit when the client gives no number (filled in by the
  // caller once written); the row then carries 0 until the commit answers the number.
  std::shared_ptr<const components::ArrangementToNumber> numberAtCommit;
};

struct HeaderRow {
  ado::RecordsetPtr row;     // one row of the HanTehai layout, on it
  ado::RecordsetPtr stored;  // update: the stored row, on it
  bool dateChanged = false;  // update: the client moved HanTehaiYmd1
};

// From the current row of `client`.
// HANTEHAI_E_HEAD_INFO "製作数0はエラーです。" for a quantity to make of 0; on update
// HANTEHAI_E_RSCOUNT "一括手配情報の取得に失敗しました。" without the stored row and
// HANTEHAI_E_HEAD_INFO when the number, the quantity, the person in charge or the department
// differs from the stored one (in that order); the numbering's refusals.
HeaderRow MakeHeaderRow(const ArrangementCall& call, const HeaderRowInput& input,
                        const ado::Recordset& client);

// The stored row of slip `slipId` (zero or one row).
ado::RecordsetPtr ReadStoredHeader(const ArrangementCall& call, int32_t slipId);

}  // namespace write
}  // namespace nuvhantehai

// CNMonQCraftman: the builder of the reports that read the monthly totals table NMon (alias
// NMON_BASE in every text). A report groups by up to three keys, each a QueryKeyKind code; for one
// key the builder gives the joined master's column, the data kind (NMonDkbn) of the rows that
// hold totals by that key, and the dated joins from the monthly-total row to the key's master.
//
//   code      key                                   master   alias
//   0, 3      department (3: of the party's staff)  Soshiki  SOSHIKI_BASE
//   1, 4      staff member (4: the party's)         Employee EMPLOYEE_BASE
//   5-7       customer class 1-3                    NEms     NEMS_BASE_T1 .. NEMS_BASE_T3
//   8-10      supplier class 1-3                    NEms     NEMS_BASE_R1 .. NEMS_BASE_R3
//   11-13     product class 1-3                     NEms     NEMS_BASE_S1 .. NEMS_BASE_S3
//   17        customer                              NTmsm    NTMSM_BASE
//   18        supplier                              NRmsm    NRMSM_BASE
//   20        product                               NSmsm    NSMSM_BASE
//
// Every other code (2, 14 to 16, 19, 21 and above, negative) is no key here: a neutral column of
// the right kind ("0" or "''"), data kind 0 and no join. A party row (data kind 10) holds the
// party in NMonOldID and its billing party in NMonOldID2; on the billing-party basis the party
// master hangs on NMonOldID2, so the rows of one billing party meet one master row.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "querygen/builder/QCraftman.h"

namespace qgen {

class CNMonQCraftman : public CQCraftman {
 public:
  CNMonQCraftman();
  ~CNMonQCraftman() override;

  // "alias.column" of the key's master: its OldID column when oldIdFlag is not 0, else its code
  // column; "0" or "''" for a code that is no key. Uses no state of the builder.
  std::string GetKeyColumn(int32_t oldIdFlag, int16_t keyKind) const;
  // The OldID columns of three keys, then their code columns.
  std::array<std::string, 6> GetKeyColumns(int16_t key1, int16_t key2, int16_t key3) const;
  // The data kind of the rows that hold totals by the key (billingBasis not 0: the billing-party
  // variants 34-36, 52, 72); 0 for a code that is no key.
  static int16_t GetDataKind(int32_t billingBasis, int16_t keyKind);
  // The key's column is among those the joins of `rowKey` bring (the key whose data kind selects
  // the rows: sh_betusyukei_type): the masters of rowKey and of the masters reached through it, or
  // a code that is no key (a constant). Throws E_INVALIDARG naming `field` otherwise: the text
  // would name an alias that no join provides (a department beside staff member rows).
  static void CheckKeyReached(std::string_view field, int16_t keyKind, int16_t rowKey);
  // The same for the report's first two keys, sh_goto_type and sh_betu_type.
  static void CheckKeysReached(int16_t key1, int16_t key2, int16_t rowKey);
  // Appends the inner joins, valid at the reference date, from NMON_BASE to the key's master and
  // to the masters reached through it. The caller has set the date and written
  // "FROM NMon NMON_BASE " before. A code that is no key appends nothing.
  void AddNMonKeyJoins(int32_t billingBasis, int16_t keyKind);

 protected:
  // The joins of the key hung on baseAlias: idColumn carries the key's master, partyColumn the
  // party master of codes 17 and 18.
  void AppendKeyJoins(int16_t keyKind, std::string_view baseAlias, std::string_view idColumn,
                      std::string_view partyColumn);
};

}  // namespace qgen

// The journal slips of this system (JournalInterfaces.h): one Dfh header per linked slip with
// one Df line of the slip's amount. Every write runs on the calling thread's session, so it
// joins the caller's business call.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"

namespace components {

class JournalBook {
 public:
  struct Stamps {
    std::string computerName;
    std::string programClass;
    int16_t vendorType = 0;
  };

  // A journal slip just made: its id, and its Dfh row and Df line as stored.
  struct Made {
    int32_t id = 0;
    ado::RecordsetPtr header;
    ado::RecordsetPtr lines;
  };
  // A new journal slip of the slip in the current row of `header` (NDfh columns).
  static Made Make(ado::Recordset& header, const Stamps& stamps);
  // Brings journal slip `dfhId` in line with the slip: date, amount, condition class, slip id.
  // Throws E_FAIL when it does not exist.
  static void Renew(int32_t dfhId, ado::Recordset& header, const Stamps& stamps);
  // Retires journal slip `dfhId`: condition class 9 when it was 1, else 10.
  static void Delete(int32_t dfhId, const Stamps& stamps);
  // kJournalDeleted / kJournalApproved bits of journal slip `dfhId`.
  static int32_t Status(int32_t dfhId);
  // Stamps (approve) or clears the approval of journal slip `dfhId`.
  static void Approve(int32_t dfhId, bool approve, const std::string& user);
  // The Dfh row and the Df lines of journal slip `dfhId`.
  static ado::RecordsetPtr Header(int32_t dfhId);
  static ado::RecordsetPtr Lines(int32_t dfhId);
};

}  // namespace components

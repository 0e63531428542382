// The project cache of the shipment server (CPJManager of the shipment slips): the projects one
// slip names, loaded in one query before its project fields are checked or shown, and the
// switches that allow a project class in a project slot for the caller.
//
// A slip carries projects 2 and 3 on every header row and 1 to 3 on every line; the columns and
// the header's date column depend on the slip's family:
//
//   family                header            lines                             date
//   Shipment (25)         NSykhPj2ID, 3ID   NSykdPj1ID, NSykdPj2ID, 3ID       NSykhYmd1
//   OrderReceived (80)    NJuchPj2ID, 3ID   NJucdPj1ID, NJucdPj2ID, 3ID       NJuchYmd1
//   Estimate (90)         NMithPj2ID, 3ID   NMitdPj1ID, NMitdPj2ID, 3ID       NMithYmd1
//
// Slots 0, 1 and 2 (the Pj1, Pj2 and Pj3 columns) are switched per project class code under the
// keys "100", "200" and "300" of the client's registry (SOFTWARE\Nuv\NUVO\CLIENT\<class code>);
// a switch that is not set answers the caller number, so it allows nothing (the number is never
// 0, IFormatInfoProvider).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/framework/PJManager.h"

namespace ado {
class Recordset;
}

namespace nuvnsykregist {

enum class SlipFamily { Shipment = 25, OrderReceived = 80, Estimate = 90 };

class ShipmentProjects {
 public:
  // The caller number the next switch look-ups answer for a switch that is not set.
  void SetCallerNumber(int32_t callerNumber) { callerNumber_ = callerNumber; }
  // Forgets every project (not even the id 0 is found until the next load).
  void Clear() { cache_ = framework::CPJManager(); }

  // Reloads the cache with the projects among `ids` (duplicates allowed) that the project master
  // holds, whatever their periods, in one query; the id 0 is always found afterwards, as an
  // empty project. `date` is accepted and not used. Throws the project master's COM error; the
  // cache is then unchanged.
  void LoadProjectsByIds(const std::string& userContext, const std::vector<int32_t>& ids,
                         int32_t date);

  const framework::ProjectRecord* FindProject(int32_t id) const { return cache_.FindProject(id); }
  // False for a project not cached; true for one without class code; otherwise whether its
  // class's switch for the slot (0, 1, 2; another slot asks under no key) answers 0.
  bool IsClassEnabled(int32_t id, int32_t slot) const;

 private:
  framework::CPJManager cache_;
  int32_t callerNumber_ = 0;
};

// The positive project ids of every row of `header` and of `lines` (read as 32-bit integers; NULL
// counts as 0), header first, duplicates kept. Both recordsets are left on their first rows; an
// empty one gives no id. A column either lacks raises the recordset's error.
std::vector<int32_t> CollectSlipProjectIds(ado::Recordset& header, ado::Recordset& lines,
                                           SlipFamily family);
// The header's date column of the family.
const char* SlipDateColumn(SlipFamily family);

}  // namespace nuvnsykregist

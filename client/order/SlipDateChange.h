// A new slip date taken by the form: projects that have not started by the date leave the
// header and the lines, the code settings and the partner's terms are read again for the date,
// and lines priced at another tax period's rate are worked again (in order-received mode when
// the clerk says so) before the totals are shown.
#pragma once

#include "client/slipkit/FormTypes.h"
#include "client/slipkit/SlipPieces.h"

#include <cstdint>
#include <functional>

namespace j5240 {

class MasterAccess;
class OrderLookups;
class OrderSlip;
class TaxTables;
struct PartyTaxRules;
class CodeSettings;
class LineCellHandlers;
class TotalsDisplay;
struct ViewState;

class SlipDateChange {
 public:
  // Whether the lines take the rates of the new date's tax period.
  static constexpr int32_t kRecalcForNewRates = 6757;

  struct Context : slipkit::SlipPieces<OrderSlip> {
    TaxTables& tax;
    OrderLookups& lookups;
    MasterAccess& masters;
    PartyTaxRules& party;
    // The slip brought up to the masters at its date (the document's refresh): 1 done.
    std::function<int()> refreshFromMasters;
    ViewState& state;
    ui::CWnd& form;
    nuvclient::CNuvTbl2& grid;
    CodeSettings& codes;
    LineCellHandlers& lines;
    TotalsDisplay& totals;
    // The slip as read again from the masters, shown in place (header, lines, totals).
    std::function<void()> showSlip;
  };

  explicit SlipDateChange(Context context) : c_(std::move(context)) {}

  // The slip's date moved from `from` to `to` (already stored in the slip).
  void OnSlipDateChanged(int32_t from, int32_t to);
  // Header projects 2 and 3 and the lines' projects that start after `date` taken off.
  void ClearProjectsNotYetStarted(int32_t date);

 private:
  // The project's start date, 0 when the master has no such project.
  int32_t ProjectStart(int32_t projectId) const;

  Context c_;
};

}  // namespace j5240

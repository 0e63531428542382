// The header of the shipment form as one unit the view binds: the shared header state, the walk,
// the checks, the customer block, the take-over by number and the reference windows, made over
// one narrow context. The view hands it the host's keys, the field clicks, the reference results
// and the buttons; nothing here reaches the view.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "client/shipment/HeaderEntryState.h"
#include "platform/ui/Types.h"

namespace j9460 {

class CustomerBlock;
class HeaderChecks;
class HeaderReferences;
class HeaderWalk;
class SourceSlipEntry;

class HeaderParts {
 public:
  struct ViewServices {
    std::function<bool()> autoNumber;
    std::function<void(int32_t row)> showLines;
    std::function<void(int32_t date)> reloadCodeFormats;
    std::function<void()> showLoadedSlip;
    std::function<void()> registerSlip;
    std::function<bool()> reloadKeepingTop;
    std::function<void(int32_t row)> refreshLineTax;
  };

  // Handed over by the view, which holds the document.
  using DocumentPieces = HeaderDocumentPieces;

  HeaderParts(ui::CWnd& form, FormControls& controls, DocumentPieces doc, FormState& flags,
              const CodeFormats& codes, const slipkit::PaneNotice& notice, ViewServices services);
  ~HeaderParts();

  // The input switches read, the shipment date of a new slip set and the input on it.
  void Start();
  // The input switches of the settings file read again (after the input settings dialog).
  void LoadInputSwitches();
  // The input items' tab stops and the sources of the staff and department defaults; kept over
  // every reset. `noNumberPrefill` holds for the entry under way.
  void ApplyInputItems(std::span<const int32_t> tabStops, int16_t staffSource, int16_t deptSource,
                       bool noNumberPrefill);
  // After the form was emptied for a new slip: nothing of the last slip's entry is kept (the
  // clerk's settings stay).
  void Reset();
  // A message of the header (keys, clicks, the recheck, reference results); nullopt when it is
  // not one of them.
  std::optional<ui::LRESULT> OnMessage(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam);
  // The messages OnMessage answers for the form (a reference's choice, 0x466, the view hands
  // on itself when a header button asked for it).
  static const std::vector<ui::UINT>& Messages();

  HeaderEntryState& state() { return state_; }
  HeaderWalk& walk() { return *walk_; }
  HeaderChecks& checks() { return *checks_; }
  CustomerBlock& customer() { return *customer_; }
  SourceSlipEntry& source() { return *source_; }
  HeaderReferences& references() { return *references_; }

 private:
  HeaderEntryState state_;
  HeaderContext context_;
  std::unique_ptr<CustomerBlock> customer_;
  std::unique_ptr<HeaderChecks> checks_;
  std::unique_ptr<HeaderWalk> walk_;
  std::unique_ptr<SourceSlipEntry> source_;
  std::unique_ptr<HeaderReferences> references_;
};

}  // namespace j9460

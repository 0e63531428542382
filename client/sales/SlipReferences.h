// The master reference windows of the sales slip form: one master object per master, opened
// from a header button or a grid cell with the filters each field needs, and the code of the
// record the clerk chose.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/common/MasterKeys.h"
#include "platform/ui/Types.h"

namespace ado {
class Recordset;
}
namespace nuvclient {
class CNUVOMaster2;
}

namespace slipkit {
class ScreenMessages;
}

namespace j6360 {

class SalesSlipStore;

// Master kinds of the reference windows.
using nuvclient::masters::MasterKind;
using enum nuvclient::masters::MasterKind;

class SlipReferences {
 public:
  SlipReferences(SalesSlipStore& slip, const slipkit::ScreenMessages& messages);
  ~SlipReferences();

  // The master a header reference button opens; nullopt for a button without one.
  static std::optional<int32_t> KindOfButton(int32_t buttonId);
  // The master a grid column opens; nullopt for a column without one.
  static std::optional<int32_t> KindOfColumn(std::string_view key);

  // Opens the window for header button `buttonId` (the window answers `owner` with the button
  // as requester). Answers 0 when it opened, 1 when there was nothing to show (message 1795),
  // -1 after a reported failure.
  int32_t OpenHeaderRef(int32_t buttonId, ui::HWND owner, ui::HWND button, int32_t date,
                        std::string_view text);
  // The same for the grid cell of item `curItem` on line `row`.
  int32_t OpenGridRef(int32_t curItem, std::string_view key, ui::HWND owner, ui::HWND target,
                      int32_t date, std::string_view text, int32_t row = -1);
  // Whether a department of `code` exists at `date` in the document's department master; a
  // failure to ask is reported and counts as none.
  bool DepartmentExists(std::string_view code, int32_t date);
  // The code of the chosen record of the master opened last.
  std::string ChosenCode(ado::Recordset& record) const;
  // The master object of `kind` (made on first use).
  nuvclient::CNUVOMaster2& Master(int32_t kind);
  int32_t lastKind() const { return lastKind_; }
  // Makes every master object afresh (the customer, employee, product and project masters and
  // any other made so far), so a window opened later reads the masters as they are now. A
  // failure (com::ComError) keeps the objects held before.
  void Refresh();
  // How many times the objects were made afresh.
  int32_t generation() const { return generation_; }

 private:
  // The tax-code window follows the company's tax payment mode and offers the codes of the
  // line's side: discount lines and lines of class 1 and 2, or the others.
  void PrepareTaxWindow(nuvclient::CNUVOMaster2& master, int32_t row);

  SalesSlipStore& slip_;
  const slipkit::ScreenMessages& messages_;
  std::map<int32_t, std::unique_ptr<nuvclient::CNUVOMaster2>> masters_;
  int32_t lastKind_ = 0;
  int32_t generation_ = 0;
};

}  // namespace j6360

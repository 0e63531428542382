#include "client/shipment/HeaderParts.h"

#include <utility>

#include "client/common/ControlMessages.h"
#include "client/common/KeyNavigation.h"
#include "client/shipment/CommandStates.h"
#include "client/shipment/CustomerBlock.h"
#include "client/shipment/FormControls.h"
#include "client/shipment/HeaderChecks.h"
#include "client/shipment/HeaderReferences.h"
#include "client/shipment/HeaderWalk.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/shipment/SourceSlipEntry.h"
#include "platform/ado/Recordset.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/tools/Dates.h"
#include "platform/ui/controls/MakerControls.h"
#include "platform/win/Profile.h"

namespace j9460 {
namespace {

bool InputSwitch(const char* key) {
  return win::GetPrivateProfileInt("NInpConfig", key, 0, "NUVO.CFG") == 1;
}

}  // namespace

HeaderParts::HeaderParts(ui::CWnd& form, FormControls& controls, DocumentPieces doc,
                         FormState& flags, const CodeFormats& codes,
                         const slipkit::PaneNotice& notice, ViewServices services)
    : context_{std::move(doc),
               form,
               controls,
               flags,
               codes,
               state_,
               std::move(services.autoNumber),
               std::move(services.showLines),
               std::move(services.reloadCodeFormats),
               std::move(services.reloadKeepingTop),
               std::move(services.refreshLineTax),
               notice} {
  customer_ = std::make_unique<CustomerBlock>(
      context_, [this](const std::string& code) { return checks_->CheckDepartment(code); });
  checks_ = std::make_unique<HeaderChecks>(
      context_, *customer_,
      HeaderChecks::Callbacks{
          [this](int32_t item) { walk_->ReturnTo(item); },
          [this](int16_t kind) { return source_->CommitSourceSlipNumber(kind); }});
  walk_ = std::make_unique<HeaderWalk>(context_, *checks_);
  source_ = std::make_unique<SourceSlipEntry>(
      context_, SourceSlipEntry::Callbacks{[this](int32_t item) { walk_->ReturnTo(item); },
                                           std::move(services.showLoadedSlip),
                                           std::move(services.registerSlip)});
  references_ = std::make_unique<HeaderReferences>(context_, *walk_, *checks_);
  walk_->openReference = [this](int32_t item) { references_->OpenOnEnter(item); };
}

HeaderParts::~HeaderParts() = default;

void HeaderParts::Start() {
  LoadInputSwitches();
  // A new slip is shipped today unless it carries a date of its own.
  ShipmentSlipHeader& header = context_.slip.header();
  if (header.NSykhYmd1 == 0)
    header.NSykhYmd1 = nuvtools::Today();
  context_.controls.dateShip.put_Date(header.NSykhYmd1);
  state_.loadedShipDate = header.NSykhYmd1;
  // The date a new slip starts with is no typed input.
  context_.slip.SaveSlip();
}

void HeaderParts::LoadInputSwitches() {
  HeaderInputSwitches& sw = state_.switches;
  const std::pair<bool*, const char*> switches[] = {
      {&sw.customer, "NTmsm_inp"},  {&sw.estimate, "NMit_inp"}, {&sw.order, "NJuc_inp"},
      {&sw.directDest, "NNcd_inp"}, {&sw.staff, "NTan_inp"},    {&sw.dept, "NBu_inp"},
      {&sw.memo, "NRem_inp"},       {&sw.project2, "NPj2_inp"}, {&sw.project3, "NPj3_inp"}};
  for (const auto& [flag, key] : switches)
    *flag = InputSwitch(key);
}

void HeaderParts::ApplyInputItems(std::span<const int32_t> tabStops, int16_t staffSource,
                                  int16_t deptSource, bool noNumberPrefill) {
  walk_->ReadSettings(tabStops);
  state_.defStaffSource = staffSource;
  state_.defDeptSource = deptSource;
  state_.noNumberPrefill = noNumberPrefill;
}

void HeaderParts::Reset() {
  const HeaderInputSwitches switches = state_.switches;
  const int16_t staffSource = state_.defStaffSource;
  const int16_t deptSource = state_.defDeptSource;
  state_ = HeaderEntryState{};
  state_.switches = switches;
  state_.defStaffSource = staffSource;
  state_.defDeptSource = deptSource;
  walk_->LeaveHeaderItem(kItemShipDate);
  source_->ShowSourceNumberField();
}

const std::vector<ui::UINT>& HeaderParts::Messages() {
  static const std::vector<ui::UINT> messages = {ui::NUVM_KEYNAVIGATE, nuvclient::NUVM_FIELDCLICK,
                                                 HeaderWalk::kMsgRecheckItem,
                                                 components::kMsgReferenceClosed};
  return messages;
}

std::optional<ui::LRESULT> HeaderParts::OnMessage(ui::UINT message, ui::WPARAM wParam,
                                                  ui::LPARAM lParam) {
  switch (message) {
    case ui::NUVM_KEYNAVIGATE:
      return walk_->OnControlKey(nuvclient::ReadKeyNavigation(wParam, lParam));
    case nuvclient::NUVM_FIELDCLICK:
      if (ui::CWnd* field = ui::CWnd::FromHandle(ui::HwndFromParam(wParam)))
        walk_->OnFieldClick(field->GetDlgCtrlID());
      return 0;
    case HeaderWalk::kMsgRecheckItem:
      walk_->OnRecheckItem();
      return 0;
    case components::kMsgReferenceChosen: {
      // The receiver takes the row's one reference over and releases it.
      ado::RecordsetPtr row = ado::RecordsetPtr::Attach(reinterpret_cast<ado::Recordset*>(lParam));
      return row ? references_->OnChosen(ui::HwndFromParam(wParam), *row) : ui::LRESULT{0};
    }
    case components::kMsgReferenceClosed:
      references_->OnClosed();
      return 0;
    default:
      return std::nullopt;
  }
}

}  // namespace j9460

// The document of the order-received and purchase-order screen: the mode it was made in, the slip
// it holds (its working block and saved copy), the tax tables, the arithmetic and lookups over
// them, the master access, the company's settings and tax-rate code list, the record lock held on
// a stored slip and the queue of slips registered in the background. The view reaches the slip
// through it; it reaches the view only by posted messages.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/order/LineInput.h"
#include "client/order/MasterAccess.h"
#include "client/order/OrderLookups.h"
#include "client/order/OrderSlip.h"
#include "client/order/ScreenMode.h"
#include "client/order/SlipArithmetic.h"
#include "client/order/TaxTables.h"
#include "client/slipkit/RegistQueue.h"
#include "platform/com/HResult.h"
#include "platform/tools/TaxCodeRecord.h"
#include "platform/ui/Document.h"
#include "platform/ui/Types.h"

namespace ui {
class CView;
}

namespace j5240 {

inline constexpr ui::UINT kMsgSlipNumber = 1184;
inline constexpr ui::UINT kMsgRegistrationDone = 1180;

// One slip waiting for background registration: the copy of the slip and the lock it holds.
struct RegistrationQueueItem {
  std::unique_ptr<OrderSlipBlock> block;
  int32_t heldRecordLock = 0;
};
using RegistrationQueue = slipkit::RegistQueue<RegistrationQueueItem>;

class CJ5240Doc : public ui::CDocument {
 public:
  CJ5240Doc();
  ~CJ5240Doc() override;

  bool OnNewDocument() override;
  void OnCloseDocument() override;

  const ScreenMode& mode() const { return mode_; }
  const std::u16string& screenId() const { return mode_.programId; }
  const std::string& caption() const { return mode_.caption; }
  int16_t slipKind() const { return mode_.slipKind; }
  int IsOrderReceivedMode() const { return mode_.orderReceived() ? 1 : 0; }
  // 1 when one of the system's own screens of this side entered the slip on screen.
  int IsOwnScreenSlip() const;

  void SetView(ui::CView* view) { view_ = view; }
  void PostSlipNumber(int32_t number) const;
  void PostRegistrationDone(int32_t slipId) const;

  // Messages of the message library and caught COM errors, with the screen's caption.
  int32_t ShowMessage(int32_t number, uint32_t type) const;
  int32_t ShowMessageText(std::string_view text, uint32_t type) const;
  static std::string GetMessageText(int32_t number);
  void ShowComError(const com::ComError& error) const;

  // The slip in memory.
  OrderSlip& slip() { return slip_; }
  OrderSlipBlock& working() { return slip_.working(); }
  int IsModified() const { return slip_.IsModified(); }
  bool InsertLine(OrderSlipBlock* block, int n);
  void DeleteLine(OrderSlipBlock* block, int n) { slip_.DeleteLine(block, n); }
  // Everything of the slip on screen cleared for a new slip; a held record lock is released.
  void ClearSlip();
  void CopyTaxCodesToSummary() { tax_.CopyTaxCodesToSummary(slip_.working()); }
  int CheckBulkOrderQuantity(com::Currency newQuantity, com::Currency required) const;
  std::string GetChecklistTitle(bool captionOnly) const;
  static int IsAllZeroText(std::u16string_view text);
  // A number text for display, grouped and cut to `digits` characters; "" for zero.
  static std::string FormatNumberText(std::string_view text, int digits);
  // A code filled with zeros to `length` characters; "" when it is "0".
  static std::string FormatCodeText(std::string_view code, int length);
  // A text as the slip readers keep it: blanks at both ends taken away.
  static std::string NormalizeFieldText(std::string_view text);
  // All 200 lines and the ten summary records emptied for the order-received screen (the
  // estimate it takes over changed), the used flags and entry taxes with them; the header stays.
  void ClearAllLines();

  // Both tax tables from the order server. The summary records of the saved copy follow them as
  // the working block's do: new rates are no change of the clerk's. False after a shown error.
  bool LoadTaxRates();
  TaxTables& tax() { return tax_; }
  SlipArithmetic& arithmetic() { return arithmetic_; }
  OrderLookups& lookups() { return lookups_; }
  MasterAccess& masters() { return masters_; }
  LineInput& lineInput() { return lineInput_; }
  // The input settings dialog with the project classes the company uses: 1 shown, 0 failed.
  int OpenInputConfig();
  PartyTaxRules& party() { return party_; }

  // The company's settings as read at the start; the tax-rate code list.
  const CompanyDates& companyDates() const { return companyDates_; }
  int GetTaxRateCount() const { return static_cast<int>(taxRateCodes_.size()); }
  const nuvtools::TaxCodeRecord& GetTaxRateEntry(int index) const {
    return taxRateCodes_.at(static_cast<size_t>(index));
  }

  int16_t editState() const { return editState_; }
  void SetEditState(int16_t state) { editState_ = state; }
  int32_t heldRecordLock() const { return heldRecordLock_; }
  void HoldRecordLock(int32_t lock) { heldRecordLock_ = lock; }
  // Releases the held record lock (cleared whatever the answer); false after a shown failure.
  bool ReleaseHeldRecordLock();

  RegistrationQueue& queue() { return queue_; }

 private:
  void LoadCompanyData();
  ui::HWND OwnerWindow() const;

  ScreenMode mode_;
  ui::CView* view_ = nullptr;
  bool running_ = true;
  OrderSlip slip_;
  TaxTables tax_;
  PartyTaxRules party_;
  std::vector<nuvtools::TaxCodeRecord> taxRateCodes_;
  CompanyDates companyDates_;
  SlipArithmetic arithmetic_;
  OrderLookups lookups_;
  MasterAccess masters_;
  LineInput lineInput_;
  int16_t editState_ = 0;
  int32_t heldRecordLock_ = 0;
  int32_t rightsWord_ = 0;
  int32_t statusWord_ = 0;
  std::string computerName_;
  RegistrationQueue queue_;
};

}  // namespace j5240

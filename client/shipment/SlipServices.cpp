#include "client/shipment/SlipServices.h"

#include <exception>
#include <memory>
#include <utility>

#include "client/shipment/J9460Doc.h"
#include "client/shipment/SearchCondition.h"
#include "client/shipment/ServerCalls.h"
#include "client/shipment/SlipArithmetic.h"
#include "client/shipment/SlipRecordsets.h"
#include "client/shipment/TaxRates.h"
#include "client/slipkit/ForgetFields.h"
#include "platform/com/Text.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/ui/Messages.h"
#include "platform/ui/UserProfile.h"
#include "schemagen/columns/layouts.h"

namespace j9460 {
namespace {

constexpr int32_t kMsgNoLines = 1816;
constexpr int32_t kMsgUnchanged = 356;
constexpr int32_t kMsgNoFurtherSlip = 1788;
constexpr int32_t kMsgNotLoaded = 881;
constexpr int32_t kMsgLockNotReleased = 353;
// The instruction of a line that is kept on the slip without being a used line.
constexpr int16_t kKeptLineInstruction = 9;

ado::RecordsetPtr EmptyCondition() {
  return database::SchemaCatalogue::Instance().EmptyRecordset("NSykhID");
}

std::u16string LoginUser() {
  return com::text::ToUtf16(ui::UserProfile::LoginUserId());
}

}  // namespace

bool SlipServices::CheckRegistrable(bool storedSlip, std::string& text) {
  text.clear();
  ShipmentSlip& slip = doc_.slip();
  slip.RecountUsedLines();
  bool keptLine = false;
  for (const ShipmentSlipLine& line : slip.working().lines)
    keptLine = keptLine || line.NsykdSiji == kKeptLineInstruction;
  if (slip.usedLineCount() == 0 && !keptLine) {
    text = CJ9460Doc::LoadMessageText(kMsgNoLines);
    return false;
  }
  if (storedSlip && !doc_.IsModified()) {
    text = CJ9460Doc::LoadMessageText(kMsgUnchanged);
    return false;
  }
  if (int32_t message = 0; !doc_.arithmetic().CheckTotalsRange(message)) {
    text = CJ9460Doc::LoadMessageText(message);
    return false;
  }
  // The tax rows go to the server with the product and tax code of their main line.
  doc_.AssignTaxRowCodes();
  return true;
}

bool SlipServices::Step(bool previous, bool storedSlip, int32_t& message) {
  message = 0;
  try {
    const ado::RecordsetPtr condition = EmptyCondition();
    doc_.navigation().BuildStepCondition(*condition, storedSlip ? doc_.Slip().header.NSykhID : 0,
                                         doc_.ownSlipsOnly(), LoginUser());
    condition->MoveFirst();
    const int32_t id = previous ? fronts::PrevSlipId(*condition) : fronts::NextSlipId(*condition);
    if (id == 0) {
      message = kMsgNoFurtherSlip;
      return false;
    }
    // A slip that could not be read leaves the clerk where he was, his locks kept.
    if (!doc_.LoadSlipRecordsets(id)) {
      message = kMsgNotLoaded;
      return false;
    }
    try {
      fronts::UnlockSlipRecords(std::exchange(doc_.editSlipLockId, 0),
                                std::exchange(doc_.editOrderLockId, 0));
    } catch (const com::ComError&) {
      message = kMsgLockNotReleased;
    }
    try {
      fronts::UnlockSlipRecords(0, std::exchange(doc_.orderLockId, 0));
    } catch (const com::ComError&) {
      message = kMsgLockNotReleased;
    }
    doc_.DetermineEditMode();
    return true;
  } catch (const com::ComError& error) {
    doc_.ShowComError(error);
  }
  return false;
}

bool SlipServices::DeleteSlip() {
  try {
    fronts::DeleteSlip(doc_.Slip().header.NSykhID);
    return true;
  } catch (const com::ComError& error) {
    doc_.ShowComError(error);
  }
  return false;
}

void SlipServices::ForgetStoredLine(ShipmentSlipLine& line) {
  slipkit::ForgetFields(line, nuvschema::columns::kNSykdCopyForgets);
}

void SlipServices::CopySlip() {
  if ((doc_.editOrderLockId != 0 || doc_.editSlipLockId != 0) && !doc_.ReleaseEditLocks())
    doc_.ShowMessage(kMsgLockNotReleased, ui::MB_OK);
  doc_.editOrderLockId = doc_.editSlipLockId = 0;
  if (const int32_t lock = std::exchange(doc_.orderLockId, 0); lock != 0) {
    try {
      fronts::UnlockSlipRecords(0, lock);
    } catch (const com::ComError&) {
      doc_.ShowMessage(kMsgLockNotReleased, ui::MB_OK);
    }
  }
  doc_.editMode = 0;
  doc_.orderApproved = false;
  ShipmentSlipBlock& block = doc_.Slip();
  ShipmentSlipHeader& h = block.header;
  slipkit::ForgetFields(h, nuvschema::columns::kNSykhCopyForgets);
  h.NSykhInputUserID.Assign(LoginUser());
  for (int i = 0; i < ShipmentSlipBlock::kLines; ++i)
    if (doc_.slip().IsLineUsed(i))
      ForgetStoredLine(block.lines[i]);
  for (ShipmentSlipLine& tax : block.taxLines) {
    ForgetStoredLine(tax);
    tax.NSykdTaxRateShi = {};
  }
}

bool SlipServices::CopyPrevSlipDetails(int32_t& message) {
  message = 0;
  try {
    const ado::RecordsetPtr condition = EmptyCondition();
    ShipmentSearchCondition own;
    own.slipId = fronts::LastSlipId() + 1;
    own.inputUser.Assign(LoginUser());
    // A condition of its own: the paging keeps the one it had.
    SlipNavigation lookup;
    lookup.BuildSearchCondition(*condition, own);
    condition->MoveFirst();
    const int32_t id = fronts::PrevSlipId(*condition);
    if (id == 0) {
      message = kMsgNoFurtherSlip;
      return false;
    }
    const LoadedSlip answer = fronts::LoadSlip(id);
    // The lines are read into a copy that keeps the header typed; the slip changes only once
    // every line was read.
    auto block = std::make_unique<ShipmentSlipBlock>(doc_.Slip());
    doc_.ClearLines(block.get());
    if (answer.lines && answer.lines->RecordCount() > 0) {
      answer.lines->MoveFirst();
      SlipRecordsets::LoadDetailRecordset(*answer.lines, doc_.taxRates(), *block);
    }
    // The copied lines are new lines of this slip: with the other slip's ids or order links the
    // registration would change that slip's lines or book its order twice.
    const int32_t shipDate = block->header.NSykhYmd1;
    for (ShipmentSlipLine& line : block->lines)
      if (line.NSykdNSmsmOldID != 0) {
        ForgetStoredLine(line);
        line.NSykdEndUriDate = shipDate;
      }
    for (ShipmentSlipLine& tax : block->taxLines)
      ForgetStoredLine(tax);
    doc_.Slip() = *block;
    doc_.slip().RecountUsedLines();
    return true;
  } catch (const UnloadableSlip& refusal) {
    doc_.ShowMessageText(refusal.what(), ui::MB_OK | ui::MB_ICONEXCLAMATION);
    message = kMsgNotLoaded;
  } catch (const com::ComError& error) {
    doc_.ShowComError(error);
  }
  return false;
}

}  // namespace j9460

/*
 * Opens the reference windows behind the form's buttons and the grid's columns, and reads back the
 * code chosen in them. A button id or column key is mapped to a master kind, and Master hands out
 * one cached reader per kind. Since readers are shared, each opening clears the old filters before
 * setting its own. The kind is kept in lastKind_, which ChosenCode needs to find the code's
 * column, so it must be called after the opening it belongs to. COM errors while opening a window
 * or checking a department are shown to the clerk and turned into a plain result.
 */
#include "client/sales/SlipReferences.h"

#include "client/common/MasterKeys.h"
#include "client/common/NUVOMaster2.h"
#include "client/common/ValueText.h"
#include "client/sales/SalesSlipStore.h"
#include "client/sales/ScreenConstants.h"
#include "client/slipkit/ReferenceFilters.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/HResult.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/tools/NumericValues.h"
#include "platform/ui/Interaction.h"

namespace j6360 {
namespace {

using nuvclient::masters::kByCode;
constexpr int32_t kSymbolEqual = 0;
constexpr int32_t kSymbolOneOf2 = 8;
constexpr int32_t kTaxCodeItem = 60;
constexpr char kTaxWindowClass[] = "TaxRateWindowClass";
// Values for the tax window's filter; PrepareTaxWindow passes kEverySide together with one of the
// other two.
constexpr int16_t kEverySide = 0, kGoodsSide = 3, kDiscountSide = 4;

// Has to cover each kind that KindOfButton and KindOfColumn can return, because ChosenCode reads
// the chosen record through this name.
const char* CodeColumn(int32_t kind) {
  switch (kind) {
    case kMasterTaxRate:
      return "TaxRateCode";
    case kMasterRemarks:
      return "RemString";
    case kMasterWarehouse:
      return "NEmsCode";
    case kMasterProduct:
      return "NSmsmScd";
    case kMasterCustomer:
      return "NTmsmTcd";
    case kMasterEmployee:
      return "EmployeeCode";
    case kMasterDepartment:
      return "SoshikiCode";
    case kMasterProject:
      return "PjCode";
    default:
      return "";
  }
}

// The tax payment mode of the company's latest term (0 without terms).
int32_t CompanyTaxPayMode() {
  com::ComPtr<components::ICompanyData> company;
  if (com::FAILED(com::CreateInstance(components::kClsidCompanyDataComponent, company)) || !company)
    throw com::ComError(com::E_FAIL);
  ado::RecordsetPtr terms;
  com::ThrowIfFailedWithInfo(company->GetTerms(0, terms));
  int32_t mode = 0, latest = 0;
  if (!terms || terms->RecordCount() == 0)
    return mode;
  for (terms->MoveFirst(); !terms->IsEOF(); terms->MoveNext()) {
    const int32_t end = nuvtools::LongValue(*terms, "CompTermEndDate");
    // Rows may come in any order: with end dates 20250331 and then 20240331 the mode of the first
    // is kept. On equal dates the later row wins.
    if (end >= latest) {
      latest = end;
      mode = nuvtools::LongValue(*terms, "CompTermTaxPayMode");
    }
  }
  return mode;
}

}  // namespace

SlipReferences::SlipReferences(SalesSlipStore& slip, const slipkit::ScreenMessages& messages)
    : slip_(slip), messages_(messages) {}
SlipReferences::~SlipReferences() = default;

// Buttons that share a master differ in the filter OpenHeaderRef sets, so a new button may need an
// entry in both places.
std::optional<int32_t> SlipReferences::KindOfButton(int32_t buttonId) {
  switch (buttonId) {
    case 19014:
    case 19052:
      return kMasterCustomer;
    case 19028:
      return kMasterEmployee;
    case 19032:
      return kMasterDepartment;
    case 19036:
      return kMasterRemarks;
    case 19035:
    case 19039:
      return kMasterProject;
    default:
      return std::nullopt;
  }
}

std::optional<int32_t> SlipReferences::KindOfColumn(std::string_view key) {
  if (key == "SCODE")
    return kMasterProduct;
  if (key == "SOUKO")
    return kMasterWarehouse;
  if (key == "PROJECT")
    return kMasterProject;
  if (key == "ZEIKUBUN")
    return kMasterTaxRate;
  return std::nullopt;
}

// Loads a master on first use and keeps it. The reference is good only until the next Refresh,
// which destroys the readers.
nuvclient::CNUVOMaster2& SlipReferences::Master(int32_t kind) {
  std::unique_ptr<nuvclient::CNUVOMaster2>& master = masters_[kind];
  if (!master) {
    auto made = std::make_unique<nuvclient::CNUVOMaster2>(kProgramId);
    made->LoadMaster(kind, 0, 0);
    // Stored only after loading, so an exception from LoadMaster does not leave a half-loaded
    // reader to be handed out.
    master = std::move(made);
  }
  return *master;
}

void SlipReferences::Refresh() {
  std::map<int32_t, std::unique_ptr<nuvclient::CNUVOMaster2>> made;
  // These four are loaded on each refresh, even if no window has used them yet; the loop below
  // adds the kinds in use so far.
  for (const int32_t kind : {kMasterCustomer, kMasterEmployee, kMasterProduct, kMasterProject})
    made[kind] = nullptr;
  for (const auto& [kind, master] : masters_)
    made[kind] = nullptr;
  // The new readers are loaded before the old ones are released, so an exception here leaves
  // masters_ and generation_ as they were.
  for (auto& [kind, master] : made) {
    master = std::make_unique<nuvclient::CNUVOMaster2>(kProgramId);
    master->LoadMaster(kind, 0, 0);
  }
  for (auto& [kind, master] : masters_)
    master->ReleaseMaster();
  masters_ = std::move(made);
  // Changes only after a completed swap.
  ++generation_;
}

int32_t SlipReferences::OpenHeaderRef(int32_t buttonId, ui::HWND owner, ui::HWND button,
                                      int32_t date, std::string_view text) {
  const std::optional<int32_t> kind = KindOfButton(buttonId);
  // An unknown button gives -1, the same answer as a COM error, but without a message.
  if (!kind)
    return -1;
  try {
    nuvclient::CNUVOMaster2& master = Master(*kind);
    master.ClearRefWndFilter();
    // Both customer buttons use one reader: 19014 admits NTmsmMkbn 0 to 1, 19052 only 3. The two
    // project buttons differ in the value passed with the date.
    if (buttonId == 19014)
      master.AddRefWndBetweenFilter("NTmsmMkbn", com::Variant(int16_t{0}),
                                    com::Variant(int16_t{1}));
    else if (buttonId == 19052)
      master.AddRefWndFilter("NTmsmMkbn", kSymbolEqual, com::Variant(int16_t{3}));
    else if (buttonId == 19035)
      slipkit::FilterProjectsBegunBy(master, "200", date);
    else if (buttonId == 19039)
      slipkit::FilterProjectsBegunBy(master, "300", date);
    // Set before the window opens, so it names this window's kind by the time a choice is read
    // back.
    lastKind_ = *kind;
    const com::Variant initial(std::string{text});
    // The remarks window opens through the reader's extended call.
    const int32_t answer = buttonId == 19036
                               ? master.OpenRefWndEx(kByCode, initial, 1, 0, 0, date, owner, button)
                               : master.OpenRefWnd(kByCode, initial, date, owner, button);
    if (answer == 1)
      messages_.ShowMessage(1795, ui::MB_OK | ui::MB_ICONINFORMATION);
    return answer;
  } catch (const com::ComError& error) {
    messages_.ShowComError(error);
    return -1;
  }
}

void SlipReferences::PrepareTaxWindow(nuvclient::CNUVOMaster2& master, int32_t row) {
  // Read from the company's terms at each opening, so a changed mode is picked up without a
  // refresh. A failure here is caught by OpenGridRef.
  master.SetTaxPayMode(CompanyTaxPayMode());
  master.ClearRefWndFilter();
  master.SetWindowOption(1);
  // A row outside the slip gives no line, and the window then falls to the goods side.
  const SalesSlipLine* line = row >= 0 && row < SalesSlip::kLines ? slip_.GetRowPtr(row) : nullptr;
  // Kind 3, or NDfKu 1 or 2, makes the line a discount line for this purpose.
  const bool discountSide =
      line != nullptr && (line->NDfMkbn == 3 || line->NDfKu == 1 || line->NDfKu == 2);
  // Two values are passed under one filter name: 4 and 0 for a discount line, 3 and 0 for any
  // other.
  master.AddRefWndFilter(kTaxWindowClass, kSymbolOneOf2,
                         com::Variant(int16_t{discountSide ? kDiscountSide : kGoodsSide}));
  master.AddRefWndFilter(kTaxWindowClass, kSymbolOneOf2, com::Variant(int16_t{kEverySide}));
}

int32_t SlipReferences::OpenGridRef(int32_t curItem, std::string_view key, ui::HWND owner,
                                    ui::HWND target, int32_t date, std::string_view text,
                                    int32_t row) {
  const std::optional<int32_t> kind = KindOfColumn(key);
  if (!kind)
    return -1;
  try {
    nuvclient::CNUVOMaster2& master = Master(*kind);
    master.ClearRefWndFilter();
    // The key picks the master while curItem picks the filter; an item without a branch here opens
    // unfiltered.
    if (curItem == 31) {
      slipkit::LeaveOutProductsOfOtherSide(master, true);
    } else if (curItem == 36) {
      slipkit::FilterProjectsBegunBy(master, "100", date);
    } else if (curItem == kTaxCodeItem) {
      PrepareTaxWindow(master, row);
    }
    lastKind_ = *kind;
    const int32_t answer =
        master.OpenRefWnd(kByCode, com::Variant(std::string(text)), date, owner, target);
    if (answer == 1)
      messages_.ShowMessage(1795, ui::MB_OK | ui::MB_ICONINFORMATION);
    return answer;
  } catch (const com::ComError& error) {
    messages_.ShowComError(error);
    return -1;
  }
}

// False can also mean that the lookup failed; in that case the error has already been shown.
bool SlipReferences::DepartmentExists(std::string_view code, int32_t date) {
  try {
    com::Variant record;
    return Master(kMasterDepartment)
        .GetMaster(kByCode, com::Variant(std::string(code)), date, &record);
  } catch (const com::ComError& error) {
    messages_.ShowComError(error);
    return false;
  }
}

// Reads the record's current row. Without a row, or without the code column of the last opened
// kind, the answer is an empty text.
std::string SlipReferences::ChosenCode(ado::Recordset& record) const {
  const int32_t field = record.FieldIndex(CodeColumn(lastKind_));
  if (field < 0 || record.IsEOF())
    return {};
  return nuvclient::ValueText(record.GetValue(field));
}

}  // namespace j6360

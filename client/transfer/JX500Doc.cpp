/*
 * Connects one open screen to the company's data and to the slip-type object doing its import or
 * export. OnNewDocument has to succeed first: it reads the dates, cut-offs and latest term end
 * once and makes the code attributes, which AttachView then passes to each object it creates from
 * the kHanyoTypes table. Before a check pass, PrepareCheckPass hands over the stored dates and
 * area settings. The calls that work on the slip-type object check for its absence, so they can be
 * made before a function is attached.
 */
#include "client/transfer/JX500Doc.h"

#include <algorithm>

#include "client/transfer/CompanyCodeAttributes.h"
#include "client/transfer/HanyoHachu.h"
#include "client/transfer/HanyoJuc.h"
#include "client/transfer/HanyoMit.h"
#include "client/transfer/HanyoNSyk.h"
#include "client/transfer/HanyoNyukin.h"
#include "client/transfer/HanyoOut.h"
#include "client/transfer/HanyoSiharai.h"
#include "client/transfer/HanyoSiire.h"
#include "client/transfer/HanyoSyukka.h"
#include "client/transfer/HanyoUri.h"
#include "client/transfer/ImportFormat.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/win/Folders.h"
#include "platform/win/Profile.h"

namespace transfer {

namespace {

using HanyoMaker = std::unique_ptr<CHanyoBase> (*)();

// Returning the base pointer gives each instance the one signature HanyoMaker, which lets it stand
// in the table.
template <class T>
std::unique_ptr<CHanyoBase> Make() {
  return std::make_unique<T>();
}

// An export names the entry screen whose slips it writes.
template <const char* ProgramId>
std::unique_ptr<CHanyoBase> MakeExport() {
  return std::make_unique<CHanyoOut>(ProgramId);
}

// These ids are named arrays because a string literal cannot be a template argument of MakeExport.
constexpr char kQuotation[] = "J4720";
constexpr char kOrderReceived[] = "J5240";
constexpr char kSalesShipment[] = "J9460";
constexpr char kSalesSlip[] = "J6360";
constexpr char kReceipt[] = "J8440";
constexpr char kPurchaseOrder[] = "P5240";
constexpr char kPurchaseSlip[] = "P6360";
constexpr char kPayment[] = "P8440";
constexpr char kShipment[] = "P9460";

struct HanyoType {
  int32_t functionNo;
  HanyoMaker make;
};

// One line a slip type: imports 1 to 9 (1 quotation, 2 order-received, 3 sales shipment,
// 4 sales, 5 receipt, 6 purchase-order, 7 purchase, 8 payment, 9 shipment), exports 51 to 59 in
// the same order.
constexpr HanyoType kHanyoTypes[] = {
    {1, Make<CHanyoMit>},
    {2, Make<CHanyoJuc>},
    {3, Make<CHanyoNSyk>},
    {4, Make<CHanyoUri>},
    {5, Make<CHanyoNyukin>},
    {6, Make<CHanyoHachu>},
    {7, Make<CHanyoSiire>},
    {8, Make<CHanyoSiharai>},
    {9, Make<CHanyoSyukka>},
    {51, MakeExport<kQuotation>},
    {52, MakeExport<kOrderReceived>},
    {53, MakeExport<kSalesShipment>},
    {54, MakeExport<kSalesSlip>},
    {55, MakeExport<kReceipt>},
    {56, MakeExport<kPurchaseOrder>},
    {57, MakeExport<kPurchaseSlip>},
    {58, MakeExport<kPayment>},
    {59, MakeExport<kShipment>},
};

constexpr size_t kComputerNameLength = 15;

}  // namespace

// A linear search of the table: 54 finds MakeExport<kSalesSlip> and yields a CHanyoOut for
// "J6360", while 10 or 50 matches no row and gives null.
std::unique_ptr<CHanyoBase> CreateHanyo(int32_t functionNo) {
  for (const HanyoType& type : kHanyoTypes) {
    if (type.functionNo == functionNo)
      return type.make();
  }
  return nullptr;
}

// Ownership arrives by value, so the object ends here and the caller's moved-from pointer is
// already null.
void DeleteHanyo(std::unique_ptr<CHanyoBase> object, int32_t) {
  object.reset();
}

// The entry is read once, here; a missing one falls back to 0 and so gives slot 0, as does any
// number but 4.
CJX500Doc::CJX500Doc()
    : moduleSlot_(win::GetPrivateProfileInt("MODULE", "LastUsedModuleID", 0, "NUVO.CFG") == 4 ? 1
                                                                                              : 0) {
}

CJX500Doc::~CJX500Doc() = default;

// Returning false refuses the new document. Only com::ComError is turned into a refusal; an
// exception of an unrelated type passes through to the caller.
bool CJX500Doc::OnNewDocument() {
  if (!ui::CDocument::OnNewDocument())
    return false;
  try {
    ReadCompany();
    // ReadCompany has filled this by way of ReadLatestTermEnd; 0 means that no fiscal term has an
    // end date, and the screen does not open without one.
    if (latestTermEnd_ == 0)
      return false;
    attributes_ = std::make_shared<CompanyCodeAttributes>();
  } catch (const com::ComError&) {
    return false;
  }
  return true;
}

// The company's introduction dates of each side, its slips' cut-off dates and whether a
// tax-included sales line keeps its fraction (a missing row leaves 0).
void CJX500Doc::ReadCompany() {
  com::ComPtr<components::ICompanyData> company;
  if (com::FAILED(com::CreateInstance(components::kClsidCompanyDataComponent, company)) || !company)
    throw com::ComError(com::E_FAIL);
  ado::RecordsetPtr row;
  // A failed call counts like a missing row: the fields keep their values and the terms are still
  // read. Only failure to create the component throws.
  if (com::SUCCEEDED(company->GetCompanySettings(row)) && row && !row->IsEOF()) {
    salesDate_ = row->GetValue("CompLastIntroduceDateHanbai").ToI4();
    purchaseDate_ = row->GetValue("CompLastIntroduceDateShiire").ToI4();
    area_.salesCutOff = row->GetValue("CompLastDenCloseDateUri").ToI4();
    area_.receiptCutOff = row->GetValue("CompLastDenCloseDateNyukin").ToI4();
    area_.purchaseCutOff = row->GetValue("CompLastDenCloseDateShiire").ToI4();
    area_.paymentCutOff = row->GetValue("CompLastDenCloseDateShiharai").ToI4();
    area_.keepIncludedFraction = row->GetValue("CompLastUriageUchizeiTax").ToI4() == 1;
  }
  ReadLatestTermEnd();
}

// The greatest end of the company's fiscal terms; 0 when it has none.
void CJX500Doc::ReadLatestTermEnd() {
  com::ComPtr<components::ICompanyData> terms;
  if (com::FAILED(com::CreateInstance(components::kClsidCompanyDataComponent, terms)) || !terms)
    throw com::ComError(com::E_FAIL);
  ado::RecordsetPtr rows;
  // Unlike the settings above, the terms are indispensable, so a failed call throws and
  // OnNewDocument returns false.
  if (com::FAILED(terms->GetTerms(0, rows)) || !rows)
    throw com::ComError(com::E_FAIL);
  latestTermEnd_ = 0;
  // MoveFirst on an empty recordset is an error in ADO, hence the count is tested first.
  if (rows->RecordCount() != 0)
    rows->MoveFirst();
  for (; !rows->IsEOF(); rows->MoveNext())
    latestTermEnd_ = std::max(latestTermEnd_, rows->GetValue("CompTermEndDate").ToI4());
}

// The returned pointer is borrowed: it dies at the next AttachView or DeleteSlipObject, so callers
// must fetch it again through SlipType after either.
CHanyoBase* CJX500Doc::AttachView(int32_t functionNo) {
  DeleteSlipObject();
  functionNo_ = functionNo;
  slipType_ = CreateHanyo(functionNo);
  // An unknown number goes back to kNoFunction, so that functionNo_ never names a function without
  // an object.
  if (!slipType_) {
    functionNo_ = kNoFunction;
    return nullptr;
  }
  if (attributes_)
    slipType_->SetCompanyObject(attributes_, latestTermEnd_);
  return slipType_.get();
}

HanyoSettings CJX500Doc::GetScreenSettings() {
  if (!slipType_)
    return DefaultSettings();
  return slipType_->GetSettings();
}

void CJX500Doc::PutScreenSettings(const HanyoSettings& settings) {
  if (slipType_)
    slipType_->TakeScreenSettings(settings);
}

void CJX500Doc::PrepareCheckPass() {
  if (!slipType_)
    return;
  // Any module id other than "PX500" takes the sales date. Both dates are those read when the
  // document was created; later changes to the company settings are not picked up.
  slipType_->SetCompanyInfo(slipType_->GetModuleId() == "PX500" ? purchaseDate_ : salesDate_);
  slipType_->SetAreaSettings(area_);
}

// The id and its view table are replaced together, so the panes never combine one side's id with
// the other's views.
void CJX500Doc::SetProgramId(std::string_view programId) {
  programId_ = std::string(programId);
  views_ = ViewTable(programId);
}

// The move leaves slipType_ null, which makes a second call harmless. The number is reset last
// because DeleteHanyo is still given the old one.
void CJX500Doc::DeleteSlipObject() {
  if (slipType_)
    DeleteHanyo(std::move(slipType_), functionNo_);
  functionNo_ = kNoFunction;
}

void CJX500Doc::SetComputerName() {
  if (slipType_)
    slipType_->SetComputerName(win::ComputerName().substr(0, kComputerNameLength));
}

// The text is taken by value, so the caller's copy stays unmarked. A letter of 0 stands for a
// result that marks nothing, such as 6 or 7; without a slip-type object there is no separator form
// to find the codes by, and the text also comes back unchanged.
std::string CJX500Doc::MarkFailedLines(std::string text, int32_t result) const {
  char letter = 0;
  if (result == 5 || result == 8)
    letter = 'F';
  else if (result == 9 || result == 10)
    letter = 'T';
  if (letter == 0 || !slipType_)
    return text;
  MarkCheckCodes(text, letter, slipType_->settings().separatorForm);
  return text;
}

}  // namespace transfer

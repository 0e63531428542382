#include "client/common/SetProductDlg.h"

#include <cstdlib>
#include <string_view>
#include <type_traits>
#include <utility>

#include "client/common/ButtonIcons.h"
#include "client/common/ComCheck.h"
#include "client/common/MasterKeys.h"
#include "client/common/Utility.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/UserProfile.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace nuvclient {
namespace {

constexpr int16_t kSalesSlipKind = 50;
constexpr int32_t kNoSetVersion = 6532;
using masters::kByCode;
using masters::kMasterSet;
constexpr int32_t kResultNoLines = 700;
constexpr int32_t kMsgQuantityFocus = 1525;
constexpr int32_t kF8 = 0x77;

// At most `count` characters of the column's text (never half a surrogate pair).
std::string TextOf(const ado::Recordset& rows, std::string_view column, size_t count) {
  if (rows.FieldIndex(column) < 0)
    return {};
  const com::Variant value = rows.GetValue(column);
  if (value.vt() != com::VT_BSTR)
    return {};
  std::u16string wide = com::text::ToUtf16(value.bstr());
  size_t end = 0;
  for (size_t n = 0; n < count && end < wide.size(); ++n)
    end += (wide[end] >= 0xD800 && wide[end] < 0xDC00 && end + 1 < wide.size()) ? 2 : 1;
  wide.resize(end);
  return com::text::FromUtf16(wide);
}

template <class T>
T NumberOf(const ado::Recordset& rows, std::string_view column) {
  if (rows.FieldIndex(column) < 0)
    return T{};
  const com::Variant value = rows.GetValue(column);
  if (value.IsEmpty() || value.vt() == com::VT_NULL)
    return T{};
  if constexpr (std::is_same_v<T, com::Currency>)
    return value.ToCy();
  else if constexpr (std::is_same_v<T, int16_t>)
    return value.ToI2();
  else
    return value.ToI4();
}

void ReadLine(const ado::Recordset& rows, SetComponentLine& line) {
  line = SetComponentLine{};
  line.result = NumberOf<int32_t>(rows, "NSmsmResult");
  line.productId = NumberOf<int32_t>(rows, "NSmsmID");
  line.productCode = TextOf(rows, "NSmsmScd", 13);
  line.productOldId = NumberOf<int32_t>(rows, "NSmsmOldID");
  line.name = TextOf(rows, "ObjectName1", 40);
  line.systemKind = NumberOf<int16_t>(rows, "NSmsmSyskbn");
  line.productKind = NumberOf<int16_t>(rows, "NSmsmMkbn");
  const int16_t kind = line.productKind;
  if (kind == 0 || kind == 4) {
    line.standard = TextOf(rows, "NSmsmKikaku", 36);
    line.colour = TextOf(rows, "NSmsmColor", 7);
    line.size = TextOf(rows, "NSmsmSize", 5);
    line.unit = TextOf(rows, "NSmsmTani", 4);
    line.piecesPerCase = NumberOf<int16_t>(rows, "NSmsmIri");
    line.cases = NumberOf<int16_t>(rows, "NDfHako");
    line.quantity = NumberOf<com::Currency>(rows, "NDfSuryo");
  }
  if (kind == 0) {
    line.warehouseCode = TextOf(rows, "NEmsCode", 4);
    line.warehouseOldId = NumberOf<int32_t>(rows, "NEmsOldID");
    line.warehouseName = TextOf(rows, "NEmsMei", 30);
    line.lineKind = NumberOf<int16_t>(rows, "NDfKu");
  }
  if (kind == 0 || kind == 1 || kind == 2) {
    line.standardPrice = NumberOf<com::Currency>(rows, "NSmsmHyo");
    line.costPrice = NumberOf<com::Currency>(rows, "NSmsmGen");
    line.sellingPrice = NumberOf<com::Currency>(rows, "NSmsmBaika");
  }
  line.taxKind = NumberOf<int16_t>(rows, "NSmsmTax");
  line.taxIncluded = NumberOf<int16_t>(rows, "NSmsmKomi");
  line.priceDecimals = NumberOf<int16_t>(rows, "NSmsmTketa");
  line.quantityDecimals = NumberOf<int16_t>(rows, "NSmsmSketa");
  line.salesAccount = NumberOf<int32_t>(rows, "NSmsmHExp");
  line.purchaseAccount = NumberOf<int32_t>(rows, "NSmsmSExp");
  line.items = {NumberOf<com::Currency>(rows, "NSmsmSItem1"),
                NumberOf<com::Currency>(rows, "NSmsmSItem2"),
                NumberOf<com::Currency>(rows, "NSmsmSItem3")};
  line.taxIncluded2 = NumberOf<int16_t>(rows, "NSmsmKomi2");
  line.reducedTaxSales = NumberOf<int16_t>(rows, "NSmsmReducedTaxHan");
  line.reducedTaxPurchase = NumberOf<int16_t>(rows, "NSmsmReducedTaxShi");
  line.purchaseTaxRate = NumberOf<com::Currency>(rows, "NSmsmTaxRateShi");
}

com::ComError ErrorOf(com::HRESULT hr) {
  const auto info = com::GetErrorInfo();
  return com::ComError(hr, info && !info->description.empty() ? info->description
                                                              : com::ComError::DescribeHResult(hr));
}

bool IsEmptyResult(const ado::Recordset& rows) {
  return rows.IsBOF() && rows.IsEOF();
}

}  // namespace

CSetSyohinDlg::ExpandFunction CSetSyohinDlg::SalesFrontExpansion(int16_t kind) {
  return [kind](ado::Recordset& condition, int32_t slipDate) {
    com::ComPtr<nuvndfregist::INUVONDfRegistWrap> front;
    if (com::FAILED(com::CreateInstance(nuvndfregist::kClsidNUVONDfRegistWrap, front)) || !front)
      throw com::ComError(com::E_FAIL);
    com::IDispatch* answer = nullptr;
    const com::HRESULT hr = front->GetNDfNSmsm(kind, &condition, slipDate, &answer);
    ado::RecordsetPtr rows =
        ado::Recordset::FromVariant(com::Variant(com::ComPtr<com::IDispatch>::Attach(answer)));
    nuvclient::Check(hr);
    return rows;
  };
}

CSetSyohinDlg::CSetSyohinDlg()
    : CSetSyohinDlg(Setting{"売上伝票", SalesFrontExpansion(kSalesSlipKind), kNoSetVersion}) {}

CSetSyohinDlg::CSetSyohinDlg(Setting setting)
    : ui::CNUVODialog(kTemplateId, nullptr), setting_(std::move(setting)) {
  OnEventDo<ui::ButtonEvents::Click>(kOkButton, [this] { OnClickOk(); });
  OnEventDo<ui::ButtonEvents::Click>(kCancelButton, [this] { EndDialog(ui::IDCANCEL); });
  OnEventDo<ui::ButtonEvents::Click>(kReferenceButton, [this] { OnReference(); });
  OnEventDo<ui::EditEvents::FocusGained>(
      kCodeEdit, [this] { SetStatusWindowText(CUtility::LoadMessageText(2018)); });
  OnEvent<ui::EditEvents::FocusGained>(kQuantityEdit, [this] {
    PostMessage(kMsgQuantityFocus);
    SetStatusWindowText(CUtility::LoadMessageText(2019));
    return true;
  });
  OnEventDo<ui::EditEvents::FocusLost>(
      kQuantityEdit, [this] { m_lSetQty = std::atoi(quantityEdit_.get_Text().c_str()); });
  OnEvent<ui::EditEvents::KeyDown>(kCodeEdit, [this](int32_t key, int32_t, int32_t) {
    if (key == kF8)
      OnReference();
    return true;
  });
  OnMessage(kMsgQuantityFocus, [this](ui::WPARAM, ui::LPARAM) {
    OnQuantityFocus();
    return ui::LRESULT{0};
  });
  OnMessage(ui::NUVM_KEYNAVIGATE, &CSetSyohinDlg::OnFocusMoveKey);
  OnMessage(components::kMsgReferenceChosen, &CSetSyohinDlg::OnReferenceChosen);
}

CSetSyohinDlg::~CSetSyohinDlg() = default;

void CSetSyohinDlg::OnCreateControls() {
  codeCaption_.Create("セット商品コード(&A):", ui::SS_LEFT, {}, this, 19156);
  codeEdit_.Create("", 0, {}, this, kCodeEdit);
  reference_.Create("", 0, {}, this, kReferenceButton);
  quantityCaption_.Create("セット数量(&B):", ui::SS_LEFT, {}, this, 19157);
  quantityEdit_.Create("", 0, {}, this, kQuantityEdit);
  setsLabel_.Create("セット", ui::SS_LEFT, {}, this, 19158);
  ok_.Create("", 0, {}, this, kOkButton);
  cancel_.Create("", 0, {}, this, kCancelButton);
}

bool CSetSyohinDlg::OnInitDialog() {
  ui::CNUVODialog::OnInitDialog();
  SetWindowText("セット商品の入力");
  Layout();
  m_lSetCode = m_lSetQty = 0;
  m_aLines = {};
  OpenSetReader();
  ButtonIcons::Set({{&ok_, ButtonIcons::kOk}, {&cancel_, ButtonIcons::kCancel}});
  ButtonIcons::SetReference(reference_);
  ok_.put_Text("OK");
  cancel_.put_Text("キャンセル");
  reference_.put_Text("参照");
  codeEdit_.put_ImeMode(1);
  codeEdit_.put_InputKind(1);
  codeEdit_.put_Limit(ui::INuvEditControl::kLimitLength, 4);
  codeEdit_.put_MaxBytes(4096);
  codeEdit_.put_FillZero(true);
  quantityEdit_.put_ImeMode(1);
  quantityEdit_.put_InputKind(4097);
  quantityEdit_.put_Limit(ui::INuvEditControl::kLimitDigits, 7);
  quantityEdit_.put_MaxBytes(4096);
  codeCaption_.SetCaptionColor(ui::UserProfile::Color(4), ui::UserProfile::Color(9));
  quantityCaption_.SetCaptionColor(ui::UserProfile::Color(4), ui::UserProfile::Color(9));
  codeEdit_.SetFocus();
  return false;
}

void CSetSyohinDlg::Layout() {
  const ui::CSize cell = GetCharCell();
  const int32_t w = cell.cx, h = cell.cy;
  const int32_t line = 3 * h / 2;
  codeCaption_.MoveWindow(w, h, 12 * w, line);
  codeEdit_.MoveWindow(13 * w, h, 5 * w, line);
  reference_.MoveWindow(18 * w + w / 2, h, 4 * w, line);
  quantityCaption_.MoveWindow(w, 3 * h, 12 * w, line);
  quantityEdit_.MoveWindow(13 * w, 3 * h, 6 * w, line);
  setsLabel_.MoveWindow(19 * w + w / 2, 3 * h, 4 * w, line);
  ok_.MoveWindow(7 * w, 11 * h / 2, 7 * w, 2 * h);
  cancel_.MoveWindow(15 * w, 11 * h / 2, 8 * w, 2 * h);
  SetDialogSize(24 * w, 9 * h);
}

void CSetSyohinDlg::OpenSetReader() {
  if (com::FAILED(com::CreateInstance(components::kClsidMasterReader, m_pSetReader)) ||
      !m_pSetReader) {
    m_pSetReader = nullptr;
    Warn(386);
    return;
  }
  if (com::FAILED(m_pSetReader->SelectMaster(kMasterSet, m_lRefDateFrom, m_lRefDateTo))) {
    ShowComError(ErrorOf(com::E_FAIL));
    m_pSetReader = nullptr;
    Warn(483);
  }
}

int32_t CSetSyohinDlg::Warn(int32_t number) {
  return MessageBox(CUtility::LoadMessageText(number), setting_.caption,
                    ui::MB_OK | ui::MB_ICONWARNING);
}

void CSetSyohinDlg::ShowComError(const com::ComError& error) {
  MessageBox(error.what(), setting_.caption, ui::MB_OK | ui::MB_ICONWARNING);
}

void CSetSyohinDlg::ResetCode() {
  codeEdit_.put_Text(m_lSetCode != 0 ? std::to_string(m_lSetCode) : std::string());
}

bool CSetSyohinDlg::CheckSetCode() {
  const std::string code = codeEdit_.get_Text();
  bool known = false;
  if (!code.empty() && m_pSetReader) {
    ado::RecordsetPtr rows;
    if (const com::HRESULT hr =
            m_pSetReader->GetMasterRs(kByCode, com::Variant(code), m_lSlipDate, &rows);
        com::FAILED(hr)) {
      ShowComError(ErrorOf(hr));
      ResetCode();
      codeEdit_.SetFocus();
      return false;
    }
    known = rows && !IsEmptyResult(*rows);
  }
  if (known) {
    m_lSetCode = std::atoi(code.c_str());
    return true;
  }
  ResetCode();
  Warn(code.empty() ? 1882 : 1811);
  codeEdit_.SetFocus();
  return false;
}

void CSetSyohinDlg::OnQuantityFocus() {
  if (m_bQtyHelp) {
    m_bQtyHelp = false;
    return;
  }
  CheckSetCode();
}

ui::LRESULT CSetSyohinDlg::OnFocusMoveKey(ui::WPARAM from, ui::LPARAM) {
  SetStatusWindowText("");
  ui::CWnd* window = ui::CWnd::FromHandle(ui::HwndFromParam(from));
  if (window == nullptr || window->GetDlgCtrlID() != kCodeEdit)
    return 0;
  if (CheckSetCode())
    quantityEdit_.SetFocus();
  return -1;
}

void CSetSyohinDlg::OnClickOk() {
  m_lSetQty = std::atoi(quantityEdit_.get_Text().c_str());
  if (!CheckSetCode())
    return;
  if (m_lSetQty == 0) {
    Warn(1882);
    quantityEdit_.SetFocus();
    return;
  }
  bool expanded = false;
  try {
    expanded = ExpandSet();
  } catch (const com::ComError& error) {
    // The dialog stays open on the code: the clerk may try again or cancel.
    ShowComError(error);
    codeEdit_.SetFocus();
    return;
  }
  if (expanded)
    EndDialog(ui::IDOK);
  else
    codeEdit_.SetFocus();
}

ui::CDlgFontInfo CSetSyohinDlg::FontInfo() {
  ui::CDlgFontInfo info;
  info.dialogId = kTemplateId;
  info.font = ui::GetDefaultGuiFont();
  info.statusId = 19007;
  info.reserved2 = 0;
  info.enterAsTab = 1;
  return info;
}

int32_t CSetSyohinDlg::CopyLines(ado::Recordset& rows,
                                 std::array<SetComponentLine, kMaxLines>& lines) {
  int32_t n = 0;
  for (rows.MoveFirst(); !rows.IsEOF() && n < kMaxLines; rows.MoveNext())
    ReadLine(rows, lines[static_cast<size_t>(n++)]);
  return n;
}

bool CSetSyohinDlg::ExpandSet() {
  m_nLines = 0;
  if (!m_rsCondition)
    throw com::ComError(com::E_POINTER);
  m_rsCondition->SetValue("NSetCode", com::Variant(m_lSetCode));
  m_rsCondition->SetValue("NSetSuryo", com::Variant(m_lSetQty));
  m_rsCondition->Update();
  m_rsResult = nullptr;
  if (!setting_.expand)
    throw com::ComError(com::E_POINTER);
  m_rsResult = setting_.expand(*m_rsCondition, m_lSlipDate);
  if (!m_rsResult || IsEmptyResult(*m_rsResult))
    return true;
  m_rsResult->MoveFirst();
  const int32_t result = m_rsResult->GetValue("NSmsmResult").ToI4();
  if (result == kResultNoLines && setting_.noSetMessage != 0) {
    Warn(setting_.noSetMessage);
    return true;
  }
  if (result != 0)
    return true;
  const int32_t count = m_rsResult->FieldIndex("NSmsmID") >= 0 ? m_rsResult->RecordCount() : 0;
  // A set that does not fit the free lines, or the dialog's lines, is refused whole.
  if (count > m_nFreeLines || count > kMaxLines) {
    Warn(1812);
    return false;
  }
  m_nLines = CopyLines(*m_rsResult, m_aLines);
  return true;
}

void CSetSyohinDlg::OnReference() {
  codeEdit_.SetFocus();
  if (!m_pSetReader)
    return;
  const std::string code = codeEdit_.get_Text();
  int32_t result = 0;
  const com::HRESULT hr = m_pSetReader->OpenRef(
      kByCode, com::Variant(code.empty() ? std::string("-1") : code), m_lSlipDate,
      ui::ToWParam(GetSafeHwnd()), ui::ToWParam(reference_.GetSafeHwnd()), &result);
  if (com::FAILED(hr))
    ShowComError(ErrorOf(hr));
  else if (result == 1)
    MessageBox(CUtility::LoadMessageText(1795), setting_.caption,
               ui::MB_OK | ui::MB_ICONINFORMATION);
}

ui::LRESULT CSetSyohinDlg::OnReferenceChosen(ui::WPARAM wParam, ui::LPARAM lParam) {
  // The chosen row is handed over with one reference, released here in every case.
  const ado::RecordsetPtr row =
      ado::RecordsetPtr::Attach(reinterpret_cast<ado::Recordset*>(lParam));
  if (ui::HwndFromParam(wParam) != reference_.GetSafeHwnd() || !row)
    return 0;
  const int32_t code = row->GetValue("NSetCode").ToI4();
  codeEdit_.put_Text(std::to_string(code));
  m_lSetCode = code;
  quantityEdit_.SetFocus();
  return 0;
}

bool CSetSyohinDlg::OnHelpInfo(ui::HELPINFO* info) {
  const int32_t id = info->iCtrlId;
  int32_t number = 0;
  if (id == kCodeEdit || id == kReferenceButton) {
    number = 2018;
  } else if (id == kQuantityEdit) {
    number = 2019;
    m_bQtyHelp = true;
  } else if (id == kOkButton) {
    number = 2020;
  } else if (id == kCancelButton) {
    number = 2021;
  }
  if (number != 0)
    ShowContextHelp(CUtility::LoadMessageFormat(number), ui::CWnd::FromHandle(info->hItemHandle));
  return true;
}

}  // namespace nuvclient

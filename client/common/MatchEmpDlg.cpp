#include "client/common/MatchEmpDlg.h"

#include "client/common/InputChokDlg.h"
#include "client/common/ValueText.h"
#include "platform/ui/controls/EditControl.h"
#include "platform/ui/controls/GridControl.h"
#include "platform/ui/controls/MakerControls.h"

namespace nuvclient {
namespace {

constexpr const char* kCells[] = {"NAME0", "KANA0", "NAME1", "KANA1",
                                  "NAME2", "KANA2", "NAME3", "KANA3"};
constexpr int32_t kFirstCellText = 2315;

constexpr CChokPage::FocusField kFields[] = {{chokid::kCode, 27, 2310},
                                             {chokid::kPersonFax, 28, 2312},
                                             {chokid::kPersonMobile, 29, 2311},
                                             {chokid::kPersonEmail, 30, 2314}};

}  // namespace

CMatchEmpDlg::CMatchEmpDlg(CInputChokDlg& owner) : CChokPage(kTemplateId, owner) {
  WireEvents();
}

void CMatchEmpDlg::WireEvents() {
  ReportFocusOf(kFields);
  OnEvent<ui::GridEvents::BeforeCellMove>(
      chokid::kPersonGrid, [this](int32_t area, const std::string& key, int32_t, bool*) {
        for (int32_t i = 0; area == 0 && i < 8; ++i) {
          if (key == kCells[i])
            owner_.FocusReported(chokfocus::kPersonFirst + i, kFirstCellText + i);
        }
        return true;
      });
  OnEvent<ui::GridEvents::CellChanged>(
      chokid::kPersonGrid, [this](int32_t area, const std::string& key, int32_t, com::Variant*,
                                  com::Variant*, int32_t, int32_t) {
        if (area != 0 || key.rfind("NAME", 0) != 0)
          return true;
        owner_.FillReading(grid_, "KANA" + key.substr(4), false);
        return true;
      });
  OnEvent<ui::GridEvents::KeyDown>(
      chokid::kPersonGrid, [this](int32_t key, int32_t shift, int32_t, bool* go) {
        if (owner_.StepOnArrow(static_cast<uint32_t>(key), (shift & 1) != 0))
          *go = false;
        return true;
      });
  OnMessage(ui::NUVM_KEYNAVIGATE, [this](ui::WPARAM, ui::LPARAM l) {
    // Right and Left at the end of a field move between the dialog's fields (Shift reverses).
    const bool moved = owner_.StepOnArrow(ui::HIWORD(static_cast<uintptr_t>(l)),
                                          ui::LOWORD(static_cast<uintptr_t>(l)) != 0);
    return moved ? ui::LRESULT{-1} : ui::LRESULT{0};
  });
}

void CMatchEmpDlg::OnCreateControls() {
  gridLabel_.Create("担当者情報(&G):", ui::SS_LEFT, {}, this, 19220);
  grid_.Create("", 0, {}, this, chokid::kPersonGrid);
  telLabel_.Create("電話番号(&B):", ui::SS_LEFT, {}, this, 19222);
  tel_.Create("", 0, {}, this, chokid::kCode);
  faxLabel_.Create("FAX(&X):", ui::SS_LEFT, {}, this, 19223);
  fax_.Create("", 0, {}, this, chokid::kPersonFax);
  mobileLabel_.Create("携帯番号(&M):", ui::SS_LEFT, {}, this, 19224);
  mobile_.Create("", 0, {}, this, chokid::kPersonMobile);
  emailLabel_.Create("E-MAIL(&L):", ui::SS_LEFT, {}, this, 19225);
  email_.Create("", 0, {}, this, chokid::kPersonEmail);
}

bool CMatchEmpDlg::OnInitDialog() {
  ui::CDialog::OnInitDialog();
  UseDialogFont();
  grid_.LoadTable(owner_.Resources(), "IDR_TBL_MATCHEMP");
  grid_.put_RowCount(1);
  for (CNuvEdit* edit : {&tel_, &fax_, &mobile_, &email_}) {
    edit->put_Limit(1, edit == &email_ ? 50 : 19);
    edit->put_ImeMode(1);
  }
  const ui::CSize cell = owner_.GetCharCell();
  const int32_t w = cell.cx;
  const int32_t h = cell.cy;
  const int32_t field = 5 * h / 3;
  MoveWindow(3 * w, 11 * h, 51 * w + w / 2, 31 * h);  // the grids' full width
  gridLabel_.MoveWindow(w, h, 7 * w, field);
  grid_.MoveWindow(w, 3 * h, 51 * w, 8 * h);
  telLabel_.MoveWindow(w, 13 * h + h / 3, 7 * w, field);
  tel_.MoveWindow(8 * w, 13 * h, (w / 2) * 22, field);
  faxLabel_.MoveWindow(w, 15 * h + h / 3, 7 * w, field);
  fax_.MoveWindow(8 * w, 15 * h, (w / 2) * 22, field);
  mobileLabel_.MoveWindow(w, 17 * h + h / 3, 7 * w, field);
  mobile_.MoveWindow(8 * w, 17 * h, (w / 2) * 22, field);
  emailLabel_.MoveWindow(w, 19 * h + h / 3, 7 * w, field);
  email_.MoveWindow(8 * w, 19 * h, (w / 2) * 52, field);
  return true;
}

std::string CMatchEmpDlg::Cell(const char* key) const {
  return ValueText(grid_.GetCellValue(0, key, 0));
}

void CMatchEmpDlg::SetPersonality(int16_t personality) {
  const bool corporation = personality == 2;
  grid_.put_Enabled(corporation);
  for (CNuvEdit* edit : {&tel_, &fax_, &mobile_, &email_})
    edit->put_Enabled(corporation);
  for (const char* key : kCells)
    owner_.SetCellEditable(grid_, key, corporation);
  grid_.Redraw();
}

void CMatchEmpDlg::TakeOverFromPartner(int16_t personality, const CChokInfo& partner) {
  const bool corporation = personality == 2;
  const std::string taken[] = {partner.companyName, partner.companyKana, partner.branchName,
                               partner.branchKana};
  for (size_t i = 0; i < std::size(kCells); ++i)
    grid_.SetCellValue(0, kCells[i], 0, com::Variant(corporation && i < 4 ? taken[i] : ""));
  tel_.put_Text(corporation ? partner.tel : "");
  fax_.put_Text(corporation ? partner.fax : "");
  mobile_.put_Text(corporation ? partner.mobile : "");
  email_.put_Text(corporation ? partner.email : "");
  grid_.Redraw();
}

void CMatchEmpDlg::SetFocusItem(int32_t item) {
  if (item >= chokfocus::kPersonFirst && item < chokfocus::kPersonTel) {
    grid_.SetFocus();
    grid_.SetCurCell(0, "DUMMY", 0);
    grid_.SetCurCell(0, kCells[item - chokfocus::kPersonFirst], 0);
  } else if (item >= chokfocus::kPersonTel && item <= chokfocus::kPersonLast) {
    CNuvEdit* fields[] = {&tel_, &fax_, &mobile_, &email_};
    fields[item - chokfocus::kPersonTel]->SetFocus();
  }
}

void CMatchEmpDlg::ParkGrid() {
  grid_.SetCurCell(0, "DUMMY", 0);
}

void CMatchEmpDlg::SaveToRecord(CChokInfo& info) {
  info.personLastName = Cell("NAME0");
  info.personLastKana = owner_.ConvertReadingForStorage(Cell("KANA0"));
  info.personFirstName = Cell("NAME1");
  info.personFirstKana = owner_.ConvertReadingForStorage(Cell("KANA1"));
  info.department = Cell("NAME2");
  info.departmentKana = owner_.ConvertReadingForStorage(Cell("KANA2"));
  info.post = Cell("NAME3");
  info.postKana = owner_.ConvertReadingForStorage(Cell("KANA3"));
  info.personTel = tel_.get_Text();
  info.personFax = fax_.get_Text();
  info.personMobile = mobile_.get_Text();
  info.personEmail = email_.get_Text();
}

}  // namespace nuvclient

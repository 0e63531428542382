/*
 * Runs the page on which a partner's names, address and contact fields are typed, looked up or
 * taken over, inside the dialog that owns it. Values come from the clerk, from a postal code or
 * address search, or from a shared partner picked in a reference window, and SaveToRecord copies
 * them into the owner's record. The owner is told which item has the focus by the item numbers in
 * the tables below. A non-zero m_lMatchID marks a shared partner, whose contact data is shown but
 * not saved.
 */
#include "client/common/MatchDlg.h"

#include <vector>

#include "client/common/AddressLookupDlg.h"
#include "client/common/ControlMessages.h"
#include "client/common/InputChokDlg.h"
#include "client/common/MasterKeys.h"
#include "client/common/Utility.h"
#include "client/common/ValueText.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/RegistrationInterfaces.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/controls/ButtonControl.h"
#include "platform/ui/controls/EditControl.h"
#include "platform/ui/controls/GridControl.h"
#include "platform/ui/controls/MakerControls.h"
#include "platform/ui/controls/ResourceIcons.h"

namespace nuvclient {
namespace {

constexpr int32_t kPartnerButton = 19204;
constexpr int32_t kScratch = 19112;
constexpr int32_t kPostalButton = 19208;
constexpr int32_t kByCode = 19153;
constexpr int32_t kByAddress = 19209;
constexpr int32_t kReferenceIcon = 143;
constexpr int32_t kVkF8 = 0x77;
constexpr char kCaption[] = "直送先の登録";
constexpr int32_t kMsgNoLibraryWindow = 591;
constexpr int32_t kMsgNoLibrarySearch = 592;
constexpr int32_t kMsgCodeChanges = 879;
constexpr int32_t kMsgNothingFound = 1795;
// The partner group whose contact data is closed to others.
constexpr char kClosedContactGroup[] = "130";

struct CellItem {
  const char* key;
  int32_t item;
  int32_t text;
};
// SetFocusItem indexes this table by item number, so entry n must be item n.
constexpr CellItem kNameCells[] = {{"NAME0", 0, 2294}, {"KANA0", 1, 2295}, {"NAME1", 2, 2296},
                                   {"KANA1", 3, 2297}, {"NAME2", 4, 2298}, {"KANA2", 5, 2299}};
// Items 7 to 13 in order, as SetFocusItem subtracts 7 to find the entry: item 11 is entry 4, the
// street NAME2. The street has no reading cell, so KANA2 is absent here.
constexpr CellItem kAddressCells[] = {{"NAME0", 7, 2303},  {"KANA0", 8, 2304},  {"NAME1", 9, 2305},
                                      {"KANA1", 10, 2306}, {"NAME2", 11, 2307}, {"NAME3", 12, 2308},
                                      {"KANA3", 13, 2309}};
// Item 6, the postal code, stands between the two grids' items, and 14 to 18 follow the address.
constexpr CChokPage::FocusField kFields[] = {
    {chokid::kZipCode, 6, 2300}, {chokid::kTel, 14, 2310}, {chokid::kMobile, 15, 2311},
    {chokid::kFax, 16, 2312},    {chokid::kWeb, 17, 2313}, {chokid::kEmail, 18, 2314}};

// A column that the recordset does not have reads as empty text, so callers need not test for it.
std::string Field(ado::Recordset& rows, const char* name) {
  const int32_t index = rows.FieldIndex(name);
  return index < 0 ? std::string() : ValueText(rows.GetValue(index));
}

// The contact items of a closed partner: each filled with asterisks to its length.
struct MaskedCell {
  const char* key;
  size_t length;
};
// These lengths are fixed and do not follow the partner's real data.
constexpr MaskedCell kMaskedAddress[] = {{"NAME0", 10}, {"KANA0", 13}, {"NAME1", 30}, {"KANA1", 38},
                                         {"NAME2", 30}, {"NAME3", 40}, {"KANA3", 50}};

}  // namespace

// Handlers are tied to control ids, so they can be registered before OnCreateControls makes the
// controls.
CMatchDlg::CMatchDlg(CInputChokDlg& owner) : CChokPage(kTemplateId, owner) {
  WireEvents();
}

void CMatchDlg::WireEvents() {
  ReportFocusOf(kFields);
  for (const int32_t grid : {chokid::kNames, chokid::kAddress}) {
    const bool names = grid == chokid::kNames;
    // Reports the item that belongs to the cell being entered. DUMMY is in neither table, so
    // parking the cursor there reports nothing. The handler returns true in each case and so does
    // not hold back the move.
    OnEvent<ui::GridEvents::BeforeCellMove>(
        grid, [this, names](int32_t area, const std::string& key, int32_t, bool*) {
          if (area != 0)
            return true;
          const auto& cells =
              names ? std::vector<CellItem>(std::begin(kNameCells), std::end(kNameCells))
                    : std::vector<CellItem>(std::begin(kAddressCells), std::end(kAddressCells));
          for (const CellItem& c : cells) {
            if (key == c.key)
              owner_.FocusReported(c.item, c.text);
          }
          return true;
        });
    // Only changes in area 0 are followed up; there the readings are filled in from the names or
    // the address parts.
    OnEvent<ui::GridEvents::CellChanged>(
        grid, [this, names](int32_t area, const std::string& key, int32_t, com::Variant*,
                            com::Variant* value, int32_t, int32_t) {
          if (area != 0)
            return true;
          return names ? OnNameChanged(key, *value) : OnAddressChanged(key);
        });
    OnEvent<ui::GridEvents::KeyDown>(grid, [this](int32_t key, int32_t shift, int32_t, bool* go) {
      // The arrows move between the dialog's fields, never inside a cell.
      if (owner_.StepOnArrow(static_cast<uint32_t>(key), (shift & 1) != 0))
        *go = false;
      return true;
    });
  }
  // F8 in the postal code field does the same as the search button beside it.
  OnEvent<ui::EditEvents::KeyDown>(chokid::kZipCode, [this](int32_t key, int32_t, int32_t) {
    if (key == kVkF8)
      OnPostalSearch();
    return true;
  });
  OnEventDo<ui::ButtonEvents::Click>(kPostalButton, [this] { OnPostalSearch(); });
  OnEventDo<ui::ButtonEvents::Click>(kPartnerButton, [this] { OnSharedPartner(); });
  // The two radio buttons report the same item, the postal code, but each with its own text
  // number, so the owner can tell which kind of search is chosen.
  OnControl(ui::BN_CLICKED, kByAddress, [this] {
    m_nSearchMode = 1;
    owner_.FocusReported(chokfocus::kPostalCode, 2302);
  });
  OnControl(ui::BN_CLICKED, kByCode, [this] {
    m_nSearchMode = 0;
    owner_.FocusReported(chokfocus::kPostalCode, 2301);
  });
  // The search button has no item of its own and reports as the postal code, with text 0.
  OnMessage(NUVM_BUTTONFOCUS, [this](ui::WPARAM w, ui::LPARAM) {
    if (ui::HwndFromParam(w) == postalButton_.GetSafeHwnd())
      owner_.FocusReported(chokfocus::kPostalCode, 0);
    return ui::LRESULT{0};
  });
  OnMessage(components::kMsgReferenceChosen, &CMatchDlg::OnReferenceAnswer);
  // The high word of lParam carries the key and the low word the Shift state. The answer is -1
  // when the owner moved the focus and 0 when it did not.
  OnMessage(ui::NUVM_KEYNAVIGATE, [this](ui::WPARAM, ui::LPARAM l) {
    // Right and Left at the end of a field move between the dialog's fields (Shift reverses).
    const bool moved = owner_.StepOnArrow(ui::HIWORD(static_cast<uintptr_t>(l)),
                                          ui::LOWORD(static_cast<uintptr_t>(l)) != 0);
    return moved ? ui::LRESULT{-1} : ui::LRESULT{0};
  });
}

void CMatchDlg::OnCreateControls() {
  partnerLabel_.Create("相手先情報(&O):", ui::SS_LEFT, {}, this, 19203);
  partnerButton_.Create("", 0, {}, this, kPartnerButton);
  scratch_.Create("", 0, {}, this, kScratch);
  names_.Create("", 0, {}, this, chokid::kNames);
  postalLabel_.Create("郵便番号(&Z):", ui::SS_LEFT, {}, this, 19206);
  postalCode_.Create("", 0, {}, this, chokid::kZipCode);
  postalButton_.Create("", 0, {}, this, kPostalButton);
  byCode_.Create("郵便番号検索(&I):", ui::BS_AUTORADIOBUTTON, {}, this, kByCode);
  byAddress_.Create("住所検索(&J):", ui::BS_AUTORADIOBUTTON, {}, this, kByAddress);
  addressLabel_.Create("住所(&A):", ui::SS_LEFT, {}, this, 19210);
  address_.Create("", 0, {}, this, chokid::kAddress);
  telLabel_.Create("電話番号(&T):", ui::SS_LEFT, {}, this, 19235);
  tel_.Create("", 0, {}, this, chokid::kTel);
  mobileLabel_.Create("携帯番号(&M):", ui::SS_LEFT, {}, this, 19216);
  mobile_.Create("", 0, {}, this, chokid::kMobile);
  faxLabel_.Create("FAX(&X)", ui::SS_LEFT, {}, this, 19236);
  fax_.Create("", 0, {}, this, chokid::kFax);
  webLabel_.Create("WEB(&Y):", ui::SS_LEFT, {}, this, 19212);
  web_.Create("", 0, {}, this, chokid::kWeb);
  emailLabel_.Create("E-MAIL(&L):", ui::SS_LEFT, {}, this, 19217);
  email_.Create("", 0, {}, this, chokid::kEmail);
}

bool CMatchDlg::OnInitDialog() {
  ui::CDialog::OnInitDialog();
  UseDialogFont();
  partnerButton_.put_Text("相手先共有(&B)...");
  for (CNuvButtonEx* button : {&partnerButton_, &postalButton_}) {
    button->SetIcon(ui::LoadResourceIcon(kReferenceIcon));
    button->put_ShowIcon(true);
  }
  // Each grid holds a single row, which is why cells are addressed with row 0 throughout. The
  // tables must be loaded before SetPersonality writes the titles into them.
  names_.LoadTable(owner_.Resources(), "IDR_TBL_MATCH");
  names_.put_RowCount(1);
  address_.LoadTable(owner_.Resources(), "IDR_TBL_ADDRESS");
  address_.put_RowCount(1);
  const struct {
    CNuvEdit* edit;
    // Eight characters hold a postal code of seven digits with its hyphen. MaskContact fills the
    // fields to these same lengths, so the two lists have to change together.
    int32_t limit;
  } limits[] = {{&postalCode_, 8}, {&tel_, 19},    {&fax_, 19},
                {&web_, 128},      {&mobile_, 19}, {&email_, 50}};
  for (const auto& l : limits) {
    l.edit->put_Limit(1, l.limit);
    l.edit->put_ImeMode(1);
  }
  scratch_.ShowWindow(ui::SW_HIDE);
  byCode_.SetCheck(ui::BST_CHECKED);
  LayOut();
  // The page starts out as a corporation (2), with its titles and with the web field open.
  SetPersonality(2);
  return false;
}

// Places the controls in units of the owner's character cell, so the page grows with the font. A
// field is 5/3 of a cell high, 20 for a cell of 12, and labels beside fields sit a third of a cell
// lower to line up with the text.
void CMatchDlg::LayOut() {
  const ui::CSize cell = owner_.GetCharCell();
  const int32_t w = cell.cx;
  const int32_t h = cell.cy;
  const int32_t field = 5 * h / 3;
  MoveWindow(3 * w, 11 * h, 51 * w + w / 2, 31 * h);  // the grids' full width
  partnerLabel_.MoveWindow(0, h + h / 3, 7 * w, field);
  partnerButton_.MoveWindow(8 * w, h, 11 * w, field);
  names_.MoveWindow(0, 3 * h, 51 * w, 7 * h);
  postalLabel_.MoveWindow(0, 10 * h + h / 3, 7 * w, field);
  // The half width is rounded down before it is multiplied: a cell 7 wide gives 3 * 11 = 33. The
  // search button's left edge repeats the same expression, so that it touches the field; change
  // both together.
  postalCode_.MoveWindow(7 * w, 10 * h, (w / 2) * 11, field);
  postalButton_.MoveWindow(7 * w + (w / 2) * 11, 10 * h, ui::GetSystemMetrics(ui::SM_CXVSCROLL),
                           field);
  byCode_.MoveWindow(15 * w, 10 * h + h / 3, 10 * w, field);
  byAddress_.MoveWindow(25 * w, 10 * h + h / 3, 10 * w, field);
  addressLabel_.MoveWindow(0, 12 * h + h / 3, 7 * w, field);
  address_.MoveWindow(0, 14 * h, 51 * w, 8 * h);
  telLabel_.MoveWindow(0, 22 * h + h / 3, 7 * w, field);
  tel_.MoveWindow(7 * w, 22 * h, (w / 2) * 22, field);
  mobileLabel_.MoveWindow(20 * w, 22 * h + h / 3, 7 * w, field);
  mobile_.MoveWindow(27 * w, 22 * h, (w / 2) * 22, field);
  faxLabel_.MoveWindow(0, 24 * h + h / 3, 7 * w, field);
  fax_.MoveWindow(7 * w, 24 * h, (w / 2) * 22, field);
  webLabel_.MoveWindow(0, 26 * h + h / 3, 7 * w, field);
  web_.MoveWindow(7 * w, 26 * h, (w / 2) * 52, field);
  emailLabel_.MoveWindow(0, 28 * h + h / 3, 7 * w, field);
  email_.MoveWindow(7 * w, 28 * h, (w / 2) * 52, field);
}

std::string CMatchDlg::Cell(CNuvTbl2& grid, const char* key) const {
  return ValueText(grid.GetCellValue(0, key, 0));
}

// Sets the titles of the name cells and opens the fields that fit the personality: web for 2,
// mobile and e-mail for 1. For a shared partner all three stay closed, so m_lMatchID must be up to
// date before the call.
void CMatchDlg::SetPersonality(int16_t personality) {
  const bool corporation = personality == 2;
  names_.SetCellAttr(0, "TITLE0", ui::kAttrFixedText, 0,
                     com::Variant(corporation ? "会社名" : "姓"));
  names_.SetCellAttr(0, "TITLE1", ui::kAttrFixedText, 0,
                     com::Variant(corporation ? "支店名" : "名"));
  names_.Redraw();
  web_.put_Enabled(corporation && m_lMatchID == 0);
  mobile_.put_Enabled(personality == 1 && m_lMatchID == 0);
  email_.put_Enabled(personality == 1 && m_lMatchID == 0);
}

// Empties what the new personality has no use for. Going to 2 clears all the names and their
// readings along with mobile and e-mail; going to another value clears the web address and keeps
// the names.
void CMatchDlg::ClearForPersonality(int16_t personality) {
  if (personality == 2) {
    for (const char* key : {"NAME0", "KANA0", "NAME1", "KANA1", "NAME2", "KANA2"})
      names_.SetCellValue(0, key, 0, com::Variant(""));
    mobile_.put_Text("");
    email_.put_Text("");
  } else {
    web_.put_Text("");
  }
  names_.Redraw();
}

// Takes the values as they are shown: the readings are not converted for storage here, as they are
// in SaveToRecord. The abbreviation, the address and the web address are left as they were in
// info.
void CMatchDlg::CopyNamesAndPhones(CChokInfo& info) {
  info.companyName = Cell(names_, "NAME0");
  info.companyKana = Cell(names_, "KANA0");
  info.branchName = Cell(names_, "NAME1");
  info.branchKana = Cell(names_, "KANA1");
  info.tel = tel_.get_Text();
  info.mobile = mobile_.get_Text();
  info.fax = fax_.get_Text();
  info.email = email_.get_Text();
}

// Opens or closes the inputs as a whole. The abbreviation cells NAME2 and KANA2 of the names grid
// are not in the list and keep their state, whereas NAME2 of the address grid is the street and is
// switched.
void CMatchDlg::EnableInputs(int16_t personality, bool enable) {
  for (const char* key : {"NAME0", "KANA0", "NAME1", "KANA1"})
    owner_.SetCellEditable(names_, key, enable);
  for (const char* key : {"NAME0", "KANA0", "NAME1", "KANA1", "NAME2", "NAME3", "KANA3"})
    owner_.SetCellEditable(address_, key, enable);
  postalCode_.put_Enabled(enable);
  postalButton_.put_Enabled(enable);
  tel_.put_Enabled(enable);
  fax_.put_Enabled(enable);
  byCode_.EnableWindow(enable);
  byAddress_.EnableWindow(enable);
  // Web depends on the personality as well, and so do mobile and e-mail, so enabling opens either
  // web or the other two.
  web_.put_Enabled(enable && personality == 2);
  mobile_.put_Enabled(enable && personality != 2);
  email_.put_Enabled(enable && personality != 2);
  names_.Redraw();
  address_.Redraw();
}

// Puts the focus on an item by its number: 0 to 5 in the names grid, 7 to 13 in the address grid,
// the postal code, and from 14 the edit fields. Other numbers do nothing.
void CMatchDlg::SetFocusItem(int32_t item) {
  if (item >= 0 && item <= 5) {
    names_.SetFocus();
    // Going through DUMMY first makes the next call a real move, even when the wanted cell was
    // already the current one.
    names_.SetCurCell(0, "DUMMY", 0);
    names_.SetCurCell(0, kNameCells[item].key, 0);
  } else if (item == chokfocus::kPostalCode) {
    postalCode_.SetFocus();
  } else if (item >= 7 && item <= 13) {
    address_.SetFocus();
    address_.SetCurCell(0, "DUMMY", 0);
    address_.SetCurCell(0, kAddressCells[item - 7].key, 0);
  } else if (item >= 14 && item <= chokfocus::kPartnerLast) {
    // Must stand in the order of items 14 to 18; item 16, for example, picks entry 2, the fax.
    // chokfocus::kPartnerLast may not go beyond the last entry.
    CNuvEdit* fields[] = {&tel_, &mobile_, &fax_, &web_, &email_};
    fields[item - 14]->SetFocus();
  }
}

// Moves the cursor to DUMMY in the first grid that reports a current cell, the address before the
// names, and leaves the other grid alone. The result is true in each case.
bool CMatchDlg::CommitGridEdit() {
  for (CNuvTbl2* grid : {&address_, &names_}) {
    int32_t row = -1, area = -1;
    if (!grid->GetCurCell(&row, &area).empty()) {
      grid->SetCurCell(0, "DUMMY", 0);
      break;
    }
  }
  return true;
}

// Unlike CommitGridEdit, this moves the cursor of both grids, whether or not they have a current
// cell.
void CMatchDlg::ParkGrids() {
  names_.SetCurCell(0, "DUMMY", 0);
  address_.SetCurCell(0, "DUMMY", 0);
}

// Keeps the readings in step with the names. Once NAME0 has filled an empty abbreviation, that
// cell is no longer empty, so later corrections of the name do not overwrite it. Changes to the
// reading cells themselves trigger nothing.
bool CMatchDlg::OnNameChanged(const std::string& key, const com::Variant& value) {
  if (key == "NAME0") {
    owner_.FillReading(names_, "KANA0", false);
    // An abbreviation not typed yet follows the name.
    if (Cell(names_, "NAME2").empty()) {
      owner_.SetCellText(names_, "NAME2", ValueText(value));
      owner_.FillReading(names_, "KANA2", false);
    }
  } else if (key == "NAME1") {
    owner_.FillReading(names_, "KANA1", false);
  } else if (key == "NAME2") {
    owner_.FillReading(names_, "KANA2", false);
  }
  return true;
}

// A change of the street (NAME2) needs no step, as it has no reading.
bool CMatchDlg::OnAddressChanged(const std::string& key) {
  if (key == "NAME0") {
    owner_.FillReading(address_, "KANA0", false);
  } else if (key == "NAME1") {
    owner_.FillReading(address_, "KANA1", false);
  } else if (key == "NAME3") {
    owner_.FillReading(address_, "KANA3", false);
  }
  return true;
}

// Copies the page into the record, with the readings converted from their shown form to their
// stored form. LoadSharedPartner and LookupFromPostalCode convert the other way or receive
// converted text, so a reading put on the page is in display form.
void CMatchDlg::SaveToRecord(CChokInfo& info) {
  info.companyName = Cell(names_, "NAME0");
  info.companyKana = owner_.ConvertReadingForStorage(Cell(names_, "KANA0"));
  info.branchName = Cell(names_, "NAME1");
  info.branchKana = owner_.ConvertReadingForStorage(Cell(names_, "KANA1"));
  info.shortName = Cell(names_, "NAME2");
  info.shortKana = owner_.ConvertReadingForStorage(Cell(names_, "KANA2"));
  // The ids are written for both kinds of partner; 0 in matchId says that the contact data below
  // was entered on this page.
  info.matchId = m_lMatchID;
  info.matchOldId = m_lMatchOldID;
  if (m_lMatchID != 0) {
    // A shared partner keeps its own contact data (and a closed one its secret): the new
    // customer gets none of it.
    info.zipCode = info.prefecture = info.prefectureKana = info.city = info.cityKana = "";
    info.street = info.building = info.buildingKana = "";
    info.tel = info.mobile = info.fax = info.web = info.email = "";
    return;
  }
  info.zipCode = postalCode_.get_Text();
  info.prefecture = Cell(address_, "NAME0");
  info.prefectureKana = owner_.ConvertReadingForStorage(Cell(address_, "KANA0"));
  info.city = Cell(address_, "NAME1");
  info.cityKana = owner_.ConvertReadingForStorage(Cell(address_, "KANA1"));
  info.street = Cell(address_, "NAME2");
  info.building = Cell(address_, "NAME3");
  info.buildingKana = owner_.ConvertReadingForStorage(Cell(address_, "KANA3"));
  info.tel = tel_.get_Text();
  info.mobile = mobile_.get_Text();
  info.fax = fax_.get_Text();
  info.web = web_.get_Text();
  info.email = email_.get_Text();
}

// Handles Alt+A and Alt+O, the letters in the address and partner labels, and leaves other
// messages to the base class. True ends the handling of the message here.
bool CMatchDlg::PreTranslateMessage(ui::MSG* msg) {
  if (msg->message != ui::WM_SYSKEYDOWN)
    return ui::CDialog::PreTranslateMessage(msg);
  const auto key = static_cast<uint32_t>(msg->wParam);
  if (key != 'A' && key != 'O')
    return ui::CDialog::PreTranslateMessage(msg);
  // The cursor leaves the cell before the focus moves on, so this has to come ahead of MoveFocus.
  CommitGridEdit();
  if (key == 'A') {
    owner_.MoveFocus(chokfocus::kPostalCode, 2);  // into the address, without the lookup
  } else {
    owner_.MoveFocus(chokfocus::kSelector, 1);
  }
  return true;
}

// Searches by code or by address and lets the clerk choose from the hits. It returns -1 when the
// search could not be done, 0 when nothing was found or chosen, and otherwise the code as a
// number. The strings passed in serve as the search text and are overwritten only after a choice,
// so on 0 and -1 the caller's values stand.
int32_t CMatchDlg::OpenAddressLookup(bool byCode, std::string& zip, std::string& prefecture,
                                     std::string& city, std::string& prefectureKana,
                                     std::string& cityKana) {
  com::ComPtr<components::IPostalCodeLookup> lookup;
  if (com::FAILED(com::CreateInstance(components::kClsidPostalCodeLookup, lookup))) {
    MessageBox(CUtility::LoadMessageText(kMsgNoLibraryWindow), kCaption,
               ui::MB_OK | ui::MB_ICONWARNING);
    return -1;
  }
  // An address search joins prefecture and city without a separator, so either may be empty.
  const std::string searched = byCode ? zip : prefecture + city;
  ado::RecordsetPtr rows;
  const com::HRESULT hr =
      byCode ? lookup->FindByCode(searched, &rows) : lookup->FindByAddress(searched, &rows);
  if (com::FAILED(hr)) {
    const auto info = com::GetErrorInfo();
    owner_.ShowComError(hr, info ? info->description : std::string());
    return -1;
  }
  std::vector<PostalAddress> found;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    // The readings are converted for display here, so the chosen ones can go into the cells
    // without another conversion.
    found.push_back({Field(*rows, "PostalAddressCode"), Field(*rows, "PostalAddressKen"),
                     owner_.ConvertReadingForDisplay(Field(*rows, "PostalAddressKenKana")),
                     Field(*rows, "PostalAddressCity"),
                     owner_.ConvertReadingForDisplay(Field(*rows, "PostalAddressCityKana"))});
  }
  if (found.empty()) {
    MessageBox(CUtility::LoadMessageText(kMsgNothingFound), kCaption,
               ui::MB_OK | ui::MB_ICONINFORMATION);
    return 0;
  }
  CAddressLookupDlg window(this, searched, std::move(found));
  ui::CDlgFontInfo font;
  font.font = owner_.DialogFont();
  window.SetDlgFontInfo(font);
  if (window.DoModal() != ui::IDOK)
    return 0;
  const PostalAddress& chosen = window.Chosen();
  zip = FormatPostalCode(chosen.code);
  prefecture = chosen.prefecture;
  prefectureKana = chosen.prefectureKana;
  city = chosen.city;
  cityKana = chosen.cityKana;
  // The number drops leading zeros, 0600001 becoming 600001, so it serves as a sign of success and
  // not as the code; the code itself is returned in zip. The text must begin with digits, as stoi
  // throws otherwise.
  return std::stoi(chosen.code);
}

// Finds the address of a code without opening a window, and succeeds only if exactly one record
// matches. On false the output strings are untouched, so LookupFromPostalCode can go on to the
// window with the same values.
bool CMatchDlg::SearchPostalCodeUnique(const std::string& zip, std::string& prefecture,
                                       std::string& city, std::string& prefectureKana,
                                       std::string& cityKana) {
  com::ComPtr<components::IPostalCodeLookup> lookup;
  if (com::FAILED(com::CreateInstance(components::kClsidPostalCodeLookup, lookup))) {
    MessageBox(CUtility::LoadMessageText(kMsgNoLibrarySearch), kCaption,
               ui::MB_OK | ui::MB_ICONWARNING);
    return false;
  }
  // Only hyphens are dropped: 100-0001 becomes 1000001 and passes the length test of 7, while
  // 100-00 leaves five digits and fails it.
  std::string digits;
  for (const char c : zip) {
    if (c != '-')
      digits += c;
  }
  ado::RecordsetPtr rows;
  // Only a whole code names an address; a failed search finds nothing.
  if (digits.size() != 7 || com::FAILED(lookup->FindByCode(digits, &rows)) ||
      rows->RecordCount() != 1)
    return false;
  rows->MoveFirst();
  prefecture = Field(*rows, "PostalAddressKen");
  prefectureKana = owner_.ConvertReadingForDisplay(Field(*rows, "PostalAddressKenKana"));
  city = Field(*rows, "PostalAddressCity");
  cityKana = owner_.ConvertReadingForDisplay(Field(*rows, "PostalAddressCityKana"));
  return true;
}

// Writes a found address into the page. With no old code the new one is filled in without asking;
// with the same code only the address is written; with a different code the clerk is asked first,
// and any answer but yes leaves both code and address as they were.
void CMatchDlg::ApplyAddress(const std::string& oldZip, const std::string& newZip,
                             const std::string& prefecture, const std::string& city,
                             const std::string& prefectureKana, const std::string& cityKana) {
  bool withCode = oldZip.empty();
  if (!oldZip.empty() && oldZip != newZip) {
    // The second button is the default, so pressing Enter keeps the old code.
    if (MessageBox(CUtility::LoadMessageText(kMsgCodeChanges), kCaption,
                   ui::MB_YESNO | ui::MB_ICONQUESTION | ui::MB_DEFBUTTON2) != ui::IDYES)
      return;
    withCode = true;
  }
  if (withCode)
    postalCode_.put_Text(newZip);
  owner_.SetCellText(address_, "NAME0", prefecture);
  owner_.SetCellText(address_, "NAME1", city);
  owner_.SetCellText(address_, "KANA0", prefectureKana);
  owner_.SetCellText(address_, "KANA1", cityKana);
  address_.Redraw();
}

// Search started by the button or F8. It goes straight to the window, in the mode of the radio
// buttons, and a failed or cancelled search leaves the fields and the focus alone.
void CMatchDlg::OnPostalSearch() {
  const std::string oldZip = postalCode_.get_Text();
  std::string zip = oldZip;
  std::string prefecture = Cell(address_, "NAME0");
  std::string city = Cell(address_, "NAME1");
  std::string prefectureKana, cityKana;
  const bool byCode = byCode_.GetCheck() == ui::BST_CHECKED;
  const int32_t result = OpenAddressLookup(byCode, zip, prefecture, city, prefectureKana, cityKana);
  if (result == 0 || result == -1)
    return;
  ApplyAddress(oldZip, zip, prefecture, city, prefectureKana, cityKana);
  // The fields passed on the way report themselves; the street is where the focus stays.
  SetFocusItem(11);
  owner_.FocusReported(11, 2307);
}

// Fills the address from the postal code, first quietly and then through the window. True means
// that the focus went to the street, even if the clerk declined to change the code in
// ApplyAddress; false means that no address was chosen and the focus was not moved.
bool CMatchDlg::LookupFromPostalCode() {
  m_nSearchMode = byAddress_.GetCheck() == ui::BST_CHECKED ? 1 : 0;
  const std::string oldZip = com::text::TrimRightBlanks(postalCode_.get_Text());
  std::string zip = oldZip;
  std::string prefecture = Cell(address_, "NAME0");
  std::string city = Cell(address_, "NAME1");
  std::string prefectureKana, cityKana;
  // A code that matches one address is used even while the address search is selected. The code
  // itself does not change here, so ApplyAddress has no question to ask.
  if (!zip.empty() && SearchPostalCodeUnique(zip, prefecture, city, prefectureKana, cityKana)) {
    ApplyAddress(oldZip, zip, prefecture, city, prefectureKana, cityKana);
  } else {
    // Without a code only an address search is possible, so the radio buttons are switched to it
    // and show what is about to happen.
    if (zip.empty()) {
      byCode_.SetCheck(ui::BST_UNCHECKED);
      byAddress_.SetCheck(ui::BST_CHECKED);
      m_nSearchMode = 1;
    }
    const int32_t result = OpenAddressLookup(!zip.empty() && m_nSearchMode == 0, zip, prefecture,
                                             city, prefectureKana, cityKana);
    if (result == 0 || result == -1)
      return false;
    ApplyAddress(oldZip, zip, prefecture, city, prefectureKana, cityKana);
  }
  // The fields passed on the way report themselves; the street is where the focus stays.
  SetFocusItem(11);
  owner_.FocusReported(11, 2307);
  return true;
}

// Opens the reference window on the partner master. The choice comes back later as a message to
// OnReferenceAnswer, so nothing on the page changes here.
void CMatchDlg::OnSharedPartner() {
  components::IMasterReader* reader = owner_.Reader(0);
  if (reader == nullptr)
    return;
  ui::CWaitCursor wait;
  const int32_t date = owner_.ReferenceDate();
  const bool corporation = owner_.Personality() == 2;
  // The reader forgets its filters when a master is chosen, so the master comes first.
  com::HRESULT hr = reader->LoadMaster(masters::kMasterPartner, date, date);
  // Each step runs only if the one before succeeded, so hr and the error text read below belong to
  // the first call that failed.
  if (com::SUCCEEDED(hr))
    hr = reader->ClearFilter();
  if (com::SUCCEEDED(hr))
    hr = reader->SetFilter("MatchMainGroupCode", 5, com::Variant("900"));
  if (com::SUCCEEDED(hr))
    hr = reader->SetFilter("MatchMainGroupCode", 5, com::Variant("100"));
  if (com::SUCCEEDED(hr)) {
    // A corporation is offered personalities 2 to 3, a person only 1.
    hr = corporation ? reader->SetRangeFilter("MatchPersonality", com::Variant(int16_t{2}),
                                              com::Variant(int16_t{3}))
                     : reader->SetFilter("MatchPersonality", 0, com::Variant(int16_t{1}));
  }
  if (com::FAILED(hr)) {
    const auto info = com::GetErrorInfo();
    owner_.ShowComError(hr, info ? info->description : std::string());
    return;
  }
  owner_.OpenReference(*reader, partnerButton_, *this, 0, "");
}

ui::LRESULT CMatchDlg::OnReferenceAnswer(ui::WPARAM wParam, ui::LPARAM lParam) {
  // Attaching comes before the tests, so the recordset passed in lParam is held by the pointer and
  // released on each way out, including an answer meant for another button.
  const ado::RecordsetPtr chosen =
      ado::RecordsetPtr::Attach(reinterpret_cast<ado::Recordset*>(lParam));
  if (chosen && ui::HwndFromParam(wParam) == partnerButton_.GetSafeHwnd()) {
    // LoadPartnerContact reports a failed read by throwing. The error is shown here and does not
    // leave the message handler.
    try {
      LoadSharedPartner(*chosen);
    } catch (const com::ComError& e) {
      owner_.ShowComError(e.hr(), e.what());
    }
  }
  return 0;
}

// Takes over the chosen partner's names, contact data and ids, then has the owner lock the page.
// The last name column fills NAME0 for corporations and persons alike.
void CMatchDlg::LoadSharedPartner(ado::Recordset& partner) {
  partner.MoveFirst();
  const std::string surname = Field(partner, "MatchPersonLastName");
  const std::string surnameKana =
      owner_.ConvertReadingForDisplay(Field(partner, "MatchPersonLastNameKana"));
  owner_.SetCellText(names_, "NAME0", surname);
  owner_.SetCellText(names_, "KANA0", surnameKana);
  owner_.SetCellText(names_, "NAME1", Field(partner, "MatchPerson1stName"));
  owner_.SetCellText(names_, "KANA1",
                     owner_.ConvertReadingForDisplay(Field(partner, "MatchPerson1stNameKana")));
  // The abbreviation starts as the surname, cut to its cells.
  owner_.SetCellText(names_, "NAME2", surname);
  owner_.SetCellText(names_, "KANA2", surnameKana);
  // For the closed group the contact is not read at all; only asterisks reach the page.
  if (Field(partner, "MatchMainGroupCode") == kClosedContactGroup) {
    MaskContact();
  } else {
    LoadPartnerContact(partner.GetValue("MatchContactID").ToI4());
  }
  names_.Redraw();
  address_.Redraw();
  // The ids and the lock come after the contact data. If reading that throws, m_lMatchID keeps its
  // earlier value and the partner is not locked, so the page is not marked as shared by a
  // half-finished load.
  m_lMatchID = partner.GetValue("MatchID").ToI4();
  m_lMatchOldID = partner.GetValue("MatchOldID").ToI4();
  owner_.LockPartner();
}

// Fills every contact field with asterisks up to its limit. They stay out of the record because
// SaveToRecord blanks these fields when m_lMatchID is not 0.
void CMatchDlg::MaskContact() {
  const auto stars = [](size_t n) { return std::string(n, '*'); };
  postalCode_.put_Text(stars(8));
  for (const MaskedCell& cell : kMaskedAddress)
    address_.SetCellValue(0, cell.key, 0, com::Variant(stars(cell.length)));
  tel_.put_Text(stars(19));
  mobile_.put_Text(stars(19));
  fax_.put_Text(stars(19));
  web_.put_Text(stars(128));
  email_.put_Text(stars(50));
}

// Reads one contact by its row id into the fields. It uses a reader of its own, because loading
// the contact master into the owner's reader would replace the partner master and its filters.
void CMatchDlg::LoadPartnerContact(int32_t contactId) {
  components::MasterReaderPtr reader;
  ado::RecordsetPtr rows;
  com::HRESULT hr = com::CreateInstance(components::kClsidMasterReader, reader);
  if (com::SUCCEEDED(hr))
    hr = reader->LoadMaster(masters::kMasterContact, 0, 0);
  if (com::SUCCEEDED(hr))
    hr = reader->GetMasterRecords(masters::kByRowId, com::Variant(contactId), 0, com::Variant(),
                                  &rows);
  // The error text is fetched right after the failed call and travels in the exception to
  // OnReferenceAnswer, which shows it.
  if (com::FAILED(hr)) {
    const auto info = com::GetErrorInfo();
    throw com::ComError(hr, info ? info->description : std::string());
  }
  // BOF and EOF together mean an empty recordset. A contact that is not found is no error, and the
  // fields keep what they showed before.
  if (!rows || (rows->IsBOF() && rows->IsEOF()))
    return;
  rows->MoveFirst();
  postalCode_.put_Text(Field(*rows, "ContactZipCode"));
  // Pairs each address cell with its column. The flag marks the readings, which are stored in
  // another form and converted for display.
  const struct {
    const char* key;
    const char* column;
    bool reading;
  } cells[] = {{"NAME0", "ContactAdoj", false},       {"KANA0", "ContactAdojKana", true},
               {"NAME1", "ContactTav", false},        {"KANA1", "ContactTavKana", true},
               {"NAME2", "ContactAddress", false},    {"NAME3", "ContactBuilding", false},
               {"KANA3", "ContactBuildingKana", true}};
  for (const auto& c : cells) {
    const std::string text = Field(*rows, c.column);
    owner_.SetCellText(address_, c.key, c.reading ? owner_.ConvertReadingForDisplay(text) : text);
  }
  tel_.put_Text(Field(*rows, "ContactTel"));
  fax_.put_Text(Field(*rows, "ContactFax"));
  web_.put_Text(Field(*rows, "ContactURL"));
  mobile_.put_Text(Field(*rows, "ContactMobileTel"));
  email_.put_Text(Field(*rows, "ContactEMail"));
}

}  // namespace nuvclient

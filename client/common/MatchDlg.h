// CMatchDlg: the partner page of the direct-delivery destination dialog (CInputChokDlg): who the
// destination is and where: the names with their readings, the postal code with its address
// lookup, the address and the telephone, mobile, fax, web and e-mail. A partner of the partner
// master may be taken over instead of typed (相手先共有): its names, and its contact data unless
// that is closed (group "130"), are shown and locked. The page keeps no record: the dialog
// drives it and asks it for its values at registration.
#pragma once

#include <cstdint>
#include <string>

#include "client/common/ChokInfo.h"
#include "client/common/ChokPage.h"
#include "client/common/NuvButtonEx.h"
#include "client/common/NuvEdit.h"
#include "client/common/NuvTbl2.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Button.h"
#include "platform/ui/Static.h"

namespace nuvclient {

class CMatchDlg : public CChokPage {
 public:
  static constexpr ui::UINT kTemplateId = 19053;

  explicit CMatchDlg(CInputChokDlg& owner);

  // 2 corporation: titles 会社名 and 支店名, web enabled; 1 individual: 姓 and 名, mobile and
  // e-mail enabled.
  void SetPersonality(int16_t personality);
  // Empties what does not fit a new legal form: for a corporation the names, mobile and e-mail;
  // otherwise the web address.
  void ClearForPersonality(int16_t personality);
  // The names and phones as they stand, for the contact-person page to take over.
  void CopyNamesAndPhones(CChokInfo& info);
  // Locks (enable false) or unlocks the partner's fields while a shared partner is taken over;
  // the short name stays editable.
  void EnableInputs(int16_t personality, bool enable);
  // Focuses position 0 to 18 (a grid position parks the grid on DUMMY first).
  void SetFocusItem(int32_t item);
  // Commits the cell being edited: the address grid's, else the names grid's.
  bool CommitGridEdit();
  // Parks both grids on their DUMMY cells.
  void ParkGrids();
  // When the focus leaves the postal code: the address of a code that has exactly one, else the
  // lookup window (from the address when the code is empty). True when an address was found
  // and the focus went on to the street.
  bool LookupFromPostalCode();
  // The search button and F8 in the postal code: the lookup window in the radios' mode.
  void OnPostalSearch();
  // The partner page's values into `info`; a shared partner's contact data is left empty.
  void SaveToRecord(CChokInfo& info);
  // Takes over a partner of the partner master (a one-row recordset of it), as the reference
  // window's choice does.
  void LoadSharedPartner(ado::Recordset& partner);

  CNuvTbl2& Names() { return names_; }
  CNuvTbl2& Address() { return address_; }
  CNuvEdit& PostalCode() { return postalCode_; }
  CNuvEdit& Tel() { return tel_; }
  CNuvEdit& Mobile() { return mobile_; }
  CNuvEdit& Fax() { return fax_; }
  CNuvEdit& Web() { return web_; }
  CNuvEdit& Email() { return email_; }
  CNuvButtonEx& SharedPartnerButton() { return partnerButton_; }
  int32_t MatchId() const { return m_lMatchID; }

  bool PreTranslateMessage(ui::MSG* msg) override;

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;

 private:
  void LayOut();
  void WireEvents();
  bool OnNameChanged(const std::string& key, const com::Variant& value);
  bool OnAddressChanged(const std::string& key);
  void OnSharedPartner();
  ui::LRESULT OnReferenceAnswer(ui::WPARAM wParam, ui::LPARAM lParam);
  // The lookup window: 0 cancelled, -1 not usable, else the chosen code as a number.
  int32_t OpenAddressLookup(bool byCode, std::string& zip, std::string& prefecture,
                            std::string& city, std::string& prefectureKana, std::string& cityKana);
  bool SearchPostalCodeUnique(const std::string& zip, std::string& prefecture, std::string& city,
                              std::string& prefectureKana, std::string& cityKana);
  void ApplyAddress(const std::string& oldZip, const std::string& newZip,
                    const std::string& prefecture, const std::string& city,
                    const std::string& prefectureKana, const std::string& cityKana);
  void LoadPartnerContact(int32_t contactId);
  void MaskContact();
  std::string Cell(CNuvTbl2& grid, const char* key) const;

  ui::CStatic partnerLabel_;
  CNuvButtonEx partnerButton_;
  CNuvEdit scratch_;
  CNuvTbl2 names_;
  ui::CStatic postalLabel_;
  CNuvEdit postalCode_;
  CNuvButtonEx postalButton_;
  ui::CButton byCode_;
  ui::CButton byAddress_;
  ui::CStatic addressLabel_;
  CNuvTbl2 address_;
  ui::CStatic telLabel_, mobileLabel_, faxLabel_, webLabel_, emailLabel_;
  CNuvEdit tel_, mobile_, fax_, web_, email_;
  int32_t m_nSearchMode = 0;
  int32_t m_lMatchID = 0;
  int32_t m_lMatchOldID = 0;
};

}  // namespace nuvclient

// CMatchEmpDlg: the contact-person page of the direct-delivery destination dialog: the person at
// a destination that is a corporation (names, department and post with their readings, and the
// person's telephone, fax, mobile and e-mail). For an individual the page is empty and disabled.
#pragma once

#include <cstdint>
#include <string>

#include "client/common/ChokInfo.h"
#include "client/common/ChokPage.h"
#include "client/common/NuvEdit.h"
#include "client/common/NuvTbl2.h"
#include "platform/ui/Static.h"

namespace nuvclient {

class CMatchEmpDlg : public CChokPage {
 public:
  static constexpr ui::UINT kTemplateId = 19055;

  explicit CMatchEmpDlg(CInputChokDlg& owner);

  // The grid and the fields are enabled (and the grid's cells editable) for a corporation only.
  void SetPersonality(int16_t personality);
  // After the legal form changed, from what the partner page held: a corporation takes the
  // partner page's names and phones as its contact person's; an individual empties the page.
  void TakeOverFromPartner(int16_t personality, const CChokInfo& partner);
  void SetFocusItem(int32_t item);
  void ParkGrid();
  void SaveToRecord(CChokInfo& info);

  CNuvTbl2& Grid() { return grid_; }
  CNuvEdit& Tel() { return tel_; }
  CNuvEdit& Fax() { return fax_; }
  CNuvEdit& Mobile() { return mobile_; }
  CNuvEdit& Email() { return email_; }

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;

 private:
  void WireEvents();
  std::string Cell(const char* key) const;

  ui::CStatic gridLabel_;
  CNuvTbl2 grid_;
  ui::CStatic telLabel_, faxLabel_, mobileLabel_, emailLabel_;
  CNuvEdit tel_, fax_, mobile_, email_;
};

}  // namespace nuvclient

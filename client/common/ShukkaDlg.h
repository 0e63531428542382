// CShukkaDlg: how the lines taken over from an order-received slip (shipped) or a shipment slip
// (accepted) are to be marked: all at once and registered, all at once with input going on,
// line by line, or not at all (back to the source slip's number). It changes no data; the
// caller reads the choice.
#pragma once

#include <cstdint>

#include "client/common/NuvButton.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/Static.h"

namespace nuvclient {

class CShukkaDlg : public ui::CNUVODialog {
 public:
  static constexpr ui::UINT kTemplateId = 19014;
  // The source kind of an order-received slip; any other kind is a shipment slip.
  static constexpr int16_t kFromOrder = 80;

  enum Choice : int32_t {
    kAllAndRegister = 1,
    kAllAndContinue = 2,
    kLineByLine = 3,
    kBackToNumber = 4,
  };

  explicit CShukkaDlg(ui::CWnd* parent = nullptr);

  int32_t m_choice = kBackToNumber;
  int16_t m_sourceKind = 0;

  CNuvButton& button(int32_t id);

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;

 private:
  void Choose(int32_t choice);
  void FitLabels();

  CNuvButton lineByLine_;   // 19108
  CNuvButton back_;         // 19109
  CNuvButton allRegister_;  // 19106
  CNuvButton allContinue_;  // 19107
  ui::CStatic labels_[4];
};

}  // namespace nuvclient

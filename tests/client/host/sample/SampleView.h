// The sample screen's form: the fields of a slip, a register button and a status line. It uses
// what a real screen uses of the window layer and the host: commands with update handlers, data
// exchange, a modal dialog, a background worker that posts its result, printing, and the host
// messages (host value, preferred size, close request, may close, context menu, slip records).
#pragma once

#include <string>
#include <thread>

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FormView.h"
#include "platform/ui/Static.h"

namespace sample {

class SampleDocument;

class SampleView : public ui::CFormView {
 public:
  SampleView();
  ~SampleView() override;

  void OnInitialUpdate() override;
  bool PreTranslateMessage(ui::MSG* msg) override;
  bool OnPreparePrinting(ui::CPrintInfo* info) override;
  void OnPrint(ui::CDC* dc, ui::CPrintInfo* info) override;

 protected:
  void OnCreateControls() override;
  void DoDataExchange(ui::CDataExchange* dx) override;

 private:
  SampleDocument* Document() const;
  void OnRegister();
  void OnClear();
  void OnUpdateClear(ui::CCmdUI* ui);
  void OnInputItems();
  void OnOpenSlip();
  void OnCloseCommand();
  void OnFieldChanged();
  ui::LRESULT OnRegistered(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnHostValue(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnPreferredSize(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnCloseRequest(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnHostRequest(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnContextMenuMessage(ui::WPARAM wParam, ui::LPARAM lParam);
  void PostMayClose();
  void JoinWorker();

  ui::CStatic codeCaption_, nameCaption_, quantityCaption_, status_;
  ui::CEdit code_, name_, quantity_;
  ui::CButton approved_, register_;
  ui::CComboBox kind_;
  std::thread worker_;
  int32_t hostValue_ = 0;
  bool handedOver_ = false;
  std::u16string callerProgramId_;
  int32_t callerValue_ = 0;
};

}  // namespace sample

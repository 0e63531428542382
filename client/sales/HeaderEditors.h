// The two floating editors of the header (19085 for numbers, 19097 for codes and texts) and the
// commit of their text to the header field being entered; the three link fields of which a slip
// uses one (estimate, order received, shipment), with placeholders standing in for the others.
#pragma once

#include <cstdint>
#include <string>

#include "client/sales/ScreenConstants.h"
#include "client/slipkit/FloatingEditors.h"
#include "client/slipkit/FormTypes.h"

namespace j6360 {

class SalesSlipStore;
class InputOrder;

// The lengths and zero filling of codes typed into the header.
struct CodeFormats {
  int32_t custCodeLen = 0;
  bool custCodeFill = false;
  int32_t productCodeLen = 0;
  bool productCodeFill = false;
  int32_t empCodeLen = 0;
  bool empCodeFill = false;
  int32_t deptCodeLen = 0;
  int32_t project2Len = 0;
  bool project2Fill = false;
  int32_t project3Len = 0;
  bool project3Fill = false;
};

class HeaderEditors {
 public:
  HeaderEditors(ui::CWnd& form, SalesSlipStore& slip, InputOrder& order)
      : form_(form), slip_(slip), order_(order), floating_(form, kNumberEditor, kCodeEditor) {}

  // Both editors in their neutral settings, before the header input of an item starts.
  void PrepareEditors();
  // The open editor's text into header item `code`.
  void CommitHeaderEditor(int32_t code);
  // The link fields by a committed link number (5 estimate, 6 order, 7 shipment).
  void ArrangeLink(int32_t code, const std::string& number);
  // Both editors out of sight and emptied, nothing committed.
  void PutAway();
  // The editors laid over a field and the field they cover.
  slipkit::FloatingEditors& floating() { return floating_; }

  CodeFormats formats;
  bool busy = false;
  bool keepEditors = false;
  std::string editText;
  bool estimateLinked = false;
  bool orderLinked = false;
  bool shipmentLinked = false;
  int32_t cellW = 0, cellH = 0;

 private:
  bool Frozen() const;

  ui::CWnd& form_;
  SalesSlipStore& slip_;
  InputOrder& order_;
  slipkit::FloatingEditors floating_;
};

}  // namespace j6360

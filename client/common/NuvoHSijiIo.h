// CNuvoHSijiIo: the condition store of a screen (the maker's NuvoHSiji library): its stored
// conditions per program id and condition kind, handed out as one-row recordsets, edited by
// item or in the store's own dialogs.
//
// Kinds (SIJISCHTYPE): 0 the search or main conditions (sh_... items), 1 the output settings
// ("s_output": 0 screen, 1 preview, 2 print, 8 the other output), 2 the display items, 3 the
// start-up switch. A kind holds whatever items its screen put in it; kind 1 starts with
// "s_output" 1 (a preview: nothing goes to paper unasked).
//
// The items are kept in NUVO_HOME's "NUVOHSJ.CFG", section "<program id>_<kind>", one key per
// item, its value "<type>:<text>" (s 16-bit, l 32-bit, c currency, d floating, t text), so a
// stored text keeps its type when it comes back. Program ids of letters, digits, "_" and "-"
// only (they name the sections); another id keeps its conditions in memory only.
//
// User-interface thread (the dialogs); the store itself is not shared between threads.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/common/ConditionForm.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Wnd.h"

namespace nuvclient {

class CNuvoHSijiIo {
 public:
  enum SIJISCHTYPE : int32_t { kSearch = 0, kOutput = 1, kDisplay = 2, kStartup = 3 };
  enum SIJICREATESTYLE : int32_t { kModal = 0 };
  static constexpr int32_t kKinds = 4;

  explicit CNuvoHSijiIo(std::string_view programId);

  // The form the condition dialog shows the search conditions by (ConditionForm.h), given
  // before LoadSijiData; without one the dialog lists every item by its key. Its date items
  // (yyyymmdd, 0 for none) are refused in the dialog when typed as no calendar day; one stored
  // so is reported when loaded and dropped, so the screen's default stands in its place. Items
  // the form names that the stored conditions lack are offered with the value 0 or empty. A number
  // item typed as no whole number is refused in the dialog the same way.
  void SetForm(ConditionForm form) { form_ = std::move(form); }
  // The display items the dialog of kind 2 offers (ConditionForm.h, switches), given before
  // LoadSijiData: each by its caption, an item the store lacks with the form's initial value.
  // Without one the dialog lists the stored items by their keys.
  void SetDisplayForm(ConditionForm form) { displayForm_ = std::move(form); }
  // The output a program id starts with before the clerk chose one (kind 1, "s_output"): the
  // preview unless the screen gives another, given before LoadSijiData.
  void SetDefaultOutput(int32_t output) { defaultOutput_ = output; }

  // Loads the stored conditions; 0 when loaded (a store that was never written loads empty).
  int32_t LoadSijiData();
  // The recordset of `kind` (one row); the store keeps it, the screens hold a reference.
  // `status` (when given) 0, or -1 for a kind outside 0 to 3 (then null).
  ado::RecordsetPtr GetHSijiData(int32_t kind, int32_t* status = nullptr);
  // Stores the current row of `rows` as `kind` (its fields become the kind's items); 0 when
  // stored, -1 for a kind outside 0 to 3 or a recordset without a current row.
  int32_t PutHSijiData(ado::Recordset* rows, int32_t kind);

  // One item; false (value untouched) when the kind has no such item.
  bool GetSijiItemShort(int32_t kind, std::string_view key, int16_t* value);
  bool GetSijiItemlong(int32_t kind, std::string_view key, int32_t* value);
  // Writes one item (adding it to the kind when missing) and stores the kind; 0 when done.
  // `flag` is accepted (the screens pass 1).
  int32_t PutSijiItemShort(int32_t kind, std::string_view key, int16_t value, int32_t flag);
  int32_t PutSijiItemlong(int32_t kind, std::string_view key, int32_t value, int32_t flag);

  // The condition dialog over `parent`: the search conditions and the output; 1 when the clerk
  // confirmed (stored), 2 when cancelled.
  int32_t OpenDlgHSiji(ui::CWnd* parent, int32_t style);
  // The dialog of the display items; 1 when confirmed, 2 when cancelled.
  int32_t OpenDlgOutPut(ui::CWnd* parent);

  const std::string& programId() const { return programId_; }

 private:
  bool ValidKind(int32_t kind) const { return kind >= 0 && kind < kKinds; }
  ado::RecordsetPtr& Data(int32_t kind);
  void Store(int32_t kind);
  int32_t PutItem(int32_t kind, std::string_view key, const com::Variant& value);

  bool IsDateItem(int32_t kind, std::string_view key) const;
  bool IsFormItemOf(int32_t kind, std::string_view key, ConditionFormItem::Kind itemKind) const;

  std::string programId_;
  bool persistent_;
  std::array<ado::RecordsetPtr, kKinds> data_;
  ConditionForm form_;
  ConditionForm displayForm_;
  int32_t defaultOutput_ = 1;
};

}  // namespace nuvclient

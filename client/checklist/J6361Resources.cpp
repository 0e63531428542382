/*
 * Builds what the host and the framework need for the checklist menus: one resource module shared
 * by all three programs, and the list of commands to register for one program id. The menu, the
 * accelerator and the command table refer to the same ID_ constants but are separate lists, so a
 * new command has to be entered in each one it belongs to.
 */
#include "client/checklist/J6361Resources.h"

#include "client/checklist/ChecklistProgram.h"
#include "client/common/ScreenResources.h"
#include "platform/ui/Messages.h"

namespace j6361 {

// Declared outside the unnamed namespace so that the name has external linkage; Resources() passes
// the function itself on and does not call it.
void AddChecklistTables(ui::ResourceModule& module);

namespace {

// Commands() copies this table from top to bottom, so the order here is the order of registration.
// Cut, insert and delete have menu items but no entry here.
constexpr ui::PluginCommand kCommands[] = {
    {u"ID_FILE_PRINT_SETUP", ID_FILE_PRINT_SETUP},
    {u"ID_FILE_PRINT_PREVIEW", ID_FILE_PRINT_PREVIEW},
    {u"ID_FILE_PRINT", ID_FILE_PRINT},
    {u"ID_EDIT_COPY", ID_EDIT_COPY},
    {u"ID_EDIT_PASTE", ID_EDIT_PASTE},
    {u"ID_EDIT_SELECTALL", ID_EDIT_SELECTALL},
    {u"ID_EDIT_MODIFY", ID_EDIT_MODIFY},
    {u"ID_EDIT_RECALC", ID_EDIT_RECALC},
    {u"ID_EDIT_SIJI", ID_EDIT_SIJI},
    {u"ID_PREV_DENP", ID_PREV_DENP},
    {u"ID_NEXT_DENP", ID_NEXT_DENP},
    {u"ID_APPROVE", ID_APPROVE},
    {u"ID_APPROVE_CANCEL", ID_APPROVE_CANCEL},
    {u"ID_REM_FUSEN", ID_REM_FUSEN},
    {u"ID_SWITCH", ID_SWITCH},
    {u"ID_HELP_OPEN", ID_HELP_OPEN},
    {u"ID_SET_ARRIVALDATE", ID_SET_ARRIVALDATE},
};

// The menus with their mnemonics.
ui::MenuResource MakeMenu() {
  using ui::MenuItem;
  // A mnemonic has to be unique within its own popup only: P is print in the first and paste in
  // the second. The tab in the switch item sets off the shortcut text, which is mere display; the
  // key works through MakeAccelerators().
  return {{MenuItem::Popup("ファイル(&F)",
                           {MenuItem::Command(ID_FILE_PRINT_SETUP, "プリンタの設定(&R)"),
                            MenuItem::Command(ID_FILE_PRINT_PREVIEW, "印刷プレビュー(&V)"),
                            MenuItem::Command(ID_FILE_PRINT, "印刷(&P)")}),
           MenuItem::Popup("編集(&E)", {MenuItem::Command(ID_EDIT_CUT, "切り取り(&T)"),
                                        MenuItem::Command(ID_EDIT_COPY, "コピー(&C)"),
                                        MenuItem::Command(ID_EDIT_PASTE, "貼り付け(&P)"),
                                        MenuItem::Command(ID_EDIT_SELECTALL, "すべて選択(&A)"),
                                        MenuItem::Command(ID_EDIT_INSERT, "挿入(&I)"),
                                        MenuItem::Command(ID_EDIT_DELETE, "削除(&D)"),
                                        MenuItem::Command(ID_EDIT_MODIFY, "修正(&M)"),
                                        MenuItem::Command(ID_EDIT_RECALC, "再集計(&R)"),
                                        MenuItem::Command(ID_EDIT_SIJI, "集計条件(&J)")}),
           MenuItem::Popup("操作(&O)", {MenuItem::Command(ID_PREV_DENP, "前伝票(&B)"),
                                        MenuItem::Command(ID_NEXT_DENP, "次伝票(&N)"),
                                        MenuItem::Command(ID_APPROVE, "承認(&A)"),
                                        MenuItem::Command(ID_APPROVE_CANCEL, "承認解除(&C)"),
                                        MenuItem::Command(ID_REM_FUSEN, "フセン(&T)"),
                                        MenuItem::Command(ID_SWITCH, "切替(&S)\tF6"),
                                        MenuItem::Command(ID_SET_ARRIVALDATE, "着荷日の設定(&D)")}),
           MenuItem::Popup("ヘルプ(&H)", {MenuItem::Command(ID_HELP_OPEN, "ヘルプ(&H)")})}};
}

// F6 switches between the list and the slip pane from any field.
ui::AcceleratorTable MakeAccelerators() {
  // Function keys have consecutive virtual-key codes: 0x70 + 5 = 0x75, which is F6.
  return {{ui::VK_F1 + 5, 0, ID_SWITCH}};
}

}  // namespace

std::vector<ui::PluginCommand> Commands(std::u16string_view programId) {
  // The shipment checklist gets 16 of the 17 entries, the others all of them.
  const bool shipment = ChecklistProgram::Of(programId).shipment();
  std::vector<ui::PluginCommand> commands;
  for (const ui::PluginCommand& command : kCommands) {
    if (!(shipment && command.id == ID_REM_FUSEN))
      commands.push_back(command);
  }
  return commands;
}

const ui::ResourceModule& Resources() {
  // The static is initialised once, on the first call, so the menu and the accelerators are built
  // a single time and later callers get the same module.
  static const ui::ResourceModule& module = nuvclient::MakeScreenResources(
      {"J6361", kMenuId, MakeMenu(), MakeAccelerators(), AddChecklistTables});
  return module;
}

}  // namespace j6361

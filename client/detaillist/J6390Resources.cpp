/*
 * Ties the three program ids to their screens and titles, builds the menu and the command table,
 * and holds the program id and start flag last set. That pair is shared state behind a mutex:
 * SetCurrentProgram writes it, and documents and views read it as they are constructed.
 */
#include "client/detaillist/J6390Resources.h"

#include <mutex>

#include "client/common/ScreenResources.h"

namespace j6390 {

void AddGridTables(ui::ResourceModule& module);

namespace {

// The numbers repeat the kCmd constants of the header and the ids in MakeMenu, so a change to one
// has to be made in all three places.
constexpr ui::PluginCommand kCommands[] = {
    {u"ID_FILE_CLOSE", 57602},  {u"ID_FILE_PRINT_SETUP", 57606}, {u"ID_FILE_PRINT_PREVIEW", 32772},
    {u"ID_FILE_PRINT", 32773},  {u"ID_EDIT_CUT", 57635},         {u"ID_EDIT_PASTE", 57637},
    {u"ID_EDIT_COPY", 57634},   {u"ID_EDIT_SELECTALL", 32774},   {u"ID_EDIT_MODIFY", 32781},
    {u"ID_EDIT_RECALC", 32775}, {u"ID_EDIT_SIJI", 32776},        {u"ID_DISP_SELECT", 32777},
    {u"ID_HELP_OPEN", 32778},
};

// The menus with their mnemonics: only the registered commands (the host runs no other).
ui::MenuResource MakeMenu() {
  using ui::MenuItem;
  return {{MenuItem::Popup("ファイル(&F)", {MenuItem::Command(57602, "閉じる(&C)"),
                                            MenuItem::Command(57606, "プリンタの設定(&R)"),
                                            MenuItem::Command(32772, "プレビュー(&V)"),
                                            MenuItem::Command(32773, "印刷(&P)")}),
           MenuItem::Popup(
               "編集(&E)",
               {MenuItem::Command(57635, "切り取り(&T)"), MenuItem::Command(57634, "コピー(&C)"),
                MenuItem::Command(57637, "貼り付け(&P)"),
                MenuItem::Command(32774, "すべて選択(&A)"), MenuItem::Command(32781, "修正(&M)")}),
           MenuItem::Popup("操作(&O)", {MenuItem::Command(32775, "再集計(&R)"),
                                        MenuItem::Command(32776, "条件指示(&J)"),
                                        MenuItem::Command(32777, "出力項目の選択(&S)")}),
           MenuItem::Popup("ヘルプ(&H)", {MenuItem::Command(32778, "目次(&C)")})}};
}

struct CurrentProgram {
  std::mutex mutex;
  std::string programId;
  intptr_t startFlag = 0;
};

// A function-local static is made on first use, and C++ guarantees that this happens once even
// when threads race for it.
CurrentProgram& Current() {
  static CurrentProgram current;
  return current;
}

}  // namespace

// The match is exact and case-sensitive: "j6390" or an id with a trailing blank gives kOther.
Screen ScreenOf(std::string_view programId) {
  if (programId == "J6390")
    return Screen::kSales;
  if (programId == "P6390")
    return Screen::kPurchase;
  if (programId == "P9470")
    return Screen::kShipment;
  return Screen::kOther;
}

std::string TitleOf(std::string_view programId) {
  switch (ScreenOf(programId)) {
    case Screen::kSales:
      return "売上明細表";
    case Screen::kPurchase:
      return "仕入明細表";
    case Screen::kShipment:
      return "出荷明細表";
    // Naming kOther instead of using a default lets a compiler warn when a new screen has no
    // title.
    case Screen::kOther:
      break;
  }
  return {};
}

std::span<const ui::PluginCommand> Commands() {
  return kCommands;
}

const ui::ResourceModule& Resources() {
  // Built on the first call; later calls answer the same module, so the reference may be kept.
  static const ui::ResourceModule& module =
      nuvclient::MakeScreenResources({"J6390", kMenuId, MakeMenu(), {}, AddGridTables});
  return module;
}

void SetCurrentProgram(std::string_view programId, intptr_t startFlag) {
  CurrentProgram& current = Current();
  std::lock_guard lock(current.mutex);
  // Both values change under one lock, so no reader meets a half-written id.
  current.programId = std::string(programId);
  current.startFlag = startFlag;
}

std::string CurrentProgramId() {
  CurrentProgram& current = Current();
  std::lock_guard lock(current.mutex);
  // The copy is made while the lock is held, so a later SetCurrentProgram cannot alter what the
  // caller received.
  return current.programId;
}

intptr_t CurrentStartFlag() {
  CurrentProgram& current = Current();
  std::lock_guard lock(current.mutex);
  return current.startFlag;
}

}  // namespace j6390

/*
 * One constant table of commands feeds two results: the name and id pairs handed to the host, and
 * the pop-up menus, built by grouping neighbouring rows. The accelerators are a separate list that
 * repeats ids from the table by hand. Menu, accelerators and the table-adding function are bundled
 * into one resource module on first use.
 */
#include "client/shipment/J9460Resources.h"

#include <array>
#include <string_view>
#include <vector>

#include "client/common/ScreenResources.h"
#include "platform/ui/Messages.h"

namespace j9460 {

// Declared outside the unnamed namespace to keep external linkage; inside it, the name would mean
// a different, file-local function.
void AddShipmentTables(ui::ResourceModule& module);

namespace {

// One command: its name for the host, its id, and the menu it lies in with its label.
struct CommandEntry {
  ui::PluginCommand command;
  const char* menu;
  const char* label;
};

// Rows of one menu must stay together: a row placed apart would open a second pop-up with the same
// caption. The key after \t is only label text; the key itself works through MakeAccelerators.
constexpr CommandEntry kEntries[] = {
    {{u"ID_FILE_REGIST", 32779}, "ファイル(&F)", "登録(&S)\tF12"},
    {{u"ID_FILE_PRINT_SETUP", 57606}, "ファイル(&F)", "プリンタの設定(&R)..."},
    {{u"ID_FILE_PRINT", 32818}, "ファイル(&F)", "印刷(&P)"},
    {{u"ID_FILE_CLOSE", 32802}, "ファイル(&F)", "閉じる(&C)"},
    {{u"ID_EDIT_REFRESH", 32803}, "編集(&E)", "最新の情報に更新(&R)"},
    {{u"ID_EDIT_COPY", 32804}, "編集(&E)", "コピー(&C)"},
    {{u"ID_EDIT_SELECTALL", 32805}, "編集(&E)", "すべて選択(&A)"},
    {{u"ID_EDIT_PASTE", 32806}, "編集(&E)", "貼り付け(&P)"},
    {{u"ID_EDIT_INSERT", 32808}, "編集(&E)", "挿入(&I)"},
    {{u"ID_EDIT_DEL", 32809}, "編集(&E)", "削除(&D)"},
    {{u"ID_EDIT_DEFAULT", 32810}, "編集(&E)", "リセット(&T)"},
    {{u"ID_EDIT_INPCFG", 32784}, "編集(&E)", "入力機能の設定(&N)..."},
    {{u"ID_OPEN_REF", 32811}, "編集(&E)", "参照(&O)\tF8"},
    {{u"ID_FIND_DENP", 32786}, "操作(&O)", "伝票検索(&F)..."},
    {{u"ID_PREV_DENP", 32813}, "操作(&O)", "前伝票(&B)"},
    {{u"ID_NEXT_DENP", 32814}, "操作(&O)", "次伝票(&N)"},
    {{u"ID_REM_FUSEN", 32815}, "操作(&O)", "フセン(&U)"},
    {{u"ID_DEL_DENP", 32790}, "操作(&O)", "伝票削除(&D)"},
    {{u"ID_COPY_DENP", 32791}, "操作(&O)", "伝票複写(&C)"},
    {{u"ID_INPUT_ITEM", 32792}, "操作(&O)", "入力項目の指定(&I)..."},
    {{u"ID_INPUT_SETHIN", 32793}, "操作(&O)", "セット商品の入力(&E)..."},
    {{u"ID_HAKKO_SYK", 32794}, "操作(&O)", "納品書の発行方法(&H)..."},
    {{u"ID_ZEN_COPY", 32795}, "操作(&O)", "前伝票の明細複写(&M)"},
    {{u"ID_DISP_ZAIKO", 32796}, "操作(&O)", "在庫数の照会(&Z)..."},
    {{u"ID_CALC_BAIKA", 32797}, "操作(&O)", "単価等の掛率計算(&K)..."},
    {{u"ID_CALC_NEBIKI", 32798}, "操作(&O)", "値引額の逆算(&G)..."},
    {{u"ID_ZEN_BAIKA", 32799}, "操作(&O)", "前５回の適用売価参照(&V)..."},
    {{u"ID_HELP_OPEN", 32801}, "ヘルプ(&H)", "目次(&C)"},
};

constexpr auto MakeCommands() {
  std::array<ui::PluginCommand, std::size(kEntries)> commands{};
  for (size_t n = 0; n < std::size(kEntries); ++n)
    commands[n] = kEntries[n].command;
  return commands;
}

// Built at compile time, so the span from Commands() is valid even during static initialization
// and never dangles.
constexpr auto kCommands = MakeCommands();

// The four pop-up menus in the order of the table, each with its commands in that order.
ui::MenuResource MakeMenu() {
  ui::MenuResource menu;
  std::vector<ui::MenuItem> items;
  const char* current = nullptr;
  const auto flush = [&] {
    if (current != nullptr)
      menu.popups.push_back(ui::MenuItem::Popup(current, std::move(items)));
    // After the move the vector's content is unspecified; clearing it makes it a sound start for
    // the next menu.
    items.clear();
  };
  for (const CommandEntry& entry : kEntries) {
    // Compared by text, since equal literals need not share an address. The fifth row,
    // ID_EDIT_REFRESH, differs from the first four and so closes their pop-up.
    if (current == nullptr || std::string_view(current) != entry.menu) {
      flush();
      current = entry.menu;
    }
    items.push_back(ui::MenuItem::Command(entry.command.id, entry.label));
  }
  // No later row closes the last menu; without this call the help menu would be lost.
  flush();
  return menu;
}

// F8 the reference of the field or cell under the cursor; F12 and Alt+S register.
ui::AcceleratorTable MakeAccelerators() {
  return {{ui::VK_F1 + 7, 0, 32811}, {ui::VK_F1 + 11, 0, 32779}, {'S', ui::FALT, 32779}};
}

}  // namespace

std::span<const ui::PluginCommand> Commands() {
  return kCommands;
}

const ui::ResourceModule& Resources() {
  static const ui::ResourceModule& module = nuvclient::MakeScreenResources(
      {"J9460", kMenuId, MakeMenu(), MakeAccelerators(), AddShipmentTables});
  return module;
}

}  // namespace j9460

/*
 * Fills a zeroed menu record in the order of the calls below, so moving a line moves the menu
 * entry; separators stand only between groups, never at either end.
 */
#include "client/slipkit/ContextMenu.h"

namespace slipkit {

ui::HostMenuRecord SlipContextMenu() {
  ui::HostMenuRecord record{};
  record.AddCommand(u"ID_FILE_REGIST");
  record.AddCommand(u"ID_EDIT_DEFAULT");
  record.AddSeparator();
  record.AddCommand(u"ID_EDIT_INSERT");
  record.AddCommand(u"ID_EDIT_DEL");
  record.AddSeparator();
  record.AddCommand(u"ID_EDIT_COPY");
  record.AddCommand(u"ID_EDIT_PASTE");
  record.AddSeparator();
  record.AddCommand(u"ID_FIND_DENP");
  record.AddSeparator();
  record.AddCommand(u"ID_REM_FUSEN");
  return record;
}

}  // namespace slipkit

// The contract between the client host program (nuvo-client) and a screen plug-in.
//
// A screen plug-in is a shared library that exports, by name (extern "C"):
//   AttachMenu         the plug-in registers its command names and ids with the host's registrar
//   CreateDocTemplate  the document template of a program id, built with the host's frame class
//   CreateClient       the plug-in may lay out the panes of a frame's client area itself
// The host calls AttachMenu once after loading the library, CreateDocTemplate whenever it opens
// a screen, and CreateClient while a frame of that template makes its client area. Nothing
// thrown may leave an export.
//
// The screen and the host frame talk by the window messages below. Their records are plain
// structures shared by both sides. Where the original records packed a pointer into a 32-bit field,
// the field here is pointer-sized (so a 64-bit process loses nothing); the other fields keep the
// original offsets, and the records are zeroed before they are filled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/Text.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RuntimeClass.h"
#include "platform/ui/Types.h"

namespace ui {

class CDocTemplate;
class CFrameWnd;
class CSplitterWnd;

// The host's registrar of command names.
class ICommandRegistrar {
 public:
  virtual ~ICommandRegistrar() = default;
  // Registers the plug-in command `name` (UTF-16, zero-terminated) under `id`; answers
  // non-zero when registered.
  virtual int32_t RegisterCommand(const char16_t* name, UINT id) = 0;
};

// The exports.
using AttachMenuFn = int32_t (*)(ICommandRegistrar* registrar, intptr_t unused);
using CreateDocTemplateFn = CDocTemplate* (*)(const FrameClass* frameClass,
                                              const char16_t* programId, intptr_t startFlag);
using CreateClientFn = int32_t (*)(CFrameWnd* parent, CSplitterWnd* splitter, intptr_t unused,
                                   CCreateContext* context);
inline constexpr char kAttachMenuExport[] = "AttachMenu";
inline constexpr char kCreateDocTemplateExport[] = "CreateDocTemplate";
inline constexpr char kCreateClientExport[] = "CreateClient";

// Host messages.
constexpr UINT kMsgMayClose = 1225;       // screen -> host (posted): the screen may be closed now
                                          // wParam the screen's program id (const char16_t*),
                                          // lParam the host value
constexpr UINT kMsgRunCommand = 1226;     // screen -> host: run the registered command named by
                                          // wParam (const char16_t*)
constexpr UINT kMsgContextMenu = 1229;    // screen -> host: wParam HostMenuRecord*, lParam
                                          // CPoint* (screen coordinates)
constexpr UINT kMsgHostRequest = 1230;    // host -> screen: wParam HostCallerRecord* (or 0),
                                          // lParam HostRequestRecord*
constexpr UINT kMsgEntryList = 1236;      // screen -> host: wParam 0 asks the count, else a
                                          // HostEntry array of that count to fill
constexpr UINT kMsgPreferredSize = 1244;  // host -> screen: lParam MinMaxInfo*
constexpr UINT kMsgHostNotice = 1245;     // host -> screen: no action
constexpr UINT kMsgHostValue = 1246;      // host -> screen: wParam the screen's host value
constexpr UINT kMsgCloseRequest = 1248;   // host -> screen: answer 0 to close now, 1 not now
constexpr UINT kMsgSlipRecord = 1250;     // screen -> host: wParam HostSlipRecord*
constexpr UINT kMsgLetGoOfSlip = 1260;    // host -> screen: wParam the id of a slip another
                                          // screen of the host is to open; answer below
constexpr UINT kMsgFreeSlip = 1261;       // screen -> host: the open screens of the program
                                          // wParam (const char16_t*) are to let slip lParam go;
                                          // answer as 1260's (one kept: the host said so)

// Message 1260: what a screen did about the slip another screen of the host is to open. One
// that showed it unchanged let it go (its locks with it); one that holds it changed keeps it.
// A screen that does not answer the message answers kSlipNotHere.
constexpr LRESULT kSlipNotHere = 0;
constexpr LRESULT kSlipLetGo = 1;
constexpr LRESULT kSlipKeptChanged = 2;

// Message 1244: the window's size limits; a screen writes its minimum (its preferred) client
// size into minTrackSize (byte offsets 24 and 28).
struct MinMaxInfo {
  CPoint reserved;
  CPoint maxSize;
  CPoint maxPosition;
  CPoint minTrackSize;
  CPoint maxTrackSize;
};
static_assert(offsetof(MinMaxInfo, minTrackSize) == 24);

// Message 1229: a popup menu of registered command names.
struct HostMenuEntry {
  int32_t separator;     // 1 for a separator
  int32_t enabled;       // 1 for a command
  const char16_t* name;  // the registered name; null for a separator
  uint64_t reserved;
};
static_assert(sizeof(HostMenuEntry) == 24);

struct HostMenuRecord {
  static constexpr int32_t kMaxEntries = 32;
  int32_t count;
  HostMenuEntry entries[kMaxEntries];

  // Appends a command; false when the record is full.
  bool AddCommand(const char16_t* name) { return Add(HostMenuEntry{0, 1, name, 0}); }
  bool AddSeparator() { return Add(HostMenuEntry{1, 0, nullptr, 0}); }

 private:
  bool Add(const HostMenuEntry& entry) {
    if (count < 0 || count >= kMaxEntries)
      return false;
    entries[count++] = entry;
    return true;
  }
};

// Message 1250: a slip record. Kind -2 asks the host to open a slip in its entry screen; kind -1
// reports to the host the slip a screen registered for the screen that handed it over.
struct HostSlipRecord {
  static constexpr int32_t kOpenSlip = -2;
  static constexpr int32_t kSlipResult = -1;

  int32_t kind;               // offset 0
  char16_t programId[16];     // offset 4: the entry screen to open / the screen that asked
  int32_t callerValue;        // offset 36: the host value of the screen that asked
  char16_t ownProgramId[16];  // offset 40: the sender's program id
  int32_t hostValue;          // offset 72: the sender's host value
  int32_t requestKind;        // offset 76: passed on as the kind of the host request (1, 7)
  const int32_t* values;      // offset 80: the slip's ids (two 32-bit values); pointer-sized
};
static_assert(offsetof(HostSlipRecord, hostValue) == 72);
static_assert(offsetof(HostSlipRecord, values) == 80);

// Message 1230: what the host asks of a screen; `values` points to 32-bit values.
struct HostRequestRecord {
  int32_t kind;
  const int32_t* values;  // pointer-sized
  // How many 32-bit values `values` holds; 0 when the sender does not say (then only the first
  // may be read).
  int32_t count = 0;
};

// Message 1230, wParam: who handed a slip over.
struct HostCallerRecord {
  char16_t programId[16];  // the caller's program id, at most 15 characters
  int32_t value;           // offset 32: the caller's host value
};
static_assert(offsetof(HostCallerRecord, value) == 32);

// Message 1236: one entry of the host's list (36 signed 16-bit words).
struct HostEntry {
  int16_t words[36];
};
static_assert(sizeof(HostEntry) == 72);

// Copies `text` (UTF-8) into a fixed UTF-16 field, cut to leave room for the terminator.
// Throws com::text::TextError for text that is not UTF-8.
template <size_t N>
void CopyToField(char16_t (&field)[N], std::string_view text) {
  const std::u16string wide = com::text::ToUtf16(text);
  size_t i = 0;
  for (; i + 1 < N && i < wide.size(); ++i)
    field[i] = wide[i];
  field[i] = u'\0';
}

// A UTF-16 field or text as a view up to its terminator (at most `max` units).
inline std::u16string_view FieldText(const char16_t* text, size_t max = 0x10000) {
  if (text == nullptr)
    return {};
  size_t n = 0;
  while (n < max && text[n] != u'\0')
    ++n;
  return std::u16string_view(text, n);
}

}  // namespace ui

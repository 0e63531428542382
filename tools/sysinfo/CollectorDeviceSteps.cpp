// Steps 12 to 20 of the report: input methods, text services, region, monitor, keyboard, video,
// network, drives and printers.
#include "tools/sysinfo/ReportCollector.h"

#include <string>

#include "tools/sysinfo/ReportText.h"
#include "tools/sysinfo/SysdocTexts.h"

namespace sysdoc {
namespace {

constexpr size_t kInputMethodCapacity = 1000;
constexpr size_t kDescriptionCapacity = 250;
constexpr size_t kNetworkCapacity = 5552;
constexpr size_t kPrinterCapacity = 4096;
constexpr size_t kVariableCapacity = 250;
constexpr size_t kLocaleCapacity = 260;

// Depths 4 and 8 have texts of their own, 15 and 16 share one and 24 and 32 another, with the
// number filled in. Other values are given as they are: 30 becomes "(30 bpp)".
std::string ColourText(int32_t depth, const TextTable& texts) {
  switch (depth) {
    case 4:
      return texts.Get(45);
    case 8:
      return texts.Get(46);
    case 15:
    case 16:
      return Substitute(texts.Get(47), {std::to_string(depth)});
    case 24:
    case 32:
      return Substitute(texts.Get(48), {std::to_string(depth)});
    default:
      return Printf("(%d bpp)", depth);
  }
}

}  // namespace

void ReportCollector::WriteInputMethods() {
  Add("\r\n" + T(21) + "\r\n");
  if (const auto group = probes_.GetInputMethods()) {
    Add("\t[" + group->tag + "]\r\n");
    Add(CutToCapacity(group->lines, kInputMethodCapacity));
    // Sends the heading and this group off before the keyboard layouts are asked for. Without a
    // group the heading waits in the chunk for the Write at the end.
    Write();
  }
  bool first = true;
  for (const KeyboardLayout& layout : probes_.GetKeyboardLayouts()) {
    if (!layout.imeDescription)
      continue;
    // The subheading is added with the first layout that has an input method description, so it
    // does not appear when no layout has one.
    if (first)
      Add("\t[IMM32]\r\n");
    first = false;
    Add(layout.current ? "\t*" : "\t ");
    Add(CutToCapacity(*layout.imeDescription, kDescriptionCapacity));
    Add("\r\n");
  }
  Write();
}

void ReportCollector::WriteTextServices() {
  // No answer leaves the whole section out, while an answer of false is reported with its own
  // text.
  const std::optional<bool> enabled = probes_.GetCuasEnabled();
  if (!enabled)
    return;
  Add("\r\n" + T(108) + "\r\n\t" + T(*enabled ? 109 : 110) + "\r\n");
  Write();
}

// Neither this step nor WriteMonitor calls Write: their text stays in the chunk and goes out with
// the next step that does, WriteKeyboard in the report's order.
void ReportCollector::WriteRegion() {
  const LocaleInfo locale = probes_.GetLocale();
  Add("\r\n" + T(22) + "\r\n\t" + T(39) + "\t\t\"");
  Add(CutToCapacity(locale.country, kLocaleCapacity));
  Add("\"\r\n\t" + T(40) + "\t\"");
  Add(CutToCapacity(locale.decimal, kLocaleCapacity));
  Add("\"\r\n");
  // The extra line appears for any decimal sign other than a full stop, a comma for instance.
  if (locale.decimal != ".")
    Add("\t\t" + T(64) + "\r\n");
  if (!locale.extra.empty())
    Add("\t" + std::string(CutToCapacity(locale.extra, kLocaleCapacity)) + "\r\n");
  if (const auto codePages = probes_.GetCodePages())
    Add(*codePages);
}

void ReportCollector::WriteMonitor() {
  Add("\r\n" + T(23) + "\r\n");
  const std::optional<ScreenInfo> screen = probes_.GetScreen();
  if (!screen) {
    Add("\t" + T(41) + " " + T(59) + "\r\n");
    return;
  }
  // The scale is relative to 96 dpi. Multiplying before dividing keeps the integer result right:
  // 120 dpi gives 12000 / 96 = 125%, whereas 120 / 96 first would give 1 and so 100%.
  Add("\t" + T(41) +
      Printf(" %dx%d\r\n\t%ddpi (%d%%)", screen->width, screen->height, screen->dpi,
             screen->dpi * 100 / 96) +
      "\r\n\t" + ColourText(screen->depth, texts_) + "\r\n");
}

void ReportCollector::WriteKeyboard() {
  const std::optional<KeyboardFacts> keyboard = probes_.GetKeyboard();
  Add("\r\n" + T(24) + "\r\n\t");
  Add(keyboard ? KeyboardText(*keyboard, texts_) : T(59));
  Add("\r\n");
  Write();
}

void ReportCollector::WriteVideo() {
  Add("\r\n" + T(25) + "\r\n");
  int32_t number = 0;
  for (const VideoController& video : probes_.GetVideoControllers()) {
    // The copies give Printf zero-terminated strings, and as temporaries they live until the call
    // is over.
    Add(Printf("\t%d. %s (ドライババージョン %s)\r\n", ++number,
               std::string(FitCp932(video.name, 511)).c_str(),
               std::string(FitCp932(video.driverVersion, 127)).c_str()));
  }
  Add("\r\n");
  Write();
}

void ReportCollector::WriteNetwork() {
  // Platform 1 is the Windows 9x family. It lists the cards and then three kinds of components,
  // each written on its own; other systems get one text about all adapters.
  if (os_.platformId == 1) {
    Add(T(26) + "\r\n\t" + probes_.GetNetworkCards());
    Write();
    const std::pair<int32_t, const char*> kinds[] = {
        {72, "Client"}, {73, "Service"}, {74, "Trans"}};
    for (const auto& [text, kind] : kinds) {
      Add(T(text) + "\r\n\t" + probes_.GetNetworkComponents(kind) + "\r\n");
      Write();
    }
    return;
  }
  Add(T(133) + "\r\n");
  // The limit applies to the text of all adapters together, so with many of them it is the end
  // that is lost.
  Add(CutToCapacity(NetworkAdaptersText(probes_.GetNetwork()), kNetworkCapacity));
  Write();
}

void ReportCollector::WriteDrives() {
  progress_.SetProgress(T(5));
  Add("\r\n" + T(27) + "\r\n");
  for (const DriveFacts& drive : probes_.GetDrives())
    Add(DriveLine(drive, texts_));
  Write();
  Add("\r\n");
  AddProbeText(FolderProtectionText(probes_.GetFolderProtection(), texts_));
  Add("\r\n");
  Write();
}

void ReportCollector::WritePrinters() {
  progress_.SetProgress(T(6));
  Add("\r\n" + T(28) + "\r\n");
  // Three outcomes are kept apart: no answer gives text 57, an empty list text 58, and otherwise
  // the printers are listed with a star at the default one.
  const std::optional<std::vector<Printer>> printers = probes_.GetPrinters();
  if (!printers) {
    Add("\t" + T(57) + "\r\n");
  } else if (printers->empty()) {
    Add("\t" + T(58) + "\r\n");
  } else {
    std::string list;
    for (const Printer& printer : *printers)
      list += (printer.isDefault ? "\t*" : "\t ") + printer.name + " (" + printer.where + ")\r\n";
    Add(CutToCapacity(list, kPrinterCapacity));
  }
  for (const char* section : {"Devices", "PrinterPorts"}) {
    // A section without entries leaves out its heading too.
    const std::vector<std::string> entries = probes_.GetWinIniSection(section);
    if (entries.empty())
      continue;
    Add(std::string("\r\nWIN.INI [") + section + "]" + T(29) + "\r\n\t");
    for (const std::string& entry : entries)
      Add(entry + "\r\n\t");
  }
  // A variable that is not set gives text 59; one that is set but empty gives an empty value.
  auto variable = [this](const char* name, size_t capacity) {
    const std::optional<std::string> value = probes_.GetEnvironment(name);
    return value ? std::string(CutToCapacity(*value, capacity)) : T(59);
  };
  Add("\r\nTEMP,PATH" + T(30) + "\r\n\tTEMP=" + variable("TEMP", kVariableCapacity) +
      "\r\n\tTMP=" + variable("TMP", kVariableCapacity) + "\r\n\tPATH=");
  // PATH may be far longer than the other two, so it gets the work buffer's limit and not
  // kVariableCapacity.
  AddProbeText(variable("PATH", kWorkBufferBytes));
  Add("\r\n");
  Write();
}

}  // namespace sysdoc

// Both passes of an import (order-received unless a slip type is given) over a file, without the
// screen's dialogs, for tests that need slips stored the way the import stores them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "client/transfer/HanyoJuc.h"
#include "client/transfer/TransferPass.h"

namespace transfer_test {

// Every line must pass the check pass; answers the slips or lines the transfer pass refused.
inline int32_t ImportFileAs(transfer::CHanyoBase& slipType, const std::string& file, int32_t form,
                            int32_t charCode) {
  slipType.SetCompanyInfo(20240201);
  slipType.SetLastAllowedDate(20241231);
  transfer::HanyoSettings settings;
  settings.importFile = file;
  settings.separatorForm = form;
  settings.charCode = charCode;
  slipType.TakeScreenSettings(settings);
  EXPECT_TRUE(slipType.CheckImportFile()) << slipType.GetErrorText();
  int32_t count = 0;
  EXPECT_TRUE(slipType.PrepareTransfer(count));
  while (auto line = slipType.ReadLine())
    EXPECT_EQ(slipType.CheckLine(*line), 0) << line->text;
  slipType.CloseInput();
  transfer::TransferPass pass(slipType);
  EXPECT_TRUE(pass.Start()) << pass.ErrorText();
  while (pass.Step()) {
  }
  pass.Finish(false);
  return slipType.Failures();
}

inline int32_t ImportFile(const std::string& file, int32_t form, int32_t charCode) {
  transfer::CHanyoJuc slipType;
  return ImportFileAs(slipType, file, form, charCode);
}

}  // namespace transfer_test

// The sample screen's document: the slip being typed and the slips registered.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Document.h"

namespace sample {

class SampleDocument : public ui::CDocument {
 public:
  bool OnNewDocument() override;

  std::string code;
  std::string name;
  int32_t quantity = 1;
  int32_t approved = 0;
  int32_t kind = 0;
  int32_t defaultQuantity = 1;
  std::vector<int32_t> registered;
};

}  // namespace sample

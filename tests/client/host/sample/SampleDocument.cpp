/*
 * Starts a new document under the screen's caption, unless the base class refuses.
 */
#include "tests/client/host/sample/SampleDocument.h"

#include "tests/client/host/sample/SampleScreenIds.h"

namespace sample {

bool SampleDocument::OnNewDocument() {
  if (!ui::CDocument::OnNewDocument())
    return false;
  SetTitle(kCaption);
  return true;
}

}  // namespace sample

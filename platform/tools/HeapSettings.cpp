#include "platform/tools/HeapSettings.h"

#include <malloc.h>

namespace nuvtools {

void KeepFreedHeapForNextCalls() noexcept {
  // A failure leaves the library's default, which is slower but correct.
  (void)mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptFreeHeapBytes));
  (void)mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMappedBlockBytes));
}

}  // namespace nuvtools

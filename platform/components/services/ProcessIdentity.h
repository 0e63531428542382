// Who holds a lock: the host, the boot of its kernel, the process id and the process's start
// time (field 22 of /proc/<pid>/stat, clock ticks since boot). A process id alone is not enough:
// after the holder dies the id may be given to another process, whose start time then differs.
#pragma once

#include <cstdint>
#include <string>

namespace components {

struct ProcessIdentity {
  std::string host;
  std::string bootId;
  int32_t processId = 0;
  std::string startToken;

  // The calling process (the reference is the calling thread's, good until its next call).
  static const ProcessIdentity& Current();

  // Whether this holder is certainly gone, seen from the calling process: the same host and
  // another boot, or the same boot and no process of that id started at that time (a zombie
  // counts as gone). A holder on another host is never taken for gone: only its own host can
  // tell. A process found alive is watched through a process descriptor from then on, so asking
  // again costs one poll.
  bool IsGone() const;

  bool SameProcess(const ProcessIdentity& other) const {
    return host == other.host && bootId == other.bootId && processId == other.processId &&
           startToken == other.startToken;
  }
};

}  // namespace components

// The registration of shipment slips: a copy of the slip on screen, queued for the background
// worker or registered at once, sent to the shipment front as inserted or updated, the locks it
// held released, the view told its id and number, a failure shown and written to the failure log
// "J9460.log".
//
// A queued item carries everything its registration reads: the slip, whether it updates a
// stored slip, the lock ids it holds (moved out of the document, so one owner releases each),
// whether its number is the one drawn from the numbering, and its print instructions. The
// next slip typed meanwhile changes none of them.
//
// Threads: the worker registers; every message box, notice and print of its registration is
// posted to the user-interface thread (the context's functions do the posting). Stop lets the
// worker finish what is queued while the user-interface thread keeps handling its events. The
// queue belongs to this object (one per document), so two documents never share one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <array>

#include "client/shipment/LineText.h"
#include "client/shipment/ShipmentSlipBlock.h"
#include "client/slipkit/RegistQueue.h"
#include "platform/com/HResult.h"

namespace j9460 {

struct QueuedSlip {
  std::unique_ptr<ShipmentSlipBlock> slip;
  bool update = false;
  int32_t editOrderLock = 0;
  int32_t editSlipLock = 0;
  int32_t orderLock = 0;
  // Registered at once for the stored slip on the form: a refusal leaves the form the slip and
  // its edit locks, which the caller takes back.
  bool keepEditLocks = false;
  // The slip's number is the one drawn from the numbering: the server keeps the numbering as
  // it is.
  bool numberDrawn = false;
  bool printAfterUpdate = false;
  bool printEachTime = false;
  // The screen was opened by "J9461", which waits for the slip's id.
  bool calledMode = false;
  // The input items' arrival default when the slip was queued (NSykhMark: 1 when not 0).
  int16_t markDefault = 0;
  // What the failure log writes beside the lines.
  std::array<LineProductValues, ShipmentSlipBlock::kLines> products{};
  bool costRight = false;
};

class SlipRegistration {
 public:
  static constexpr char kLogFileName[] = "J9460.log";
  static constexpr char kLogFailedText[] =
      "登録できなかった伝票をログに書き込めませんでした。\r\n伝票番号: ";
  static constexpr int32_t kUnlockFailedMessage = 353;

  // What a registration uses of the screen. Each function may be called from the worker; those
  // marked posted hand their work to the user-interface thread.
  struct Context {
    std::function<void(int32_t id)> postQueueNotice;       // 2025, posted
    std::function<void(int32_t number)> postNumberNotice;  // 2026, posted
    std::function<void(int32_t number)> postUpdateNotice;  // 2027, posted
    std::function<void(const com::ComError&)> showError;   // posted
    std::function<void(int32_t message)> showWarning;      // posted
    // The registered slip `id` to be printed, with the customer form it was registered with.
    std::function<void(int32_t id, int16_t noteStyle)> print;  // posted
    std::function<void(int32_t slipLock, int32_t orderLock)> unlock;
  };

  explicit SlipRegistration(Context context);
  ~SlipRegistration();
  SlipRegistration(const SlipRegistration&) = delete;
  SlipRegistration& operator=(const SlipRegistration&) = delete;

  // Starts the worker; false when it cannot run (the screen then registers at once).
  bool Start();
  bool running() const { return queue_.running(); }
  // Queues the slip, or registers it on this thread when `now`, when no worker runs or when the
  // journal cannot keep it (after the slips queued before it). The id registered when
  // registered at once, else 0.
  int32_t Register(QueuedSlip item, bool now);
  // Registers one slip: its id, 0 when none was registered. Never throws.
  int32_t RegistQueuedSlip(const QueuedSlip& item);
  // Lets the worker register what is queued and end; the user-interface thread handles its
  // events meanwhile. At once when no worker runs.
  void StopRegistrationWorker();
  // Returns once the worker has registered every queued slip and let go of its locks; the
  // user-interface thread handles its events meanwhile (the worker's messages need it).
  void WaitForQueuedSlips();
  size_t pending() { return queue_.size(); }
  // The failure log's path: <documents>/Nuv/NUVO/J9460.log.
  static std::string LogPath();

 private:
  void Fail(const QueuedSlip& item, const com::ComError& error);

  Context context_;
  slipkit::RegistQueue<QueuedSlip> queue_;
};

}  // namespace j9460

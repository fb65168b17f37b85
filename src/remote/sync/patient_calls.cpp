/*
 * Repeats a database read or write until it succeeds or IsRefusal() accepts the error, logging
 * each failure and pausing in real time, so other errors never reach the caller.
 */
#include "remote/sync/patient_calls.hpp"

#include "foundation/app/debug_manager.hpp"
#include "remote/account/firebase_manager.hpp"

namespace wk {

TaskOf<Result<Snapshot>> ReadPatiently(PatientPath path, const char* fault, float pause) {
    for (;;) {
        const auto read = co_await FirebaseManager::reference->Get(path);
        if (!read) DebugManager::LogWarning(fault);
        if (read || IsRefusal(read.Error())) co_return read;
        co_await RealSeconds(pause);
    }
}

// Both strings are owned by the task, because every retry sends them again.
TaskOf<Result<>> WritePatiently(std::string path, std::string json, const char* fault) {
    for (;;) {
        const auto write = co_await FirebaseManager::reference->SetJson(path, json);
        if (!write) DebugManager::LogError(fault);
        if (write || IsRefusal(write.Error())) co_return write;
        co_await RealSeconds(kRetrySeconds);
    }
}

}  // namespace wk

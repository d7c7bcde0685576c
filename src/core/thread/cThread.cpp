#include "core/thread/cThread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace {

std::atomic<std::thread::id> gMainThread{std::this_thread::get_id()};

struct Call {
    void* (*function)(void*);
    void* parameter;
    void* result = nullptr;
    std::exception_ptr error;
    bool done = false;
};

std::mutex gQueueMutex;
std::condition_variable gQueued;
std::condition_variable gDone;
std::deque<std::shared_ptr<Call>> gQueue;

}  // namespace

void* (*const cThread::sTheThreadEntryUPP)(void*) = &cThread::Thread_Proc;

bool cThread::IsMainThread() { return gMainThread.load() == std::this_thread::get_id(); }

void cThread::SetMainThread() { gMainThread = std::this_thread::get_id(); }

Long cThread::RunMainThreadCalls() {
    if (!IsMainThread()) return 0;
    std::deque<std::shared_ptr<Call>> calls;
    {
        std::lock_guard<std::mutex> lock(gQueueMutex);
        calls.swap(gQueue);
    }
    for (auto& c : calls) {
        try {
            c->result = c->function(c->parameter);
        } catch (...) {
            c->error = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> lock(gQueueMutex);
            c->done = true;
        }
        gDone.notify_all();
    }
    return Long(calls.size());
}

Long cThread::WaitAndRunMainThreadCalls(Long ms) {
    {
        std::unique_lock<std::mutex> lock(gQueueMutex);
        gQueued.wait_for(lock, std::chrono::milliseconds(ms > 0 ? ms : 0), [] { return !gQueue.empty(); });
    }
    return RunMainThreadCalls();
}

void cThread::Thread_Yield() {
    if (IsMainThread()) RunMainThreadCalls();
    std::this_thread::yield();
}

void* cThread::Thread_Proc(void* object) {
    auto* stepper = static_cast<IThreadStepper*>(object);
    if (!stepper) return nullptr;
    while (!stepper->Thread_Stopped()) {
        if (!stepper->Thread_Step()) break;
        Thread_Yield();
    }
    return nullptr;
}

void* RemoteCall(void* (*function)(void*), void* parameter) {
    if (!function) return nullptr;
    if (cThread::IsMainThread()) return function(parameter);
    auto call = std::make_shared<Call>();
    call->function = function;
    call->parameter = parameter;
    std::unique_lock<std::mutex> lock(gQueueMutex);
    gQueue.push_back(call);
    gQueued.notify_all();
    gDone.wait(lock, [&] { return call->done; });
    if (call->error) std::rethrow_exception(call->error);
    return call->result;
}

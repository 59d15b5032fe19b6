// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace quillmoor::site {

// Runs work(k) for k from 0 to count - 1 on up to jobs threads, and hands each result to
// deliver() in the order of k, one at a time and outside the lock, as soon as every earlier one
// has been delivered. The workers go on while results wait for their turn: one large piece of
// work holds up the delivery of those after it, never the work itself. What waits is bounded by
// its size (sizeOf(result), in bytes), not by a count: while the waiting results hold more than
// budget bytes no new work starts, so that memory stays bounded by the work in flight however
// large count is. The result that delivery waits for is always in flight, so delivery goes on.
// With one job it is a plain loop. The calling thread works too, beside as many threads as can be
// started up to jobs: a system that refuses threads gets the work done by fewer. Whatever work,
// sizeOf or deliver throws ends the handing out of work, and once every thread has stopped it is
// thrown to the caller, never past a thread's end. Where stop is set, no work starts after it:
// the work in hand is finished and delivered, and nothing is delivered for what never started.
template <typename Work, typename SizeOf, typename Deliver>
void runInOrder(std::size_t count, std::size_t jobs, std::size_t budget, Work work, SizeOf sizeOf,
                Deliver deliver, const std::atomic<bool>* stop = nullptr)
{
    const auto stopped = [stop] {
        return stop != nullptr && stop->load();
    };
    jobs = std::min(jobs, count);
    if (jobs <= 1) {
        for (std::size_t k = 0; k < count && !stopped(); ++k) {
            deliver(work(k));
        }
        return;
    }
    using Result = decltype(work(std::size_t{}));
    std::mutex mutex;
    std::condition_variable progress;
    std::size_t next = 0;
    std::size_t delivered = 0;
    std::size_t waitingBytes = 0;
    bool delivering = false;
    std::exception_ptr failure;
    std::map<std::size_t, std::pair<Result, std::size_t>> waiting;

    // One thread at a time delivers whatever is ready, with the lock released for each result.
    const auto deliverReady = [&](std::unique_lock<std::mutex>& lock) {
        delivering = true;
        while (!waiting.empty() && waiting.begin()->first == delivered) {
            auto [result, size] = std::move(waiting.begin()->second);
            waiting.erase(waiting.begin());
            waitingBytes -= size;
            lock.unlock();
            deliver(std::move(result));
            lock.lock();
            ++delivered;
            progress.notify_all();
        }
        delivering = false;
    };
    const auto worker = [&] {
        std::unique_lock lock(mutex);
        while (true) {
            progress.wait(lock, [&] {
                return next >= count || failure || stopped() || waitingBytes <= budget;
            });
            if (next >= count || failure || stopped()) {
                return;
            }
            const std::size_t k = next++;
            lock.unlock();
            try {
                Result result = work(k);
                const std::size_t size = sizeOf(result);
                lock.lock();
                waiting.emplace(k, std::pair<Result, std::size_t>(std::move(result), size));
                waitingBytes += size;
                if (!delivering) {
                    deliverReady(lock);
                }
            } catch (...) {
                if (!lock.owns_lock()) {
                    lock.lock();
                }
                failure = failure ? failure : std::current_exception();
                progress.notify_all();
                return;
            }
            progress.notify_all();
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t j = 1; j < jobs; ++j) {
        try {
            threads.emplace_back(worker);
        } catch (const std::system_error&) {
            break;
        }
    }
    worker();
    for (std::thread& thread : threads) {
        thread.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace quillmoor::site

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace quillmoor::cli {

// Runs work(k) for k from 0 to count - 1 on up to jobs threads, and hands each result to
// deliver() in the order of k, on one thread at a time, as soon as every earlier one has been
// delivered. At most a few results per thread wait to be delivered, so that memory stays bounded
// by the work in flight, however large count is. With one job it is a plain loop.
template <typename Work, typename Deliver>
void runInOrder(std::size_t count, std::size_t jobs, Work work, Deliver deliver)
{
    jobs = std::min(jobs, count);
    if (jobs <= 1) {
        for (std::size_t k = 0; k < count; ++k) {
            deliver(work(k));
        }
        return;
    }
    using Result = decltype(work(std::size_t{}));
    const std::size_t window = 4 * jobs;
    std::mutex mutex;
    std::condition_variable progress;
    std::size_t next = 0;
    std::size_t delivered = 0;
    std::map<std::size_t, Result> waiting;

    const auto worker = [&] {
        std::unique_lock lock(mutex);
        while (true) {
            progress.wait(lock, [&] { return next >= count || next < delivered + window; });
            if (next >= count) {
                return;
            }
            const std::size_t k = next++;
            lock.unlock();
            Result result = work(k);
            lock.lock();
            waiting.emplace(k, std::move(result));
            while (!waiting.empty() && waiting.begin()->first == delivered) {
                deliver(std::move(waiting.begin()->second));
                waiting.erase(waiting.begin());
                ++delivered;
            }
            progress.notify_all();
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t j = 0; j < jobs; ++j) {
        threads.emplace_back(worker);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

} // namespace quillmoor::cli

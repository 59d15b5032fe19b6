// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "OrderedJobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace quillmoor::site {
namespace {

// Holds the first piece of work until every other one has been done, as one large page holds a
// worker while the small pages after it go by.
class FirstWaitsForTheRest
{
public:
    explicit FirstWaitsForTheRest(std::size_t count) : m_count(count) {}

    std::string work(std::size_t k)
    {
        std::unique_lock lock(m_mutex);
        if (k == 0) {
            m_allDone = m_doneAfterFirst.wait_for(lock, std::chrono::seconds(20),
                                                  [&] { return m_done == m_count - 1; });
        } else if (++m_done == m_count - 1) {
            m_doneAfterFirst.notify_all();
        }
        return std::string(100, static_cast<char>('a' + k % 26));
    }

    bool othersWentOn() const { return m_allDone; }

private:
    std::size_t m_count;
    std::mutex m_mutex;
    std::condition_variable m_doneAfterFirst;
    std::size_t m_done = 0;
    bool m_allDone = false;
};

TEST(OrderedJobsTest, WorkersGoOnBehindALargePieceAndDeliverInOrder)
{
    constexpr std::size_t Count = 40;
    FirstWaitsForTheRest jobs(Count);
    std::vector<std::string> delivered;
    std::atomic<int> delivering = 0;
    bool overlapped = false;
    runInOrder(
        Count, 2, 1 << 20, [&](std::size_t k) { return jobs.work(k); },
        [](const std::string& result) { return result.size(); },
        [&](std::string&& result) {
            overlapped = overlapped || ++delivering > 1;
            delivered.push_back(std::move(result));
            --delivering;
        });
    EXPECT_TRUE(jobs.othersWentOn());
    EXPECT_FALSE(overlapped);
    ASSERT_EQ(delivered.size(), Count);
    for (std::size_t k = 0; k < Count; ++k) {
        EXPECT_EQ(delivered[k], std::string(100, static_cast<char>('a' + k % 26))) << k;
    }
}

// Once the results waiting for their turn hold more than the budget, no new work starts: what
// waits is bounded by the work in flight when it was reached.
TEST(OrderedJobsTest, WhatWaitsIsBoundedByItsBytes)
{
    constexpr std::size_t Count = 40;
    constexpr std::size_t Jobs = 3;
    std::mutex mutex;
    std::condition_variable secondWaits;
    std::size_t finished = 0;
    std::size_t delivered = 0;
    std::size_t mostWaiting = 0;
    runInOrder(
        Count, Jobs, 150,
        [&](std::size_t k) {
            std::unique_lock lock(mutex);
            if (k == 0) {
                // Long enough for the others to fill the budget.
                secondWaits.wait_for(lock, std::chrono::milliseconds(300),
                                     [&] { return finished >= Count; });
            }
            ++finished;
            mostWaiting = std::max(mostWaiting, finished - delivered);
            return std::string(100, 'x');
        },
        [](const std::string& result) { return result.size(); },
        [&](std::string&&) {
            const std::lock_guard lock(mutex);
            ++delivered;
        });
    EXPECT_EQ(delivered, Count);
    EXPECT_LE(mostWaiting, Jobs + 1);
}

// What a piece of work, the measure of its size or its delivery throws reaches the caller once
// every thread has stopped, with nothing delivered out of order: it never ends the process.
class OrderedJobsFailureTest : public ::testing::TestWithParam<const char*>
{
};

TEST_P(OrderedJobsFailureTest, AThrowReachesTheCaller)
{
    const std::string where = GetParam();
    constexpr std::size_t Failing = 37;
    std::vector<std::size_t> delivered;
    const auto fail = [&](const char* place, std::size_t k) {
        if (where == place && k == Failing) {
            throw std::runtime_error(place);
        }
    };
    try {
        runInOrder(
            200, 4, 1 << 20,
            [&](std::size_t k) {
                fail("work", k);
                return k;
            },
            [&](std::size_t k) {
                fail("sizeOf", k);
                return std::size_t{8};
            },
            [&](std::size_t k) {
                fail("deliver", k);
                delivered.push_back(k);
            });
        FAIL() << "nothing was thrown";
    } catch (const std::runtime_error& failure) {
        EXPECT_EQ(std::string(failure.what()), where);
    }
    ASSERT_LE(delivered.size(), Failing);
    for (std::size_t k = 0; k < delivered.size(); ++k) {
        EXPECT_EQ(delivered[k], k);
    }
}

INSTANTIATE_TEST_SUITE_P(Callbacks, OrderedJobsFailureTest,
                         ::testing::Values("work", "sizeOf", "deliver"));

} // namespace
} // namespace quillmoor::site

namespace quillmoor::site {
namespace {

// A stop ends the handing out of work at once: what was in hand is delivered in order, and
// nothing is delivered for what never started.
class OrderedJobsStopTest : public ::testing::TestWithParam<std::size_t>
{
};

TEST_P(OrderedJobsStopTest, NoWorkStartsAfterAStop)
{
    const std::size_t jobs = GetParam();
    std::atomic<bool> stop = false;
    std::atomic<std::size_t> started = 0;
    std::vector<std::size_t> delivered;
    runInOrder(
        1000, jobs, 1 << 20,
        [&](std::size_t k) {
            ++started;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            return k;
        },
        [](std::size_t) { return std::size_t{8}; },
        [&](std::size_t k) {
            delivered.push_back(k);
            if (delivered.size() == 5) {
                stop = true;
            }
        },
        &stop);
    // Only the work in hand at the stop went on: a few pieces for each job, not the rest.
    EXPECT_EQ(delivered.size(), started.load());
    EXPECT_LE(delivered.size(), 5 + 4 * jobs);
    for (std::size_t k = 0; k < delivered.size(); ++k) {
        EXPECT_EQ(delivered[k], k);
    }
}

INSTANTIATE_TEST_SUITE_P(Jobs, OrderedJobsStopTest, ::testing::Values(1, 3));

} // namespace
} // namespace quillmoor::site

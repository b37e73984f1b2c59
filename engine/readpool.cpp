/*
 * Runs indexed jobs on a few helper threads and the asking thread at once. run publishes a shared
 * Batch and bumps m_batches under m_mutex; each helper's serve loop wakes on the new count and
 * calls work, where every thread claims indices from the batch's atomic counter. Threads add their
 * finished counts under the mutex; the last addition wakes run, which clears the batch and
 * rethrows the first exception.
 */
#include "engine/readpool.h"

#include <algorithm>
#include <atomic>
#include <exception>

namespace zk {

namespace {

// Reading a word gains little from more: its runs are few dozen, each a few dozen
// microseconds.
const unsigned mostHelpers = 3;

thread_local bool inJob = false;

} // namespace

struct ReadPool::Batch {
    const std::function<void(size_t)> *job = nullptr;
    size_t count = 0;
    std::atomic<size_t> next{0};
    size_t finished = 0; // under the pool's mutex
    std::exception_ptr error; // the first, under the pool's mutex
};

ReadPool &ReadPool::shared()
{
    // With 8 cores, min(3, 7) gives 3 helpers; with 1 core or an unknown count (0), max(2, n) - 1
    // gives one.
    static ReadPool pool(std::min(mostHelpers, std::max(2u, std::thread::hardware_concurrency()) - 1));
    return pool;
}

ReadPool::ReadPool(unsigned helpers)
{
    for (unsigned i = 0; i < helpers; ++i)
        m_threads.emplace_back([this] { serve(); });
}

ReadPool::~ReadPool()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread &t : m_threads)
        t.join();
}

void ReadPool::run(size_t count, const std::function<void(size_t)> &job)
{
    // Nested calls, a batch already running or nothing to share run the jobs here, in order.
    if (count < 2 || m_threads.empty() || inJob || !m_batch.try_lock()) {
        for (size_t i = 0; i < count; ++i)
            job(i);
        return;
    }
    std::lock_guard<std::mutex> running(m_batch, std::adopt_lock);
    const auto batch = std::make_shared<Batch>();
    batch->job = &job;
    batch->count = count;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_current = batch;
        ++m_batches;
    }
    // The thread that asks takes a job itself: a helper is woken for each of the others.
    for (size_t i = 1; i < std::min(count, m_threads.size() + 1); ++i)
        m_wake.notify_one();
    work(*batch);
    std::exception_ptr error;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait(lock, [&] { return batch->finished == count; });
        m_current.reset();
        error = batch->error;
    }
    if (error)
        std::rethrow_exception(error);
}

void ReadPool::serve()
{
    unsigned long seen = 0;
    for (;;) {
        std::shared_ptr<Batch> batch;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // A count, not a flag: a batch that ended before the helper woke leaves m_current
            // empty, and it is skipped below.
            m_wake.wait(lock, [&] { return m_stop || m_batches != seen; });
            if (m_stop)
                return;
            seen = m_batches;
            batch = m_current;
        }
        if (batch)
            work(*batch);
    }
}

void ReadPool::work(Batch &batch)
{
    inJob = true;
    size_t finished = 0;
    std::exception_ptr error;
    // Each index goes to exactly one thread; the increment clause counts the job just run, whether
    // it threw or not.
    for (size_t i = batch.next++; i < batch.count; i = batch.next++, ++finished) {
        try {
            (*batch.job)(i);
        } catch (...) {
            if (!error)
                error = std::current_exception();
        }
    }
    inJob = false;
    // A late helper that claimed nothing leaves the shared count alone.
    if (finished == 0)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (error && !batch.error)
        batch.error = error;
    batch.finished += finished;
    if (batch.finished == batch.count)
        m_done.notify_one();
}

} // namespace zk

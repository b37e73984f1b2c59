#include "engine/readpool.h"

#include <algorithm>

namespace zk {

namespace {

// Reading a word gains little from more: its runs are few dozen, each a few dozen
// microseconds.
const unsigned mostHelpers = 3;

thread_local bool inJob = false;

} // namespace

ReadPool &ReadPool::shared()
{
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
    if (count < 2 || m_threads.empty() || inJob || !m_batch.try_lock()) {
        for (size_t i = 0; i < count; ++i)
            job(i);
        return;
    }
    std::lock_guard<std::mutex> batch(m_batch, std::adopt_lock);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_job = &job;
        m_count = count;
        m_next = 0;
        m_busy = m_threads.size();
        m_error = nullptr;
        ++m_batches;
    }
    m_wake.notify_all();
    work();
    std::exception_ptr error;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait(lock, [this] { return m_busy == 0; });
        m_job = nullptr;
        error = m_error;
    }
    if (error)
        std::rethrow_exception(error);
}

void ReadPool::serve()
{
    unsigned long seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stop || m_batches != seen; });
            if (m_stop)
                return;
            seen = m_batches;
        }
        work();
        std::lock_guard<std::mutex> lock(m_mutex);
        if (--m_busy == 0)
            m_done.notify_one();
    }
}

void ReadPool::work()
{
    inJob = true;
    for (size_t i = m_next++; i < m_count; i = m_next++) {
        try {
            (*m_job)(i);
        } catch (...) {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_error)
                m_error = std::current_exception();
        }
    }
    inJob = false;
}

} // namespace zk

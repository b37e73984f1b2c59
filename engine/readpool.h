#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zk {

// A few threads that read a word's runs together with the thread that asks, so that a word
// takes the time of a share of its runs. One batch runs at a time; a batch asked for while
// another runs, or from inside a job, runs on its own thread alone.
class ReadPool
{
public:
    static ReadPool &shared();

    explicit ReadPool(unsigned helpers);
    ~ReadPool();
    ReadPool(const ReadPool &) = delete;
    ReadPool &operator=(const ReadPool &) = delete;

    // Calls job(0) ... job(count - 1), each once, and returns when all have returned; the
    // first exception a job throws is thrown on here.
    void run(size_t count, const std::function<void(size_t)> &job);

private:
    void serve();
    void work();

    std::mutex m_batch; // held by the batch that runs
    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    const std::function<void(size_t)> *m_job = nullptr;
    size_t m_count = 0;
    std::atomic<size_t> m_next{0};
    size_t m_busy = 0; // helpers not yet through the batch
    unsigned long m_batches = 0;
    bool m_stop = false;
    std::exception_ptr m_error;
    std::vector<std::thread> m_threads;
};

} // namespace zk

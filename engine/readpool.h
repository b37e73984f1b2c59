#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zk {

// A few threads that read a word's runs together with the thread that asks, so that a word
// takes the time of a share of its runs. The thread that asks takes jobs too and waits only
// for jobs a helper has begun: a helper that a busy machine wakes late finds none left and
// costs the batch nothing. One batch runs at a time; a batch asked for while another runs, or
// from inside a job, runs on its own thread alone.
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
    struct Batch;

    void serve();
    void work(Batch &batch);

    std::mutex m_batch; // held by the batch that runs
    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::shared_ptr<Batch> m_current; // the batch that runs; a late helper may hold it longer
    unsigned long m_batches = 0;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

} // namespace zk

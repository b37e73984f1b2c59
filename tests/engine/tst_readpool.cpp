// The pool that reads a word's runs: every job runs once whatever the threads (also where a
// helper wakes only after its batch is done), a job's exception reaches the caller, and
// batches asked for from a job or from another thread at the same time still run in full.
#include "engine/readpool.h"

#include <QtTest>

#include <atomic>
#include <stdexcept>
#include <thread>

class TestReadPool : public QObject
{
    Q_OBJECT

private slots:
    void everyJobOnce_data();
    void everyJobOnce();
    void lateHelpersLeaveLaterBatches();
    void exceptionReachesCaller();
    void nestedBatchRunsInline();
    void batchesFromTwoThreads();
};

namespace {

std::vector<int> runCounted(zk::ReadPool &pool, size_t count)
{
    std::vector<std::atomic<int>> calls(count);
    pool.run(count, [&](size_t i) { ++calls[i]; });
    return std::vector<int>(calls.begin(), calls.end());
}

} // namespace

void TestReadPool::everyJobOnce_data()
{
    QTest::addColumn<unsigned>("helpers");
    QTest::addColumn<int>("count");
    QTest::newRow("no helper") << 0u << 50;
    QTest::newRow("three helpers, none to do") << 3u << 0;
    QTest::newRow("three helpers, one job") << 3u << 1;
    QTest::newRow("three helpers, fewer jobs than threads") << 3u << 2;
    QTest::newRow("three helpers, many jobs") << 3u << 5000;
}

void TestReadPool::everyJobOnce()
{
    QFETCH(unsigned, helpers);
    QFETCH(int, count);
    zk::ReadPool pool(helpers);
    for (int round = 0; round < 20; ++round) { // batch after batch on the same threads
        const std::vector<int> calls = runCounted(pool, size_t(count));
        QCOMPARE(std::count(calls.begin(), calls.end(), 1), long(count));
    }
}

void TestReadPool::lateHelpersLeaveLaterBatches()
{
    // Batches of two jobs are often done before a helper wakes; a helper that wakes then must
    // take no job of the batch after.
    zk::ReadPool pool(3);
    for (int round = 0; round < 5000; ++round) {
        const std::vector<int> calls = runCounted(pool, 2);
        QCOMPARE(calls, std::vector<int>({1, 1}));
    }
}

void TestReadPool::exceptionReachesCaller()
{
    zk::ReadPool pool(3);
    std::atomic<int> done{0};
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, pool.run(100, [&](size_t i) {
        if (i == 37)
            throw std::runtime_error("bad ink");
        ++done;
    }));
    QCOMPARE(done.load(), 99);
    const std::vector<int> calls = runCounted(pool, 100); // the pool still serves
    QCOMPARE(std::count(calls.begin(), calls.end(), 1), 100L);
}

void TestReadPool::nestedBatchRunsInline()
{
    zk::ReadPool pool(3);
    std::atomic<int> inner{0};
    pool.run(8, [&](size_t) { pool.run(10, [&](size_t) { ++inner; }); });
    QCOMPARE(inner.load(), 80);
}

void TestReadPool::batchesFromTwoThreads()
{
    zk::ReadPool pool(2);
    std::atomic<long> sums[2] = {{0}, {0}};
    auto ask = [&](int who) {
        for (int round = 0; round < 200; ++round)
            pool.run(64, [&](size_t i) { sums[who] += long(i); });
    };
    std::thread other(ask, 1);
    ask(0);
    other.join();
    QCOMPARE(sums[0].load(), 200L * (63 * 64 / 2));
    QCOMPARE(sums[1].load(), 200L * (63 * 64 / 2));
}

QTEST_GUILESS_MAIN(TestReadPool)
#include "tst_readpool.moc"

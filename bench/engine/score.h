#pragma once

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

// How long a reading took on the clock and in processor time, that of all the process's
// threads (a loaded machine stretches the first, not the second).
struct ReadTime {
    double ms = 0;
    double processorMs = 0;
};

// Runs the reading and answers its time.
template <class Read>
ReadTime timed(Read &&read)
{
    const auto processor = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    };
    const double before = processor();
    const auto start = std::chrono::steady_clock::now();
    read();
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double, std::milli>(end - start).count(), processor() - before};
}

// Top-1, top-5 and case-folded top-1 counts of a set of readings, with their times.
class Score
{
public:
    // words: how many words the whole reading holds (a word read as several is split).
    void add(const std::vector<std::string> &got, const std::string &want, const ReadTime &time,
             size_t words = 1);
    // A line read whole: its words are counted wrong by their edit distance to the wanted
    // line's, once as written and once without the stops that end words.
    void addLine(const std::string &got, const std::string &want, const ReadTime &time);
    void merge(const Score &other);

    int total() const { return m_total; }
    int top1() const { return m_top1; }
    int top5() const { return m_top5; }
    int folded1() const { return m_folded1; }
    // Readings split into several words; first choices of a word of letters with a digit or
    // mark among them.
    int split() const { return m_split; }
    int marked() const { return m_marked; }
    // Of lines: the wanted words, and those read wrong with and without their stops.
    int lineWords() const { return m_lineWords; }
    int wordsWrong() const { return m_wordsWrong; }
    int wordsWrongBareOfStops() const { return m_wordsWrongBare; }
    // The median time on the clock and in processor time; only when there are readings.
    double medianMs() const;
    double maxMs() const;
    double medianProcessorMs() const;
    double maxProcessorMs() const;
    // The wanted label of the reading that took longest on the clock.
    const std::string &slowest() const { return m_slowest; }

private:
    int m_total = 0;
    int m_top1 = 0;
    int m_top5 = 0;
    int m_folded1 = 0;
    int m_split = 0;
    int m_marked = 0;
    int m_lineWords = 0;
    int m_wordsWrong = 0;
    int m_wordsWrongBare = 0;
    std::vector<double> m_ms;
    std::vector<double> m_processorMs;
    std::string m_slowest;
};

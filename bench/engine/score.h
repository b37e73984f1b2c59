#pragma once

#include <string>
#include <vector>

// Top-1, top-5 and case-folded top-1 counts of a set of readings, with their times.
class Score
{
public:
    // words: how many words the whole reading holds (a word read as several is split).
    void add(const std::vector<std::string> &got, const std::string &want, double ms,
             size_t words = 1);
    void merge(const Score &other);

    int total() const { return m_total; }
    int top1() const { return m_top1; }
    int top5() const { return m_top5; }
    int folded1() const { return m_folded1; }
    // Readings split into several words; first choices of a word of letters with a digit or
    // mark among them.
    int split() const { return m_split; }
    int marked() const { return m_marked; }
    // The median time; only when there are readings.
    double medianMs() const;
    double maxMs() const;

private:
    int m_total = 0;
    int m_top1 = 0;
    int m_top5 = 0;
    int m_folded1 = 0;
    int m_split = 0;
    int m_marked = 0;
    std::vector<double> m_ms;
};

/*
 * Tallies benchmark readings: top-1, top-5, look-alike-folded top-1, split and marked counts, and
 * clock and processor times. For whole lines it also counts words read wrong, as edit distances
 * with and without stops. Local helpers fold look-alike characters, split lines into words and
 * compute a word-level edit distance. merge adds another Score's counts and appends its time
 * lists.
 */
#include "score.h"

#include "engine/ctcdecoder.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

namespace {

// Characters that look alike in isolation: one class each for the folded figure.
std::string folded(std::string s)
{
    // For example, "Sl0w" folds to "slow". The 'o' and 'O' in the third set never reach it,
    // because the earlier branch catches them.
    for (char &c : s) {
        if (std::strchr("lI1|", c))
            c = 'l';
        else if (std::strchr("oO0", c))
            c = 'o';
        else if (std::strchr("cosuvwxzCOSUVWXZ", c))
            c = char(std::tolower(uint8_t(c)));
    }
    return s;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // For an even count this takes the upper middle value, so {1, 2, 3, 4} gives 3.
    return values[values.size() / 2];
}

double most(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

bool letters(const std::string &s)
{
    // An empty string counts as all letters.
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isalpha(uint8_t(c)); });
}

// The words of a line; stops standing apart (as some corpora write them) end the word before.
std::vector<std::string> wordsOf(const std::string &line)
{
    std::vector<std::string> out;
    std::string word;
    // The appended space flushes the last word. A word made only of stops is glued to the previous
    // word, so "end ." gives {"end."}, while a leading stops-only word stands alone.
    for (char c : line + ' ') {
        if (!std::isspace(uint8_t(c))) {
            word += c;
            continue;
        }
        if (word.empty())
            continue;
        if (!out.empty() && zk::CtcDecoder::withoutStops(word).empty())
            out.back() += word;
        else
            out.push_back(word);
        word.clear();
    }
    return out;
}

std::vector<std::string> bareOfStops(const std::vector<std::string> &words)
{
    std::vector<std::string> out;
    // Words left empty once their stops are removed are dropped.
    for (const std::string &w : words)
        if (std::string bare = zk::CtcDecoder::withoutStops(w); !bare.empty())
            out.push_back(std::move(bare));
    return out;
}

// Words inserted, deleted and replaced to make one sequence the other.
int editDistance(const std::vector<std::string> &a, const std::vector<std::string> &b)
{
    // Two rolling rows hold the edit-distance table. For example, {"a", "b"} against {"a", "c"}
    // gives 1.
    std::vector<int> previous(b.size() + 1), row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        previous[j] = int(j);
    for (size_t i = 1; i <= a.size(); ++i) {
        row[0] = int(i);
        for (size_t j = 1; j <= b.size(); ++j)
            row[j] = std::min({previous[j] + 1, row[j - 1] + 1,
                               previous[j - 1] + (a[i - 1] != b[j - 1])});
        std::swap(previous, row);
    }
    return previous[b.size()];
}

} // namespace

void Score::add(const std::vector<std::string> &got, const std::string &want, const ReadTime &time,
                size_t words)
{
    ++m_total;
    // marked counts wanted words of letters whose first choice contains a non-letter. Only the
    // first five candidates are searched for top5.
    m_split += words > 1;
    m_marked += letters(want) && !got.empty() && !letters(got[0]);
    m_top1 += !got.empty() && got[0] == want;
    m_folded1 += !got.empty() && folded(got[0]) == folded(want);
    const auto end = got.begin() + long(std::min<size_t>(5, got.size()));
    m_top5 += std::find(got.begin(), end, want) != end;
    // The current maximum is checked before this time is pushed, so only a strictly slower reading
    // replaces m_slowest, and on a tie the earlier label is kept.
    if (time.ms > maxMs())
        m_slowest = want;
    m_ms.push_back(time.ms);
    m_processorMs.push_back(time.processorMs);
}

void Score::addLine(const std::string &got, const std::string &want, const ReadTime &time)
{
    // The whole line also counts as one reading, with top-1 only on an exact match.
    add({got}, want, time);
    const std::vector<std::string> read = wordsOf(got), wanted = wordsOf(want);
    m_lineWords += int(wanted.size());
    m_wordsWrong += editDistance(read, wanted);
    m_wordsWrongBare += editDistance(bareOfStops(read), bareOfStops(wanted));
}

void Score::merge(const Score &other)
{
    m_total += other.m_total;
    m_top1 += other.m_top1;
    m_top5 += other.m_top5;
    m_folded1 += other.m_folded1;
    m_split += other.m_split;
    m_marked += other.m_marked;
    m_lineWords += other.m_lineWords;
    m_wordsWrong += other.m_wordsWrong;
    m_wordsWrongBare += other.m_wordsWrongBare;
    // m_slowest switches only when the other score's maximum is strictly greater.
    if (other.maxMs() > maxMs())
        m_slowest = other.m_slowest;
    m_ms.insert(m_ms.end(), other.m_ms.begin(), other.m_ms.end());
    m_processorMs.insert(m_processorMs.end(), other.m_processorMs.begin(),
                         other.m_processorMs.end());
}

double Score::medianMs() const
{
    return median(m_ms);
}

double Score::maxMs() const
{
    return most(m_ms);
}

double Score::medianProcessorMs() const
{
    return median(m_processorMs);
}

double Score::maxProcessorMs() const
{
    return most(m_processorMs);
}

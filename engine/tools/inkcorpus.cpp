/*
 * Loads handwriting samples into the corpus from JSON digit data, writer-sample text or UNIPEN
 * text, each possibly xz-compressed. read picks the reader from the file name and first line,
 * appends to m_samples, and can flip y for just the samples it added. The readers share nothing
 * but the sample list.
 */
#include "engine/tools/inkcorpus.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zk {

namespace {

std::string readText(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    // Empty when the file cannot be opened, which read takes as failure.
    return in ? s.str() : std::string();
}

// The text of an xz file, through the xz program; empty when it cannot be read.
std::string readXz(const std::string &path)
{
    // The path goes between single quotes in a shell command, so a path holding one is refused, as
    // is a path that cannot be opened.
    if (path.find('\'') != std::string::npos || !std::ifstream(path))
        return std::string();
    FILE *pipe = popen(("xz -dc -- '" + path + "' 2>/dev/null").c_str(), "r");
    if (!pipe)
        return std::string();
    std::string text;
    char buffer[1 << 16];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    // A nonzero exit of xz, as for a file that is not xz data, discards all the text read.
    return pclose(pipe) == 0 ? text : std::string();
}

// A first line "<category> <writer> <strokes> <label>" starts samples of writers.
bool startsWriterSamples(const std::string &text)
{
    std::istringstream head(text.substr(0, text.find('\n')));
    std::string category;
    int writer = -1, strokes = 0;
    // UNIPEN keywords start with a dot, so a category starting with one is not taken for this
    // format. The single space after the stroke count is where the label begins.
    return head >> category >> writer >> strokes && category[0] != '.' && writer >= 0
           && strokes > 0 && head.get() == ' ';
}

bool endsWith(const std::string &s, const std::string &end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

void flipY(InkStrokes &ink)
{
    for (InkStroke &s : ink)
        for (InkPoint &p : s)
            p.y = -p.y;
}

// A reader of the one JSON shape the digits come in: nested arrays of numbers under string keys.
class JsonCursor
{
public:
    explicit JsonCursor(const std::string &text)
        : m_text(text)
    {
    }

    bool skip(char c)
    {
        // Whitespace is skipped even when c does not follow, so the cursor can move without
        // consuming anything.
        while (m_pos < m_text.size() && std::isspace(uint8_t(m_text[m_pos])))
            ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool string(std::string &out)
    {
        if (!skip('"'))
            return false;
        // A string ends at the next quote; escapes are not read.
        size_t end = m_text.find('"', m_pos);
        if (end == std::string::npos)
            return false;
        out = m_text.substr(m_pos, end - m_pos);
        m_pos = end + 1;
        return true;
    }
    bool number(float &out)
    {
        // Called for its whitespace skipping.
        skip(' ');
        const char *start = m_text.c_str() + m_pos;
        char *end = nullptr;
        out = std::strtof(start, &end);
        m_pos += size_t(end - start);
        // Returns false when strtof parsed nothing, and the position then stays where it was.
        return end != start;
    }
    // A list of items read by item, each after the one before and a comma.
    template <class F>
    bool list(F item)
    {
        if (!skip('['))
            return false;
        // An empty list succeeds without calling item.
        if (skip(']'))
            return true;
        do {
            if (!item())
                return false;
        } while (skip(','));
        return skip(']');
    }

private:
    // A reference, so the text must outlive the cursor.
    const std::string &m_text;
    size_t m_pos = 0;
};

} // namespace

bool InkCorpus::read(const std::string &path, bool yUp)
{
    const std::string text = endsWith(path, ".xz") ? readXz(path) : readText(path);
    const size_t before = m_samples.size();
    // The name's ending picks JSON; otherwise the first line tells writer samples from UNIPEN.
    bool ok = !text.empty()
              && (endsWith(path, ".json")        ? readJson(text)
                  : startsWriterSamples(text) ? readWriters(text)
                                              : readUnipen(text));
    // Only the samples this call added are flipped, from index before on.
    if (ok && yUp)
        for (size_t i = before; i < m_samples.size(); ++i)
            flipY(m_samples[i].ink);
    // A file that parsed but held no sample still counts as a failure.
    return ok && m_samples.size() > before;
}

bool InkCorpus::readWriters(const std::string &text)
{
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        std::istringstream head(line);
        std::string category;
        Sample s;
        int strokes = 0;
        // Each record is a header line followed by exactly strokes lines of x y pairs. The label
        // is the rest of the header after one space, spaces included.
        if (!(head >> category >> s.writer >> strokes) || strokes < 1 || head.get() != ' ')
            return false;
        std::getline(head, s.label);
        for (int k = 0; k < strokes; ++k) {
            if (!std::getline(in, line))
                return false;
            std::istringstream points(line);
            s.ink.emplace_back();
            // Reading stops at the first token that is not a number.
            for (InkPoint p; points >> p.x >> p.y;)
                s.ink.back().push_back(p);
        }
        m_samples.push_back(std::move(s));
    }
    return true;
}

bool InkCorpus::readUnipen(const std::string &text)
{
    std::istringstream in(text);
    std::string line;
    bool down = false, inSegment = false;
    while (std::getline(in, line)) {
        if (line.rfind(".SEGMENT", 0) == 0) {
            size_t open = line.find('"'), close = line.rfind('"');
            // The label lies between the first and last quote. A segment without quotes or with an
            // empty label takes no ink, because its pen-downs are skipped until the next segment.
            inSegment = open != std::string::npos && close > open + 1;
            if (inSegment)
                m_samples.push_back({line.substr(open + 1, close - open - 1), {}, -1});
            down = false;
        } else if (line.rfind(".PEN_DOWN", 0) == 0 && inSegment) {
            m_samples.back().ink.emplace_back();
            down = true;
        } else if (line.rfind(".PEN_UP", 0) == 0) {
            down = false;
        } else if (down && !line.empty() && line[0] != '.') {
            std::istringstream point(line);
            InkPoint p;
            if (point >> p.x >> p.y)
                m_samples.back().ink.back().push_back(p);
        }
    }
    return true;
}

bool InkCorpus::readJson(const std::string &text)
{
    JsonCursor json(text);
    std::string key, label;
    // The text must begin {"rawData": { followed by label and list pairs separated by commas.
    if (!json.skip('{') || !json.string(key) || key != "rawData" || !json.skip(':')
        || !json.skip('{'))
        return false;
    do {
        if (!json.string(label) || !json.skip(':'))
            return false;
        // Each label holds a list of samples, each a list of strokes, each a list of points, each
        // a list of numbers.
        bool ok = json.list([&] {
            InkStrokes ink;
            bool sample = json.list([&] {
                ink.emplace_back();
                return json.list([&] {
                    std::vector<float> xy;
                    bool point = json.list([&] {
                        xy.push_back(0);
                        return json.number(xy.back());
                    });
                    // Only the first two numbers of a point are used; a point with fewer is
                    // dropped, but its stroke is kept.
                    if (xy.size() >= 2)
                        ink.back().push_back({xy[0], xy[1]});
                    return point;
                });
            });
            m_samples.push_back({label, std::move(ink), -1});
            return sample;
        });
        if (!ok)
            return false;
    } while (json.skip(','));
    return true;
}

} // namespace zk

/*
 * Reads characters of many writers from xz-compressed text files, one per category, through an xz
 * pipe, and checks each sample's writer against the table that open loads. read gathers the
 * samples that pass the filter from every category in turn, then bringToSize scales each writer's
 * ink to capitalHeight and seat puts each sample's left edge and baseline at zero. open must come
 * first, since stream looks writers up in m_writers, and any failure stores its reason through
 * fail and stops reading.
 */
#include "engine/tools/unipenexport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace zk {

namespace {

// A writer's reference height is that of the capitals and digits where there are enough of
// them, else of the small letters as tall (b, d, ...), else of the x-height letters, which
// stand about this share of a capital's height.
const size_t fewestCapitals = 5;
const size_t fewestSmall = 3;
const float xHeightShare = 0.6f;
const std::string tallLetters = "bdfhklt";
const std::string shortLetters = "acemnorsuvwxz";
// Letters that reach below the baseline: the x-height line tells where their baseline is.
const std::string descending = "gpqy";

// The vector is taken by value, so nth_element reorders a copy. An even count gives the upper
// middle value, so {1,2,3,4} gives 3, and an empty one gives 0.
float median(std::vector<float> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
    return values[values.size() / 2];
}

std::string quoted(const std::string &path)
{
    // Each ' becomes '\'', so a'b turns into 'a'\''b' and the path reaches the shell as one
    // argument.
    std::string out = "'";
    for (char c : path)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct PipeCloser {
    // Lets unique_ptr close the pipe on every early return from stream.
    void operator()(FILE *f) const { pclose(f); }
};

bool readLine(FILE *f, std::string &line)
{
    line.clear();
    char buffer[4096];
    // A line longer than the buffer arrives in chunks, joined until one ends in a newline; a last
    // line without a newline still counts.
    while (std::fgets(buffer, sizeof buffer, f)) {
        line += buffer;
        if (line.back() == '\n') {
            line.pop_back();
            return true;
        }
    }
    return !line.empty();
}

} // namespace

bool UnipenExport::fail(const std::string &reason)
{
    m_error = reason;
    return false;
}

bool UnipenExport::open(const std::string &folder)
{
    m_folder = folder;
    m_samples.clear();
    return m_writers.read(folder + "/writers.tsv") || fail(m_writers.error());
}

bool UnipenExport::stream(const std::string &category, const Filter &filter, const Take &take)
{
    const std::string path = m_folder + "/" + category + ".txt.xz";
    // This is checked first because popen would start even for a missing file, and the failure
    // would show only at pclose.
    if (!std::ifstream(path))
        return fail("cannot read " + path);
    std::unique_ptr<FILE, PipeCloser> pipe(popen(("xz -dc " + quoted(path)).c_str(), "r"));
    if (!pipe)
        return fail("cannot start xz for " + path);
    std::string line;
    size_t count = 0;
    while (readLine(pipe.get(), line)) {
        std::istringstream head(line);
        std::string cat;
        Sample s;
        int strokes = 0;
        // A header reads "category writer strokes label"; the label is the rest of the line after
        // one space, so it may hold spaces.
        if (!(head >> cat >> s.writer >> strokes) || cat != category || strokes < 1
            || head.get() != ' ' || !std::getline(head, s.label) || s.label.empty())
            return fail("malformed sample header in " + path + ": " + line);
        const auto writer = m_writers.writers().find(s.writer);
        if (writer == m_writers.writers().end())
            return fail("unknown writer in " + path + ": " + line);
        for (int k = 0; k < strokes; ++k) {
            // Each stroke is one following line of x y pairs; a line with no pair is dropped, so a
            // sample may end up with no ink.
            if (!readLine(pipe.get(), line))
                return fail("truncated sample in " + path);
            std::istringstream points(line);
            s.ink.emplace_back();
            for (float x, y; points >> x >> y;)
                s.ink.back().push_back({x, y});
            if (s.ink.back().empty())
                s.ink.pop_back();
        }
        // Empty and filtered samples still count, so a file whose samples are all filtered out is
        // no error.
        ++count;
        if (!s.ink.empty() && filter(s.writer, writer->second))
            take(std::move(s), writer->second);
    }
    // The pipe is released before pclose so the deleter does not close it again; a nonzero status
    // means xz failed.
    const int status = pclose(pipe.release());
    if (status != 0)
        return fail("cannot decompress " + path);
    return count > 0 || fail(path + " holds no sample");
}

bool UnipenExport::read(const std::vector<std::string> &categories, const Filter &filter)
{
    auto keep = [this](Sample &&s, const Writer &) { m_samples.push_back(std::move(s)); };
    for (const std::string &category : categories)
        if (!stream(category, filter, keep))
            return false;
    // Scaling comes before seating, because seat measures x-heights in scaled units.
    bringToSize();
    seat();
    return true;
}

void UnipenExport::bringToSize()
{
    struct Heights {
        std::vector<float> capitals, tall, small, all;
    };
    std::map<int, Heights> heights;
    for (const Sample &s : m_samples) {
        const float h = boundingBox(s.ink).height();
        Heights &w = heights[s.writer];
        w.all.push_back(h);
        const char c = s.label.size() == 1 ? s.label[0] : '\0';
        // Multi-character labels become '\0' and count only in all.
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            w.capitals.push_back(h);
        else if (c && tallLetters.find(c) != std::string::npos)
            w.tall.push_back(h);
        else if (c && shortLetters.find(c) != std::string::npos)
            w.small.push_back(h);
    }
    std::map<int, float> scale;
    for (const auto &[writer, w] : heights) {
        // Example: a writer with few capitals and tall letters but 3 short letters of median
        // height 24 gets a reference of 24/0.6 = 40.
        float reference = w.capitals.size() >= fewestCapitals ? median(w.capitals)
                          : w.tall.size() >= fewestSmall      ? median(w.tall)
                          : w.small.size() >= fewestSmall     ? median(w.small) / xHeightShare
                                                              : median(w.all);
        // A zero reference leaves that writer's ink unscaled.
        scale[writer] = reference > 0 ? capitalHeight / reference : 1.0f;
    }
    for (Sample &s : m_samples)
        for (InkStroke &stroke : s.ink)
            for (InkPoint &p : stroke)
                p = {p.x * scale[s.writer], p.y * scale[s.writer]};
}

void UnipenExport::seat()
{
    std::map<int, std::vector<float>> shortHeights;
    for (const Sample &s : m_samples)
        if (s.label.size() == 1 && shortLetters.find(s.label[0]) != std::string::npos)
            shortHeights[s.writer].push_back(boundingBox(s.ink).height());
    for (Sample &s : m_samples) {
        const InkBox b = boundingBox(s.ink);
        float baseline = b.bottom;
        // For g, p, q and y the baseline is the ink's top plus the writer's x-height, unless that
        // lies past the bottom: with a top of 10, a bottom of 60 and an x-height of 24, it is 34.
        if (s.label.size() == 1 && descending.find(s.label[0]) != std::string::npos) {
            const auto own = shortHeights.find(s.writer);
            const float xHeight = own != shortHeights.end() && own->second.size() >= fewestSmall
                                      ? median(own->second)
                                      : xHeightShare * capitalHeight;
            baseline = std::min(b.bottom, b.top + xHeight);
        }
        for (InkStroke &stroke : s.ink)
            for (InkPoint &p : stroke)
                p = {p.x - b.left, p.y - baseline};
    }
}

} // namespace zk

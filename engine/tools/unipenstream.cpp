/*
 * Reads the UNIPEN export for UnipenStream. open loads writers.tsv into a map from writer to
 * group. read decompresses one category file through an xz process and parses it sample by sample,
 * handing each complete sample to take. open must succeed first, because read rejects a sample
 * whose writer is not in that map and takes the sample's group from it.
 */
#include "engine/tools/unipenstream.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zk {

namespace {

// A shell word for the path.
std::string quoted(const std::string &path)
{
    // Each single quote inside the path becomes '\'' (close, escaped quote, reopen), so a'b turns
    // into 'a'\''b' and reaches the shell as one word.
    std::string out = "'";
    for (char c : path)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The next line of the stream, without its line end; false at its end.
bool nextLine(FILE *in, std::string &line)
{
    line.clear();
    // fgets stops one byte short of the buffer, so a longer line comes in several pieces; they are
    // appended until one ends with the newline.
    char buffer[65536];
    while (std::fgets(buffer, sizeof buffer, in)) {
        line += buffer;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            return true;
        }
    }
    return !line.empty();
}

bool parseStroke(const std::string &line, InkStroke &stroke)
{
    std::istringstream in(line);
    long x = 0, y = 0;
    while (in >> x >> y)
        stroke.push_back({float(x), float(y)});
    // A stray token stops the reads before the end of the line, so eof is false and the line is
    // rejected.
    return in.eof() && !stroke.empty();
}

} // namespace

bool UnipenStream::open(const std::string &folder)
{
    m_folder = folder;
    m_groups.clear();
    std::ifstream in(folder + "/writers.tsv");
    std::string line;
    if (!in || !std::getline(in, line) || line.rfind("writer\tsite\tgroup", 0) != 0) {
        m_error = folder + "/writers.tsv: not a writers table";
        return false;
    }
    while (std::getline(in, line)) {
        std::istringstream row(line);
        int writer = 0, group = 0;
        std::string site;
        if (!(row >> writer >> site >> group)) {
            m_error = folder + "/writers.tsv: bad row \"" + line + "\"";
            return false;
        }
        m_groups[writer] = group;
    }
    return !m_groups.empty();
}

bool UnipenStream::read(const std::string &category, const std::function<void(Sample &&)> &take)
{
    const std::string path = m_folder + "/" + category + ".txt.xz";
    FILE *in = popen(("xz -dc " + quoted(path) + " 2>/dev/null").c_str(), "r");
    if (!in) {
        m_error = path + ": cannot start xz";
        return false;
    }
    std::string line;
    bool good = true;
    while (good && nextLine(in, line)) {
        Sample s;
        std::istringstream head(line);
        int strokes = 0;
        // The header must hold a category, a known writer and a positive stroke count, followed by
        // exactly one space. The rest of the line, spaces included, is the label.
        good = (head >> s.category >> s.writer >> strokes) && strokes > 0 && head.get() == ' '
               && m_groups.count(s.writer);
        if (!good)
            break;
        std::getline(head, s.label);
        s.group = m_groups[s.writer];
        s.ink.resize(size_t(strokes));
        for (InkStroke &stroke : s.ink)
            good = good && nextLine(in, line) && parseStroke(line, stroke);
        if (good)
            take(std::move(s));
    }
    // pclose waits for xz. A nonzero exit fails the read even after every sample has been handed
    // on.
    const int status = pclose(in);
    if (!good || status != 0) {
        m_error = path + (good ? ": cannot be read" : ": malformed sample after \"" + line + "\"");
        return false;
    }
    return true;
}

} // namespace zk

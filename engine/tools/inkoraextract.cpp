// Takes the samples a model learns from out of an ink export of many writers, in a compact
// form that the build can keep and train from:
//   inkoraextract <writers.tsv> <output> [--most <n>] [--wide <labels>:<ratio>]
//                 <file>:<labels>...
// Of each file (its category named by the file name before the first dot) the samples whose
// label is one of the characters given, of writers whose group is not held out
// (WriterGroups), at most n of each label per writer; a sample of a label given to --wide
// only when its box is at least ratio times as wide as high (a slash written upright, as a
// one is, would teach a model to read ones as slashes). Each sample is scaled into a box of
// 200 units (aspect kept), its strokes cut down to the points that keep them within half a
// unit, and written with whole coordinates in the export's own form.
#include "engine/strokeform.h"
#include "engine/tools/inkcorpus.h"
#include "engine/tools/writergroups.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>

using namespace zk;

namespace {

const float boxSide = 200.0f;
const float tolerance = 0.5f;

InkStrokes compact(const InkStrokes &ink)
{
    const InkBox box = boundingBox(ink);
    const float extent = std::max({box.width(), box.height(), 1.0f});
    const float scale = boxSide / extent;
    InkStrokes scaled;
    for (const InkStroke &s : ink) {
        scaled.emplace_back();
        for (const InkPoint &p : s)
            scaled.back().push_back({(p.x - box.left) * scale, (p.y - box.top) * scale});
    }
    InkStrokes out;
    for (const InkStroke &s : StrokeForm::simplified(scaled, tolerance)) {
        InkStroke whole;
        for (const InkPoint &p : s) {
            const InkPoint q{std::round(p.x), std::round(p.y)};
            if (whole.empty() || q.x != whole.back().x || q.y != whole.back().y)
                whole.push_back(q);
        }
        if (!whole.empty())
            out.push_back(std::move(whole));
    }
    return out;
}

// The least width against height of some labels' samples.
struct Wide {
    std::string labels;
    float ratio = 0;

    bool keeps(const std::string &label, const InkStrokes &ink) const
    {
        if (labels.find(label) == std::string::npos)
            return true;
        const InkBox box = boundingBox(ink);
        return box.width() >= ratio * box.height();
    }
};

bool parseWide(const std::string &arg, Wide &wide)
{
    const size_t colon = arg.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    wide.labels = arg.substr(0, colon);
    wide.ratio = std::strtof(arg.c_str() + colon + 1, nullptr);
    return wide.ratio > 0;
}

bool extract(const std::string &spec, const WriterGroups &groups, int most, const Wide &wide,
             std::ofstream &out)
{
    const size_t colon = spec.rfind(':');
    if (colon == std::string::npos || colon + 1 == spec.size())
        return false;
    const std::string path = spec.substr(0, colon), labels = spec.substr(colon + 1);
    const std::string name = std::filesystem::path(path).filename().string();
    const std::string category = name.substr(0, name.find('.'));
    InkCorpus corpus;
    if (!corpus.read(path))
        return false;
    std::map<std::pair<int, std::string>, int> taken;
    for (const InkCorpus::Sample &s : corpus.samples()) {
        if (s.label.size() != 1 || labels.find(s.label) == std::string::npos
            || groups.groupOf(s.writer) < 0 || groups.isHeldOutWriter(s.writer)
            || !wide.keeps(s.label, s.ink))
            continue;
        if (most > 0 && taken[{s.writer, s.label}]++ >= most)
            continue;
        const InkStrokes ink = compact(s.ink);
        if (ink.empty())
            continue;
        out << category << ' ' << s.writer << ' ' << ink.size() << ' ' << s.label << '\n';
        for (const InkStroke &stroke : ink) {
            for (size_t i = 0; i < stroke.size(); ++i)
                out << (i ? " " : "") << int(stroke[i].x) << ' ' << int(stroke[i].y);
            out << '\n';
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: %s <writers.tsv> <output> [--most <n>] [--wide <labels>:<ratio>] "
                     "<file>:<labels>...\n",
                     argv[0]);
        return 2;
    }
    WriterGroups groups;
    if (!groups.read(argv[1])) {
        std::fprintf(stderr, "%s\n", groups.error().c_str());
        return 1;
    }
    std::ofstream out(argv[2]);
    int most = 0;
    Wide wide;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--most" && i + 1 < argc) {
            most = std::max(0, std::atoi(argv[++i]));
        } else if (arg == "--wide" && i + 1 < argc) {
            if (!parseWide(argv[++i], wide)) {
                std::fprintf(stderr, "--wide wants <labels>:<ratio>, not %s\n", argv[i]);
                return 2;
            }
        } else if (!extract(arg, groups, most, wide, out)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
    }
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

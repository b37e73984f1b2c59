#pragma once

#include "engine/inkpoint.h"
#include "engine/tools/writergroups.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zk {

// A training export of the UNIPEN corpus: a folder of xz-compressed text files, one per
// category ("1a" digits, "1b" capitals, "1c" small letters, "1d" symbols ... "6" words, "8"
// lines), each sample a header line "<category> <writer> <strokes> <label>" and one
// "x y x y ..." line per stroke, and writers.tsv naming each writer's site and group (y grows
// downwards). A category is either streamed as written, sample by sample, or read whole: then
// each writer's ink is brought to one size, the writer's capitals and digits `capitalHeight`
// units tall, and each character stands on the baseline y = 0 from x = 0 on: a letter with a
// descender hangs below it by as much as the writer's own reach below the x-height, other
// characters stand on it.
class UnipenExport final
{
public:
    static constexpr float capitalHeight = 100.0f;

    using Writer = WriterGroups::Writer;
    struct Sample {
        std::string label;
        int writer = 0;
        InkStrokes ink;
    };
    // Whether a writer's ink is read.
    using Filter = std::function<bool(int writer, const Writer &)>;
    using Take = std::function<void(Sample &&, const Writer &)>;

    // Reads writers.tsv of the folder; false, with the reason in error(), when it cannot.
    bool open(const std::string &folder);
    // Hands each sample of the category whose writer passes the filter to take, in the file's
    // order and in its site's units; false, with the reason in error(), for a file that is
    // missing or malformed (after the samples before the fault).
    bool stream(const std::string &category, const Filter &filter, const Take &take);
    // Keeps the samples of the categories whose writers pass the filter, then brings each
    // writer's ink to one size; false, with the reason in error(), for a file that is missing
    // or malformed.
    bool read(const std::vector<std::string> &categories, const Filter &filter);

    const std::map<int, Writer> &writers() const { return m_writers.writers(); }
    const std::vector<Sample> &samples() const { return m_samples; }
    const std::string &error() const { return m_error; }

    // The writers every model and bench leaves out of training: a tenth of the groups.
    static bool heldOut(const Writer &writer) { return heldOut(writer.group); }
    static bool heldOut(int group) { return WriterGroups::isHeldOut(group); }

private:
    void bringToSize();
    void seat();
    bool fail(const std::string &reason);

    std::string m_folder;
    WriterGroups m_writers;
    std::vector<Sample> m_samples;
    std::string m_error;
};

} // namespace zk

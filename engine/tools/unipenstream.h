#pragma once

#include "engine/inkpoint.h"

#include <functional>
#include <map>
#include <string>

namespace zk {

// The training export of the UNIPEN corpus: a folder of xz-compressed text files, one per
// category ("1a" digits ... "6" words, "8" lines), and writers.tsv, which groups the writers
// that are probably one person. Files are read through `xz -dc`.
class UnipenStream final
{
public:
    struct Sample {
        std::string category;
        int writer = 0;
        int group = 0;
        std::string label;
        InkStrokes ink; // y grows downwards
    };

    // False when the folder has no readable writers.tsv.
    bool open(const std::string &folder);
    const std::string &error() const { return m_error; }

    // Hands each sample of the category to take, in the file's order; false (with error())
    // when the file cannot be read or holds a malformed sample.
    bool read(const std::string &category, const std::function<void(Sample &&)> &take);

    // The groups whose writers every reader keeps out of training, to measure on.
    static bool heldOut(int group) { return group % 10 == 0; }

private:
    std::string m_folder;
    std::map<int, int> m_groups; // of each writer
    std::string m_error;
};

} // namespace zk

#pragma once

#include <map>
#include <string>

namespace zk {

// The groups of writers of an ink export (its writers.tsv: a header, then a row per writer
// with the columns writer, site, group, ...): writers who are probably one person share a
// group, named by its lowest writer number. Models learn from some groups; the rest stay out
// for measuring them on writers they never saw.
class WriterGroups
{
public:
    // False when the file cannot be read or a row is malformed.
    bool read(const std::string &path);
    // -1 for a writer the file does not list.
    int groupOf(int writer) const;
    // Every tenth group (its number a multiple of ten) stays out of training.
    static bool isHeldOut(int group) { return group >= 0 && group % 10 == 0; }
    bool isHeldOutWriter(int writer) const { return isHeldOut(groupOf(writer)); }

private:
    std::map<int, int> m_groups;
};

} // namespace zk

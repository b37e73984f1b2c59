#pragma once

#include <map>
#include <string>

namespace zk {

// The writers of an ink export (its writers.tsv: a header, then a row per writer with the
// columns writer, site, group, ...): writers who are probably one person share a group, named
// by its lowest writer number. Models learn from some groups; the rest stay out for measuring
// them on writers they never saw.
class WriterGroups
{
public:
    struct Writer {
        std::string site;
        int group = -1; // writers of one group are probably one person
    };

    // False, with the reason in error(), when the file cannot be read, does not start with the
    // column names, has a malformed row or names no writer.
    bool read(const std::string &path);
    const std::map<int, Writer> &writers() const { return m_writers; }
    // -1 for a writer the file does not list.
    int groupOf(int writer) const;
    // Every tenth group (its number a multiple of ten) stays out of training.
    static bool isHeldOut(int group) { return group >= 0 && group % 10 == 0; }
    bool isHeldOutWriter(int writer) const { return isHeldOut(groupOf(writer)); }
    const std::string &error() const { return m_error; }

private:
    bool fail(const std::string &reason);

    std::map<int, Writer> m_writers;
    std::string m_error;
};

} // namespace zk

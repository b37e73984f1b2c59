/*
 * Reads the tab-separated writers table into a map from writer number to site and group, and
 * answers a writer's group; each failure stores its reason and returns false.
 */
#include "engine/tools/writergroups.h"

#include <fstream>
#include <sstream>

namespace zk {

// Storing the reason and answering false lets every error path in read end in a single return.
bool WriterGroups::fail(const std::string &reason)
{
    m_error = reason;
    return false;
}

bool WriterGroups::read(const std::string &path)
{
    m_writers.clear();
    std::ifstream in(path);
    if (!in)
        return fail("cannot read " + path);
    std::string line;
    if (!std::getline(in, line) || line.rfind("writer\t", 0) != 0)
        return fail(path + " does not start with the column names");
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        std::istringstream row(line);
        int writer = -1;
        Writer w;
        // Only the first three columns are read, so the site must be one word without spaces; a
        // later row for the same writer replaces the earlier one.
        if (!(row >> writer >> w.site >> w.group) || writer < 0 || w.group < 0)
            return fail("malformed writer line in " + path + ": " + line);
        m_writers[writer] = w;
    }
    // fail answers false, so a table with a header but no rows fails with its own reason.
    return !m_writers.empty() || fail(path + " names no writer");
}

int WriterGroups::groupOf(int writer) const
{
    const auto it = m_writers.find(writer);
    return it == m_writers.end() ? -1 : it->second.group;
}

} // namespace zk

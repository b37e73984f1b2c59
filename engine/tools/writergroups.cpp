#include "engine/tools/writergroups.h"

#include <fstream>
#include <sstream>

namespace zk {

bool WriterGroups::read(const std::string &path)
{
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line) || line.rfind("writer\t", 0) != 0)
        return false;
    m_groups.clear();
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        std::istringstream row(line);
        std::string site;
        int writer = -1, group = -1;
        if (!(row >> writer >> site >> group) || writer < 0 || group < 0)
            return false;
        m_groups[writer] = group;
    }
    return !m_groups.empty();
}

int WriterGroups::groupOf(int writer) const
{
    const auto it = m_groups.find(writer);
    return it == m_groups.end() ? -1 : it->second;
}

} // namespace zk

/*
 * Collects the user's words until finish sorts them, drops duplicates and builds a lexicon of the
 * commonest tier from them; after finish, addWord refuses every word.
 */
#include "engine/lexiconobject.h"

#include "engine/lexicon.h"
#include "engine/zkengine.h"

#include <algorithm>
#include <set>

namespace zk {

LexiconObject::LexiconObject()
    : EngineObject(ZK_TYPE_LEXICON)
{
}

bool LexiconObject::addWord(const std::string &word)
{
    if (m_finished || word.empty() || word.size() > 256)
        return false;
    m_words.push_back(word);
    return true;
}

bool LexiconObject::finish()
{
    std::sort(m_words.begin(), m_words.end());
    // std::unique drops only adjacent repeats, so it needs the sort above.
    m_words.erase(std::unique(m_words.begin(), m_words.end()), m_words.end());
    m_lexicon = std::make_shared<Lexicon>(std::set<std::string>(m_words.begin(), m_words.end()));
    m_finished = true;
    return true;
}

} // namespace zk

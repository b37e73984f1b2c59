#pragma once

#include "engine/engineobject.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class Lexicon;

// The user's words (type 315): filled, then finished, then attached.
class LexiconObject : public EngineObject
{
public:
    LexiconObject();
    bool addWord(const std::string &word);
    bool finish();
    bool isFinished() const { return m_finished; }
    const std::vector<std::string> &words() const { return m_words; }
    // The words as a lexicon of the commonest tier, made as they are finished.
    const std::shared_ptr<const Lexicon> &lexicon() const { return m_lexicon; }

private:
    std::vector<std::string> m_words;
    std::shared_ptr<const Lexicon> m_lexicon;
    bool m_finished = false;
};

} // namespace zk

#pragma once

#include "engine/resourceholder.h"
#include "engine/resulttree.h"
#include "engine/textbuilder.h"
#include "engine/wordcache.h"

#include <memory>
#include <vector>

namespace zk {

class CharsetObject;
class InkInput;

// A recognizer (types 302 and 303): runs its bound input through its resources.
class RecognizerObject : public ResourceHolder
{
public:
    explicit RecognizerObject(uint32_t type);

    void bind(std::shared_ptr<InkInput> input) { m_input = std::move(input); }
    bool setProperty(uint32_t property, const void *value, uint32_t size);
    bool run(zkProgressFn progress, void *context, std::shared_ptr<const CharsetObject> charset);
    const ResultTreePtr &result() const { return m_result; }

private:
    // The lexicon of the attached resources, joined again (and the words read forgotten) when
    // they change.
    const std::shared_ptr<const Lexicon> &lexicon();
    // What the readings of a run depend on besides the ink and the resources.
    std::string contextKey() const;

    std::shared_ptr<InkInput> m_input;
    CandidateLimits m_limits;
    ResultTreePtr m_result;
    std::shared_ptr<const Lexicon> m_lexicon;
    std::vector<std::weak_ptr<EngineObject>> m_lexiconSources;
    std::weak_ptr<const CharsetObject> m_charset;
    WordCache m_words;
};

} // namespace zk

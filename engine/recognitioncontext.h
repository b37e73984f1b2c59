#pragma once

#include "engine/characterclassifier.h"
#include "engine/inkpoint.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zk {

class CharsetObject;
class EngineObject;
class Lexicon;
class ResourceObject;
class WordNetwork;

// What a run may use, gathered from the attached resources: character models (the user's
// first), gestures, the words of lexicons and the labels allowed.
class RecognitionContext
{
public:
    // lexicon: the resources' words (lexiconOf), made once for many runs.
    RecognitionContext(const std::vector<std::shared_ptr<EngineObject>> &resources,
                       std::shared_ptr<const CharsetObject> charset,
                       std::shared_ptr<const Lexicon> lexicon);

    // The words of the resources' word lists and lexicons, each with its commonness.
    static std::shared_ptr<const Lexicon>
    lexiconOf(const std::vector<std::shared_ptr<EngineObject>> &resources);

    bool hasGestures() const { return m_gestures; }
    bool isIdeographic() const { return m_ideographic; }
    bool hasModels() const { return !m_user.empty() || !m_base.empty(); }
    const Lexicon &words() const { return *m_lexicon; }
    // The network that reads whole words of the base models; null when they have none.
    const WordNetwork *wordReader() const { return m_wordReader; }
    // Whether a run may answer the label.
    bool allowed(const std::string &label) const;

    // Sizes that tell characters apart (0 when unknown).
    struct SizeCue {
        float full = 0;      // a full character's size: tells dots from letters
        float capital = 0;   // a capital's height: tells small letters from capitals
        bool inLine = false; // in a line, digits stand as tall as capitals
    };

    // Candidates for one character, best first. With character, the ink may be no character
    // at all (strokes grouped in a line, a piece cut out of a word): character is set to the
    // likelihood that it is one.
    Guesses read(const InkStrokes &ink, const SizeCue &size, int count, float *character = nullptr,
                 CharacterClassifier::Ink kind = CharacterClassifier::Whole) const;

private:
    void merge(Guesses &out, const Guesses &more) const;
    // Ranks the form of each size-only letter pair that fits the ink's height where the
    // models rank either form.
    void rankBySize(Guesses &guesses, float relativeHeight) const;

    std::vector<std::shared_ptr<const ResourceObject>> m_user;
    std::vector<std::shared_ptr<const ResourceObject>> m_base;
    std::shared_ptr<const Lexicon> m_lexicon;
    std::set<std::string> m_symbols;
    std::set<std::string> m_extra;
    std::shared_ptr<const CharsetObject> m_charset;
    const WordNetwork *m_wordReader = nullptr;
    bool m_gestures = false;
    bool m_ideographic = false;
};

} // namespace zk

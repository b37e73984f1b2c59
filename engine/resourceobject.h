#pragma once

#include "engine/characterclassifier.h"
#include "engine/engineobject.h"
#include "engine/templateclassifier.h"
#include "engine/wordnetwork.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class Lexicon;

// A recognition resource (type 320), stored and loaded in the engine's format.
class ResourceObject : public EngineObject
{
public:
    enum Kind : uint8_t {
        Characters = 1, // a character model
        Gestures = 2,   // edit gestures, then letters from its character model
        Words = 3,      // a word list (the language's lexicon)
        Symbols = 4     // the labels a recognizer may answer (others are dropped)
    };
    enum Flag : uint8_t {
        User = 1,    // trained by the user: its candidates come first
        Boxed = 2,   // model sees raw ink in its box (else the canonical form)
        Ideographic = 4, // characters are square, written side by side
        AnyOrder = 8     // the model reads other plausible stroke orders of boxed ink too
    };
    // Boxed ink is cut down to the points that keep its shape within this distance (square
    // units), dropping tremor and curve detail, as the boxed models learnt from ink given by
    // its corners; 0 keeps every point.
    static constexpr float boxedTolerance = 60.0f;

    ResourceObject();

    // The name of the language packages' text models (letters, digits and some symbols).
    static constexpr const char *textModelName = "latin";

    Kind kind = Characters;
    uint8_t flags = 0;
    std::string name;
    std::string modelPath;  // a model file (e.g. installed by a package) ...
    std::string modelBytes; // ... or the model itself
    std::vector<std::string> words; // Words and Symbols
    std::vector<uint8_t> tiers;     // Words: how common each word is, 0 the commonest
    // Samples of real ink (TemplateClassifier), if any: a user's own, which the user's
    // resource reads by; or many writers', which sharpen the network's guesses.
    std::string templates;
    std::string network; // a shape network (ShapeNetwork), if any
    float tolerance = boxedTolerance;
    // A model of a related script (a file) whose readings of the labels that both models
    // know join this model's own.
    std::string companionPath;
    std::string wordNetwork; // a network that reads whole words (WordNetwork), if any

    std::string payload() const;
    // Parses a payload and opens the model; false for bad data or a missing model.
    bool load(const std::string &payload);
    bool open();

    const CharacterClassifier *classifier() const;
    const TemplateClassifier *templateClassifier() const;
    // The network that reads whole words; null when the resource has none.
    const WordNetwork *wordReader() const { return m_wordReader.get(); }
    // Words: the lexicon of the words and their tiers, made as the resource opens.
    const std::shared_ptr<const Lexicon> &lexicon() const { return m_lexicon; }

private:
    std::unique_ptr<CharacterClassifier> m_classifier;
    std::unique_ptr<TemplateClassifier> m_templates;
    std::unique_ptr<WordNetwork> m_wordReader;
    std::shared_ptr<const Lexicon> m_lexicon;
};

} // namespace zk

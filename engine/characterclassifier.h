#pragma once

#include "engine/inkpoint.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class ShapeNetwork;
class TemplateClassifier;
class ZinniaModel;
class ZinniaReader;

struct Guess {
    std::string label;
    float score = 0;  // probability-like, in (0, 1]
    float margin = 0; // the model's own score: above 0 when it takes the ink for this
    bool own = false; // the user's own samples take the ink for this
};
using Guesses = std::vector<Guess>;

// The character models of a resource, read together: a Zinnia model with the ink shaping it
// was trained with, and a shape network with templates of real ink. Where there is a network,
// it reads the ink, and the templates' likeness and the Zinnia model's margins move its
// leading guesses; the Zinnia model reads alone otherwise.
class CharacterClassifier
{
public:
    enum Shaping { Canonical, Boxed };
    struct Sources {
        std::string modelBytes; // a Zinnia model ...
        std::string modelPath;  // ... or the file holding one
        Shaping shaping = Canonical;
        float tolerance = 60;   // boxed ink keeps its shape within this (square units; 0: all)
        bool anyOrder = false;  // the model reads other plausible stroke orders too
        std::string companionPath; // a model of a related script whose readings join in
        std::string network;    // ShapeNetwork payload
        std::string templates;  // TemplateClassifier payload of real ink
    };

    CharacterClassifier();
    ~CharacterClassifier();
    CharacterClassifier(const CharacterClassifier &) = delete;
    CharacterClassifier &operator=(const CharacterClassifier &) = delete;

    // False when a given part does not load, or there is neither model nor network.
    bool open(const Sources &sources);
    bool isOpen() const { return m_model || m_network; }

    // How the ink came: as one character (written so, or strokes that stand together), or as
    // a piece cut out of a word, which the Zinnia model never learnt.
    enum Ink { Whole, Piece };

    // Candidates for the ink, best first. With character, that is set to the likelihood that
    // the ink is one character at all, 1 where the models cannot tell.
    Guesses classify(const InkStrokes &ink, const InkBox &box, int count, Ink kind = Whole,
                     float *character = nullptr) const;

private:
    Guesses fromModel(const InkStrokes &ink, const InkBox &box, int count) const;
    Guesses fromNetwork(const InkStrokes &ink, const InkBox &box, int count, Ink kind,
                        float &character) const;

    std::shared_ptr<const ZinniaModel> m_model;
    std::unique_ptr<ZinniaReader> m_reader;
    std::unique_ptr<ShapeNetwork> m_network;
    std::unique_ptr<TemplateClassifier> m_templates;
    std::vector<int> m_templateLabels; // per network label, its index among the templates'
    Shaping m_shaping = Canonical;
};

} // namespace zk

#pragma once

#include "engine/inkpoint.h"

#include <string>
#include <vector>

namespace zk {

// Labelled characters of real pen ink, y growing downwards.
class InkCorpus
{
public:
    struct Sample {
        std::string label;
        InkStrokes ink;
        int writer = -1; // the writer's number, where the file gives one
    };

    // By the file's name: ".json" files hold {"rawData": {"<label>": [sample, ...]}}, each
    // sample a list of strokes of [x, y] points; ".xz" files are read through xz; other files
    // are UNIPEN text (".SEGMENT ... \"<label>\"", ".PEN_DOWN", "x y" lines, ".PEN_UP") or
    // samples of writers, each a line "<category> <writer> <strokes> <label>" followed by
    // one "x y x y ..." line per stroke. yUp: the file's y grows upwards. False when the file
    // cannot be read, is cut short or holds no sample.
    bool read(const std::string &path, bool yUp = false);
    const std::vector<Sample> &samples() const { return m_samples; }

private:
    bool readUnipen(const std::string &text);
    bool readJson(const std::string &text);
    bool readWriters(const std::string &text);

    std::vector<Sample> m_samples;
};

} // namespace zk

// Writes engine resources in the engine's stored format:
//   inkorapack model <out> <name> <model file> [boxed] [ideographic] [gestures] [words=<file>]
//     (with the shape network and templates that inkoratrain wrote beside the model file, and
//     the word network that inkorawords wrote)
//   inkorapack modelpath <out> <name> <model path> [boxed] [ideographic] [anyorder]
//     [tolerance=<square units>] [companion=<model path>]
//     (anyorder: boxed ink is read in other plausible stroke orders too; tolerance: boxed
//     ink keeps its shape within it, 60 unless given; companion: a model of a related script
//     whose readings of the labels both models know join the model's)
//   inkorapack words <out> <name> <word list, one word a line>...
//     (the lists commonest first, each a tier of commonness; a word keeps its first tier, and
//     only words of letters are taken: no possessives, abbreviations with stops or numbers;
//     words of one letter only from the first list, as every letter may be a word elsewhere;
//     a list named *.dic is a hunspell dictionary: its stems, without their affix flags; one
//     named *.index a dictionary server's index: its headwords; lines that are not UTF-8
//     are read as Latin-1, as some lists are written)
//   inkorapack symbols <out> <name> <label>...
//   inkorapack charset <out> <first-last (hex)>...
#include "engine/charsetobject.h"
#include "engine/lexicon.h"
#include "engine/objectframe.h"
#include "engine/resourceobject.h"
#include "engine/utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

using namespace zk;

namespace {

bool readFile(const std::string &path, std::string &out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// A word of letters (UTF-8 letters beyond ASCII taken as such).
bool isWord(const std::string &line)
{
    return !line.empty() && std::all_of(line.begin(), line.end(), [](char c) {
        return std::isalpha(uint8_t(c)) || uint8_t(c) >= 0x80;
    });
}

std::string fromLatin1(const std::string &line)
{
    std::string out;
    for (char c : line)
        out += Utf8::encode(uint8_t(c));
    return out;
}

bool writeFrame(const std::string &path, uint32_t type, const std::string &payload)
{
    ObjectFrame frame;
    frame.type = type;
    frame.payload = payload;
    std::ofstream out(path, std::ios::binary);
    out << frame.serialize();
    return bool(out);
}

int packResource(int argc, char **argv)
{
    std::string command = argv[1];
    ResourceObject r;
    r.name = argv[3];
    if (command == "model" || command == "modelpath") {
        if (command == "model" && !readFile(argv[4], r.modelBytes))
            return 1;
        if (command == "model") {
            const std::string model = argv[4];
            if (std::filesystem::exists(model + ".network")
                && !readFile(model + ".network", r.network))
                return 1;
            if (std::filesystem::exists(model + ".templates")
                && !readFile(model + ".templates", r.templates))
                return 1;
        }
        if (command == "modelpath")
            r.modelPath = argv[4];
        for (int i = 5; i < argc; ++i) {
            std::string f = argv[i];
            r.flags |= f == "boxed"         ? ResourceObject::Boxed
                       : f == "ideographic" ? ResourceObject::Ideographic
                       : f == "anyorder"    ? ResourceObject::AnyOrder
                                            : 0;
            if (f == "gestures")
                r.kind = ResourceObject::Gestures;
            if (f.rfind("tolerance=", 0) == 0)
                r.tolerance = std::strtof(f.c_str() + 10, nullptr);
            if (f.rfind("companion=", 0) == 0)
                r.companionPath = f.substr(10);
            if (f.rfind("words=", 0) == 0 && !readFile(f.substr(6), r.wordNetwork))
                return 1;
        }
    } else if (command == "words") {
        r.kind = ResourceObject::Words;
        std::set<std::string> seen;
        for (int i = 4; i < argc; ++i) {
            std::ifstream in(argv[i]);
            if (!in)
                return 1;
            const std::string kind = std::filesystem::path(argv[i]).extension().string();
            std::string line;
            if (kind == ".dic")
                std::getline(in, line); // the count of its entries
            while (std::getline(in, line)) {
                if (kind == ".dic")
                    line = line.substr(0, line.find_first_of("/\t \r"));
                else if (kind == ".index")
                    line = line.substr(0, line.find('\t'));
                if (!Utf8::isValid(line))
                    line = fromLatin1(line);
                if (isWord(line) && (i == 4 || line.size() > 1) && seen.insert(line).second) {
                    r.words.push_back(line);
                    r.tiers.push_back(uint8_t(std::min(i - 4, Lexicon::tiers - 1)));
                }
            }
        }
    } else if (command == "symbols") {
        r.kind = ResourceObject::Symbols;
        for (int i = 4; i < argc; ++i)
            r.words.push_back(argv[i]);
    } else {
        return 2;
    }
    return writeFrame(argv[2], ZK_TYPE_RESOURCE, r.payload()) ? 0 : 1;
}

int packCharset(int argc, char **argv)
{
    CharsetObject c;
    for (int i = 3; i < argc; ++i) {
        std::string range = argv[i];
        size_t dash = range.find('-');
        uint32_t a = uint32_t(std::strtoul(range.substr(0, dash).c_str(), nullptr, 16));
        uint32_t b = dash == std::string::npos
                         ? a
                         : uint32_t(std::strtoul(range.substr(dash + 1).c_str(), nullptr, 16));
        c.ranges.push_back({a, b});
    }
    return writeFrame(argv[2], ZK_TYPE_CHARSET, c.payload()) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s model|modelpath|words|symbols|charset <out> ...\n", argv[0]);
        return 2;
    }
    int rc = std::string(argv[1]) == "charset" ? packCharset(argc, argv)
                                               : argc < 5 ? 2 : packResource(argc, argv);
    if (rc)
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return rc;
}

/*
 * Loads the engine's shared library at run time, binds its C entry points to function-pointer
 * members and wraps the few engine calls the benches make. open must succeed before anything else,
 * because every call passes m_id, the engine that open creates, and op fetches functions from the
 * engine's interface tables by interface and slot. recognize clears an input, writes ink into it,
 * times only the recognizer's run and then reads back labels by descending through nested result
 * iterators. Objects fetched during that descent are released in the reverse order they were
 * obtained.
 */
#include "enginelibrary.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <type_traits>
#include <utility>

using namespace zk;

namespace {

// Adapts fread to the engine's read callback. The opaque pointer is the FILE that loadResource
// opened, and the return value is the number of bytes actually read, which is fewer than size at
// end of file.
int32_t readFile(void *buffer, int32_t size, void *file)
{
    return int32_t(std::fread(buffer, 1, size_t(size), static_cast<FILE *>(file)));
}

} // namespace

EngineLibrary::EngineLibrary(std::string name)
    : m_name(std::move(name))
{
}

// Fails if the library won't load, if any of the six symbols is missing, or if engine creation
// answers 0. The && chain stops at the first failure, so m_create runs only after every pointer is
// bound.
bool EngineLibrary::open(const std::string &folder)
{
    void *library = dlopen((folder + "/bin/libInkoraEngine.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return false;
    // Casts dlsym's untyped pointer to the member's own function-pointer type, so each symbol
    // lands in a member declared with its prototype.
    auto bind = [&](auto &f, const char *symbol) {
        f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(library, symbol));
        return f != nullptr;
    };
    // The trailing slash lets recognizer append relative resource paths directly.
    m_packed = folder + "/resources/packed/";
    return bind(m_create, "zkCreateEngine") && bind(m_destroy, "zkDestroyEngine")
           && bind(m_getInterface, "zkGetInterface") && bind(m_loadObject, "zkLoadObject")
           && bind(m_createObject, "zkCreateObject") && bind(m_releaseObject, "zkReleaseObject")
           && (m_id = m_create(ZK_ENGINE_VERSION, nullptr, 0)) != 0;
}

void EngineLibrary::destroy()
{
    // The id is zeroed so that later calls pass 0 rather than a destroyed engine's id.
    m_destroy(m_id);
    m_id = 0;
}

zkId EngineLibrary::createObject(uint32_t type) const
{
    return m_createObject(m_id, type);
}

void EngineLibrary::release(zkId object) const
{
    m_releaseObject(m_id, object);
}

zkId EngineLibrary::loadResource(const std::string &path) const
{
    // Returns 0 when the file can't be opened. Otherwise the engine reads it through readFile, and
    // the file is closed as soon as the load returns.
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return 0;
    zkId r = m_loadObject(m_id, readFile, f);
    std::fclose(f);
    return r;
}

zkId EngineLibrary::recognizer(const std::vector<std::string> &resources, zkId extra) const
{
    // Our handle to each loaded resource is released right after it is attached. The caller's
    // extra object is attached but not released, so it stays the caller's to free.
    zkId r = createObject(ZK_TYPE_RECOGNIZER);
    for (const std::string &path : resources) {
        zkId res = loadResource(m_packed + path);
        op<zkOpAttach>(ZK_IF_RESOURCES, 0)(m_id, r, res);
        release(res);
    }
    if (extra)
        op<zkOpAttach>(ZK_IF_RESOURCES, 0)(m_id, r, extra);
    return r;
}

std::string EngineLibrary::label(zkId iterator) const
{
    // Two passes: the first call, with a null buffer, reports the label's length in b.count. The
    // string gets one extra byte, the second call fills it, and resize trims to the count then
    // reported. For example, count 5 gives a 6-byte string, which is trimmed back to 5.
    zkBuffer b{nullptr, 0};
    op<zkOpLabel>(ZK_IF_CANDIDATES, 2)(m_id, iterator, 0, &b);
    std::string s(b.count + 1, '\0');
    b = {s.data(), uint32_t(s.size())};
    op<zkOpLabel>(ZK_IF_CANDIDATES, 2)(m_id, iterator, 0, &b);
    s.resize(b.count);
    return s;
}

std::vector<std::string> EngineLibrary::firstWordCandidates(zkId reco) const
{
    std::vector<std::string> out;
    // Each level is opened only if the one above exists and its iterator isn't at its end. A
    // missing level leaves every later id 0 and the result empty.
    zkId r = op<zkOpObject>(ZK_IF_RECOGNIZER_RESULT, 0)(m_id, reco);
    zkId t = r ? op<zkOpObject>(ZK_IF_RESULT, 1)(m_id, r) : 0;
    zkId words = t && !op<zkOpAtEnd>(ZK_IF_ITERATOR, 0)(m_id, t)
                     ? op<zkOpObject>(ZK_IF_CANDIDATES, 4)(m_id, t) : 0;
    zkId c = words && !op<zkOpAtEnd>(ZK_IF_ITERATOR, 0)(m_id, words)
                 ? op<zkOpObject>(ZK_IF_SEGMENTS, 5)(m_id, words) : 0;
    for (; c && !op<zkOpAtEnd>(ZK_IF_ITERATOR, 0)(m_id, c); op<zkOpNext>(ZK_IF_ITERATOR, 1)(m_id, c))
        out.push_back(label(c));
    for (zkId o : {c, words, t, r})
        release(o);
    return out;
}

std::vector<std::string> EngineLibrary::firstLabels(zkId reco) const
{
    std::vector<std::string> out;
    zkId r = op<zkOpObject>(ZK_IF_RECOGNIZER_RESULT, 0)(m_id, reco);
    zkId t = r ? op<zkOpObject>(ZK_IF_RESULT, 1)(m_id, r) : 0;
    zkId words = t && !op<zkOpAtEnd>(ZK_IF_ITERATOR, 0)(m_id, t)
                     ? op<zkOpObject>(ZK_IF_CANDIDATES, 4)(m_id, t) : 0;
    // One entry per position of the words iterator, separators included, with "" where the inner
    // iterator is empty or absent.
    for (; words && !op<zkOpAtEnd>(ZK_IF_ITERATOR, 0)(m_id, words);
         op<zkOpNext>(ZK_IF_ITERATOR, 1)(m_id, words)) {
        zkId c = op<zkOpObject>(ZK_IF_SEGMENTS, 5)(m_id, words);
        out.push_back(c && !op<zkOpAtEnd>(ZK_IF_ITERATOR, 0)(m_id, c) ? label(c) : "");
        release(c);
    }
    for (zkId o : {words, t, r})
        release(o);
    return out;
}

size_t EngineLibrary::textWords(zkId reco) const
{
    const std::vector<std::string> labels = firstLabels(reco);
    // Labels other than a lone space or newline count as words. For example, {"the", " ", "fox",
    // "\n"} gives 2.
    return size_t(std::count_if(labels.begin(), labels.end(), [](const std::string &l) {
        return l != " " && l != "\n";
    }));
}

std::string EngineLibrary::text(zkId reco) const
{
    std::string out;
    for (const std::string &l : firstLabels(reco))
        out += l == "\n" ? " " : l;
    return out;
}

void EngineLibrary::addInk(zkId input, const InkStrokes &ink) const
{
    for (const InkStroke &s : ink) {
        std::vector<float> x, y;
        for (const InkPoint &p : s) {
            x.push_back(p.x);
            y.push_back(p.y);
        }
        op<zkOpAddStroke>(ZK_IF_INPUT, 13)(m_id, input, x.data(), 4, y.data(), 4, int32_t(x.size()));
    }
}

ReadTime EngineLibrary::recognize(zkId reco, zkId input, const InkStrokes &ink, uint32_t unit,
                                std::vector<std::string> &got, const InkBox *guide) const
{
    // The input is cleared and its unit started before any ink goes in; for boxed input the guide
    // box is set before the strokes. Adding ink and reading candidates fall outside the timed
    // span.
    op<zkOpClear>(ZK_IF_INPUT, 0)(m_id, input, 0);
    op<zkOpStartUnit>(ZK_IF_INPUT, 2)(m_id, input, unit);
    if (unit == ZK_UNIT_BOXED) {
        InkBox b = guide ? *guide : lineBox(ink);
        op<zkOpGuideBox>(ZK_IF_INPUT, 6)(m_id, input, b.left, b.top, b.width(), b.height());
    }
    addInk(input, ink);
    const ReadTime time = timed([&] { op<zkOpRun>(ZK_IF_RUN, 0)(m_id, reco, nullptr, nullptr); });
    got = firstWordCandidates(reco);
    return time;
}

InkBox EngineLibrary::lineBox(const InkStrokes &ink)
{
    // Gives a square of side h, anchored at the ink's left and bottom, with y growing downward.
    // For example, ink 10 tall with bottom 50 gives h = 21, so the box runs from top 29 to bottom
    // 50 and from left to left + 21.
    InkBox b = boundingBox(ink);
    float h = std::max(b.height(), 21.0f);
    return {b.left, b.bottom - h, b.left + h, b.bottom};
}

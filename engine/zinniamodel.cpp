/*
 * Loads a linear classifier model, from bytes or from a memory-mapped file. One pass validates the
 * layout, and the weights are then regrouped from per-class lists into per-feature columns. A
 * dense column holds a weight for every class; a sparse column lists only the classes that weigh
 * its feature, each with its weight. classify sums value times weight per class in double, in
 * ascending feature order, adds each class's bias, and returns the top labels. scoresOf computes
 * the same sums for chosen classes, and classOf finds a class by its label. Loaded models are
 * shared through a mutex-guarded cache of weak pointers, keyed by content or by file identity.
 */
#include "engine/zinniamodel.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __SSE2__
#include <immintrin.h>
#endif

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <numeric>
#include <string_view>
#include <unordered_map>

namespace zk {

namespace {

// The header's first word, xor-ed with this constant, must equal the whole input's byte length.
const uint32_t magicId = 0xef71821; // Zinnia's model magic, xor-ed with the file size
const uint32_t modelVersion = 1;
const size_t labelSize = 16;
const size_t nodeSize = 8;          // int32 index, float weight
// The smallest record a class can take: a label, a bias, and the terminating node. It bounds the
// class count before anything is allocated.
const size_t leastClassSize = labelSize + 4 + nodeSize;

struct ClassEntry {
    size_t nodes; // offset of the first weight node
    size_t count;
};

template <class T>
bool take(std::string_view bytes, size_t &pos, T &value)
{
    // Returns false when fewer than sizeof(T) bytes remain, leaving pos unchanged. The memcpy also
    // avoids unaligned reads.
    if (bytes.size() - pos < sizeof(T))
        return false;
    std::memcpy(&value, bytes.data() + pos, sizeof(T));
    pos += sizeof(T);
    return true;
}

void node(std::string_view bytes, size_t pos, int32_t &index, float &weight)
{
    // No bounds check is made. Callers pass only node positions that read's first pass has already
    // checked.
    std::memcpy(&index, bytes.data() + pos, 4);
    std::memcpy(&weight, bytes.data() + pos + 4, 4);
}

template <class Visit>
void forEachNode(std::string_view bytes, const std::vector<ClassEntry> &entries, Visit visit)
{
    // Replays the validated lists class by class and, within each class, in ascending index order.
    // Sparse columns rely on this order to fill their class lists ascending.
    for (uint32_t c = 0; c < entries.size(); ++c) {
        for (size_t k = 0, pos = entries[c].nodes; k < entries[c].count; ++k, pos += nodeSize) {
            int32_t index = 0;
            float weight = 0;
            node(bytes, pos, index, weight);
            visit(c, index, weight);
        }
    }
}

// A number per feature index: a table for indices as small as Zinnia's features give, a hash
// map beyond.
class ColumnNumbers
{
public:
    explicit ColumnNumbers(int32_t maxIndex)
    {
        // Indices below 2^22 get a table of maxIndex + 1 counters. A larger index falls back to a
        // hash map, so a single huge index does not allocate millions of slots.
        if (maxIndex < tableLimit)
            m_table.assign(size_t(maxIndex) + 1, 0);
    }

    uint32_t &operator[](int32_t index)
    {
        // With the map, an unseen index is inserted with 0. With the table, index must not exceed
        // maxIndex.
        return m_table.empty() ? m_map[index] : m_table[size_t(index)];
    }

    // Visits the indices that have a number, ascending.
    template <class Visit>
    void forEachAscending(Visit visit)
    {
        if (!m_table.empty()) {
            for (size_t i = 0; i < m_table.size(); ++i) {
                // Zero slots are taken as absent. While counting, every index that occurs has a
                // count of at least 1.
                if (m_table[i])
                    visit(int32_t(i), m_table[i]);
            }
            return;
        }
        std::vector<int32_t> keys;
        keys.reserve(m_map.size());
        for (const auto &entry : m_map)
            keys.push_back(entry.first);
        std::sort(keys.begin(), keys.end());
        for (int32_t key : keys)
            visit(key, m_map[key]);
    }

private:
    static const int32_t tableLimit = 1 << 22;
    std::vector<uint32_t> m_table;
    std::unordered_map<int32_t, uint32_t> m_map;
};

struct DenseTerm {
    // Points at a dense column's weight for class 0; the column holds one weight per class.
    const float *weights; // one per class
    float value;
};

#if defined(__GNUC__) && defined(__x86_64__)
#define ZK_WIDE_DENSE
// The same sums as addDense, eight classes at a time.
__attribute__((target("avx2"))) size_t addDenseWide(double *sums, size_t classes,
                                                     const std::vector<DenseTerm> &terms)
{
    size_t c = 0;
    // Handles whole blocks of eight classes and returns how many it covered. The caller's SSE and
    // scalar loops then finish the rest.
    for (; c + 8 <= classes; c += 8) {
        __m256d low = _mm256_loadu_pd(sums + c), high = _mm256_loadu_pd(sums + c + 4);
        for (const DenseTerm &t : terms) {
            // Each product is formed in float and only then widened to double. This matches the
            // scalar loop's double(float * float), so every path gives the same bits.
            const __m256 p = _mm256_mul_ps(_mm256_loadu_ps(t.weights + c), _mm256_set1_ps(t.value));
            low = _mm256_add_pd(low, _mm256_cvtps_pd(_mm256_castps256_ps128(p)));
            high = _mm256_add_pd(high, _mm256_cvtps_pd(_mm256_extractf128_ps(p, 1)));
        }
        _mm256_storeu_pd(sums + c, low);
        _mm256_storeu_pd(sums + c + 4, high);
    }
    return c;
}
#endif

// Adds the terms to every class's sum in their order, each product rounded to float first.
void addDense(double *sums, size_t classes, const std::vector<DenseTerm> &terms)
{
    if (terms.empty())
        return;
    size_t c = 0;
#ifdef ZK_WIDE_DENSE
    // The CPU check runs once, on the first call.
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide)
        c = addDenseWide(sums, classes, terms);
#endif
#ifdef __SSE2__
    // Continues four classes at a time from wherever the eight-wide loop stopped.
    for (; c + 4 <= classes; c += 4) {
        __m128d low = _mm_loadu_pd(sums + c), high = _mm_loadu_pd(sums + c + 2);
        for (const DenseTerm &t : terms) {
            const __m128 p = _mm_mul_ps(_mm_loadu_ps(t.weights + c), _mm_set1_ps(t.value));
            low = _mm_add_pd(low, _mm_cvtps_pd(p));
            high = _mm_add_pd(high, _mm_cvtps_pd(_mm_movehl_ps(p, p)));
        }
        _mm_storeu_pd(sums + c, low);
        _mm_storeu_pd(sums + c + 2, high);
    }
#endif
    // The classes left over, one at a time.
    for (; c < classes; ++c) {
        double sum = sums[c];
        for (const DenseTerm &t : terms)
            sum += double(t.weights[c] * t.value);
        sums[c] = sum;
    }
}

// A single mutex guards the cache map and every load made through shared.
std::mutex cacheMutex;

// Indices of the models in use, by their whole bytes or their file's identity; a key that only
// summed the bytes could hand one model's index to another.
std::map<std::string, std::weak_ptr<const ZinniaModel>> &cache()
{
    static std::map<std::string, std::weak_ptr<const ZinniaModel>> models;
    return models;
}

std::string bytesKey(const std::string &bytes)
{
    // The key holds the whole content, so different byte strings never share a model.
    return "bytes " + bytes;
}

std::string fileKey(const std::string &path)
{
    // The key combines size, modification time to the nanosecond, and path. It is empty when stat
    // fails, and shared then returns null.
    struct stat s {};
    if (::stat(path.c_str(), &s) != 0)
        return std::string();
    return "file " + std::to_string(s.st_size) + ' ' + std::to_string(s.st_mtim.tv_sec) + '.'
           + std::to_string(s.st_mtim.tv_nsec) + ' ' + path;
}

// A model file mapped for reading while its index is built.
class MappedFile
{
public:
    explicit MappedFile(const std::string &path)
    {
        // O_CLOEXEC keeps the descriptor from passing to child processes. The mapping stays valid
        // after close.
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat s {};
        // A file that is empty, over 32 bits in size, or cannot be mapped leaves bytes empty.
        // fromFile then gives no model.
        if (::fstat(fd, &s) == 0 && s.st_size > 0 && uint64_t(s.st_size) <= UINT32_MAX) {
            void *data = ::mmap(nullptr, size_t(s.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (data != MAP_FAILED)
                m_bytes = std::string_view(static_cast<const char *>(data), size_t(s.st_size));
        }
        ::close(fd);
    }
    ~MappedFile()
    {
        // Unmaps only when a mapping was made.
        if (!m_bytes.empty())
            ::munmap(const_cast<char *>(m_bytes.data()), m_bytes.size());
    }
    MappedFile(const MappedFile &) = delete;
    MappedFile &operator=(const MappedFile &) = delete;

    std::string_view bytes() const { return m_bytes; }

private:
    std::string_view m_bytes;
};

template <class Load>
std::shared_ptr<const ZinniaModel> shared(const std::string &key, Load load)
{
    if (key.empty())
        return nullptr;
    std::lock_guard<std::mutex> lock(cacheMutex);
    auto &models = cache();
    // For a new key, operator[] inserts an empty weak pointer, and its lock yields null.
    if (auto model = models[key].lock())
        return model;
    // Loading happens under the lock, so two threads asking for the same model build it once.
    std::shared_ptr<const ZinniaModel> model = load();
    // Expired entries are pruned on each load. This includes the empty placeholder just inserted,
    // which the next lines restore only when the load succeeds.
    for (auto it = models.begin(); it != models.end();)
        it = it->second.expired() ? models.erase(it) : std::next(it);
    if (model)
        models[key] = model;
    return model;
}

} // namespace

std::shared_ptr<const ZinniaModel> ZinniaModel::fromBytes(const std::string &bytes)
{
    return shared(bytesKey(bytes), [&bytes]() -> std::shared_ptr<const ZinniaModel> {
        std::shared_ptr<ZinniaModel> model(new ZinniaModel);
        return model->read(bytes) ? model : nullptr;
    });
}

std::shared_ptr<const ZinniaModel> ZinniaModel::fromFile(const std::string &path)
{
    return shared(fileKey(path), [&path]() -> std::shared_ptr<const ZinniaModel> {
        // The mapping lives only inside this lambda. read copies the labels and weights into the
        // model's own vectors.
        const MappedFile file(path);
        std::shared_ptr<ZinniaModel> model(new ZinniaModel);
        return !file.bytes().empty() && model->read(file.bytes()) ? model : nullptr;
    });
}

bool ZinniaModel::read(std::string_view bytes)
{
    size_t pos = 0;
    uint32_t magic = 0, version = 0, classes = 0;
    if (!take(bytes, pos, magic) || !take(bytes, pos, version) || !take(bytes, pos, classes))
        return false;
    // Besides the size and version checks, the class count must fit the remaining bytes at
    // leastClassSize each. This bounds the vectors allocated next.
    if ((magic ^ magicId) != bytes.size() || version != modelVersion || classes == 0
        || classes > (bytes.size() - pos) / leastClassSize)
        return false;

    // First pass: check every class.
    std::vector<ClassEntry> entries(classes);
    m_labels.resize(classes);
    m_bias.resize(classes);
    int32_t maxIndex = 0;
    for (uint32_t c = 0; c < classes; ++c) {
        if (bytes.size() - pos < labelSize + 4)
            return false;
        const char *label = bytes.data() + pos;
        // A label must end with a NUL within its 16 bytes; its text is what comes before the NUL.
        const void *end = std::memchr(label, '\0', labelSize);
        if (!end)
            return false;
        m_labels[c].assign(label, static_cast<const char *>(end));
        pos += labelSize;
        // This cannot fail: the check above left room for the label and the 4-byte bias.
        take(bytes, pos, m_bias[c]);
        if (!std::isfinite(m_bias[c]))
            return false;
        // The first node's offset is kept for the two later passes over the nodes.
        entries[c].nodes = pos;
        int32_t previous = -1;
        for (;;) {
            int32_t index = 0;
            float weight = 0;
            if (bytes.size() - pos < nodeSize)
                return false;
            node(bytes, pos, index, weight);
            pos += nodeSize;
            // Index -1 ends a class's list.
            if (index == -1)
                break;
            // Since previous starts at -1 and indices must rise strictly, every stored index is at
            // least 0.
            if (index <= previous || !std::isfinite(weight))
                return false; // Zinnia writes each class's indices ascending, once each
            previous = index;
            ++entries[c].count;
        }
        // A class with no nodes contributes -1, which does not change maxIndex.
        maxIndex = std::max(maxIndex, previous);
    }
    // Trailing bytes make the model invalid.
    if (pos != bytes.size())
        return false;

    // Then count the classes of each feature index, and lay out the columns: dense for the
    // indices that most classes weigh, class lists for the rest.
    ColumnNumbers numbers(maxIndex);
    // Each index's slot first counts the classes that weigh it.
    forEachNode(bytes, entries, [&numbers](uint32_t, int32_t index, float) { ++numbers[index]; });
    uint32_t dense = 0, sparse = 0;
    numbers.forEachAscending([&](int32_t index, uint32_t &number) {
        const uint32_t count = number;
        // A column is dense when at least half of the classes weigh it. With 10 classes, an index
        // weighed by 5 is dense (5 * 2 >= 10), but one weighed by 4 is sparse. The 64-bit product
        // cannot overflow.
        const bool isDense = uint64_t(count) * 2 >= classes;
        uint32_t &next = isDense ? dense : sparse;
        // The slot now holds the column number, for the fill pass to look up.
        number = uint32_t(m_columns.size());
        // Columns are pushed in ascending index order, so column() can binary-search them. A dense
        // column takes classes slots in m_dense; a sparse one takes count slots.
        m_columns.push_back({index, isDense, next, next + (isDense ? classes : count)});
        next = m_columns.back().end;
    });
    m_dense.assign(dense, 0.0f);
    m_classes.resize(sparse);
    m_weights.resize(sparse);
    std::vector<uint32_t> filled(m_columns.size(), 0);
    // Because forEachNode goes class by class, each sparse column's class list comes out
    // ascending. scoresOf relies on this.
    forEachNode(bytes, entries, [&](uint32_t c, int32_t index, float weight) {
        const uint32_t number = numbers[index];
        const Column &col = m_columns[number];
        if (col.dense) {
            // Classes that do not weigh a dense column's index keep weight 0 there.
            m_dense[col.begin + c] = weight;
        } else {
            const uint32_t at = col.begin + filled[number]++;
            m_classes[at] = c;
            m_weights[at] = weight;
        }
    });
    m_byLabel.resize(classes);
    std::iota(m_byLabel.begin(), m_byLabel.end(), 0u);
    // A stable sort by label means that, for duplicate labels, classOf finds the lowest class
    // number.
    std::stable_sort(m_byLabel.begin(), m_byLabel.end(),
                     [this](uint32_t a, uint32_t b) { return m_labels[a] < m_labels[b]; });
    return true;
}

const ZinniaModel::Column *ZinniaModel::column(int index) const
{
    // Binary search over the columns, which are sorted by index.
    auto it = std::lower_bound(m_columns.begin(), m_columns.end(), index,
                               [](const Column &c, int i) { return c.index < i; });
    return it != m_columns.end() && it->index == index ? &*it : nullptr;
}

std::vector<ZinniaModel::Score> ZinniaModel::classify(const ZinniaFeatures &features,
                                                      size_t count) const
{
    std::vector<Score> best;
    // Invalid features, a count of 0, or a model with no classes give an empty result.
    if (!features.isValid() || count == 0 || m_labels.empty())
        return best;
    const size_t classes = m_labels.size();
    // Each class's terms arrive in ascending index order and add up in double, as in
    // Zinnia's merge, so the sums are the same to the last bit.
    std::vector<double> sums(classes, 0.0);
    // Consecutive dense columns are gathered into a run and added in one pass over the classes.
    std::vector<DenseTerm> run; // consecutive dense columns, added in one pass
    int previous = INT_MIN;
    for (const ZinniaFeatures::Feature &f : features.features()) {
        if (f.index < 0)
            break; // as in Zinnia, whose merge ends at a negative index
        // An index equal to the one just before it is counted only once.
        if (f.index == previous)
            continue;
        previous = f.index;
        const Column *col = column(f.index);
        if (!col)
            continue;
        if (col->dense) {
            run.push_back({m_dense.data() + col->begin, f.value});
            continue;
        }
        // Pending dense terms are flushed before a sparse column. Each class's terms then still
        // add in ascending index order, which floating-point sums depend on.
        addDense(sums.data(), classes, run);
        run.clear();
        for (uint32_t k = col->begin; k < col->end; ++k)
            sums[m_classes[k]] += double(m_weights[k] * f.value);
    }
    // Flushes the run left after the last feature.
    addDense(sums.data(), classes, run);
    std::vector<float> scores(classes);
    for (size_t c = 0; c < classes; ++c)
        scores[c] = float(m_bias[c] + sums[c]);
    // Best first; a tie goes to the later class, as in Zinnia.
    std::vector<uint32_t> order(classes);
    std::iota(order.begin(), order.end(), 0u);
    count = std::min(count, classes);
    std::partial_sort(order.begin(), order.begin() + count, order.end(),
                      [&scores](uint32_t a, uint32_t b) {
                          // Equal scores put the higher class first: classes 3 and 7 tied give 7
                          // before 3.
                          return scores[a] != scores[b] ? scores[a] > scores[b] : a > b;
                      });
    best.reserve(count);
    for (size_t i = 0; i < count; ++i)
        best.push_back({m_labels[order[i]], scores[order[i]], order[i]});
    return best;
}

std::vector<float> ZinniaModel::scoresOf(const ZinniaFeatures &features,
                                         const std::vector<uint32_t> &classes) const
{
    std::vector<float> scores;
    if (!features.isValid())
        return scores;
    std::vector<double> sums(classes.size(), 0.0);
    int previous = INT_MIN;
    for (const ZinniaFeatures::Feature &f : features.features()) {
        if (f.index < 0)
            break;
        if (f.index == previous)
            continue;
        previous = f.index;
        const Column *col = column(f.index);
        if (!col)
            continue;
        // A dense column is read directly at each requested class. A sparse column is
        // binary-searched, and a class missing from it adds nothing.
        for (size_t k = 0; k < classes.size(); ++k) {
            if (col->dense) {
                sums[k] += double(m_dense[col->begin + classes[k]] * f.value);
                continue;
            }
            // A sparse column lists its classes ascending.
            const auto first = m_classes.begin() + col->begin, last = m_classes.begin() + col->end;
            const auto it = std::lower_bound(first, last, classes[k]);
            if (it != last && *it == classes[k])
                sums[k] += double(m_weights[size_t(it - m_classes.begin())] * f.value);
        }
    }
    scores.reserve(classes.size());
    for (size_t k = 0; k < classes.size(); ++k)
        scores.push_back(float(m_bias[classes[k]] + sums[k]));
    return scores;
}

int ZinniaModel::classOf(const std::string &label) const
{
    const auto it = std::lower_bound(m_byLabel.begin(), m_byLabel.end(), label,
                                     [this](uint32_t c, const std::string &l) { return m_labels[c] < l; });
    // Gives -1 when no class has the label.
    return it != m_byLabel.end() && m_labels[*it] == label ? int(*it) : -1;
}

} // namespace zk

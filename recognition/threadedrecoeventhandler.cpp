/*
 * Drives the handwriting engine for one recognizer. It feeds the model's ink into an engine input
 * object, runs recognition from a zero-delay single-shot timer and converts the engine's result
 * tree back into model segments. Each input call restarts the timer, so the burst of calls made by
 * one update ends in a single run of recognize. m_strokes and m_unitStarts record the fed strokes
 * and where each recognition unit starts, and reachOf uses them to map the engine's unit and
 * component numbers back to strokes. Converted words are cached in m_words across results.
 * Resources attach to the trainer while one exists, otherwise to the recognizer.
 */
#include "recognition/threadedrecoeventhandler.h"

#include "model/charclasses.h"
#include "model/merging.h"
#include "model/resultbuilding.h"
#include "model/metatypes.h"
#include "model/respacing.h"
#include "model/segmentwalk.h"
#include "recognition/engineoperation.h"
#include "recognition/recognizermutex.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>
#include <climits>

namespace {

constexpr quint32 propSpeedQuality = ZK_PROP_SPEED_QUALITY;
constexpr int maxEngineCount = 1 << 16; // sanity bound on sizes the engine reports

const EngineEntryPoints &entryPoints()
{
    return engineBinding().entryPoints;
}

// Owns the UTF-8 bytes that the engine's zkText view points into. The object must outlive the
// engine call that reads the view, and get refreshes the pointer and size on each call.
struct Utf8Text
{
    explicit Utf8Text(const QString &s) : bytes(s.toUtf8()) {}
    const zkText *get() const
    {
        text = {bytes.constData(), uint32_t(bytes.size())};
        return &text;
    }
    QByteArray bytes;
    mutable zkText text{};
};

// The boxes of an all-box word in writing order of the language.
QList<Stroke> orderedStrokes(const InkRange &ink, bool leftToRight)
{
    QList<Stroke> list = ink.strokes();
    // Free strokes, and words that mix free strokes with boxes, keep their stored order. Only an
    // all-box word is sorted by centroid x: ascending for left-to-right writing, descending
    // otherwise.
    if (list.isEmpty() || !ink.isAllOfKind(Stroke::Box))
        return list;
    std::sort(list.begin(), list.end(), [leftToRight](const Stroke &a, const Stroke &b) {
        return leftToRight ? a.centroid().x() < b.centroid().x()
                           : a.centroid().x() > b.centroid().x();
    });
    return list;
}

// Character segments of the words of a tree, in tree order.
QList<Segment> characterSegments(const Segment &root)
{
    QList<Segment> characters;
    for (const Segment &word : root.segmentsOfType(ResultNode::Word))
        characters += word.selectedCandidate().children();
    return characters;
}

// Appends the value's bytes to a key.
template <typename T>
void appendBytes(QByteArray &key, const T &value)
{
    key.append(reinterpret_cast<const char *>(&value), qsizetype(sizeof(T)));
}

// Returns the first character whose ink meets the box, or an empty segment when none does.
Segment characterOf(const QList<Segment> &characters, const Stroke &box)
{
    const InkRange whole = InkRange::fromStroke(box);
    for (const Segment &c : characters) {
        if (c.ink().intersects(whole))
            return c;
    }
    return Segment();
}

} // namespace

ThreadedRecoEventHandler::ThreadedRecoEventHandler(zkId engine, const RecognizerEngine &parameters)
    : m_engine(engine), m_parameters(parameters)
{
    // Registering the model types lets results be carried by queued signals between the handler's
    // thread and the owner's thread.
    registerModelMetaTypes();
    qRegisterMetaType<zkId>("zkId");
    // A single shot with zero delay folds many input calls into one recognize call.
    m_timer.setSingleShot(true);
    // Without an engine or a bound library the handler stays unconfigured and the timer is never
    // connected, so recognize never runs.
    if (!m_engine || !engineBinding().isBound())
        return;
    const EngineEntryPoints &e = entryPoints();
    m_recognizer = e.zkCreateObject(m_engine, ZK_TYPE_RECOGNIZER);
    if (!m_recognizer)
        return;
    // Only the low byte is passed, for example 0x1234 gives 0x34; zero leaves the engine's own
    // setting.
    if (m_parameters.speedQualityCompromise != 0) {
        const quint8 speed = quint8(m_parameters.speedQualityCompromise & 0xff);
        e.zkSetProperty(m_engine, m_recognizer, propSpeedQuality, &speed, 1);
    }
    // parameter4, parameter3 and parameter2 become the character, word and text limits, the same
    // mapping candidateLimit uses for levels 2, 1 and 0.
    e.zkSetProperty(m_engine, m_recognizer, ZK_PROP_LIMIT_CHARACTERS, &m_parameters.parameter4, 4);
    e.zkSetProperty(m_engine, m_recognizer, ZK_PROP_LIMIT_WORDS, &m_parameters.parameter3, 4);
    e.zkSetProperty(m_engine, m_recognizer, ZK_PROP_LIMIT_TEXT, &m_parameters.parameter2, 4);
    m_input = e.zkCreateObject(m_engine, ZK_TYPE_INK_INPUT);
    // Configured only when both the recognizer and the input object exist.
    m_configured = m_input != 0;
    connect(&m_timer, &QTimer::timeout, this, &ThreadedRecoEventHandler::recognize);
}

ThreadedRecoEventHandler::~ThreadedRecoEventHandler()
{
    // Resources are detached before the recognizer they hang on is released.
    detachAllResources();
    release(m_input);
    release(m_recognizer);
    release(m_trainer);
    release(m_trainingSet);
}

// Zero ids and an unbound library are ignored, so callers can release without checking.
void ThreadedRecoEventHandler::release(zkId object) const
{
    if (object && engineBinding().isBound())
        entryPoints().zkReleaseObject(m_engine, object);
}

void ThreadedRecoEventHandler::abortRecognition()
{
    // m_keepGoing is written from the owner's thread here and read by the engine's progress
    // callback in the handler's thread, so both sides take recognizerMutex.
    QMutexLocker lock(&recognizerMutex());
    m_keepGoing = false;
}

bool ThreadedRecoEventHandler::keepsGoing() const
{
    QMutexLocker lock(&recognizerMutex());
    return m_keepGoing;
}

// The engine calls this during a run; the return value tells it whether to continue, and it is
// false once abortRecognition has run.
bool engineProgressCallback(int32_t, int32_t, void *context)
{
    return static_cast<ThreadedRecoEventHandler *>(context)->keepsGoing();
}

// Training asks trainingProgress, which always answers true, so a training run is never stopped
// from here.
bool trainingProgressCallback(int32_t value, int32_t bound, void *context)
{
    return static_cast<ThreadedRecoEventHandler *>(context)->trainingProgress(value, bound);
}

QString ThreadedRecoEventHandler::logPrefix() const
{
    // Reads up to three bytes of the code and drops NULs; the default code {'?',0,0,0} gives
    // "Recognizer[?] :".
    return QStringLiteral("Recognizer[%1] :")
        .arg(QString::fromLatin1(m_parameters.languageCode, 3).remove(QChar(0)));
}

// ---- input ----

void ThreadedRecoEventHandler::updateRecognitionResultEvent(RecognitionResult result,
                                                            QRectF optionalCharBox)
{
    updateRecognitionResultEvent(result, optionalCharBox, false);
}

void ThreadedRecoEventHandler::updateRecognitionResultEvent(RecognitionResult result)
{
    updateRecognitionResultEvent(result, QRectF(), false);
}

void ThreadedRecoEventHandler::updateRecognitionResultEvent(RecognitionResult result,
                                                            QRectF optionalCharBox,
                                                            bool isoMode)
{
    // The whole result is fed again from scratch on every update, so the input and the stroke
    // bookkeeping start empty.
    clear();
    const zkId unit = isoMode ? BoxedUnit : FreeUnit;
    const double u = result.layout().lineSpacing;
    const QList<double> &baselines = result.layout().linePositions;
    // The first line box spans two line spacings above the first baseline and one spacing wide.
    // For example, u = 10 and a baseline of 100 give (0, 80, 10, 20).
    QRectF lineBox(0, baselines.isEmpty() ? 0 : baselines.first() - 2 * u, u, 2 * u);
    int line = 0;
    // A character whose ink lies inside this range is fed with addAlienCharacter instead of its
    // own label.
    const InkRange alienInk = result.cachedInk(2);
    const bool leftToRight = m_parameters.flags & RecognizerConfig::LeftToRight;
    const QList<Segment> characters = characterSegments(result.root());
    // pending says that a unit must be started before the next item. In free mode every box and
    // pen stroke shares one unit. In isolated mode pending stays true, so each box and each
    // following pen stroke starts its own unit.
    bool pending = true;
    QList<Stroke> pen; // written free: fed in the order they were written, after the boxes
    for (const Segment &word : result.root().segmentsOfType(ResultNode::Word)) {
        // A new-line word moves the line box to the next baseline; past the last baseline the box
        // stays where it is.
        if (word.selectedCandidate().isNewLine() && ++line < baselines.size())
            lineBox.moveTop(baselines.at(line) - 2 * u);
        for (const Stroke &s : orderedStrokes(word.ink(), leftToRight)) {
            // In isolated mode pen strokes are fed at once in word order; in free mode they are
            // collected and fed after all boxes.
            if (s.kind() != Stroke::Box) {
                if (isoMode)
                    addPenStrokes({s}, unit, pending, optionalCharBox);
                else
                    pen.append(s);
                continue;
            }
            if (isoMode || pending)
                startRecognitionUnit(unit);
            pending = isoMode;
            const Segment character = characterOf(characters, s);
            // Isolated mode feeds the character's label as a string, while free mode feeds a
            // character object with the box's geometry.
            if (isoMode)
                addString(character);
            else if (!alienInk.isEmpty() && alienInk.contains(character.ink()))
                addAlienCharacter(character, s.boundingRect(), lineBox);
            else
                addCharacter(character, s.boundingRect());
            // m_strokes must follow the feeding order, because reachOf counts a unit's components
            // from that unit's start in this list.
            m_strokes.append(s);
        }
    }
    // The engine follows the pen from stroke to stroke: the writing order tells a row that
    // slopes from two rows, where the last reading's order of words would keep a row it
    // split in two.
    std::stable_sort(pen.begin(), pen.end(), [](const Stroke &a, const Stroke &b) {
        // Earlier strokes come first; strokes with equal stamps keep their word order because the
        // sort is stable.
        return b.stamp().isLaterThan(a.stamp());
    });
    addPenStrokes(pen, unit, pending, optionalCharBox);
    m_timer.start(0);
}

// A unit is started only when one is pending. The guide box goes with that start and only when it
// has positive width and height; with no boxes fed, the first pen stroke opens the single free
// unit.
void ThreadedRecoEventHandler::addPenStrokes(const QList<Stroke> &strokes, zkId unit,
                                             bool &pending, QRectF optionalCharBox)
{
    for (const Stroke &s : strokes) {
        if (pending) {
            startRecognitionUnit(unit);
            pending = false;
            if (optionalCharBox.width() > 0 && optionalCharBox.height() > 0)
                setGuideBox(optionalCharBox.x(), optionalCharBox.y(), optionalCharBox.width(),
                            optionalCharBox.height());
        }
        addStroke(s);
        m_strokes.append(s);
    }
}

void ThreadedRecoEventHandler::addStroke(Stroke stroke)
{
    // Each path element becomes one point, and the x and y coordinates go to the engine as
    // separate float arrays.
    const QPainterPath path = stroke.path();
    const int n = path.elementCount();
    QList<float> x(n), y(n);
    for (int i = 0; i < n; ++i) {
        x[i] = float(path.elementAt(i).x);
        y[i] = float(path.elementAt(i).y);
    }
    engineCall<zkOpAddStroke>(m_engine, ZK_IF_INPUT, 13, m_input, x.constData(), 4, y.constData(),
                              4, n);
    m_timer.start(0);
}

void ThreadedRecoEventHandler::addString(Segment charSeg)
{
    const Utf8Text text(charSeg.selectedCandidate().label());
    engineCall<zkOpAddString>(m_engine, ZK_IF_INPUT, 4, m_input, 0, text.get());
    m_timer.start(0);
}

// When toggling the width of the first character gives an ASCII graphic character, the whole label
// becomes that one character; other labels pass unchanged.
void ThreadedRecoEventHandler::addCharacter(Segment charSeg, QRectF rect)
{
    const ResultNode candidate = charSeg.selectedCandidate();
    QString label = candidate.label();
    if (!label.isEmpty()) {
        const QChar toggled = toggleCharWidth(label.at(0));
        if (isCharOfClass(toggled, AsciiGraphicClass))
            label = QString(toggled);
    }
    addCharacterObject(label, candidate.score(), rect);
}

void ThreadedRecoEventHandler::addAlienCharacter(Segment, QRectF charRect, QRectF alienRect)
{
    // The box is centred horizontally on the character's box and takes the line box's top and
    // height. For example, a character at x 40 with width 20 and a line box 10 wide give x 45.
    const QRectF box(charRect.x() + charRect.width() / 2 - alienRect.width() / 2, alienRect.y(),
                     alienRect.width(), alienRect.height());
    addCharacterObject(QStringLiteral("8"), 1.0f, box);
}

void ThreadedRecoEventHandler::addCharacterObject(const QString &label, float score,
                                                  const QRectF &rect)
{
    if (!engineBinding().isBound())
        return;
    // A fresh character object carries one candidate and is released right after the input has
    // taken it.
    const zkId character = entryPoints().zkCreateObject(m_engine, ZK_TYPE_CHARACTER);
    const Utf8Text text(label);
    engineCall<zkOpAddCandidate>(m_engine, ZK_IF_CHARACTER, 1, character, 0, text.get(), score);
    engineCall<zkOpAddCharacter>(m_engine, ZK_IF_INPUT, 15, m_input, character, float(rect.x()),
                                 float(rect.y()), float(rect.width()), float(rect.height()));
    release(character);
    m_timer.start(0);
}

void ThreadedRecoEventHandler::startRecognitionUnit(zkId unit)
{
    engineCall<zkOpStartUnit>(m_engine, ZK_IF_INPUT, 2, m_input, unit);
    // Records the index the unit's first stroke will have, so it must run before that stroke is
    // appended to m_strokes.
    m_unitStarts.append(m_strokes.size());
    m_timer.start(0);
}

void ThreadedRecoEventHandler::setGuideBox(float x, float y, float width, float height)
{
    engineCall<zkOpGuideBox>(m_engine, ZK_IF_INPUT, 6, m_input, x, y, width, height);
    m_timer.start(0);
}

void ThreadedRecoEventHandler::clear()
{
    // The engine input and both bookkeeping lists are emptied together so that stroke indices stay
    // aligned with the engine's components.
    engineCall<zkOpClear>(m_engine, ZK_IF_INPUT, 0, m_input, 0);
    m_strokes.clear();
    m_unitStarts.clear();
    m_timer.start(0);
}

void ThreadedRecoEventHandler::recognize()
{
    m_timer.stop();
    // The input is bound to the recognizer only on the first run.
    if (!m_inputBound) {
        engineCall<zkOpBind>(m_engine, ZK_IF_BIND, 1, m_recognizer, m_input);
        m_inputBound = true;
    }
    {
        QMutexLocker lock(&recognizerMutex());
        // Resetting the flag before the run means an abort that arrived earlier does not cancel
        // this run.
        m_keepGoing = true;
    }
    engineCall<zkOpRun>(m_engine, ZK_IF_RUN, 0, m_recognizer, &engineProgressCallback,
                        static_cast<void *>(this));
    // An aborted run emits nothing; a finished run with no candidates emits an empty result.
    if (!keepsGoing())
        return;
    emit result(hasCandidates() ? buildRecognitionResult() : RecognitionResult());
}

// ---- engine objects ----

zkId ThreadedRecoEventHandler::loadEngineObject(const QString &path) const
{
    // Returns 0 without an engine, without a bound library or when the file cannot be opened;
    // otherwise the engine reads through engineStreamRead with the QFile as context.
    if (!m_engine || !engineBinding().isBound())
        return 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const zkId object = entryPoints().zkLoadObject(m_engine, engineStreamRead, &file);
    file.close();
    return object;
}

// Returns false in the same cases as loadEngineObject, otherwise the engine's answer to writing
// through engineStreamWrite.
bool ThreadedRecoEventHandler::storeEngineObject(const QString &path, zkId object) const
{
    if (!m_engine || !engineBinding().isBound())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const bool ok = entryPoints().zkStoreObject(m_engine, object, engineStreamWrite, &file, 0);
    file.close();
    return ok;
}

// A zero id, such as a failed load, gives false. The caller's id is released whether or not the
// attach succeeds, and the word cache is emptied because new resources can change the engine's
// answers.
bool ThreadedRecoEventHandler::attachResource(zkId object)
{
    if (!object)
        return false;
    const bool ok = engineCall<zkOpAttach>(m_engine, ZK_IF_RESOURCES, 0,
                                           m_trainer ? m_trainer : m_recognizer, object);
    release(object);
    m_words.clear();
    return ok;
}

bool ThreadedRecoEventHandler::addResource(const QString &file)
{
    const bool ok = attachResource(loadEngineObject(file));
    // Only a file whose name contains "-ak" gets the extra knowledge object; any other file
    // returns the attach result directly.
    if (!ok || !QFileInfo(file).fileName().contains(QLatin1String("-ak")))
        return ok;
    const zkId knowledge = entryPoints().zkCreateObject(m_engine, ZK_TYPE_KNOWLEDGE);
    if (!knowledge)
        return false;
    const Utf8Text first(QString::fromUcs4(U"\U000F0000", 1));
    const Utf8Text second(QString::fromUcs4(U"\U000F0001", 1));
    // If preparing the knowledge object fails, it is released and false is returned, while the
    // file's resource stays attached.
    if (!engineCall<zkOpPrepare>(m_engine, ZK_IF_KNOWLEDGE, 1, knowledge)
        || !engineCall<zkOpAddText>(m_engine, ZK_IF_KNOWLEDGE, 4, knowledge, 0, first.get())
        || !engineCall<zkOpAddText>(m_engine, ZK_IF_KNOWLEDGE, 4, knowledge, 0, second.get())) {
        release(knowledge);
        return false;
    }
    // The result reports the file's attach; attachResource also releases the knowledge id.
    attachResource(knowledge);
    return ok;
}

// Returns an owned lexicon id, or 0 when anything fails, in which case the partial lexicon is
// released. An empty word list still goes through the finish call.
zkId ThreadedRecoEventHandler::buildLexicon(const QStringList &words)
{
    if (!m_engine || !engineBinding().isBound())
        return 0;
    const zkId lexicon = entryPoints().zkCreateObject(m_engine, ZK_TYPE_LEXICON);
    if (!lexicon)
        return 0;
    for (const QString &word : words) {
        const Utf8Text text(word);
        if (!engineCall<zkOpAddText>(m_engine, ZK_IF_LEXICON, 0, lexicon, 0, text.get())) {
            release(lexicon);
            return 0;
        }
    }
    if (!engineCall<zkOpFinish>(m_engine, ZK_IF_LEXICON_FINISH, 1, lexicon, 0, 0)) {
        release(lexicon);
        return 0;
    }
    return lexicon;
}

void ThreadedRecoEventHandler::detachAllResources()
{
    // The cache is emptied even when there is no recognizer.
    m_words.clear();
    if (!m_recognizer)
        return;
    uint32_t left = engineCall<zkOpCount>(m_engine, ZK_IF_RESOURCES, 2, m_recognizer);
    // Bounded by the first count, so an engine that keeps its resources
    // cannot hold the destructor.
    for (uint32_t n = left; n > 0 && left > 0; --n) {
        // Each pass takes resource 0 again, because the one before it has been detached; a zero id
        // ends the loop.
        const zkId resource = engineCall<zkOpGet>(m_engine, ZK_IF_RESOURCES, 3, m_recognizer, 0u);
        if (!resource)
            break;
        engineCall<zkOpDetach>(m_engine, ZK_IF_RESOURCES, 1, m_recognizer, resource);
        release(resource);
        left = engineCall<zkOpCount>(m_engine, ZK_IF_RESOURCES, 2, m_recognizer);
    }
}

// ---- training ----

bool ThreadedRecoEventHandler::initTrainer()
{
    // Any earlier trainer and training set are released before new ones are made. False when
    // either creation fails, which can leave a trainer without a set.
    if (!m_engine || !engineBinding().isBound())
        return false;
    release(m_trainer);
    m_trainer = entryPoints().zkCreateObject(m_engine, ZK_TYPE_TRAINER);
    if (!m_trainer)
        return false;
    release(m_trainingSet);
    m_trainingSet = entryPoints().zkCreateObject(m_engine, ZK_TYPE_TRAINING_SET);
    return m_trainingSet != 0;
}

void ThreadedRecoEventHandler::clearTrainingSet()
{
    if (!m_engine || !engineBinding().isBound())
        return;
    // Replaces the set with a new, empty one; the result of the creation is not checked here.
    release(m_trainingSet);
    m_trainingSet = entryPoints().zkCreateObject(m_engine, ZK_TYPE_TRAINING_SET);
}

// The sample is whatever the input object holds, so the ink must be fed before this call.
bool ThreadedRecoEventHandler::addTrainingSample(QString label)
{
    if (!m_trainingSet)
        return false;
    const Utf8Text text(label);
    return engineCall<zkOpAddSample>(m_engine, ZK_IF_TRAINING_SET, 1, m_trainingSet, m_input, 0,
                                     text.get());
}

bool ThreadedRecoEventHandler::removeTrainingSample(int index)
{
    if (!m_trainingSet)
        return false;
    return engineCall<zkOpRemoveSample>(m_engine, ZK_IF_TRAINING_SET, 2, m_trainingSet,
                                        int64_t(index));
}

// Always continues.
bool ThreadedRecoEventHandler::trainingProgress(int, int)
{
    return true;
}

// Attach and run failures return false and keep the trainer and set. After a successful run both
// are released and zeroed whatever the store gives, so initTrainer must run again before the next
// training.
bool ThreadedRecoEventHandler::trainAndStore(const QString &path)
{
    if (!m_trainer || !m_trainingSet)
        return false;
    if (!engineCall<zkOpAttach>(m_engine, ZK_IF_RESOURCES, 0, m_trainer, m_trainingSet))
        return false;
    if (!engineCall<zkOpRun>(m_engine, ZK_IF_RUN, 0, m_trainer, &trainingProgressCallback,
                             static_cast<void *>(this)))
        return false;
    const zkId resource = engineCall<zkOpObject>(m_engine, ZK_IF_TRAINED, 0, m_trainer);
    // Only a stored resource counts as success: the caller goes on to name
    // the file in a configuration.
    const bool stored = resource && storeEngineObject(path, resource);
    release(m_trainer);
    release(m_trainingSet);
    release(resource);
    m_trainer = 0;
    m_trainingSet = 0;
    return stored;
}

// Needs a trainer as well as a set.
bool ThreadedRecoEventHandler::storeTrainingSet(const QString &path)
{
    if (!m_trainer || !m_trainingSet)
        return false;
    return storeEngineObject(path, m_trainingSet);
}

// The old set is released first; a failed load leaves no set at all.
bool ThreadedRecoEventHandler::loadTrainingSet(const QString &path)
{
    if (!m_trainer)
        return false;
    release(m_trainingSet);
    m_trainingSet = loadEngineObject(path);
    return m_trainingSet != 0;
}

// ---- result conversion ----

namespace {

// A zero object gives 0 without calling the engine, so chains of these calls pass a missing object
// through.
zkId engineObjectCall(zkId engine, uint32_t interfaceNumber, int index, zkId object)
{
    return object ? engineCall<zkOpObject>(engine, interfaceNumber, index, object) : 0;
}

// A null iterator counts as being at its end.
bool iteratorAtEnd(zkId engine, uint32_t interfaceNumber, zkId iterator)
{
    return !iterator || engineCall<zkOpAtEnd>(engine, interfaceNumber, 0, iterator) != 0;
}

// A UTF-8 label read by two calls of fill: the first asks its size.
template <typename Fill>
QString engineLabel(Fill fill)
{
    // The first call with an empty buffer reports the size. The second gets one extra byte, and
    // the result is cut to the reported count, capped by the first size. For example, 5 reported
    // gives a 6-byte buffer and 5 bytes kept.
    zkBuffer buffer{nullptr, 0};
    fill(&buffer);
    const int size = int(qMin<uint32_t>(buffer.count, maxEngineCount));
    QByteArray bytes(size + 1, '\0');
    buffer = {bytes.data(), uint32_t(size + 1)};
    fill(&buffer);
    bytes.truncate(int(qMin<uint32_t>(buffer.count, uint32_t(size))));
    return QString::fromUtf8(bytes);
}

QString candidateLabel(zkId engine, zkId candidates)
{
    return engineLabel([=](zkBuffer *buffer) {
        engineCall<zkOpLabel>(engine, ZK_IF_CANDIDATES, 2, candidates, 0, buffer);
    });
}

// The same two-call pattern as engineLabel. A count of 0 leaves the list empty, and the second
// call gets a null buffer of size 0.
QList<zkInkRecord> inkRecords(zkId engine, zkId segments)
{
    zkInkRecords records{nullptr, 0};
    engineCall<zkOpInkRanges>(engine, ZK_IF_SEGMENTS, 2, segments, &records);
    QList<zkInkRecord> list(int(qMin<uint32_t>(records.count, maxEngineCount)));
    records = {list.data(), uint32_t(list.size())};
    engineCall<zkOpInkRanges>(engine, ZK_IF_SEGMENTS, 2, segments, &records);
    list.resize(int(qMin<uint32_t>(records.count, uint32_t(list.size()))));
    return list;
}

// One interval of point indices, first to last inclusive, on one stroke.
StrokeRange strokePiece(const Stroke &s, int first, int last)
{
    StrokeRange piece;
    piece.setStroke(s);
    piece.addInterval(first, last);
    return piece;
}

} // namespace

// Level 0 is the whole text, level 1 a word and deeper levels a character.
int ThreadedRecoEventHandler::candidateLimit(int level) const
{
    switch (level) {
    case 0:
        return m_parameters.parameter2;
    case 1:
        return m_parameters.parameter3;
    default:
        return m_parameters.parameter4;
    }
}

bool ThreadedRecoEventHandler::hasCandidates() const
{
    const zkId result = engineObjectCall(m_engine, ZK_IF_RECOGNIZER_RESULT, 0, m_recognizer);
    const zkId candidates = engineObjectCall(m_engine, ZK_IF_RESULT, 1, result);
    const bool any = !iteratorAtEnd(m_engine, ZK_IF_CANDIDATES, candidates);
    release(candidates);
    release(result);
    return any;
}

bool ThreadedRecoEventHandler::isSeparatorLabel(zkId segments) const
{
    // The iterator is stepped forward to the selected candidate. If there are fewer candidates
    // than that, the label stays empty and the segment counts as a separator.
    const zkId candidates = engineObjectCall(m_engine, ZK_IF_SEGMENTS, 5, segments);
    const int selected = engineCall<zkOpSelected>(m_engine, ZK_IF_SEGMENTS, 3, segments);
    for (int i = 0; i < selected && !iteratorAtEnd(m_engine, ZK_IF_CANDIDATES, candidates); ++i)
        engineCall<zkOpNext>(m_engine, ZK_IF_CANDIDATES, 1, candidates);
    const QString label = iteratorAtEnd(m_engine, ZK_IF_CANDIDATES, candidates)
                              ? QString()
                              : candidateLabel(m_engine, candidates);
    release(candidates);
    // A no-break space arrives as its UTF-8 form.
    return label.isEmpty() || label == QLatin1String(" ") || label == QString(QChar(0xA0))
           || label == QLatin1String("\n");
}

// Turns each ink record's unit, component and point range into one entry per stroke, where the
// stroke index is the unit's start plus the component. Only the record's first stroke keeps its
// first point, and only its last stroke keeps its last point; strokes in between run from 0 to
// INT_MAX. For example, with unit starts {0,3}, five strokes and a record spanning units 0 to 1
// and components 2 to 0, the entries are stroke 2 from firstPoint and stroke 3 up to lastPoint.
// Units or components beyond what was fed are dropped; with no unit starts everything is one unit
// from stroke 0.
QList<ThreadedRecoEventHandler::Reach>
ThreadedRecoEventHandler::reachOf(const QList<zkInkRecord> &records) const
{
    QList<Reach> out;
    const int units = m_unitStarts.isEmpty() ? 1 : m_unitStarts.size();
    for (const zkInkRecord &r : records) {
        for (int u = qMax(0, int(r.firstUnit)); u <= r.lastUnit && u < units; ++u) {
            const int base = m_unitStarts.isEmpty() ? 0 : m_unitStarts.at(u);
            const int end = u + 1 < m_unitStarts.size() ? m_unitStarts.at(u + 1) : m_strokes.size();
            const int firstC = u == r.firstUnit ? r.firstComponent : 0;
            const int lastC = u == r.lastUnit ? r.lastComponent : end - base - 1;
            for (int c = qMax(0, firstC); c <= lastC && base + c < end; ++c) {
                const bool first = u == r.firstUnit && c == r.firstComponent;
                const bool last = u == r.lastUnit && c == r.lastComponent;
                out.append({base + c, first ? int(r.firstPoint) : 0,
                            last ? int(r.lastPoint) : INT_MAX, first, last});
            }
        }
    }
    return out;
}

void ThreadedRecoEventHandler::addInk(Segment &segment, zkId segments) const
{
    const QList<zkInkRecord> records = inkRecords(m_engine, segments);
    if (records.isEmpty())
        return;
    const bool separator = isSeparatorLabel(segments);
    for (const Reach &reach : reachOf(records)) {
        const Stroke &t = m_strokes.at(reach.stroke);
        // A separator gets no pen ink. Otherwise the point range is clipped to the path, so
        // INT_MAX becomes the last point, and an empty range adds nothing.
        if (t.kind() == Stroke::Pen) {
            if (separator)
                continue;
            const int top = t.path().elementCount() - 1;
            const int from = qMax(0, reach.firstPoint);
            const int to = qMin(top, reach.lastPoint);
            if (from <= to)
                segment.addStrokeRange(strokePiece(t, from, to));
        } else if (!separator || !(reach.first || reach.last)) {
            segment.addStrokeRange(strokePiece(t, 0, 1));
        }
    }
}

// The key bytes are the record count, the raw records, lastLevel and the selected index, then each
// candidate's length, UTF-16 text and score. The strokes reached are kept too, so the same records
// over other ink do not match.
ConvertedWords::Key ThreadedRecoEventHandler::wordKey(zkId segments, int lastLevel) const
{
    ConvertedWords::Key key;
    QByteArray &out = key.answer;
    const QList<zkInkRecord> records = inkRecords(m_engine, segments);
    appendBytes(out, int(records.size()));
    out.append(reinterpret_cast<const char *>(records.constData()),
               records.size() * qsizetype(sizeof(zkInkRecord)));
    for (const Reach &reach : reachOf(records))
        key.strokes.append(m_strokes.at(reach.stroke));
    const int selected = engineCall<zkOpSelected>(m_engine, ZK_IF_SEGMENTS, 3, segments);
    appendBytes(out, lastLevel);
    appendBytes(out, selected);
    const zkId candidates = engineObjectCall(m_engine, ZK_IF_SEGMENTS, 5, segments);
    // The same count convertSegment converts at level 1, so the key covers exactly the candidates
    // the cached word holds.
    const int limit = qMax(candidateLimit(1), selected + 1);
    for (int i = 0; i < limit && !iteratorAtEnd(m_engine, ZK_IF_CANDIDATES, candidates); ++i) {
        const QString label = candidateLabel(m_engine, candidates);
        appendBytes(out, int(label.size()));
        out.append(reinterpret_cast<const char *>(label.constData()),
                   label.size() * qsizetype(sizeof(QChar)));
        appendBytes(out, engineCall<zkOpScore>(m_engine, ZK_IF_CANDIDATES, 3, candidates));
        engineCall<zkOpNext>(m_engine, ZK_IF_CANDIDATES, 1, candidates);
    }
    release(candidates);
    return key;
}

Segment ThreadedRecoEventHandler::convertWord(zkId segments, int lastLevel) const
{
    const ConvertedWords::Key key = wordKey(segments, lastLevel);
    if (const Segment *known = m_words.find(key))
        return *known;
    // A miss is converted from level 1 and rebuilt before it is cached, so a hit returns the
    // rebuilt form.
    const Segment word = rebuildSegmentTree(convertSegment(segments, 1, lastLevel), InkRange(), false);
    m_words.keep(key, word);
    return word;
}

Segment ThreadedRecoEventHandler::convertSegment(zkId segments, int level, int lastLevel) const
{
    Segment s;
    zkId candidates;
    int firstChoice = 0;
    // A null segments id stands for the whole result. Its candidates come from the recognizer's
    // result, and it has no ink records of its own, so its ink is computed from its children
    // afterwards.
    if (!segments) {
        const zkId result = engineObjectCall(m_engine, ZK_IF_RECOGNIZER_RESULT, 0, m_recognizer);
        candidates = engineObjectCall(m_engine, ZK_IF_RESULT, 1, result);
        release(result);
    } else {
        addInk(s, segments);
        candidates = engineObjectCall(m_engine, ZK_IF_SEGMENTS, 5, segments);
        firstChoice = engineCall<zkOpSelected>(m_engine, ZK_IF_SEGMENTS, 3, segments);
    }
    // At least the selected candidate is always converted, and it is selected right after it is
    // appended. For example, a limit of 2 with selection 3 converts four candidates and selects
    // the fourth.
    const int limit = qMax(candidateLimit(level), firstChoice + 1);
    for (int i = 0; i < limit && !iteratorAtEnd(m_engine, ZK_IF_CANDIDATES, candidates); ++i) {
        s.appendCandidate(convertCandidate(candidates, level, lastLevel));
        engineCall<zkOpNext>(m_engine, ZK_IF_CANDIDATES, 1, candidates);
        if (i == firstChoice)
            s.selectLastCandidate();
    }
    release(candidates);
    if (!segments)
        s.setInk(textInk(s));
    return s;
}

// Joins the word ink of every candidate with every fed stroke whole, so the root also covers ink
// that no word reached.
InkRange ThreadedRecoEventHandler::textInk(const Segment &text) const
{
    InkRange ink;
    for (const ResultNode &candidate : text.candidates())
        for (const Segment &word : candidate.children())
            for (const StrokeRange &piece : word.ink().pieces())
                ink.add(piece);
    for (const Stroke &t : m_strokes)
        ink.add(strokePiece(t, 0, t.path().elementCount() - 1));
    return ink;
}

ResultNode ThreadedRecoEventHandler::convertCandidate(zkId candidates, int level,
                                                      int lastLevel) const
{
    ResultNode n;
    n.setScore(engineCall<zkOpScore>(m_engine, ZK_IF_CANDIDATES, 3, candidates));
    // Below lastLevel a candidate gets children and no label. Children of level 0 are words and go
    // through the word cache, while deeper children are converted directly at the next level.
    if (level < lastLevel) {
        const zkId children = engineObjectCall(m_engine, ZK_IF_CANDIDATES, 4, candidates);
        while (!iteratorAtEnd(m_engine, ZK_IF_SEGMENTS, children)) {
            n.appendChild(level == 0 ? convertWord(children, lastLevel)
                                     : convertSegment(children, level + 1, lastLevel));
            n.setLabel(QString());
            engineCall<zkOpNext>(m_engine, ZK_IF_SEGMENTS, 1, children);
        }
        release(children);
        return n;
    }
    const QString label = candidateLabel(m_engine, candidates);
    n.setLabel(label);
    // With CjkWords set, a leaf whose first character is East Asian and not CJK punctuation is
    // flagged as a word.
    if ((m_parameters.flags & RecognizerConfig::CjkWords) && !label.isEmpty()
        && isCharOfClass(label.at(0), EastAsianClass)
        && !isCharOfClass(label.at(0), CjkPunctuationClass))
        n.setWordFlag(1);
    return n;
}

QList<double> ThreadedRecoEventHandler::baselinesFromEngine(const QList<InkRange> &lines,
                                                            double *spacing) const
{
    QList<double> positions;
    const auto lineMetrics = engineBinding().lineMetrics;
    // The line-metrics entry point is optional; without it the list comes back empty and the
    // caller falls back to ink boxes.
    if (!lineMetrics)
        return positions;
    const int count = qBound(0, lineMetrics(m_engine, m_recognizer, nullptr, 0), maxEngineCount);
    QList<zkLineMetrics> metrics(count);
    const int filled = qBound(0, lineMetrics(m_engine, m_recognizer, metrics.data(), count), count);
    const bool leftToRight = m_parameters.flags & RecognizerConfig::LeftToRight;
    for (int i = 0; i < qMin(filled, int(lines.size())); ++i) {
        const QRectF box = lines.at(i).boundingRect();
        // The baseline is the engine's line equation evaluated at the line's trailing edge: the
        // right edge for left-to-right writing, the left edge otherwise. For example, slope 0.1,
        // intercept 50 and edge 200 give 70.
        const double edge = leftToRight ? box.x() + box.width() : box.x();
        positions.append(edge * metrics.at(i).slope + metrics.at(i).intercept);
        // Only the first line sets the spacing, and the spacing is left unchanged when the engine
        // reports no lines.
        if (i == 0)
            *spacing = metrics.at(i).height;
    }
    return positions;
}

RecognitionResult ThreadedRecoEventHandler::buildRecognitionResult() const
{
    RecognitionResult r;
    // Converts levels 0 to parameter1, and the word cache rolls over only after the whole tree is
    // converted.
    r.setRoot(convertSegment(0, 0, m_parameters.parameter1));
    m_words.finishResult();
    const QList<InkRange> lines = inkRangesPerLine(r.root());
    ResultLayout layout;
    layout.linePositions = baselinesFromEngine(lines, &layout.lineSpacing);
    // Without engine metrics each baseline is the bottom of its line's ink box, and the spacing is
    // the first line's height.
    if (layout.linePositions.isEmpty()) {
        for (const InkRange &line : lines) {
            const QRectF box = line.boundingRect();
            layout.linePositions.append(box.y() + box.height());
        }
        if (!lines.isEmpty())
            layout.lineSpacing = lines.first().boundingRect().height();
    }
    if (m_parameters.flags & RecognizerConfig::LeftToRight)
        layout.alignment = Qt::AlignLeft;
    // When both direction flags are set, right alignment wins because it is assigned last.
    if (m_parameters.flags & RecognizerConfig::RightToLeft)
        layout.alignment = Qt::AlignRight;
    r.layout() = layout;
    return respaceResult(r, SplitStandAloneCharacters | CollapseSeparators);
}

// ---- training set read back ----

RecognitionResult ThreadedRecoEventHandler::convertEngineResult()
{
    if (!m_trainingSet)
        return RecognitionResult();
    // Each sample of the training set becomes its own result, and the results are merged into one.
    const int count =
        qBound(0, engineCall<zkOpSampleCount>(m_engine, ZK_IF_TRAINING_SET, 0, m_trainingSet),
               maxEngineCount);
    QList<RecognitionResult> samples;
    for (int i = 0; i < count; ++i)
        samples.append(sampleResult(i));
    return mergeResults(samples, 0);
}

RecognitionResult ThreadedRecoEventHandler::sampleResult(int64_t index) const
{
    const QString label = engineLabel([this, index](zkBuffer *buffer) {
        engineCall<zkOpSampleLabel>(m_engine, ZK_IF_TRAINING_SET, 4, m_trainingSet, index, 0,
                                    buffer);
    });

    Segment s;
    // Each sample's ink begins with a unit box stroke, followed by the sample's own strokes; the
    // label becomes the one selected candidate.
    s.addInk(InkRange::fromStroke(makeBoxStroke(QRectF(0, 0, 1, 1), 0.0)));
    const zkId ink =
        engineCall<zkOpSampleInk>(m_engine, ZK_IF_TRAINING_SET, 3, m_trainingSet, index);
    for (const Stroke &t : sampleStrokes(ink))
        s.addInk(InkRange::fromStroke(t));
    release(ink);
    ResultNode candidate;
    candidate.setLabel(label);
    s.appendCandidate(candidate);
    s.selectLastCandidate();
    return resultFromSegment(s);
}

QList<Stroke> ThreadedRecoEventHandler::sampleStrokes(zkId ink) const
{
    QList<Stroke> list;
    if (!ink)
        return list;
    const int strokeCount =
        qBound(0, engineCall<zkOpInkStrokes>(m_engine, ZK_IF_INK, 1, ink), maxEngineCount);
    for (int s = 0; s < strokeCount; ++s) {
        const int n =
            qBound(0, engineCall<zkOpInkPoints>(m_engine, ZK_IF_INK, 2, ink, s), maxEngineCount);
        QList<float> x(n), y(n);
        const int nx = engineCall<zkOpInkCoordinates>(m_engine, ZK_IF_INK, 3, ink, s, x.data(), n);
        const int ny = engineCall<zkOpInkCoordinates>(m_engine, ZK_IF_INK, 4, ink, s, y.data(), n);
        // x and y are fetched separately, so only the smaller of the two counts, capped at n, is
        // used; a stroke with no points is skipped and the rest become polylines.
        const int points = qBound(0, qMin(nx, ny), n);
        if (points == 0)
            continue;
        QPainterPath path(QPointF(x.at(0), y.at(0)));
        for (int i = 1; i < points; ++i)
            path.lineTo(x.at(i), y.at(i));
        list.append(makePathStroke(path));
    }
    return list;
}

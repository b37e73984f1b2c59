#pragma once

#include "model/gestureset.h"
#include "model/inklocation.h"
#include "model/inkrangeinfo.h"
#include "modes/cursivegap.h"
#include "pad/padtimer.h"
#include "pad/scrivelscene.h"
#include "pad/updater.h"

#include <QPointF>

#include <memory>

class CursiveCaret;
class CursiveGuideLines;
class CursiveLayoutAnimation;
class CursiveMarkGroup;
class CursiveOracle;
class CursiveViewFit;
class CursiveWordGroups;
class QGraphicsItem;
class QGraphicsItemGroup;
class QGraphicsLineItem;
class QGraphicsRectItem;
class TypeSetItem;

// The pad controller of free cursive writing: hands new ink to its oracle,
// turns the oracle's answers and the recognizer's readings into the model,
// and typesets words once their ink is old enough.
class CursiveUpdater : public Updater
{
    Q_OBJECT
public:
    CursiveUpdater(const BehaviourSettings &behaviour, ScrivelScene *scene,
                   Qt::Alignment writingDirection, const PadHost &host = PadHost());
    ~CursiveUpdater() override;

    QRectF visibleSceneRect() const override;

    // Where results are respaced: on the new reading before the merge when
    // set, on the merged model otherwise (the default).
    void setRespaceBeforeMerge(bool on) { m_respaceBeforeMerge = on; }

    CursiveOracle *oracle() const { return m_oracle; }
    const PadTimer &typeSetTimer() const { return m_typeSetTimer; }
    const PadTimer &layoutTimer() const { return m_layoutTimer; }
    CursiveLayoutAnimation *layoutAnimation() const { return m_layoutAnimation; }
    QGraphicsItemGroup *wordGroup() const;
    QGraphicsItemGroup *strokeGroup() const;
    // The suggestion rectangles of the magic view; null while it is off.
    QGraphicsItemGroup *markGroup() const;
    QGraphicsRectItem *caretItem() const;
    QGraphicsLineItem *guideLine(int index) const;
    // The word whose candidate list the last pen-up opened, if any.
    static TypeSetItem *lastTappedWord();

signals:
    void oracleRequest(QList<Stroke> strokes, QList<InkRangeInfo> infos, GestureSet gestureSet);
    void oracleResume();
    // A tap asks for the candidates of a word, shown with the alignment.
    void candidateListRequested(const Segment &word, const QRectF &wordRect, int alignment);
    // A layout has ended and the pad shows its final state.
    void localLayoutTimeLineFinished();
    // Asks the panel to grow by fractions of its size.
    void expandScrivel(float fx, float fy, Qt::Alignment alignment, bool forceHeight);
    // Where the ink lies on the screen, widened, to place the minimal interface of
    // full-screen writing beside it.
    void simulationFinished(const QRectF &ink);
    void candidateListShown(const QRectF &list);

public slots:
    void recoResultEvent(const RecognitionResult &result) override;
    void importModelEvent(const RecognitionResult &model) override;
    void magicButtonEvent(bool on) override;
    void prepareExpandScrivelEvent(float position);
    // Leaving full-screen writing with text: the panel pad's view takes the ink's corner as its
    // origin; only simulated, the ink's screen rectangle is reported.
    void adaptSceneFromFullScreen(bool simulationOnly);
    // Entering full-screen writing from the panel: the full-screen view shows the ink where
    // the panel showed it.
    void adaptSceneFromWindow();
    void adaptSceneToScreenChanged();
    void oracleAppendEvent(int count);
    void oracleGestureEvent(const QString &gesture);
    void oracleInsertEvent(InkLocation location, bool upward);
    void oracleEraseEvent(InkRange ink);
    void typeSetTimeoutEvent();
    void layoutTimeoutEvent();
    void layoutTimeLineFinishedEvent();
    void selectedCandidateUpdateEvent(ScrivelScene::CandidateListInfo info, const Segment &segment,
                                      int index);
    void segmentCorrectionRequestEvent(const Segment &segment);
    void blinkTimeLineEvent(int frame);
    void blinkTimeLineFinishedEvent();
    void penUpEvent(StrokeItem *stroke) override;
    void penDownEvent() override;
    void resetGuideLinesXEvent();

protected:
    void requestOracle(const RecognitionResult &model, const QList<StrokeItem *> &strokes) override;
    void buildTypeSet(TypeSetModes mode, const RecognitionResult &model,
                      const QList<StrokeItem *> &strokes) override;
    void resumeProcessing() override;

private:
    // Full-screen writing hears where the ink lies; the program's window states drive the
    // moves between the panel and the full screen.
    void connectHost(const PadHost &host);
    // The model, in whatever state the updater is.
    RecognitionResult currentModel();
    // An imported model set in the pad's lines and direction; mirrored tells whether its lines'
    // words were mirrored to run with the pad.
    RecognitionResult placedImport(const RecognitionResult &imported, bool *mirrored) const;
    void fitCandidateList(const QRectF &list);
    void setBackgroundCursor(ItemStyle::Cursor cursor);
    RecognitionResult markTypeset(const RecognitionResult &model,
                                  const QList<QGraphicsItem *> &keepOut);
    void oracleWatchdogEvent();
    void expandToFitWords();
    void endLayout(bool settle);
    void updateGuideLines(const RecognitionResult &model);
    int resultAlignment(const RecognitionResult &model) const;

    CursiveOracle *m_oracle;
    CursiveLayoutAnimation *m_layoutAnimation;
    PadTimer m_typeSetTimer;
    PadTimer m_layoutTimer;
    std::unique_ptr<CursiveCaret> m_caret;
    std::unique_ptr<CursiveGuideLines> m_guideLines;
    std::unique_ptr<CursiveViewFit> m_viewFit;
    std::unique_ptr<CursiveWordGroups> m_words;
    // Declared last: the marks go before the words.
    std::unique_ptr<CursiveMarkGroup> m_marks;
    // The gap the last insertion opened, until the text is laid out again.
    CursiveGap m_gap;
    bool m_respaceBeforeMerge = false;
};

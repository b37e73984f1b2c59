/*
 * Runs the cursive writing pad: it installs a CursiveUpdater as its controller, relays the
 * updater's scrivel-expansion, magic-enable and animation-done signals, and builds clear and magic
 * buttons into the panel's button row. The checked state of the magic action is the shared switch
 * between the pad and the updater. Its toggled signal reaches both, so turning magic on holds
 * automatic sending and puts the scene in no-ink mode, and turning it off undoes both. The updater
 * must be installed by initializeSpecificConnections before any slot that calls updater() or
 * cursiveUpdater() runs.
 */
#include "modes/cursivewritepad.h"

#include "modes/cursiveupdater.h"
#include "pad/demoplayer.h"
#include "pad/scrivelscene.h"
#include "pad/scrivelview.h"
#include "skin/svguibutton.h"

#include <QAction>
#include <QBoxLayout>
#include <QGraphicsRectItem>

namespace {

// Automatic sending is held with this bit while the magic mode runs.
constexpr int MagicHold = 2;
constexpr int NoInk = 2;

} // namespace

CursiveWritepad::CursiveWritepad(const BehaviourSettings &behaviour, const ItemStyle &style,
                                 WritingDirection direction, QAction *miniKeyboardAction,
                                 QAction *magicAction, QAction *clearAction,
                                 const PadHost &host, QWidget *parent)
    : Writepad(CursiveMode, behaviour, style, direction, miniKeyboardAction, host, parent),
      m_magicAction(magicAction),
      m_clearAction(clearAction)
{
    // With background auto-fill off, the viewport does not paint its own background before
    // drawing, so whatever lies behind it shows through.
    view()->viewport()->setAutoFillBackground(false);
}

CursiveWritepad::~CursiveWritepad()
{
    // The buttons are owned by the panel's row. Through QPointer, a button already deleted there
    // reads as null here, and deleting null does nothing.
    deletePadButtons();
}

void CursiveWritepad::deletePadButtons()
{
    delete m_clearButton.data();
    delete m_magicButton.data();
}

CursiveUpdater *CursiveWritepad::cursiveUpdater() const
{
    // The cast holds only once initializeSpecificConnections has installed a CursiveUpdater.
    return static_cast<CursiveUpdater *>(updater());
}

void CursiveWritepad::initializeSpecificConnections()
{
    auto *controller =
        new CursiveUpdater(behaviour(), scene(), Updater::alignmentFor(direction()), host());
    setUpdater(controller);
    connect(controller, &CursiveUpdater::expandScrivel, this, &InputWidget::expandScrivel);
    connect(controller, &Updater::enableMagicAction, this,
            &CursiveWritepad::enableMagicActionEvent);
    connect(controller, &Updater::animationStrokeDone, this,
            &CursiveWritepad::animationDoneEvent);
    connect(scene(), &ScrivelScene::prepareExpandScrivelX, controller,
            &CursiveUpdater::prepareExpandScrivelEvent);
    // Both receivers hang off the same toggled signal, so one check switches the pad and the
    // updater together. With no magic action, neither is reached this way.
    if (m_magicAction) {
        connect(m_magicAction, &QAction::toggled, this, &CursiveWritepad::magicButtonEvent);
        connect(m_magicAction, &QAction::toggled, controller, &Updater::magicButtonEvent);
    }
    if (m_clearAction)
        connect(m_clearAction, &QAction::triggered, this, &CursiveWritepad::clearButtonEvent);
}

void CursiveWritepad::createPadButtons(QLayout *bar, QWidget *panel)
{
    if (!bar)
        return;
    // The old buttons go first, so calling this again replaces them instead of leaving a second
    // pair in the row.
    deletePadButtons();
    m_clearButton = makePadButton(QStringLiteral("clear"), m_clearAction, bar);
    m_magicButton = makePadButton(QStringLiteral("magic"), m_magicAction, bar);
    // The panel, not the button row, must leave room for the buttons.
    if (QWidget *parent = panel ? panel : parentWidget())
        parent->setMinimumWidth(baseMinimumWidth() + bar->spacing()
                                + m_clearButton->sizeHint().width()
                                + m_magicButton->sizeHint().width());
}

void CursiveWritepad::magicButtonEvent(bool on)
{
    if (on) {
        // The same MagicHold bit is released when magic turns off, so the hold lasts exactly as
        // long as the mode.
        updater()->holdSendTimer(MagicHold);
        scene()->setNoInkMode(NoInk);
        return;
    }
    // The row may have deleted either button already.
    if (m_clearButton)
        m_clearButton->show();
    if (m_magicButton)
        m_magicButton->show();
    // A demo is stopped only when the demo player's timeLine() is non-null.
    if (updater()->demoPlayer()->timeLine())
        updater()->stopDemo();
    scene()->setNoInkMode(0);
    updater()->releaseSendTimer(MagicHold);
}

void CursiveWritepad::enableMagicActionEvent(bool on)
{
    if (!m_magicAction)
        return;
    // Unchecking a checked action emits toggled(false), which runs the magic-off path in both this
    // pad and the updater.
    if (!on)
        m_magicAction->setChecked(false);
    m_magicAction->setEnabled(on);
}

void CursiveWritepad::resetGuideLinesX()
{
    cursiveUpdater()->resetGuideLinesXEvent();
}

void CursiveWritepad::enableUndoButtonsEvent(UndoType type, bool enabled)
{
    // Only the Clear undo type concerns this pad's buttons.
    if (type != Clear)
        return;
    if (m_clearButton)
        m_clearButton->setEnabled(enabled);
    // With nothing left to clear, magic is unchecked and disabled too.
    if (!enabled && m_magicAction) {
        m_magicAction->setEnabled(false);
        m_magicAction->setChecked(false);
    }
}

void CursiveWritepad::clearButtonEvent()
{
    emit undo(Clear);
}

void CursiveWritepad::animationDoneEvent()
{
    // Unchecking runs the magic-off path through toggled. The cursor and ink mode are reset here
    // as well, so they are restored even when there is no magic action.
    if (m_magicAction)
        m_magicAction->setChecked(false);
    scene()->transparentRectItem()->setCursor(scene()->style().cursor(ItemStyle::IdleCursor));
    scene()->setNoInkMode(0);
}

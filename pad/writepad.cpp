/*
 * Hosts a handwriting pad: a scene and view for the ink, an Updater controller that turns pen
 * events into a recognition model, one recognizer thread per chosen recognition config, and a
 * button bar with scrolling arrows and a mini keyboard. setLanguage fills an exclusive action
 * group with configs. setConfig then resets the controller and starts a fresh recognizer, whose
 * configured signal reaches bindRecognizer; only there is the scene unblocked for writing. Pen
 * events flow from the scene to the controller, and the controller's exported model leaves through
 * exportModel. The mini keyboard is shown only while that model holds no ink. Arrow presses drive
 * a timed glide of the view's origin from one writing box to the next.
 */
#include "pad/writepad.h"

#include "pad/fullscreensurface.h"
#include "pad/inksetup.h"
#include "pad/minikeyboard.h"
#include "pad/scrivelscene.h"
#include "pad/scrivelview.h"
#include "pad/strokeitem.h"
#include "recognition/configrepository.h"
#include "recognition/instantrecognizer.h"
#include "recognition/threadedrecoeventhandler.h"
#include "skin/layeredlayout.h"
#include "skin/svguibutton.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QSettings>
#include <QTimerEvent>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// Settings key holding the label of the last checked config, so the same config can be chosen
// again after a restart or a language change.
const char *const LastConfigKey = "lastConfig";
// Used both as the arrows' auto-repeat interval and as the glide timer's period, so holding an
// arrow and gliding move at the same pace.
constexpr int ScrollStepMs = 20;
constexpr float FirstScrollSpeed = 15;
constexpr float MaxScrollSpeed = 60;
constexpr float ScrollAcceleration = 2;

// Only the language is checked. setLanguage further requires the pad itself to be right to left.
bool isRightToLeftLocale(const QLocale &locale)
{
    return locale.language() == QLocale::Arabic || locale.language() == QLocale::Hebrew;
}

} // namespace

Writepad::Writepad(InputMode mode, const BehaviourSettings &behaviour, const ItemStyle &style,
                   WritingDirection direction, QAction *miniKeyboardAction, const PadHost &host,
                   QWidget *parent)
    : InputWidget(mode, behaviour, style, parent),
      m_configs(this),
      m_direction(direction),
      m_host(host),
      m_scene(new ScrivelScene(style, host, this)),
      m_view(new ScrivelView(int(mode), m_scene, int(direction), host, this)),
      m_miniKeyboardAction(miniKeyboardAction)
{
    // Exactly one config is checked at a time, which setConfig and currentConfig rely on through
    // checkedAction.
    m_configs.setExclusive(true);
}

// The thread goes first: nothing it still answers reaches the controller.
Writepad::~Writepad()
{
    delete m_recognizer;
    m_recognizer = nullptr;
    delete m_updater;
    m_updater = nullptr;
    // The glide timer must not fire into the view that is deleted next.
    m_scrollTimer.stop();
    delete m_view;
    delete m_scene;
}

void Writepad::initialize()
{
    // initializeConnections below connects to m_updater, so the specific setup must run first.
    initializeSpecificConnections();
    initializeConnections();
    setLayout(buildButtonBar());
    m_scene->setTransparentRect();
}

void Writepad::initializeConnections()
{
    connect(this, &Writepad::exportModelToUpdater, m_updater,
            qOverload<const RecognitionResult &>(&Updater::importModelEvent));
    connect(m_updater, &Updater::exportModel, this, &Writepad::importModelFromUpdaterEvent);
    connect(m_updater, &Updater::timeout, this, &InputWidget::sendRequested);
    connect(m_updater, &Updater::correctionRequestAtPos, this,
            &InputWidget::correctionRequestAtPos);
    connect(m_scene, &ScrivelScene::penUp, m_updater, &Updater::penUpEvent);
    connect(m_scene, &ScrivelScene::penDown, m_updater, &Updater::penDownEvent);
    connect(&m_configs, &QActionGroup::triggered, this, &Writepad::setConfig);
    m_host.ink->setupInk(false, m_view);
}

void Writepad::screenChanged()
{
    m_host.ink->setupInk(false, m_view);
}

QObject *Writepad::modelObject()
{
    return m_updater;
}

bool Writepad::takeSendAction()
{
    m_updater->sendActionEvent();
    return true;
}

void Writepad::setLanguage(const LanguageEntry &language)
{
    // Remembers the checked config's label so that loadConfigs can check it again for the new
    // language. The old actions are then removed and deleted.
    if (!m_configs.actions().isEmpty()) {
        if (const auto *checked = qobject_cast<Config *>(m_configs.checkedAction()))
            m_lastConfig = checked->label;
        const QList<QAction *> actions = m_configs.actions();
        for (QAction *action : actions) {
            m_configs.removeAction(action);
            delete action;
        }
    }
    InputWidget::setLanguage(language);
    // Mirroring needs both a right-to-left locale and a right-to-left pad. An Arabic locale on a
    // left-to-right pad keeps the arrows left to right.
    m_rightToLeft = isRightToLeftLocale(language.locale())
                    && m_direction == WritingDirection::RightToLeft;
    if (m_arrowLayout)
        m_arrowLayout->setDirection(m_rightToLeft ? QBoxLayout::RightToLeft
                                                  : QBoxLayout::LeftToRight);
    // The keypad stands at the interface's end side, the other side in a right-to-left pad; over
    // a row of boxes it stands where the row ends, clear of the boxes written first.
    const bool keypadLeft =
        m_showArrows ? m_rightToLeft : m_rightToLeft != QGuiApplication::isRightToLeft();
    if (m_miniKeyboardLayout)
        m_miniKeyboardLayout->setDirection(keypadLeft ? QBoxLayout::LeftToRight
                                                      : QBoxLayout::RightToLeft);
    QXmlStreamReader reader;
    loadConfigs(reader, language, inputMode(), m_lastConfig, &m_configs);
    // No config for this language and mode leaves the pad without a recognizer and reports status
    // 2, the same status a failed recognizer reports.
    if (m_configs.actions().isEmpty())
        emit configStatus(2);
    else
        setConfig();
}

void Writepad::setConfig()
{
    auto *config = qobject_cast<Config *>(m_configs.checkedAction());
    if (!config)
        return;
    emit configStatus(0);
    // Writing stays blocked until bindRecognizer hears that the new recognizer is configured.
    // Repaints are held off while the config is swapped, then one update redraws everything.
    m_scene->setBlocked(true);
    m_view->setUpdatesEnabled(false);
    InputWidget::setLanguage(config->language);
    if (m_updater)
        m_updater->resetState();
    // The old recognizer stops its running recognition before it is joined,
    // and what it still answers is dropped by its generation.
    ++m_recognizerGeneration;
    delete m_recognizer;
    m_recognizerBound = false;
    m_recognizer = createRecognizer(config->recognizerConfig);
    // The thread answers configured once it is set up. Binding waits for that signal rather than
    // assuming success.
    connect(m_recognizer, &RecognizerThread::configured, this, &Writepad::bindRecognizer);
    m_recognizer->start(QThread::LowPriority);
    if (m_updater)
        m_updater->setRecognitionConfig(*config);
    configChanged(*config);
    m_view->setUpdatesEnabled(true);
    m_view->viewport()->update();
}

void Writepad::configChanged(const Config &) {}

RecognizerThread *Writepad::createRecognizer(const RecognizerConfig &config)
{
    return new InstantRecognizer(config, this);
}

InstantRecognizer *Writepad::recognizer() const
{
    return qobject_cast<InstantRecognizer *>(m_recognizer);
}

void Writepad::bindRecognizer(bool ok)
{
    // A configured signal from a recognizer that setConfig has already replaced is ignored. A
    // direct call, with no sender, passes.
    if (sender() && sender() != m_recognizer)
        return;
    if (!ok) {
        emit configStatus(2);
        return;
    }
    // m_recognizerBound keeps a second configured signal from connecting the handler twice. When
    // connectRecognizer fails, the scene stays blocked.
    if (!m_recognizer || m_recognizerBound || !m_updater || !connectRecognizer())
        return;
    m_recognizerBound = true;
    m_scene->setBlocked(false);
    emit configStatus(1);
    recognizerBound();
}

bool Writepad::connectRecognizer()
{
    // Only threaded recognizers with an event handler can deliver results. Any other kind makes
    // binding fail.
    const auto *recognizer = qobject_cast<const ThreadedRecognizer *>(m_recognizer);
    ThreadedRecoEventHandler *handler = recognizer ? recognizer->handler() : nullptr;
    if (!handler)
        return false;
    connectReading(handler, qOverload<RecognitionResult, QRectF, bool>(
                                &ThreadedRecoEventHandler::updateRecognitionResultEvent));
    // When the controller clears its context, any recognition still running in the thread is
    // aborted.
    connect(m_updater, &Updater::updaterClearContextEvent, this, &Writepad::stopRecognitionEvent);
    return true;
}

void Writepad::stopRecognitionEvent()
{
    if (m_recognizer)
        m_recognizer->abortRecognition();
}

void Writepad::importModelEvent(const RecognitionResult &model)
{
    // An empty root ink means nothing is written yet, which is when the mini keyboard may
    // reappear.
    updateMiniKeyboardVisibility(model.root().ink().isEmpty());
    emit exportModelToUpdater(model);
}

void Writepad::importModelFromUpdaterEvent(const RecognitionResult &model)
{
    updateMiniKeyboardVisibility(model.root().ink().isEmpty());
    emit exportModel(model);
}

void Writepad::updateMiniKeyboardVisibility(bool empty)
{
    if (m_miniKeyboard)
        m_miniKeyboard->setVisible(m_miniKeyboardAction && m_miniKeyboardAction->isChecked()
                                   && empty);
    MiniKeyboard *floating = m_host.fullScreen->floatingKeypad();
    // Re-enables the floating keypad that hideMiniKeyboardEvent disabled while ink was written.
    if (empty && floating)
        floating->enableMiniKeyboardButtonsEvent(true);
}

void Writepad::toggleMiniKeyboard(bool show)
{
    if (m_miniKeyboard)
        m_miniKeyboard->setVisible(show);
}

// The floating menu's keypad waits while ink is being written.
void Writepad::hideMiniKeyboardEvent()
{
    if (m_miniKeyboard && m_miniKeyboard->isVisible())
        m_miniKeyboard->hide();
    MiniKeyboard *floating = m_host.fullScreen->floatingKeypad();
    // The floating keypad is only disabled here, not hidden, and only when it is not the pad's own
    // keyboard.
    if (floating && floating != m_miniKeyboard)
        floating->enableMiniKeyboardButtonsEvent(false);
}

int Writepad::keypadWidth() const
{
    // Before the pad's first layout the keypad has no width of its own yet.
    return m_miniKeyboard && m_miniKeyboard->isVisibleTo(this)
               ? qMax(m_miniKeyboard->width(), m_miniKeyboard->sizeHint().width())
               : 0;
}

void Writepad::attachMiniKeyboard(InputWidget *keyboard)
{
    // Whatever the keyboard exports as its model goes to the controller as queued keys, not
    // through the normal import path.
    if (keyboard && m_updater)
        connect(qobject_cast<InputWidget *>(keyboard->modelObject()), &InputWidget::exportModel,
                m_updater, &Updater::importMiniKeyboardEvent);
}

void Writepad::setStyle(const ItemStyle &style)
{
    InputWidget::setStyle(style);
    m_scene->setStyle(style);
    m_view->resetCachedContent();
    if (m_miniKeyboard)
        m_miniKeyboard->setStyle(style);
}

void Writepad::setBehaviour(const BehaviourSettings &behaviour)
{
    InputWidget::setBehaviour(behaviour);
    if (m_updater)
        m_updater->setBehaviour(behaviour);
}

void Writepad::saveSettings(QSettings &settings)
{
    if (const auto *checked = qobject_cast<Config *>(m_configs.checkedAction()))
        settings.setValue(LastConfigKey, checked->label);
}

void Writepad::loadSettings(QSettings &settings)
{
    if (m_configs.actions().isEmpty())
        m_lastConfig = settings.value(LastConfigKey).toString();
}

RecognizerConfig Writepad::currentConfig() const
{
    const auto *config = qobject_cast<const Config *>(m_configs.checkedAction());
    return config ? config->recognizerConfig : RecognizerConfig();
}

void Writepad::defaultLastConfig(QVariantMap &map)
{
    // Used when no last config has been stored yet.
    map.insert(LastConfigKey, QStringLiteral("free"));
}

void Writepad::readLastConfig(QSettings &settings, QVariantMap &map)
{
    if (settings.contains(LastConfigKey))
        map.insert(LastConfigKey, settings.value(LastConfigKey).toString());
}

void Writepad::saveLastConfig(QSettings &settings, const QVariantMap &map)
{
    if (map.contains(LastConfigKey))
        settings.setValue(LastConfigKey, map.value(LastConfigKey));
}

// Button bar and box scrolling

SvgUIButton *Writepad::makePadButton(const QString &element, QAction *action, QLayout *bar)
{
    // Parented to the bar's widget so the button is owned by that widget.
    auto *button = new SvgUIButton(bar->parentWidget());
    button->resolveStateElement(QStringLiteral("buttons"), element, QString());
    if (action)
        button->setDefaultAction(action);
    button->setCursor(Qt::ArrowCursor);
    // Icons stay unmirrored whatever the application's layout direction.
    button->setLayoutDirection(Qt::LeftToRight);
    bar->addWidget(button);
    return button;
}

SvgUIButton *Writepad::makeArrow(const QString &element)
{
    auto *arrow = new SvgUIButton(this);
    arrow->setToolTip(tr("Get more boxes"));
    // A held arrow repeats every ScrollStepMs. Each repeat accelerates the scroll in scrollBoxes.
    arrow->setAutoRepeat(true);
    arrow->setAutoRepeatInterval(ScrollStepMs);
    arrow->setMaskKeptOnScreen(true);
    arrow->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    arrow->resolveStateElement(element, QString(), QString());
    return arrow;
}

QLayout *Writepad::buildButtonBar()
{
    auto *layers = new LayeredLayout;
    // The bar can be rebuilt, so the widgets and layout of an earlier build are destroyed first.
    // Their pointers are cleared so that setLanguage and updateButtonsVisibility see no stale
    // objects.
    delete m_prevButton;
    delete m_nextButton;
    delete m_miniKeyboard;
    m_prevButton = m_nextButton = nullptr;
    m_miniKeyboard = nullptr;
    m_arrowLayout = m_miniKeyboardLayout = nullptr;
    delete layout();
    if (!m_showArrows) {
        layers->addWidgetLayer(m_view);
        addMiniKeyboard(layers);
        return layers;
    }
    const bool leftToRight = m_direction == WritingDirection::LeftToRight;
    // The icon names swap with the pad's direction, so the previous arrow always points back
    // towards where writing starts.
    m_prevButton = makeArrow(leftToRight ? "arrow_left" : "arrow_right");
    m_nextButton = makeArrow(leftToRight ? "arrow_right" : "arrow_left");
    connect(m_prevButton, &QAbstractButton::pressed, this, &Writepad::getPrevBoxes);
    // Release is connected as well as press. The release call is the one that starts the glide to
    // a box edge.
    connect(m_prevButton, &QAbstractButton::released, this, &Writepad::getPrevBoxes);
    connect(m_nextButton, &QAbstractButton::pressed, this, &Writepad::getNextBoxes);
    connect(m_nextButton, &QAbstractButton::released, this, &Writepad::getNextBoxes);
    m_arrowLayout = new QHBoxLayout;
    m_arrowLayout->setContentsMargins(0, 0, 0, 0);
    m_arrowLayout->addWidget(m_prevButton);
    m_arrowLayout->addWidget(m_view);
    m_arrowLayout->addWidget(m_nextButton);
    layers->addLayoutLayer(m_arrowLayout);
    addMiniKeyboard(layers);
    return layers;
}

void Writepad::addMiniKeyboard(LayeredLayout *layers)
{
    // Without a toggle action or a controller the pad has no mini keyboard, and every use of
    // m_miniKeyboard checks for null.
    if (!m_miniKeyboardAction || !m_updater)
        return;
    m_miniKeyboard = new MiniKeyboard(behaviour(), itemStyle(), false, this);
    m_miniKeyboard->setOverCalculator(inputMode() == CalculatorMode);
    m_miniKeyboard->setContentsMargins(0, 0, 0, 0);
    connect(m_miniKeyboardAction, &QAction::toggled, this, &Writepad::toggleMiniKeyboard);
    connect(m_updater, &Updater::hideMiniKeyboard, this, &Writepad::hideMiniKeyboardEvent);
    attachMiniKeyboard(m_miniKeyboard);
    m_miniKeyboardLayout = new QHBoxLayout;
    m_miniKeyboardLayout->setContentsMargins(0, 0, 0, 0);
    m_miniKeyboardLayout->addWidget(m_miniKeyboard);
    // With the stretch and a right-to-left direction the keyboard sits at the right end by
    // default. setLanguage may flip this.
    m_miniKeyboardLayout->addStretch(1);
    m_miniKeyboardLayout->setDirection(QBoxLayout::RightToLeft);
    layers->addLayoutLayer(m_miniKeyboardLayout);
    // Starts hidden. updateMiniKeyboardVisibility and toggleMiniKeyboard decide when it shows.
    m_miniKeyboard->hide();
}

double Writepad::originX() const
{
    return m_view->origin().x();
}

void Writepad::setOriginX(double x)
{
    m_view->setOrigin(x, 0);
}

void Writepad::getPrevBoxes()
{
    scrollBoxes(true, m_prevButton);
}

void Writepad::getNextBoxes()
{
    scrollBoxes(false, m_nextButton);
}

// One press, auto-repeat step or release of an arrow: previous scrolls
// towards smaller x with negative speeds, next the other way.
void Writepad::scrollBoxes(bool previous, SvgUIButton *arrow)
{
    const float sign = previous ? -1 : 1;
    const bool held = arrow && arrow->isDown();
    // A speed of zero means no scroll is under way. The first press blocks writing and starts at
    // 15 units per step; later calls add 2 per step, capped at 60, in the scroll's direction.
    if (m_scrollSpeed == 0) {
        m_scene->setBlocked(true);
        m_scrollSpeed = sign * FirstScrollSpeed;
        m_tapScroll = true;
    } else {
        m_scrollSpeed = previous ? qMax(m_scrollSpeed - ScrollAcceleration, -MaxScrollSpeed)
                                 : qMin(m_scrollSpeed + ScrollAcceleration, MaxScrollSpeed);
        // An auto-repeat step while the arrow is down marks the scroll as held rather than a tap.
        // This lengthens the glide later.
        if (held)
            m_tapScroll = false;
    }
    setOriginX(originX() + m_scrollSpeed);
    updateButtonsVisibility();
    // While the arrow is held, each step only moves the origin. Targeting happens on release.
    if (held || !m_updater)
        return;
    const QRectF box = m_updater->boxRectAt(originX(), previous);
    // No box in that direction: scrolling ends where it is and writing is unblocked. The speed
    // stays nonzero here.
    if (box.width() <= 0) {
        m_scene->setBlocked(false);
        return;
    }
    // A tap glides to the box in 7 steps, a held scroll in 30, so the longer glide follows the
    // faster movement.
    const int n = m_tapScroll ? 7 : 30;
    // A right-to-left pad measures its origin along negated x, so the target is the box's negated
    // right edge.
    m_scrollTarget = int(std::lround(m_direction == WritingDirection::LeftToRight ? box.left()
                                                                                  : -box.right()));
    // The speed starts at 2d/n and loses 2d/n² each step, so it covers about the distance d in n
    // steps. Example: origin 90, target 300, tap: d is 210, the deceleration is 420/49, about
    // 8.57, and the first speed is 60.
    m_scrollDeceleration = float(2.0 * (m_scrollTarget - originX()) / (n * n));
    m_scrollSpeed = m_scrollDeceleration * n;
    m_scrollTimer.start(ScrollStepMs, this);
}

void Writepad::timerEvent(QTimerEvent *event)
{
    // Timers other than the glide go to the base class.
    if (event->timerId() != m_scrollTimer.timerId()) {
        InputWidget::timerEvent(event);
        return;
    }
    setOriginX(originX() + m_scrollSpeed);
    updateButtonsVisibility();
    // The glide goes on while the target is still ahead in the direction of motion and the view
    // has not reached that end of the items.
    const bool ahead = m_scrollSpeed > 0 ? m_scrollTarget > originX() && !m_atEnd
                                         : m_scrollTarget < originX() && !m_atStart;
    if (ahead) {
        m_scrollSpeed -= m_scrollDeceleration;
        return;
    }
    // The last step snaps exactly onto the target, so rounding in the deceleration leaves no
    // offset. The speed then returns to zero, which ends the scroll.
    setOriginX(m_scrollTarget);
    updateButtonsVisibility();
    m_scrollSpeed = 0;
    m_scene->setBlocked(false);
    m_scrollTimer.stop();
}

void Writepad::updateButtonsVisibility()
{
    if (!m_showArrows || !m_prevButton || !m_nextButton || m_view->height() <= 0)
        return;
    // The view's width scaled so its height counts as 1000. Example: a 400 by 100 view gives 4000
    // units.
    const int visibleWidth = (m_view->width() * 1000) / m_view->height();
    const QRectF items = m_scene->itemsBoundingRect();
    // When everything fits, both arrows go away and the origin returns to 0.
    if (visibleWidth >= items.width()) {
        m_prevButton->hide();
        m_nextButton->hide();
        m_view->setOrigin(0, 0);
        return;
    }
    m_prevButton->show();
    m_nextButton->show();
    const bool leftToRight = m_direction == WritingDirection::LeftToRight;
    // The far edge of the items along the writing direction: right edge for left to right, negated
    // left edge for right to left. largest is the furthest origin that keeps the view filled.
    const double extent = leftToRight ? items.right() : -items.left();
    const double largest = extent - visibleWidth;
    const double x = originX();
    // The origin is clamped into the range 0 to largest, and m_atStart or m_atEnd is set.
    // timerEvent uses these flags to stop a glide at an end.
    if (x <= 0 || x < m_scrollSpeed) {
        m_atStart = true;
        m_atEnd = false;
        m_nextButton->setEnabled(true);
        setOriginX(0);
    } else if (x < largest) {
        m_prevButton->setEnabled(true);
        m_nextButton->setEnabled(true);
        m_atStart = m_atEnd = false;
    } else {
        m_prevButton->setEnabled(true);
        m_atStart = false;
        m_atEnd = true;
        setOriginX(largest);
    }
    // An arrow at its end is disabled only when it is not pressed, so its release still reaches
    // scrollBoxes.
    if (m_atEnd && !m_nextButton->isDown())
        m_nextButton->setEnabled(false);
    if (m_atStart && !m_prevButton->isDown())
        m_prevButton->setEnabled(false);
}

void Writepad::resizeEvent(QResizeEvent *event)
{
    InputWidget::resizeEvent(event);
    // A new size changes the visible width, so the arrows and the origin's range are recomputed.
    if (m_showArrows && m_prevButton && m_nextButton)
        updateButtonsVisibility();
}

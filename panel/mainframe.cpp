/*
 * Builds the panel window from the skin and a set of helper objects, then hosts one input widget
 * at a time and routes signals between that widget, the helpers and the application. The
 * constructor's order matters: settings load before the skin, the menus and mode actions exist
 * before connectHelpers wires them, and the layout exists before the first widget is hosted. Every
 * widget swap goes through setInputWidget. It saves and deletes the old widget, passes the new
 * pointer to the helpers that track it, reconnects its signals and reapplies settings. Most other
 * public methods forward to a single helper, and window-system events feed the geometry, shape and
 * services helpers.
 */
#include "panel/mainframe.h"

#include "keyboard/scrivelkeyboard.h"
#include "lang/localeprefs.h"
#include "pad/padevents.h"
#include "pad/writepad.h"
#include "panel/inputwidgetfactory.h"
#include "panel/modebuttons.h"
#include "panel/panelgeometry.h"
#include "panel/panellayout.h"
#include "panel/panelmenus.h"
#include "panel/panelpreferences.h"
#include "panel/panelservices.h"
#include "panel/panelshape.h"
#include "panel/paneltext.h"
#include "panel/paneltraining.h"
#include "recognition/configrepository.h"
#include "skin/skinreader.h"
#include "skin/svguitextbutton.h"
#include "windows/imfintegratorbase.h"
#include "windows/winutils.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFile>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Translated in the MainFrame context, so the window title follows whichever translation is
// loaded.
QString appName()
{
    return MainFrame::tr("Inkora Scrivel");
}

// Digits and letters other than Arabic ones are corrected on the left-to-right pad.
bool writtenLeftToRight(QChar c)
{
    const ushort u = c.unicode();
    // Code points in these four blocks count as Arabic. A digit always returns true, even an
    // Arabic-Indic one such as U+0661, because isDigit is tested first. A letter such as U+0628
    // returns false. Spaces and punctuation return false because they are neither digits nor
    // letters.
    const bool arabic = (u >= 0x0600 && u <= 0x06FF) || (u >= 0x0750 && u <= 0x077F)
                        || (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF);
    return c.isDigit() || (c.isLetter() && !arabic);
}

} // namespace

// Members initialize in the header's declaration order, which matches this list. Each helper
// receives only helpers declared before it (training gets menus and mode buttons, text gets
// geometry, layout gets geometry). Reordering the header's fields would therefore hand a helper an
// uninitialized pointer.
MainFrame::MainFrame(PanelServices *services, const PadHost &pads, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_pads(pads)
    , m_skin(std::make_unique<SkinReader>())
    , m_menus(new PanelMenus(this, *m_skin, services))
    , m_modeButtons(new ModeButtons(this, *m_skin, m_menus, services))
    , m_geometry(new PanelGeometry(this, *m_skin, services))
    , m_shape(new PanelShape(this, *m_skin, services))
    , m_training(new PanelTraining(this, this, m_menus, m_modeButtons, services))
    , m_text(new PanelText(this, m_menus, m_geometry, services))
    , m_preferences(new PanelPreferences(this, *m_skin, m_menus, m_training, services))
    , m_layout(new PanelLayout(this, *m_skin, m_geometry, m_modeButtons, services))
    , m_widgets(std::make_unique<InputWidgetFactory>(this, *m_skin, m_menus, m_text, m_training,
                                                     services, pads))
{
    // Registering UndoType by name lets signals that carry it cross queued connections.
    qRegisterMetaType<UndoType>("UndoType");
    services->setPanelWindow(this);
    m_integrator = services->integrator();
    m_text->setIntegrator(m_integrator);
    LocalePrefs prefs;
    // lastMode falls back to CursiveMode when loadSettings leaves it unchanged. prefs carries the
    // stored languages into createMenu below.
    int lastMode = CursiveMode;
    services->loadSettings(&prefs, &lastMode);
    if (m_integrator)
        m_integrator->setPanelWidget(this);
    // The skin loads before the menus, buttons and layout are created, because they look their
    // pieces up in it. A failed load starts the exit sequence, but construction still runs to the
    // end.
    loadSkin();
    m_menus->createMenu(prefs);
    m_menus->createTitleButtons();
    // Mode actions come after the menus because their initial checked state reads the writing
    // direction and locale from PanelMenus.
    m_modeButtons->createModeActions(lastMode);
    // Wiring needs the language group, the menu actions and the mode group to exist already.
    connectHelpers();
    m_layout->create();
    if (m_integrator)
        connect(m_integrator, &IMFIntegratorBase::workAreaResized, this, &MainFrame::screenChanged);
    // Passing initial as true makes setInputWidget run the full updateRecoLocale pass instead of
    // initInputWidget alone.
    setInputWidget(createInputWidget(lastMode), true);
    setFloatingWindowFlags(this, false);
    m_skin->setWidgetVisible(QLatin1String("emptyModeButton"), false);
    m_geometry->raiseTitleButtons();
    setWindowTitle(appName());
}

MainFrame::~MainFrame()
{
    // m_inputWidget is a QPointer, so a widget already destroyed elsewhere reads as null here and
    // is neither saved nor deleted.
    if (m_inputWidget)
        m_services->saveInputWidgetSettings(m_inputWidget);
    delete m_inputWidget.data();
}

// The helpers' parts the application reaches through the panel

QAction *MainFrame::getHideAction() const
{
    return m_menus->hideAction();
}

QActionGroup *MainFrame::getLanguageGroup() const
{
    return m_menus->languageGroup();
}

QLocale MainFrame::currentWritingLocale() const
{
    return m_menus->currentWritingLocale();
}

void MainFrame::importModelEvent(const RecognitionResult &result)
{
    m_text->importModelEvent(result);
}

void MainFrame::undoEvent(UndoType type)
{
    m_text->undoEvent(type);
}

void MainFrame::updateMainInputMode(InputMode mode)
{
    m_modeButtons->updateMainInputMode(mode);
}

void MainFrame::setDockingMode(bool docked)
{
    m_geometry->setDockingMode(docked);
}

void MainFrame::updateLanguageMenu(const LocalePrefs &prefs, bool checkUnlisted)
{
    m_menus->updateLanguageMenu(prefs, checkUnlisted);
}

QPoint MainFrame::preventOverlap(const QRect &r) const
{
    return m_geometry->preventOverlap(r);
}

// Construction

void MainFrame::connectHelpers()
{
    // Both slots run on the same triggered signal in connection order, so the menus uncheck their
    // magic action before updateRecoLocale reads them.
    QActionGroup *languages = m_menus->languageGroup();
    connect(languages, &QActionGroup::triggered, m_menus, &PanelMenus::uncheckMagicAction);
    connect(languages, &QActionGroup::triggered, this, &MainFrame::updateRecoLocale);
    // This uses triggered rather than toggled, so setChecked calls elsewhere on the keypad action
    // never reach toggleMiniKeyboardActEvent.
    connect(m_menus->keypadAction(), &QAction::triggered, this,
            &MainFrame::toggleMiniKeyboardActEvent);
    // Each mode switch, whether from a button or from clickModeButton, arrives here as a triggered
    // action and builds a new widget.
    connect(m_modeButtons->modeGroup(), &QActionGroup::triggered, this,
            &MainFrame::changeMainInputMode);
    connect(m_menus, &PanelMenus::aboutRequested, this, &MainFrame::aboutRequested);
    connect(m_menus->settingsAction(), &QAction::triggered, m_preferences,
            &PanelPreferences::showAllPreferences);
    connect(m_menus->languagesAction(), &QAction::triggered, m_preferences,
            &PanelPreferences::showLanguagesPreferences);
    connect(m_menus->dictionaryAction(), &QAction::triggered, m_preferences,
            &PanelPreferences::showDictionaryPreferences);
    // Signal-to-signal: PanelText's exports are re-emitted by the panel, which forwards them to
    // the hosted widget.
    connect(m_text, &PanelText::exportModel, this, &MainFrame::exportModel);
    connect(m_text, &PanelText::enableUndoButtons, this, &MainFrame::enableUndoButtons);
    // Whenever the undo buttons change, the send pieces are re-evaluated because they depend on
    // whether ink is present.
    connect(m_text, &PanelText::undoButtonsUpdated, this, &MainFrame::manageSendButtonVisibility);
    connect(m_preferences, &PanelPreferences::accepted, this, &MainFrame::applyPreferences);
    connect(m_preferences, &PanelPreferences::closed, this, &MainFrame::outOfPrefs);
    // Queued: the training pad's Cancel button triggers it, and ending the training deletes
    // that pad with its button.
    connect(
        m_menus->trainingAction(), &QAction::triggered, m_training,
        [this] { m_training->changeTrainingMode(nullptr); }, Qt::QueuedConnection);
}

void MainFrame::loadSkin()
{
    // The skin is read from the Qt resource system; images are resolved against the resource path
    // given below.
    QFile file(QStringLiteral(":/data/skin/skin.xml"));
    // The reader mirrors its grids for right-to-left itself, so the panel keeps left-to-right
    // layouts and only pieces without a direction of their own take the application's.
    const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
    // The reader is consulted only if the file opened. A missing resource and a malformed document
    // therefore take the same exit path, which carries the reader's error detail for this file
    // name.
    m_skinLoaded = file.open(QIODevice::ReadOnly | QIODevice::Text)
                   && m_skin->readSkinDocument(&file, QStringLiteral(":/data/images"), direction);
    if (!m_skinLoaded) {
        m_services->setExitError(5, m_skin->errorDetail(file.fileName()));
        m_services->runExitSequence();
        return;
    }
    setLayoutDirection(Qt::LeftToRight);
}

// Menus and languages

void MainFrame::updateRecoLocale()
{
    // Rebuilds everything that depends on the writing language: the action texts, the current
    // result, the widget's language, the skin placement, the undo buttons and the calculator
    // buttons.
    updateLanguageActionTexts(m_menus->languageGroup());
    const RecognitionResult current = m_text->current();
    const InkRange ink = current.root().ink();
    // The current result is replaced by a copy derived from its root's ink range before
    // applyWritingLanguage runs. Any exportModel emitted by initInputWidget therefore carries the
    // rebuilt result.
    m_text->replaceCurrent(current.withInkOfType(2, ink, true).withInkOfType(0, ink, true));
    applyWritingLanguage();
    // keyboardOnly is true while the training widget is hosted, which hides the mode buttons and
    // the menu button.
    placeSkinElements(true, m_inputWidget && m_inputWidget->inputMode() == IsoTrainerMode);
    m_text->updateUndoButtons();
    m_modeButtons->manageCalcButtonMode();
}

void MainFrame::applyWritingLanguage()
{
    // The training widget keeps its own language, so nothing is emitted or rebuilt while it is
    // hosted.
    if (m_inputWidget && m_inputWidget->inputMode() == IsoTrainerMode)
        return;
    // The code is the first two characters of the language, with the first letter uppercased; for
    // example, "de_DE" gives "De". An empty language stays empty and is still emitted.
    QString code = m_menus->currentWritingLanguage().left(2);
    if (!code.isEmpty())
        code[0] = code.at(0).toUpper();
    emit languageChanged(code);
    if (m_menus->languageButton())
        m_menus->languageButton()->updateSkinElement(code);
    // When followWritingDirection clicks a mode button, the triggered action has already built and
    // initialized a new widget through changeMainInputMode. The current widget is re-initialized
    // only when nothing was clicked.
    if (!m_modeButtons->followWritingDirection())
        initInputWidget(m_inputWidget);
}

void MainFrame::placeSkinElements(bool visible, bool keyboardOnly)
{
    m_layout->place(visible, keyboardOnly);
}

// Input widgets

InputWidget *MainFrame::createInputWidget(int mode)
{
    // Title buttons and the panel size are set for the mode before the widget exists. The outline
    // is rebuilt afterwards, even when the factory returns null for the mode.
    m_skin->setWidgetVisible(QLatin1String("topRight"), true);
    m_menus->showTitleButtonsFor(mode);
    InputWidget *widget = m_widgets->create(mode, m_layout->padButtonBar());
    m_geometry->fitToInputMode(mode);
    if (widget)
        widget->initialize();
    m_shape->buildPanelOutline();
    return widget;
}

void MainFrame::setInputWidget(InputWidget *widget, bool initial)
{
    // The old widget's settings are saved and the layout releases it before it is deleted.
    if (m_inputWidget) {
        m_services->saveInputWidgetSettings(m_inputWidget);
        m_layout->release(m_inputWidget);
        delete m_inputWidget.data();
    }
    m_inputWidget = widget;
    // Helpers receive the new pointer even when it is null, so none of them keeps the deleted
    // widget.
    shareInputWidget(widget);
    if (!widget)
        return;
    connectInputWidget(widget);
    m_layout->host(widget);
    // All slots of the send action are dropped before reconnecting, so repeated swaps leave a
    // single connection to PanelText.
    disconnect(m_menus->sendAction(), &QAction::triggered, nullptr, nullptr);
    connect(m_menus->sendAction(), &QAction::triggered, m_text, &PanelText::sendActionEvent);
    // A non-initial swap only initializes the widget. The initial one runs updateRecoLocale, which
    // reaches initInputWidget through applyWritingLanguage unless a direction switch rebuilds the
    // widget.
    if (initial)
        updateRecoLocale();
    else
        initInputWidget(widget);
    m_text->updateUndoButtons();
    SvgUITextButton *languageButton = m_menus->languageButton();
    // A configStatus of 0 disables the language button and sets a busy cursor. Hosting the
    // keyboard undoes both when the button is still disabled.
    if (languageButton && !languageButton->isEnabled() && widget->inputMode() == KeyboardMode) {
        QApplication::restoreOverrideCursor();
        languageButton->setEnabled(true);
    }
    // The widget is shown only after it has been connected, laid out and initialized.
    widget->show();
}

void MainFrame::connectInputWidget(InputWidget *widget)
{
    connect(widget, &InputWidget::configStatus, this, &MainFrame::inputWidgetConfigStatusEvent);
    connect(widget, &InputWidget::undo, m_text, &PanelText::undoEvent);
    connect(this, &MainFrame::exportModel, widget, &InputWidget::importModelEvent);
    // The widget's exports go to the services with the panel passed along, while the panel's own
    // exportModel goes to the widget.
    connect(widget, &InputWidget::exportModel, this, [this](const RecognitionResult &result) {
        m_services->transmitExportedModel(this, result);
    });
    if (m_integrator)
        connect(m_integrator, &IMFIntegratorBase::workAreaResized, widget,
                &InputWidget::screenChanged);
    connect(this, &MainFrame::enableUndoButtons, widget, &InputWidget::enableUndoButtonsEvent);
    // m_text is the context object, so this connection ends when either the widget or PanelText is
    // destroyed.
    connect(widget, &InputWidget::sendRequested, m_text, [this] { m_text->sendInput(true); });
    connect(widget, &InputWidget::expandScrivel, m_geometry,
            &PanelGeometry::expandScrivelEvent);
    connect(this, &MainFrame::resetGuideLinesX, widget, &InputWidget::resetGuideLinesX);
    connect(widget, &InputWidget::correctionRequestAtPos, this,
            &MainFrame::correctionRequestAtPosEvent);
}

void MainFrame::shareInputWidget(InputWidget *widget)
{
    // The layout, training and preferences helpers are not given the widget here; the layout gets
    // it through host and release.
    m_text->setInputWidget(widget);
    m_menus->setInputWidget(widget);
    m_modeButtons->setInputWidget(widget);
    m_geometry->setInputWidget(widget);
    m_shape->setInputWidget(widget);
}

void MainFrame::initInputWidget(InputWidget *widget)
{
    if (!widget)
        return;
    const LanguageEntry entry = m_menus->writingLanguageEntry();
    // Stored settings load before the docking fit, style, behaviour and language are applied on
    // top.
    m_services->loadInputWidgetSettings(widget);
    m_geometry->fitToAvailableGeometry(m_services->dockingMode(), false);
    // setChecked emits toggled but not triggered, so syncing the action with the services does not
    // rerun toggleMiniKeyboardActEvent.
    if (m_menus->keypadAction()->isChecked() != m_services->showKeypad())
        m_menus->keypadAction()->setChecked(m_services->showKeypad());
    widget->setStyle(m_services->itemStyle());
    widget->setBehaviour(m_services->behaviour());
    widget->setLanguage(entry);
    m_layout->setPadButtons(widget);
    // The current result reaches the widget through the exportModel connection made in
    // connectInputWidget; adjustSize then follows its content.
    emit exportModel(m_text->current());
    widget->adjustSize();
}

void MainFrame::changeMainInputMode(QAction *action)
{
    const int mode = action->data().toInt();
    // Triggering either calculator button while a calculator is hosted keeps that widget, because
    // both carry CalculatorMode. Any other mode, even the same cursive mode, is rebuilt.
    if (mode == CalculatorMode && m_inputWidget && m_inputWidget->inputMode() == CalculatorMode)
        return;
    m_menus->uncheckMagicAction();
    setInputWidget(createInputWidget(mode), false);
}

void MainFrame::loginKeyboardMode()
{
    // The flag is set first so that setVisible skips fitForShow and the panel keeps the position
    // the application gave it.
    m_loginKeyboard = true;
    // trigger emits synchronously, so by the next line the keyboard widget is already built and
    // hosted.
    m_modeButtons->clickModeButton("keyboardModeButton");
    placeSkinElements(m_childrenVisible, true);
    m_menus->lockMenusForLogin();
    // The cast yields null for any other widget, and the layout buttons are then left as they are.
    if (auto *keyboard = qobject_cast<ScrivelKeyboard *>(m_inputWidget.data()))
        keyboard->hideLayoutButtons();
}

void MainFrame::inputWidgetConfigStatusEvent(InputStatus status)
{
    // Status 0 pushes a busy cursor only if no override cursor is set, and status 1 pops one. Any
    // other value ends the program through the exit sequence with code 4.
    if (status == 0) {
        if (!QApplication::overrideCursor())
            QApplication::setOverrideCursor(Qt::BusyCursor);
        if (m_menus->languageButton())
            m_menus->languageButton()->setEnabled(false);
    } else if (status == 1) {
        QApplication::restoreOverrideCursor();
        if (m_menus->languageButton())
            m_menus->languageButton()->setEnabled(true);
    } else {
        m_services->setExitError(4, QString());
        m_services->runExitSequence();
    }
}

void MainFrame::correctionRequestAtPosEvent(int pos)
{
    if (m_inputWidget) {
        // deleteLater is used because this slot runs from the widget's own signal. The pointer and
        // the helpers are cleared at once, so setInputWidget, reached through the click below,
        // neither saves nor releases the old widget.
        m_inputWidget->deleteLater();
        m_inputWidget = nullptr;
        shareInputWidget(nullptr);
    }
    // In right-to-left writing, the pad follows the character at pos in the joined labels of the
    // selected candidates. For example, with labels "12" and "س", pos 0 picks the left-to-right
    // pad, pos 2 the right-to-left pad, and pos 5 also the right-to-left pad.
    bool leftToRight = m_menus->writingDirection() == WritingDirection::LeftToRight;
    if (!leftToRight) {
        QString text;
        for (const Segment &word : m_text->current().root().segmentsOfType(1))
            text += word.selectedCandidate().label();
        // A position past the text opens the pad of the writing direction.
        if (pos >= 0 && pos < text.size())
            leftToRight = writtenLeftToRight(text.at(pos));
    }
    m_modeButtons->clickModeButton(leftToRight ? "isoLRModeButton" : "isoRLModeButton");
    // This is whichever widget the click built, or null when the factory built none.
    if (m_inputWidget)
        m_inputWidget->setOriginAt(pos);
}

// Undo, redo and sending

void MainFrame::manageSendButtonVisibility()
{
    if (!m_inputWidget)
        return;
    // PanelMenus decides from the presence of ink whether the send pieces show.
    m_layout->setSendPiecesVisible(m_menus->showSendButton(m_text->hasInk()));
    // Activating the layout applies the shown or hidden pieces to the geometry at once, without
    // waiting for the next layout pass.
    if (layout())
        layout()->activate();
}

void MainFrame::toggleMiniKeyboardActEvent(bool checked)
{
    // The choice is stored in the services first, so the send decision below reads the new value.
    m_services->setShowKeypad(checked);
    manageSendButtonVisibility();
}

// Preferences

PrefDialog *MainFrame::prefDialog() const
{
    return m_preferences->prefDialog();
}

void MainFrame::applyPreferences()
{
    // The language menu is rebuilt from the group's current checks before updateRecoLocale reads
    // it.
    m_menus->updateLanguageMenu(collectLocalePrefs(m_menus->languageGroup()), false);
    updateRecoLocale();
    if (m_inputWidget) {
        m_inputWidget->setStyle(m_services->itemStyle());
        m_inputWidget->setBehaviour(m_services->behaviour());
    }
    // setChecked does not trigger the action, so the toggle handler is called explicitly to store
    // the value and update the send pieces.
    m_menus->keypadAction()->setChecked(m_services->showKeypad());
    toggleMiniKeyboardActEvent(m_services->showKeypad());
    update();
}

// Training and closing

void MainFrame::closeEvent(QCloseEvent *event)
{
    // Training can veto the close. An ignored event keeps the window open, and nothing is saved.
    if (!m_training->confirmClose()) {
        event->ignore();
        return;
    }
    // Settings are saved before the base handler closes the window and the exit sequence runs.
    m_services->saveSettings();
    QWidget::closeEvent(event);
    m_services->runExitSequence();
}

// Geometry and painting

void MainFrame::screenChanged()
{
    m_geometry->screenChanged();
    // The pads' event hub is optional; without it, only the panel's geometry adapts.
    if (m_pads.events)
        emit m_pads.events->newScreenChanged();
}

void MainFrame::moveEvent(QMoveEvent *event)
{
    m_geometry->moved();
    QWidget::moveEvent(event);
}

void MainFrame::resizeEvent(QResizeEvent *event)
{
    m_shape->resized();
    // PanelGeometry reports whether the guide lines need resetting. The signal is sent after the
    // base handler has processed the new size.
    const bool resetGuides = m_geometry->resized();
    QWidget::resizeEvent(event);
    if (resetGuides)
        emit resetGuideLinesX();
}

void MainFrame::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The background depends on whether the children are visible. The painter is ended before the
    // base handler runs and before paintDone is emitted.
    m_shape->paintBackground(&painter, m_childrenVisible);
    painter.end();
    QWidget::paintEvent(event);
    emit paintDone();
}

void MainFrame::contextMenuEvent(QContextMenuEvent *event)
{
    m_menus->contextMenu()->popup(event->globalPos());
}

void MainFrame::mousePressEvent(QMouseEvent *event)
{
    // Press, move and release go only to PanelGeometry; the base handlers are not called.
    m_geometry->mousePressEvent(event);
}

void MainFrame::mouseMoveEvent(QMouseEvent *event)
{
    m_geometry->mouseMoveEvent(event);
}

void MainFrame::mouseReleaseEvent(QMouseEvent *event)
{
    m_geometry->mouseReleaseEvent(event);
}

void MainFrame::enterEvent(QEnterEvent *event)
{
    m_services->pointerOverPanel(true);
    QWidget::enterEvent(event);
}

void MainFrame::leaveEvent(QEvent *event)
{
    m_services->pointerOverPanel(false);
    QWidget::leaveEvent(event);
}

void MainFrame::setChildrenVisibilityEvent(bool visible)
{
    m_childrenVisible = visible;
    placeSkinElements(visible, false);
}

void MainFrame::showPopupAttachmentArea(bool on)
{
    m_layout->setPopupAttached(on);
}

void MainFrame::setVisible(bool visible)
{
    // The geometry work happens only on a hidden-to-shown change, not on repeated shows or on
    // hides.
    if (visible && !isVisible()) {
        m_geometry->ensureOnScreen();
        // The login keyboard keeps the place the application gave it.
        if (!m_loginKeyboard)
            m_geometry->fitForShow(m_services->dockingMode());
    }
    QWidget::setVisible(visible);
}

bool MainFrame::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    // When the integrator consumes the message, it returns true and the base handler is skipped.
    if (m_integrator && m_integrator->passNativeEvent(this, eventType, message, result))
        return true;
    return QWidget::nativeEvent(eventType, message, result);
}

#pragma once

#include "lang/writingdirection.h"
#include "model/recognitionresult.h"
#include "pad/inputwidget.h"
#include "pad/padhost.h"
#include "pad/undotype.h"
#include "panel/panelgeometry.h"
#include "panel/panelmenus.h"
#include "panel/paneltext.h"

#include <QList>
#include <QLocale>
#include <QPainterPath>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>
#include <memory>

class IMFIntegratorBase;
class PanelServices;
class PanelTraining;
class PrefDialog;
class QAction;
class QActionGroup;
class QGridLayout;
class QHBoxLayout;
class QMenu;
class SkinReader;
class SvgUIButton;
class SvgUITextButton;
class SvgUIWidget;
struct LocalePrefs;

// The panel window: drawn from the skin, hosts one input widget, owns the text being written
// on bounded undo and redo stacks, publishes the current result to the widget and the output
// integrator, sends it to the target application, and runs training.
class MainFrame : public QWidget
{
    Q_OBJECT
public:
    static constexpr int StackCapacity = PanelText::StackCapacity;

    // services: what the panel needs of the application; the caller keeps them alive longer.
    // The writing pads the panel makes are handed `pads`, the program around them.
    explicit MainFrame(PanelServices *services, const PadHost &pads = PadHost(),
                       QWidget *parent = nullptr);
    ~MainFrame() override;

    // A show first keeps the panel on the work area and fits it to its docking mode (the login
    // keyboard keeps its place).
    void setVisible(bool visible) override;

    PanelServices *services() const { return m_services; }
    bool skinLoaded() const { return m_skinLoaded; }
    const SkinReader &skin() const { return *m_skin; }
    QList<RecognitionResult> undoStack() const { return m_text->undoStack(); }
    QList<RecognitionResult> redoStack() const { return m_text->redoStack(); }
    RecognitionResult currentResult() const { return m_text->current(); }
    InputWidget *inputWidget() const { return m_inputWidget; }
    const PadHost &padHost() const { return m_pads; }
    QAction *sendAction() const { return m_menus->sendAction(); }
    QAction *keypadAction() const { return m_menus->keypadAction(); }
    QAction *magicAction() const { return m_menus->magicAction(); }
    QAction *clearAction() const { return m_menus->clearAction(); }
    QMenu *languageMenu() const { return m_menus->languageMenu(); }
    QAction *trainingAction() const { return m_menus->trainingAction(); }
    QAction *settingsAction() const { return m_menus->settingsAction(); }
    QAction *languagesAction() const { return m_menus->languagesAction(); }
    QAction *dictionaryAction() const { return m_menus->dictionaryAction(); }
    // The preferences dialog last opened; null before the first.
    PrefDialog *prefDialog() const;
    // "Show" and "Hide" of the context menu; "Hide" is also the action of the close button.
    QAction *showAction() const { return m_menus->showAction(); }
    QAction *getHideAction() const { return m_menus->hideAction(); }
    // Tells whether the application counts the panel as hidden; without one the panel's own
    // visibility decides.
    void setHiddenStateQuery(std::function<bool()> query);
    QActionGroup *getLanguageGroup() const { return m_menus->languageGroup(); }
    QActionGroup *modeGroup() const { return m_menus->modeGroup(); }
    QMenu *contextMenu() const { return m_menus->contextMenu(); }
    SvgUITextButton *languageButton() const { return m_menus->languageButton(); }
    SvgUIButton *sendButton() const { return m_menus->sendButton(); }
    QSize baseSize() const { return m_geometry->baseSize(); }
    void setBaseSize(const QSize &size) { m_geometry->setBaseSize(size); }
    QSize lastExpandedSize() const { return m_geometry->lastExpandedSize(); }
    QPainterPath panelOutline() const { return m_geometry->panelOutline(); }
    bool isTraining() const;
    QString currentWritingLanguage() const;
    QLocale currentWritingLocale() const;
    WritingDirection writingDirection() const;
    // Where the last ink dump went; empty when none was written.
    QString lastDumpPath() const { return m_text->lastDumpPath(); }
    QString lastDumpError() const { return m_text->lastDumpError(); }

    // The widget of an input mode; null for a mode whose widget is not built.
    InputWidget *createInputWidget(int mode);
    // Hosts widget (the panel takes it) in place of the current one; null hosts none.
    void setInputWidget(InputWidget *widget, bool initial = false);
    void initInputWidget(InputWidget *widget);
    void applyWritingLanguage();
    // Writes the sample files of result when a writing pad is hosted; false when they failed.
    bool dumpInk(const RecognitionResult &result);
    void fitToAvailableGeometry(bool docked, bool rescale);
    // Brings a windowed rectangle that lies off the work area back to its middle, and one that
    // lies partly off it back inside.
    void ensureOnScreen();
    void placeSkinElements(bool visible, bool keyboardOnly);

signals:
    void exportModel(const RecognitionResult &model);
    void enableUndoButtons(UndoType type, bool enabled);
    void languageChanged(const QString &code);
    void paintDone();
    void resetGuideLinesX();
    void aboutRequested();
    // The preferences dialog was closed, accepted or not.
    void outOfPrefs();

public slots:
    void importModelEvent(const RecognitionResult &result);
    void undoEvent(UndoType type);
    // Delivers the current result and starts over; a delivery that failed keeps the text.
    void sendInput(bool sentToIntegrator);
    void sendInput();
    void manageSendButtonVisibility();
    void manageCalcButtonMode();
    // Offers "Show" while the panel counts as hidden, "Hide" otherwise.
    void enableVisibilityActions();
    // Asks the application to run the about box over the panel.
    void showAbout();
    // Opens the documentation's start page.
    void showHelp();
    // Opens the address where updates are found.
    void openStore();
    void toggleMiniKeyboardActEvent(bool checked);
    // Open the preferences dialog on a set of tabs.
    void showAllPreferences();
    void showDictionaryPreferences();
    void showDisplayPreferences();
    void showLanguagesPreferences();
    void showOnlyLanguagesPreferences();
    void updateRecoLocale();
    // Leaves the edition wizard: the panel's buttons that lead elsewhere call it first.
    void uncheckMagicAction();
    void changeMainInputMode(QAction *action);
    void updateMainInputMode(InputMode mode);
    // The on-screen keyboard alone, for the login screen: no other mode, no settings, no
    // full-screen writing and no layout buttons.
    void loginKeyboardMode();
    void inputWidgetConfigStatusEvent(InputStatus status);
    void correctionRequestAtPosEvent(int pos);
    void changeTrainingMode(QAction *trainingLanguageAction);
    void changeTrainingMode();
    void cancelTrainingMode(const QString &trainingName);
    void cancelTrainingMode();
    // The work area changed: the panel fits itself to it again.
    void screenChanged();
    // A pad asks for more room: the panel grows by the fractions fx and fy of its size, toward
    // the left for right-aligned text, within the screen.
    void expandScrivelEvent(float fx, float fy, Qt::Alignment align, bool forceExpandHeight);
    void expandScrivelEvent(float fx, float fy, Qt::Alignment align);
    void setDockingMode(bool docked);
    // Shows (true) or hides the skin's border pieces, handles and buttons around the input
    // widget, and the background they frame.
    void setChildrenVisibilityEvent(bool visible);
    bool childrenVisible() const { return m_childrenVisible; }
    // Marks the pad-button bar as carrying a popup attached below it.
    void showPopupAttachmentArea(bool on);
    void updateLanguageMenu(const LocalePrefs &prefs, bool checkUnlisted);
    // Where a panel of rectangle r goes so as not to cover the protected screen line.
    QPoint preventOverlap(const QRect &r) const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // No automatic hiding while the pointer is over the panel.
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    // The window's native events go to the output integrator's activation handling.
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    InputWidget *createCalculatorWritepad(const BehaviourSettings &behaviour,
                                          const ItemStyle &style);
    InputWidget *createTrainerWritepad(const BehaviourSettings &behaviour,
                                       const ItemStyle &style);
    InputWidget *createKeyboard(const BehaviourSettings &behaviour, const ItemStyle &style);
    void loadSkin();
    void createLayouts();
    // Runs the preferences dialog modally on the tabs of mask; true when it was accepted.
    bool openPreferences(int mask, int current);
    void applyPreferences();
    SvgUIButton *skinButton(const char *name) const;
    SvgUIWidget *skinWidget(const char *name) const;
    void setSkinVisible(const char *name, bool visible) const;

    PanelServices *m_services;
    const PadHost m_pads;
    std::unique_ptr<SkinReader> m_skin;
    bool m_skinLoaded = false;
    PanelMenus *m_menus = nullptr;
    PanelGeometry *m_geometry = nullptr;
    PanelTraining *m_training = nullptr;
    PanelText *m_text = nullptr;
    QPointer<InputWidget> m_inputWidget;
    IMFIntegratorBase *m_integrator = nullptr;
    SvgUIWidget *m_leftSend = nullptr;
    SvgUIWidget *m_rightSend = nullptr;
    QGridLayout *m_inputLayout = nullptr;
    QMargins m_inputMargins;
    QHBoxLayout *m_padButtonBar = nullptr;
    bool m_loginKeyboard = false;
    bool m_childrenVisible = true;
    QPointer<PrefDialog> m_prefDialog;
};

#pragma once

#include "model/recognitionresult.h"
#include "pad/inputwidget.h"
#include "pad/padhost.h"
#include "pad/undotype.h"
#include "panel/traininghost.h"

#include <QList>
#include <QLocale>
#include <QPointer>
#include <QWidget>

#include <memory>

class IMFIntegratorBase;
class InputWidgetFactory;
class PanelGeometry;
class ModeButtons;
class PanelLayout;
class PanelMenus;
class PanelPreferences;
class PanelServices;
class PanelShape;
class PanelText;
class PanelTraining;
class QAction;
class QActionGroup;
class QMenu;
class SkinReader;
class SvgUIButton;
class SvgUITextButton;
struct LocalePrefs;

// The panel window: drawn from the skin, it hosts one input widget and wires it to the helpers
// that own the panel's parts: the text being written and sent (PanelText), the menus and
// title buttons (PanelMenus), the mode buttons (ModeButtons), the place and size
// (PanelGeometry), the mask and outline (PanelShape), the skin's layouts around the widget
// (PanelLayout), training (PanelTraining) and the preferences dialog (PanelPreferences). InputWidgetFactory makes each mode's widget.
class MainFrame : public QWidget, public TrainingHost
{
    Q_OBJECT
public:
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
    InputWidget *inputWidget() const { return m_inputWidget; }
    const PadHost &padHost() const { return m_pads; }
    // The helpers that own the panel's parts; whoever needs a part reaches its helper.
    PanelMenus *menus() const { return m_menus; }
    ModeButtons *modeButtons() const { return m_modeButtons; }
    PanelText *text() const { return m_text; }
    PanelGeometry *panelGeometry() const { return m_geometry; }
    PanelShape *panelShape() const { return m_shape; }
    PanelTraining *training() const { return m_training; }
    PanelPreferences *preferences() const { return m_preferences; }
    // "Hide" of the context menu, also the action of the close button.
    QAction *getHideAction() const;
    QActionGroup *getLanguageGroup() const;
    QLocale currentWritingLocale() const;

    // The widget of an input mode; null for a mode whose widget is not built.
    InputWidget *createInputWidget(int mode);
    // Hosts widget (the panel takes it) in place of the current one; null hosts none.
    void setInputWidget(InputWidget *widget, bool initial = false);
    void initInputWidget(InputWidget *widget);
    void applyWritingLanguage();
    void placeSkinElements(bool visible, bool keyboardOnly) override;

signals:
    void exportModel(const RecognitionResult &model);
    void enableUndoButtons(UndoType type, bool enabled);
    void languageChanged(const QString &code);
    void paintDone();
    void resetGuideLinesX();
    // "About..." asks the application to run the about box over the panel.
    void aboutRequested();
    // The preferences dialog was closed, accepted or not.
    void outOfPrefs();

public slots:
    void importModelEvent(const RecognitionResult &result);
    void undoEvent(UndoType type);
    void manageSendButtonVisibility();
    void toggleMiniKeyboardActEvent(bool checked);
    void updateRecoLocale();
    void changeMainInputMode(QAction *action) override;
    void updateMainInputMode(InputMode mode);
    // The on-screen keyboard alone, for the login screen: no other mode, no settings, no
    // full-screen writing and no layout buttons.
    void loginKeyboardMode();
    void inputWidgetConfigStatusEvent(InputStatus status);
    void correctionRequestAtPosEvent(int pos);
    // The work area changed: the panel fits itself to it again.
    void screenChanged();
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
    void loadSkin();
    void connectHelpers();
    // The helpers that work on the hosted widget follow it.
    void shareInputWidget(InputWidget *widget);
    // The widget's requests reach the panel and its helpers, and theirs the widget.
    void connectInputWidget(InputWidget *widget);
    // Accepted preferences reach the menus, the hosted widget and the keypad.
    void applyPreferences();
    PrefDialog *prefDialog() const override;

    PanelServices *m_services;
    const PadHost m_pads;
    std::unique_ptr<SkinReader> m_skin;
    bool m_skinLoaded = false;
    PanelMenus *m_menus = nullptr;
    ModeButtons *m_modeButtons = nullptr;
    PanelGeometry *m_geometry = nullptr;
    PanelShape *m_shape = nullptr;
    PanelTraining *m_training = nullptr;
    PanelText *m_text = nullptr;
    PanelPreferences *m_preferences = nullptr;
    PanelLayout *m_layout = nullptr;
    std::unique_ptr<InputWidgetFactory> m_widgets;
    QPointer<InputWidget> m_inputWidget;
    IMFIntegratorBase *m_integrator = nullptr;
    bool m_loginKeyboard = false;
    bool m_childrenVisible = true;
};

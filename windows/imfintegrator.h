#pragma once

#include "platform/wintypes.h"
#include "windows/calcoutput.h"
#include "windows/imfintegratorbase.h"
#include "windows/mousehookmanager.h"
#include "windows/windowstate.h"

#include <QBasicTimer>
#include <QHash>
#include <QList>

#include <functional>
#include <memory>

class InkCollectorWrapper;

// Types the panel's result into the application the user writes for, keeps that application's
// window known while the panel is used, carries the mouse hook and the pen ink collectors.
class IMFIntegrator : public IMFIntegratorBase
{
    Q_OBJECT
public:
    // Calculator lines are solved and written by `calculator`; without one they go as their
    // text, unsolved.
    explicit IMFIntegrator(QObject *parent = nullptr, const CalcOutput *calculator = nullptr);
    ~IMFIntegrator() override;

    // Brings the target window to the foreground; false when there is none or it was refused.
    bool activateTarget();
    // Presses the keys, an optional character key, and releases the keys in reverse order;
    // false when an input was refused.
    bool sendKeyCombination(const QList<int> &keys, const ushort *character);
    // The application's filter for every Windows message; true when handled, `result` set.
    bool filterWindowsMessage(MSG *message, LRESULT *result);
    // Seen by the panel's windows for every message they receive; always false.
    bool handleActivationMessage(MSG *message, LRESULT *result) override;

    bool installMouseHook(bool install);
    void startHookWatchdog(int msec);

    // The two pen ink collectors.
    enum InkSlot : int { PadInk, FullScreenInk };
    // A collector whose release is refused is retried with a growing delay until the delay
    // reaches the limit; then the new one is bound all the same. Shared by all integrators.
    static constexpr int InkRetryLimit = 10000;
    static void setInkRetryLimit(int msec);
    // Asks for the slot's ink collector on the view.
    void setupInk(InkSlot slot, QWidget *view);
    bool enableInk(InkSlot slot, bool enable);

    void setDecimalSeparator(const QString &separator);
    // How calculator lines are sent: in `form`, solved first with `decimals` places when `solve`
    // is on, else as written. A line goes in the form set when it is sent.
    void setCalcSendForm(CalcOutputMode form, bool solve, int decimals);
    CalcOutputMode calcSendForm() const { return m_calcSendForm; }
    // The application's display state, asked for by the activation handling.
    void setAppStateQuery(std::function<WindowState()> query);

    QString pendingText() const { return m_pendingText; }
    HWND targetWindow() const { return m_target; }

public slots:
    void update(const RecognitionResult &result) override;
    bool sendInput() override;
    // Writes the hook mode the sender asks for; the watch mode when the quick-access icon goes.
    bool writeHookMode(bool isDelete);
    bool writeHookMode();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void fillSpecialKeys();
    void watchForeground();
    // The pending calculator result, solved when the send form asks for it, in that form.
    QString calculatorText() const;
    // The pending text as typed: a calculator result in the document or formula of its form.
    QString textToType() const;
    bool typeText(const QString &text);
    bool typeUnit(ushort unit);
    void trackActivation(const MSG *message, HWND foreground);
    void attachToTarget(HWND foreground);
    // Binds the pending collectors; retry first takes the one whose release failed.
    void bindPendingInk(bool retry);
    bool nextInkSlot(bool retry, int *slot) const;

    HWND m_ownWindow = nullptr;
    HWND m_target = nullptr;
    HWND m_previousTarget = nullptr;
    HWND m_taskbar = nullptr;
    QBasicTimer m_foregroundTimer;
    QBasicTimer m_hookWatchdog;
    QBasicTimer m_inkTimer;
    QString m_pendingText;
    QHash<QString, QList<int>> m_specialKeys;
    QList<int> m_extendedKeys;
    MouseHookManager m_hooks;
    std::unique_ptr<InkCollectorWrapper> m_ink[2];
    QPointer<QWidget> m_pendingInkView[2];
    bool m_calcResult = false;
    // The calculator result to send, as it came.
    RecognitionResult m_calcModel;
    QString m_solverText;
    const CalcOutput *m_calculator;
    CalcOutputMode m_calcSendForm = CalcOutputMode::Text;
    bool m_solveCalc = true;
    int m_calcDecimals = 3;
    std::function<WindowState()> m_appState;
};

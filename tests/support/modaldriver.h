#pragma once

#include "waituntil.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;
class VXLPushButton;

// Drives the screens as an operator does. Steps are queued before the code
// under test calls exec(); each step waits (bounded) for the next dialog or
// modal window to appear, checks its class and runs its action, which may
// press a button by caption or tap a point. Timers fire inside nested event
// loops, so a chain of exec() calls is driven step by step. A step that
// times out is recorded as a failure and every dialog open then or opened
// later is rejected, so a test never hangs.
class ModalDriver : public QObject
{
    Q_OBJECT

public:
    using Action = std::function<void(QWidget*)>;

    // A step waits up to `timeoutMs` for its dialog; by default the suite's one bound.
    explicit ModalDriver(int timeoutMs = TestWait::boundMs());
    ~ModalDriver() override;

    // When the next dialog of `className` appears, run `action` on it.
    ModalDriver& expect(const QString& className, Action action);
    // When the next dialog of `className` appears, press its button `caption`.
    ModalDriver& press(const QString& className, const QString& caption);
    // Windows of `className` (a busy overlay shown while a screen works)
    // are never taken for the next dialog.
    ModalDriver& ignore(const QString& className);
    // True once every queued step has run; waits (processing events) up to `timeoutMs`.
    bool waitDone(int timeoutMs = TestWait::boundMs());
    bool done() const { return m_steps.isEmpty(); }
    QStringList failures() const { return m_failures; }
    // The dialogs the steps met, in order.
    QList<QPointer<QWidget>> seen() const { return m_seen; }

    // The visible VXLPushButton with this caption in `dialog`, or null.
    static VXLPushButton* findButton(QWidget* dialog, const QString& caption);
    // Taps the button with this caption; false when there is none (or it is disabled or hidden).
    static bool pressButton(QWidget* dialog, const QString& caption);
    // A real left press and release at `pos` of `widget`, held `holdMs`.
    static void tap(QWidget* widget, const QPoint& pos, int holdMs = 0);
    // Every visible text of a dialog: labels, button captions, line edits, text browsers.
    static QStringList texts(QWidget* dialog);
    // The dialogs and modal windows now on screen, newest last.
    static QList<QWidget*> openDialogs();
    // Ends every dialog and modal window on screen except `keep`, and every
    // dialog still inside exec() though not on screen (a child of a hidden
    // parent), which would otherwise hold the test.
    static void closeAll(const QList<QPointer<QWidget>>& keep = {});

private:
    struct Step
    {
        QString className;
        Action action;
    };

    void poll();
    void abort(const QString& why);
    // After the last step, a modal dialog nobody expected holds waitDone()
    // inside its exec(): it is ended as a failure instead of a hang.
    void endUnexpectedModal();

    QList<Step> m_steps;
    QList<QPointer<QWidget>> m_seen;
    QList<QPointer<QWidget>> m_initial;
    QList<QPointer<QWidget>> m_known;
    QStringList m_ignored;
    QStringList m_failures;
    QTimer m_timer;
    bool m_gaveUp = false;
    // The driver created last: one that gave up ends later dialogs only
    // while no newer driver drives them.
    static ModalDriver* s_newest;
    int m_timeoutMs;
    qint64 m_waitStarted = 0;
    // Set while waitDone() runs; its loop notes each turn.
    bool m_waiting = false;
    qint64 m_waitTurn = 0;
};

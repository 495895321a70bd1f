/*
 * Answers modal dialogs from a timer while the test itself is stuck inside their exec(). Steps
 * queued by expect() or press() are matched in order against newly appeared windows by poll(),
 * which then runs the step's action from the event loop. A wrong window, a missing button or a
 * timeout leads to abort(), which drops the remaining steps and keeps closing windows so that the
 * test gets control back. waitDone() turns the event loop until the steps are used up and reports
 * whether a failure was recorded.
 */
#include "modaldriver.h"

#include "widgets/vxlpushbutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>

namespace {

// Besides visible dialogs this takes modal windows and tool windows that are not QDialogs.
bool isDialogLike(QWidget* w)
{
    if (!w->isVisible())
        return false;
    if (qobject_cast<QDialog*>(w))
        return true;
    return w->isWindow() && (w->isModal() || w->windowType() == Qt::Tool);
}

} // namespace

ModalDriver::ModalDriver(int timeoutMs) : m_timeoutMs(timeoutMs)
{
    // Windows open before the driver exists count as known, so they answer no step, and closeAll()
    // spares them.
    for (QWidget* w : openDialogs())
        m_initial.append(w);
    m_known = m_initial;
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
    s_newest = this;
}

ModalDriver* ModalDriver::s_newest = nullptr;

ModalDriver::~ModalDriver()
{
    if (s_newest == this)
        s_newest = nullptr;
}

QList<QWidget*> ModalDriver::openDialogs()
{
    QList<QWidget*> dialogs;
    for (QWidget* w : QApplication::allWidgets()) {
        if (isDialogLike(w))
            dialogs.append(w);
    }
    // The active modal widget is the newest one when there is one.
    QWidget* modal = QApplication::activeModalWidget();
    // Moved to the end because poll() keeps the last unknown window it finds, so the active modal
    // one wins.
    if (modal && dialogs.removeOne(modal))
        dialogs.append(modal);
    return dialogs;
}

ModalDriver& ModalDriver::expect(const QString& className, Action action)
{
    m_steps.append({className, std::move(action)});
    // Only an idle driver starts its clock here. For a step queued behind others the wait begins
    // when the step before it is taken.
    if (!m_timer.isActive()) {
        m_waitStarted = QDateTime::currentMSecsSinceEpoch();
        m_timer.start();
    }
    return *this;
}

ModalDriver& ModalDriver::press(const QString& className, const QString& caption)
{
    return expect(className, [this, caption](QWidget* dialog) {
        // The failure is recorded here with the dialog's texts, so abort() gets an empty reason
        // and adds no second entry.
        if (!pressButton(dialog, caption)) {
            m_failures << QStringLiteral("no button \"%1\" in %2 (texts: %3)")
                              .arg(caption, QString::fromLatin1(dialog->metaObject()->className()),
                                   texts(dialog).join(QStringLiteral(" | ")));
            abort(QString());
        }
    });
}

ModalDriver& ModalDriver::ignore(const QString& className)
{
    m_ignored << className;
    return *this;
}

void ModalDriver::poll()
{
    if (m_gaveUp) {
        // An older driver that gave up leaves the windows alone once a newer one exists, or it
        // would close the dialogs the newer one is waiting for.
        if (s_newest == this)
            closeAll(m_initial);
        return;
    }
    // With no steps left, polling goes on only during waitDone(), to catch a dialog nobody
    // expected.
    if (m_steps.isEmpty()) {
        if (m_waiting)
            endUnexpectedModal();
        else
            m_timer.stop();
        return;
    }
    QWidget* next = nullptr;
    for (QWidget* w : openDialogs()) {
        bool known = false;
        for (const QPointer<QWidget>& k : m_known)
            known = known || k == w;
        for (const QString& ignored : std::as_const(m_ignored))
            known = known || w->inherits(ignored.toLatin1().constData());
        if (!known)
            next = w;
    }
    if (!next) {
        if (QDateTime::currentMSecsSinceEpoch() - m_waitStarted > m_timeoutMs)
            abort(QStringLiteral("no %1 appeared within %2 ms")
                      .arg(m_steps.first().className)
                      .arg(m_timeoutMs));
        return;
    }
    // Remembered before the action runs, so that a dialog still open does not answer the next step
    // too.
    m_known.append(next);
    m_seen.append(next);
    // Removed from the queue before the action runs: an action that opens another exec() lets
    // poll() go straight on to the following step.
    const Step step = m_steps.takeFirst();
    m_waitStarted = QDateTime::currentMSecsSinceEpoch();
    if (!next->inherits(step.className.toLatin1().constData())) {
        abort(QStringLiteral("expected %1, got %2 (texts: %3)")
                  .arg(step.className, QString::fromLatin1(next->metaObject()->className()),
                       texts(next).join(QStringLiteral(" | "))));
        return;
    }
    // Run the action from the event loop, not from inside the timer's own
    // slot, so that an action that opens the next exec() leaves polling on.
    QPointer<QWidget> target(next);
    QTimer::singleShot(0, this, [step, target] {
        if (target)
            step.action(target);
    });
}

// waitDone()'s loop has not turned for this long: it is held inside a
// modal exec() opened after the last step. A box that ends itself sooner
// is left alone.
constexpr qint64 kHeldWaitMs = 5000;

void ModalDriver::endUnexpectedModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    // waitDone() renews m_waitTurn at each turn of its loop, about every 10 ms, so an age of 5000
    // ms means the loop is blocked.
    if (!modal || QDateTime::currentMSecsSinceEpoch() - m_waitTurn < kHeldWaitMs)
        return;
    for (const QPointer<QWidget>& k : std::as_const(m_known)) {
        if (k == modal)
            return;
    }
    for (const QString& ignored : std::as_const(m_ignored)) {
        if (modal->inherits(ignored.toLatin1().constData()))
            return;
    }
    m_known.append(modal);
    abort(QStringLiteral("unexpected %1 after the last step (texts: %2)")
              .arg(QString::fromLatin1(modal->metaObject()->className()),
                   texts(modal).join(QStringLiteral(" | "))));
}

void ModalDriver::abort(const QString& why)
{
    if (!why.isEmpty())
        m_failures << why;
    // Said at once as well: a screen that opens after the driver gave up
    // holds the test in its exec(), and waitDone() is never reached.
    for (const QString& failure : std::as_const(m_failures))
        qWarning("ModalDriver gave up: %s", qPrintable(failure));
    m_steps.clear();
    // The road goes on after the rejected dialogs (a fault box's road opens
    // its report): what opens later is ended too, until the test is back
    // from waitDone() or drives on with a new driver, so that it gets back
    // to its failed step instead of waiting inside an exec().
    m_gaveUp = true;
    if (!m_timer.isActive())
        m_timer.start();
    closeAll(m_initial);
}

// The targets are collected first and held by QPointer, since closing one window may delete
// another in the list. Windows in keep stay open.
void ModalDriver::closeAll(const QList<QPointer<QWidget>>& keep)
{
    QList<QPointer<QWidget>> targets;
    for (QWidget* w : openDialogs())
        targets.append(w);
    // openDialogs() sees visible windows only, so hidden dialogs marked modal are added here.
    for (QWidget* w : QApplication::allWidgets()) {
        if (qobject_cast<QDialog*>(w) && w->testAttribute(Qt::WA_ShowModal) && !w->isVisible())
            targets.append(w);
    }
    for (const QPointer<QWidget>& w : std::as_const(targets)) {
        if (!w || keep.contains(w))
            continue;
        if (auto* dialog = qobject_cast<QDialog*>(w.data()))
            dialog->reject();
        else
            w->close();
    }
}

bool ModalDriver::waitDone(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    m_waiting = true;
    // poll() stops the timer when it runs out of steps, but the watch for an unexpected modal
    // needs it during the wait.
    if (!m_timer.isActive())
        m_timer.start();
    m_waitTurn = QDateTime::currentMSecsSinceEpoch();
    while (!m_steps.isEmpty() && timer.elapsed() < timeoutMs) {
        QTest::qWait(10);
        m_waitTurn = QDateTime::currentMSecsSinceEpoch();
    }
    m_waiting = false;
    // Ends the closing of later windows, as the test has control again. The recorded failures
    // stay, so this and later calls return false.
    if (m_gaveUp) {
        m_gaveUp = false;
        m_timer.stop();
    }
    return m_steps.isEmpty() && m_failures.isEmpty();
}

VXLPushButton* ModalDriver::findButton(QWidget* dialog, const QString& caption)
{
    for (VXLPushButton* b : dialog->findChildren<VXLPushButton*>()) {
        // isVisibleTo() skips buttons hidden within the dialog, such as a second one with the same
        // caption on a page not shown.
        if (b->text() == caption && b->isVisibleTo(dialog))
            return b;
    }
    return nullptr;
}

bool ModalDriver::pressButton(QWidget* dialog, const QString& caption)
{
    VXLPushButton* button = findButton(dialog, caption);
    // A disabled button counts as not pressable, so press() reports it like a missing one.
    if (!button || !button->isEnabled())
        return false;
    tap(button, button->rect().center());
    return true;
}

void ModalDriver::tap(QWidget* widget, const QPoint& pos, int holdMs)
{
    QPointer<QWidget> target(widget);
    QTest::mousePress(widget, Qt::LeftButton, {}, pos);
    if (holdMs > 0)
        QTest::qWait(holdMs);
    // The press or the hold may have deleted the widget, in which case no release is sent.
    if (target)
        QTest::mouseRelease(target, Qt::LeftButton, {}, pos);
}

QStringList ModalDriver::texts(QWidget* dialog)
{
    QStringList out;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(dialog))
            continue;
        QString text;
        // The order of the branches matters: a VXLPushButton gives its caption once, and a label
        // placed directly inside one is skipped so that the text is not listed twice.
        if (auto* b = qobject_cast<VXLPushButton*>(w))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w);
                 l && !qobject_cast<VXLPushButton*>(l->parentWidget()))
            text = l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            text = e->text();
        else if (auto* t = qobject_cast<QTextBrowser*>(w))
            text = t->toPlainText();
        else if (auto* a = qobject_cast<QAbstractButton*>(w))
            text = a->text();
        if (!text.isEmpty())
            out << text;
    }
    return out;
}

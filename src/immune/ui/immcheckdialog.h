#pragma once

#include "immune/immresult.h"
#include "run/testsession.h"
#include "widgets/basestyledialog.h"

#include <QImage>
#include <QPointer>
#include <QTimer>

#include <memory>

class ImmProjectThread;
class VXLPushButton;

// The screen of one running immune test. It keeps the test's session, owns
// the run thread, which it creates and starts at once with a copy of that
// session, counts the planned time down while the module tests (the
// remaining time of a test taken up after a restart), shows the fault box
// once when the run ends on a fault, lets the operator cancel or leave the
// screen while the test goes on, and opens the report on the same thread
// once the run has finished, with the session and the run's outcome. It is
// released by its holder after the report has closed, and the thread with it.
class ImmCheckDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    ImmCheckDialog(TestSession session, immanalyzetype type, QWidget* parent);
    ~ImmCheckDialog() override;

    ImmProjectThread& thread() const { return *m_thread; }
    // This test's session; the patient form beside the run fills its patient.
    TestSession& session() { return m_session; }
    // The road ends once the screen was left or the report has closed.
    bool walkEnded() const { return m_left || m_reportClosed; }
    // The report asked for the next quick test.
    bool nextTestAsked() const { return m_nextTest; }
    // What the run's end hands to the report.
    ImmRunResult outcome() const;
    int plannedSeconds() const { return m_planned; }
    int elapsedSeconds() const { return m_elapsed; }
    // The patient form typed beside the run: a report waits for it.
    void setPatientForm(QDialog* form) { m_patientForm = form; }
    // The time left as shown ("20:34").
    QString remainingText() const;

    static const int POLL_MS = 1000;
    static const int FONT_SIZE_MIDDLE = 19;

signals:
    void projectfinished();
    void finished();

public slots:
    void updatetime();
    void errorupdatetime();
    void cancel();
    void showResult();
    void finish();
    void Exit();
    // The operator confirmed a cancel elsewhere (the patient form).
    void markCancelled() { m_cancelled = true; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void InitDialog();
    // The fault box of a run ended on a fault; true when it was confirmed
    // (the cancel wait then ran and the poll ends).
    bool faultBox();
    // Records the test in progress for a later resume.
    void recordTest();

    VXLPushButton* pushButton_cancel = nullptr;
    VXLPushButton* pushButton_back = nullptr;
    int m_elapsed = 0;
    std::unique_ptr<ImmProjectThread> m_thread;
    int m_planned = 0;
    QTimer m_pollTimer;
    QTimer m_faultTimer;
    immanalyzetype m_type;
    QImage m_elapsedPicture;
    QImage m_remainingPicture;
    QString m_cancelText;
    QString m_backText;
    TestSession m_session;
    QPointer<QDialog> m_patientForm;
    bool m_reported = false;
    bool m_cancelled = false;
    bool m_failed = false;
    bool m_left = false;
    bool m_reportClosed = false;
    bool m_nextTest = false;
};

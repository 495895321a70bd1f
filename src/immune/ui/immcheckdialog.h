#pragma once

#include "immune/immresult.h"
#include "run/testsession.h"
#include "widgets/basestyledialog.h"

#include <QImage>
#include <QPointer>

#include <memory>

class ImmProjectThread;
class ImmuneEnd;
class VXLPushButton;

// The screen of one running immune test. It owns the run thread, which it
// creates and starts at once with a copy of the test's session, and keeps
// the run's end (the road's: it holds the session and finishes the record
// once the thread has stopped). It counts the planned time down while the
// module tests (the remaining time of a test taken up after a restart),
// shows the fault box once when the run ends on a fault and lets the
// operator cancel or leave the screen while the test goes on. The report
// opens when the end asks for it (reportWanted). The screen is released by
// its holder after the report has closed, and the thread with it.
class ImmCheckDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    ImmCheckDialog(TestSession session, immanalyzetype type, QWidget* parent);
    ~ImmCheckDialog() override;

    ImmProjectThread& thread() const { return *m_thread; }
    // This test's session; the patient form beside the run fills its patient.
    TestSession& session();
    // The run's end, which finishes the record and asks for the report.
    ImmuneEnd& runEnd() const { return *m_end; }
    // The road ends once the screen was left or the report has closed.
    bool walkEnded() const { return m_left || m_reportClosed; }
    // The report asked for the next quick test.
    bool nextTestAsked() const;
    // What the run's end hands to the report.
    ImmRunResult outcome() const;
    int plannedSeconds() const { return m_planned; }
    int elapsedSeconds() const { return m_elapsed; }
    // The patient form typed beside the run: a report waits for it.
    void setPatientForm(QDialog* form) { m_patientForm = form; }
    // The time left as shown ("20:34").
    QString remainingText() const;

    static const int FONT_SIZE_MIDDLE = 19;

signals:
    void finished();

public slots:
    void updatetime();
    void cancel();
    void finish();
    void Exit();
    // The operator confirmed a cancel elsewhere (the patient form).
    void markCancelled();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void InitDialog();
    // The fault box of a run ended on a fault; once confirmed, the cancel
    // wait runs and only the run's stop is watched.
    void faultBox();
    // Records the test in progress for a later resume.
    void recordTest();

    VXLPushButton* pushButton_cancel = nullptr;
    VXLPushButton* pushButton_back = nullptr;
    int m_elapsed = 0;
    std::unique_ptr<ImmProjectThread> m_thread;
    ImmuneEnd* m_end;
    int m_planned = 0;
    QImage m_elapsedPicture;
    QImage m_remainingPicture;
    QString m_cancelText;
    QString m_backText;
    QPointer<QDialog> m_patientForm;
    bool m_left = false;
    bool m_reportClosed = false;
};

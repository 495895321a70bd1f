#pragma once

#include "run/immcodeinfo.h"
#include "shell/globalvariable.h"
#include "widgets/basestyledialog.h"

#include <QImage>
#include <QPointer>
#include <QTimer>

#include <memory>

class ImmProjectThread;
class VXLPushButton;

// The screen of one running immune test. It owns the run thread, which it
// creates and starts at once, counts the planned time down while the
// module tests (the remaining time of a test taken up after a restart),
// shows the fault box once when the run ends on a fault, lets the operator
// cancel or leave the screen while the test goes on, and opens the report
// on the same thread once the run has finished. It is released by its
// holder after the report has closed, and the thread with it.
class ImmCheckDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    ImmCheckDialog(ImmCodeInfo code, GlobalVariable::immanalyzetype type, QWidget* parent);
    ~ImmCheckDialog() override;

    ImmProjectThread& thread() const { return *m_thread; }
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
    GlobalVariable::immanalyzetype m_type;
    QImage m_elapsedPicture;
    QImage m_remainingPicture;
    QString m_cancelText;
    QString m_backText;
    ImmCodeInfo m_code;
    QPointer<QDialog> m_patientForm;
    bool m_reported = false;
};

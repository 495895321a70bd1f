#pragma once

#include "immune/immresult.h"
#include "run/testsession.h"
#include "widgets/basestyledialog.h"

#include <QImage>

#include <memory>

class ImmuneEnd;
class TestFlow;
class VXLPushButton;

// The screen of one running immune test. The test flow creates and starts
// the run's end (the run thread, the session and the record's finish) and
// the road hands it here: the screen shows it. It counts the planned time down while the
// module tests (the remaining time of a test taken up after a restart),
// shows the fault box once when the run ends on a fault and lets the
// operator cancel or leave the screen while the test goes on. The report
// opens when the end asks for it (reportWanted). The screen is released by
// its holder after the report has closed, and the end with it.
class ImmCheckDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    ImmCheckDialog(TestFlow& flow, std::shared_ptr<ImmuneEnd> end, QWidget* parent);
    ~ImmCheckDialog() override;

    // This test's session, as the run's end keeps it.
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
    int elapsedSeconds() const;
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void InitDialog();
    // The fault box of a run ended on a fault; once confirmed, the flow
    // stops the run, the cancel wait runs and only the run's stop is watched.
    void faultBox();

    VXLPushButton* pushButton_cancel = nullptr;
    VXLPushButton* pushButton_back = nullptr;
    TestFlow& m_flow;
    std::shared_ptr<ImmuneEnd> m_end;
    int m_planned = 0;
    QImage m_elapsedPicture;
    QImage m_remainingPicture;
    QString m_cancelText;
    QString m_backText;
    bool m_left = false;
    bool m_reportClosed = false;
};

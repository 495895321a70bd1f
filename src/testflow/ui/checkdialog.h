#pragma once

#include "platform/networkreplytimer.h"
#include "run/runoutcome.h"
#include "run/testsession.h"
#include "widgets/basestyledialog.h"

#include <QImage>
#include <QPointer>

#include <memory>

class BiochemistryEnd;
class TestFlow;
class PleaseWaitWidget;
class ReplacementRequest;
class VXLPushButton;

// The screen of one running biochemistry or QC disc run. The test flow has
// the run's end (the panel copy, the worker on it, the session and the
// record's finish) made and started, and the road hands it here: the screen
// shows it. Each second of the run the screen shows the end's countdown; a
// failure the end found is explained to the operator (with the
// replacement-disc offer for some codes) before the flow stops the run and
// the cancel wait watches it stop; a confirmed cancel goes to the flow too. The
// report screen opens when the end asks for it (reportWanted), and its
// close ends the screen.
class CheckDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    CheckDialog(TestFlow& flow, std::shared_ptr<BiochemistryEnd> end, QWidget* parent = nullptr);
    ~CheckDialog() override;

    // The run's end, which finishes the record and asks for the report.
    BiochemistryEnd& runEnd() const { return *m_end; }

    // The run's error code (the HTTP status reports it).
    QString GetErrorCode() const;
    // The end-of-run code of a failed run (empty until then).
    QString endOfRunCode() const;
    // How the run went, with this screen's finding whether it failed; the
    // report receives it.
    RunOutcome outcome() const;
    // The screen walk of the road ends here: the report has finished or the
    // operator left the running test.
    bool walkEnded() const { return m_walkEnded; }
    int plannedSeconds() const { return m_planned; }
    int elapsedSeconds() const;
    // Whether the HTTP control server drives the runs (it listens).
    static bool underHttpControl();

    static const int FONT_SIZE_MIDDLE = 19;
    // How long a replacement request waits for the cloud's acknowledgement.
    static constexpr int REQUEST_MS = 10000;

signals:
    void finished();
    void trdfinished();

public slots:
    void updatetime();
    void updatetime1();
    void cancel();
    void finish();
    void Exit();
    void Finshed();
    void CompensateSuccess();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void InitDialog();
    void failedRun();
    void stopAndWait();
    void offerReplacement();
    bool sendReplacementRequest();
    void closeWait();
    void prompt(const QString& text);

    TestFlow& m_flow;
    std::shared_ptr<BiochemistryEnd> m_end;
    analyzetype m_type;
    int m_planned = 0;
    bool m_stopping = false;
    bool m_requestPending = false;
    ReplacementRequest* m_replacement = nullptr;
    bool m_walkEnded = false;
    VXLPushButton* pushButton_cancel;
    VXLPushButton* pushButton_back;
    NetworkReplyTimer m_requestTimer{REQUEST_MS};
    QImage m_elapsedPicture;
    QImage m_remainingPicture;
    QPointer<PleaseWaitWidget> m_wait;
};

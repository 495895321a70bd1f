#pragma once

#include "calc/testres.h"
#include "immune/immresult.h"
#include "report/resultpipeline.h"
#include "run/projectinfo.h"
#include "run/runoutcome.h"
#include "run/testsession.h"
#include "testflow/preparedrun.h"

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class ImmProjectThread;
class ProjectThread;

// The end of one run, kept by the road beside the run's screen. It watches
// the run thread once a second; once the thread has stopped, and nothing
// beside the run still completes the test (a patient form being typed), it
// finishes the record through the result pipeline, with or without a screen,
// and asks for the report screen with the pipeline's outcome. The screen
// only shows the countdown and talks to the operator about faults.
class RunEnd : public QObject
{
    Q_OBJECT

public:
    // True when the end must wait; `resume` is then called once it may go on.
    using Hold = std::function<bool(const std::function<void()>& resume)>;

    ~RunEnd() override;

    TestSession& session() { return m_session; }
    const TestSession& session() const { return m_session; }
    void setHold(Hold hold) { m_hold = std::move(hold); }

    // The screen tells the operator about a fault: nothing is watched meanwhile.
    void pause();
    // The run is being stopped: only its stop is watched from now on.
    void endOnceStopped();
    // Ends the run now (once the hold lets it); a second call does nothing.
    void end();
    // Stops the run's thread while it still runs: the operator was told of
    // a fault, or the run is cancelled. The watch then sees the stop.
    virtual void stop() = 0;
    // The operator or the PC cancels the run: the cancel is recorded for
    // the report and the record, and the run's thread stopped. A run whose
    // record is finished has nothing left to cancel.
    void cancel();

    bool ended() const { return m_ended; }
    // The run's thread has stopped (a cancel wait closes then).
    bool hasStopped() const { return stopped(); }
    // What the pipeline made of the record; valid once ended.
    const ResultPipeline::Outcome& finished() const { return m_finished; }
    // The report screen has closed.
    void reportClosed();

    // The HTTP control server is listening: the run in progress is the PC's.
    static bool underRemoteControl();
    // The disc drawer goes in once the operator has seen the result.
    static void takeDrawerIn();

    // Where a test ends once its run has stopped: the record goes through
    // the result pipeline (stored, then handed to the links) before any
    // report screen opens, and the screen gets the pipeline's outcome to
    // show and print. A test the HTTP control server started leaves its
    // record with the server and its state at "DONE" or "ERR" here, so the
    // PC can read the result whether or not a screen ever shows it.
    // A biochemistry or QC run:
    static ResultPipeline::Outcome
    finishBiochemistry(const ProjectThread& run, const ProjectInfo& panel,
                       const QMap<QString, TestRes>& results, const QStringList& tests,
                       const RunOutcome& outcome, analyzetype type, const TestSession& session);
    // An immune run:
    static ResultPipeline::Outcome finishImmune(const TestSession& session,
                                                const ImmRunResult& run);

    static const int POLL_MS = 1000;

signals:
    // A second of the running test, before its stop is looked for; the end
    // has looked at the run first.
    void polled();
    // The record is finished: the report screen is to open with finished().
    void reportWanted();
    // The report screen has closed: the road's walk ends.
    void done();

protected:
    RunEnd(TestSession session, QObject* parent);
    // Starts watching; the derived end calls it once it can answer stopped().
    void watch();
    // The end's own look at the run each second, before polled().
    virtual void look() {}
    virtual bool stopped() const = 0;
    virtual void recordCancel() = 0;
    virtual ResultPipeline::Outcome finish() = 0;

private:
    void poll();

    TestSession m_session;
    Hold m_hold;
    QTimer m_poll;
    bool m_quiet = false;
    bool m_ended = false;
    ResultPipeline::Outcome m_finished;
};

// A biochemistry or QC disc run: the panel copy and the worker running on it.
class BiochemistryEnd : public RunEnd
{
    Q_OBJECT

public:
    BiochemistryEnd(const ProjectInfo& panel, QStringList tests, analyzetype type,
                    TestSession session, QObject* parent = nullptr);
    ~BiochemistryEnd() override;

    // The end of the run a road prepared, its worker started; the road then
    // hands it to the run screen to show.
    static std::shared_ptr<BiochemistryEnd> startRun(const PreparedRun& run);

    // Starts the worker with the disc's lot, dark values and corrections
    // (named after the panel's tests, in order).
    void start(int lot, bool darkCollect, QVector<CorrectInfo> corrections);
    // The run's planned length in seconds, as the panel script gives it.
    int plannedSeconds() const;

    // The worker. It outlives the end when a holder keeps it: the panel copy
    // it runs on goes with it.
    std::shared_ptr<ProjectThread> worker() const { return m_worker; }
    const ProjectInfo& panel() const;
    analyzetype type() const { return m_type; }
    // Seconds the worker has mixed or measured so far.
    int elapsedSeconds() const { return m_elapsed; }
    // The countdown as shown and as the PC reads it: the planned time with a
    // margin, less the elapsed seconds.
    int remainingSeconds() const;
    bool failed() const { return m_failed; }
    QString endOfRunCode() const { return m_errorCode; }
    // The run's error code as the PC reads it; "0000" unless failed.
    QString errorCode() const;

    // How the run went, as the report receives it.
    RunOutcome outcome() const;

    void stop() override;
    // The patient form was confirmed: the record and the run's calculation
    // take the patient.
    void takePatient(const PatientInfo& patient);
    // The record completed for a replacement-disc request, from the failed
    // run's fault bits and summary.
    const AnalyzeResult& completeForReplacement();

    static const int COUNTDOWN_MARGIN_S = 10;

signals:
    // The worker has stopped its motor speed recording.
    void motorRecordStopped();
    // The worker stopped on a fault: the end-of-run code is set and the
    // fault counted. A run the PC drives is being stopped already; the
    // operator's run waits for the screen to tell the operator.
    void runFailed();

protected:
    void look() override;
    bool stopped() const override;
    void recordCancel() override;
    ResultPipeline::Outcome finish() override;

private:
    void fail();
    // The run's state as the HTTP control server answers it.
    void showRemote() const;
    void showCountdown() const;

    struct Run;
    std::shared_ptr<Run> m_run;
    std::shared_ptr<ProjectThread> m_worker;
    QStringList m_tests;
    analyzetype m_type;
    int m_elapsed = 0;
    bool m_failed = false;
    QString m_errorCode;
};

// An immune run on the module, with the run thread it owns.
class ImmuneEnd : public RunEnd
{
    Q_OBJECT

public:
    ImmuneEnd(TestSession session, immanalyzetype type, QObject* parent = nullptr);
    // A run still going on (its screen dropped unfinished) is stopped first.
    ~ImmuneEnd() override;

    // The end of an immune run on `session`, its run started; the road then
    // hands it to the run screen to show.
    static std::shared_ptr<ImmuneEnd> startRun(TestSession session, immanalyzetype type);

    // Hands the session to the thread and starts the run.
    void start();
    ImmProjectThread& thread() const { return *m_thread; }
    // Seconds the module has tested so far.
    int elapsedSeconds() const { return m_elapsed; }
    // The run ended on a fault that no screen has answered yet.
    bool faultPending() const;
    // The fault bits the module reported.
    int faultBits() const;
    // The planned time left: the whole test, or what remains of a test
    // taken up after a restart.
    int plannedSeconds() const { return m_planned; }
    immanalyzetype type() const { return m_type; }
    void stop() override;
    // The run ended on the fault `code` (empty when no fault bit explains
    // it). A lost module link records the test for a later resume.
    void setFailed(const QString& code);
    bool cancelled() const { return m_cancelled; }
    bool failed() const { return m_failed; }
    // What the run's end hands to the report.
    ImmRunResult outcome() const;
    // The report asked for the next quick test as it closed.
    void reportClosed(bool nextTestAsked);
    bool nextTestAsked() const { return m_nextTest; }

protected:
    void look() override;
    bool stopped() const override;
    void recordCancel() override;
    ResultPipeline::Outcome finish() override;

private:
    void recordForResume();

    std::unique_ptr<ImmProjectThread> m_thread;
    immanalyzetype m_type;
    int m_planned = 0;
    int m_elapsed = 0;
    bool m_cancelled = false;
    bool m_failed = false;
    bool m_nextTest = false;
};

#pragma once

#include "run/projectinfo.h"
#include "testflow/preparedrun.h"
#include "testflow/remoterun.h"
#include "testflow/runend.h"

#include <QObject>

#include <memory>
#include <vector>

class PatientInfo;

// The one door of a test: every kind of run (biochemistry, QC, worklist,
// the PC's remote run, immune) is started, cancelled and ended here. A road
// prepares a run and hands it over; the flow makes its end, which watches
// the run, finishes the record through the result pipeline with or without
// a screen and then asks for the report by a signal. The screens show what
// the flow tells them and hand the operator's choices back through it; none
// of them touches a worker. The flow keeps each run's end until its report
// has closed, so a run whose screen has gone still stores its record once.
class TestFlow : public QObject
{
    Q_OBJECT

public:
    explicit TestFlow(QObject* parent = nullptr);
    ~TestFlow() override;

    // A biochemistry, QC or worklist run a road prepared, its worker started.
    std::shared_ptr<BiochemistryEnd> startBiochemistry(const PreparedRun& run);
    // An immune run on `session`.
    std::shared_ptr<ImmuneEnd> startImmune(const TestSession& session, immanalyzetype type);

    // The operator confirmed the cancel: it is recorded and the run stopped.
    void cancel(RunEnd& run);
    // A screen tells the operator about a fault: nothing is watched meanwhile.
    void pause(RunEnd& run);
    // The operator was told of a fault: the run stops and ends once stopped.
    void stopAfterFault(RunEnd& run);
    // The immune run ended on the fault `code` the screen showed.
    void fail(ImmuneEnd& run, const QString& code);
    // The report of `run` waits while `hold` says so (a patient form open).
    void holdReport(RunEnd& run, RunEnd::Hold hold);
    // The patient form was confirmed: the run and its record take the patient.
    void takePatient(BiochemistryEnd& run, const PatientInfo& patient);
    // The report screen of `run` has closed.
    void reportClosed(BiochemistryEnd& run);
    void reportClosed(ImmuneEnd& run, bool nextTestAsked);

    // Takes the test time now into `session` and names the run's data folder after it.
    static void stampTest(const ProjectInfo& project, TestSession& session);

public slots:
    // The HTTP control server's start of a run: the test the PC described,
    // run with no screen; its record is kept for the PC to read.
    void startRemote();
    // The PC's cancel of its last run.
    void cancelRemote();
    // Whether the PC's next run is a QC run.
    void setRemoteQC(bool isQC);

signals:
    // The record of an ended run is finished: its report is to be shown.
    // Nobody listening counts as a report closed at once.
    void biochemistryReportWanted(BiochemistryEnd* run);
    void immuneReportWanted(ImmuneEnd* run);
    // The PC started a run; a screen may show it.
    void remoteRunStarted(std::shared_ptr<BiochemistryEnd> run);

private:
    void keep(const std::shared_ptr<RunEnd>& run);
    void release(RunEnd* run);

    std::vector<std::shared_ptr<RunEnd>> m_runs;
    RemoteRun m_remote;
    bool m_remoteQC = false;
};

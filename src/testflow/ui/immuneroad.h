#pragma once

#include "run/testsession.h"

#include <QObject>
#include <QPointer>
#include <QScopedPointer>
#include <QSharedPointer>
#include <QTimer>

class ImmCheckDialog;
class ImmPatientInformationDialog;
class ImmuneEnd;
class QDateTime;
class QDialog;
class QWidget;
class TestFlow;
struct LinkedList;

// The immune test road beside the biochemistry one: the screens from the
// test mode to the run screen, the next quick test a report asks for, and
// the test the module still held at start-up taken up again. Its screens
// are children of the home screen. The road tells the home screen when it
// begins and ends (the notice line pauses meanwhile) and when the immune
// button is to be enabled again. The home screen holds it as a member, so
// that the run screen it keeps goes before the home screen's children.
class ImmuneRoad : public QObject
{
    Q_OBJECT

public:
    ImmuneRoad(QWidget* home, TestFlow& flow);
    ~ImmuneRoad() override;

    // The operator's press on the immune button.
    void start();
    // The module holds no test: its recorded one is forgotten.
    void dropHeldTest();
    // The module holds a test: it is taken up at once when no immune test
    // was started since the program started, else once the user's test ends.
    void resumeHeldTest();

    static const int RESUME_STEP_MS = 1000;

signals:
    void roadBegan();
    void roadEnded();
    void immuneButtonEnabled(bool enable);

private slots:
    void Nexttest();
    void newImmcheckDialog();
    void closeAllCheckdlg();

private:
    void InsertImmLinkedList(QDialog* dialog);
    void resetImmuneTest(bool withPatient);
    bool readImmuneCard();
    void stampImmuneTest(const QDateTime& start);
    bool prepareImmuneRun();
    ImmCheckDialog* openImmuneRun();
    bool askQuickPatient(QScopedPointer<ImmPatientInformationDialog>& patient);
    void runImmuneStandard();
    void runImmuneQuick();
    void runFromTestMode();
    void takeUpHeldTest();

    QWidget* home;
    TestFlow& flow;
    QTimer immResumeTimer;
    LinkedList* immChain = nullptr;
    // The run screen is kept after the road while the test goes on, and
    // released when the next one replaces it.
    QSharedPointer<ImmCheckDialog> immCheckDialog;
    QPointer<ImmPatientInformationDialog> immPatientDialog;
    bool immResumePending = false;
    // A road is on the stack: a next test or a resume waits for it.
    bool immRoadOpen = false;
    // The session the road fills from its screens; the run's end takes a
    // copy when the run starts.
    TestSession immSession;
    // Who asked for the last immune test: 0 the user, 1 the module (a test
    // it still held at start-up), 2 none yet.
    int immRequestedBy = 2;
};

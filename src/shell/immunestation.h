#pragma once

#include <QObject>
#include <QString>

struct ResultInfo;

// The immunoassay module as the home screen and the immune road see it:
// whether it is there, the start-up report it sent, the state it answers
// and which reader reads the test card. The screens ask here instead of
// reaching into the module's link.
class ImmuneStation : public QObject
{
    Q_OBJECT

public:
    // Relays the module's start-up reports from the moment it is built, so
    // that a report arriving while the home screen is built is not lost.
    explicit ImmuneStation(QObject* parent = nullptr);

    // The module's port exists and is open.
    static bool present();
    // The start-up report the module sent last ("0000" well, empty none yet).
    static QString keptReport();
    // The module that answers now is the one that ran the recorded test.
    static bool holdsTest(const ResultInfo& running);
    // A start-up fault report: stored under the code the module sent, and
    // kept as the self-check's immune code when it is one the fault line knows.
    static void recordFault(const QString& err);

    // Asks the module for its state; from then on every state answer is
    // relayed as stateAnswered.
    void askState();

signals:
    void reported(const QString& code);
    void stateAnswered(int state);
};

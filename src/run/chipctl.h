#pragma once

#include "store/panellotindex.h"

#include <QMutex>
#include <QString>
#include <QThread>
#include <QVector>

#include <atomic>

// The mixing-script interpreter. A mixing script is a run of commands in
// braces, "{" keyword, then ":" and a decimal argument per argument, "}";
// the interpreter sends each command to the main board on a thread of its
// own and estimates how long a script takes. A command the main board does
// not confirm ends the script with the result flag cleared and the failure
// text "KEYWORD:error text" kept for its run.
class ChipCtl : public QThread
{
    Q_OBJECT
public:
    ChipCtl(QString& script, QObject* parent);
    ~ChipCtl() override;

    // The running disc's panel id and script variant, which choose the
    // signals at the start speed; set before Start().
    void setPanelLot(const PanelLotIndex& disc);
    bool Start();
    // The interpreter ends before its next command or its next second of
    // waiting; a rocking or stirring pattern in progress runs to its end.
    bool Stop();
    // False once a command the main board had to confirm failed; read it
    // after the thread has finished.
    bool result() const { return m_bResult; }
    // "KEYWORD:error text" of the command that failed; empty while none has.
    QString failure() const;
    bool isCrp() const { return m_bCRP; }
    QVector<QString> commands() const { return m_cmds; }

    // The commands of a script in order, without their braces.
    static QVector<QString> anaCMDs(QString& script);
    static QString combCMDs(QVector<QString>& commands);
    // Estimated duration in milliseconds of the script up to its first
    // PAUSE, and from its first PAUSE on.
    static int getCMDsTime_Except_HDL_C(QString& script);
    static int getCMDsTime_HDL_C(QString& script);

signals:
    void SpeedStart();
    void crpstart();
    void getstart1();
    // Declared for the run's connections; the interpreter emits neither.
    void getstart();
    void stoped();

protected:
    void run() override;

private:
    enum class Outcome
    {
        Next,
        Stopped,
        Failed
    };
    Outcome execute(const QString& command);
    Outcome sendConfirmed(const QByteArray& frame);
    Outcome delay(int seconds);
    Outcome gear(const QVector<int>& args);
    Outcome stir(const QVector<int>& args);
    void afterSpeed(unsigned short rpm);

    std::atomic<bool> m_bStop{false};
    QVector<QString> m_cmds;
    bool m_bCRP = false;
    int m_panelId = 0;
    int m_variant = 0;
    std::atomic<bool> m_bResult{true};
    mutable QMutex m_failureLock;
    QString m_failure;
};

#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

#include "platform/wakeevent.h"

#include <array>
#include <atomic>
#include <cmath>
#include <thread>

// The simulated main board: the board's side of the five-byte frame
// protocol on a pseudo-terminal whose slave is linked at the mapped
// "/dev/ttymxc1". It echoes commands, answers queries, heats towards the
// set point, ramps the rotor, moves the drawer and reports speed,
// temperatures and drawer state on its own. Its time follows Clock's scale.
// Tests inject faults through the setters.
class SimMainBoard
{
public:
    SimMainBoard();
    ~SimMainBoard();
    SimMainBoard(const SimMainBoard&) = delete;
    SimMainBoard& operator=(const SimMainBoard&) = delete;

    // Opens the pseudo-terminal, links it and starts the board's thread.
    bool start();
    void stop();
    QString linkPath() const { return m_linkPath; }

    // What the board received: every well-formed five-byte frame, and every byte.
    QList<QByteArray> receivedFrames() const;
    QByteArray receivedBytes() const;
    // Frames the line did not take whole (nobody read it and it was full).
    int unsentFrames() const { return m_unsentFrames; }
    int countReceived(const QByteArray& frame) const;
    void clearReceived();

    // The board's state.
    double temperature() const { return m_temperature; }
    double targetTemperature() const { return m_targetTemperature; }
    bool heaterOn() const { return m_heaterOn; }
    bool fanOn() const { return m_fanOn; }
    int speed() const { return static_cast<int>(std::lround(m_speed.load())); }
    int setSpeed() const { return m_setSpeed; }
    bool rotorRunning() const { return m_running; }
    int direction() const { return m_direction; }
    int drawerState() const { return m_drawerState; }
    bool drawerIn() const { return m_drawerState == 0; }
    qint16 tempAdjust() const { return m_tempAdjust; }
    // The firmware loader runs (from the update start frame to the end block).
    bool inLoader() const { return m_loader; }
    int flashedBlocks() const { return m_flashedBlocks; }
    // The rows the loader received, by their (halved) address.
    QMap<quint32, QByteArray> flashedRows() const;
    // The loader answers its next blocks with these statuses in turn
    // (3 again, 4 error, 0 no answer) before it goes back to "next".
    void queueLoaderReplies(const QList<int>& statuses);
    // The version the board reports once the loader has ended (-1: unchanged).
    void setFlashedVersion(int major, int minor);

    // Board set-up.
    void setFirmwareVersion(quint8 major, quint8 minor);
    // The version the board reports: major in the high byte.
    quint16 firmwareVersion() const { return m_versionWord; }
    void setMotorTypeValue(quint16 value) { m_motorTypeValue = value; }
    void setTemperature(double celsius) { m_temperature = celsius; }
    void setOpticalState(int sensor, quint8 state);

    // Faults.
    // The board ignores every command, as if the line were cut (reports go on).
    void setSilent(bool silent) { m_silent = silent; }
    // Echoes and replies leave this long (board time) after the command.
    void setAnswerDelay(int ms) { m_answerDelayMs = ms; }
    // Every echo and reply is held until the next command comes in, as from
    // a board that answers one frame late.
    void setAnswersOneLate(bool late) { m_answersOneLate = late; }
    // The next `count` commands are lost on the line: no effect, no answer.
    void dropNextCommands(int count) { m_dropCommands = count; }
    // The next `count` answers carry a wrong checksum.
    void corruptNextAnswers(int count) { m_corruptAnswers = count; }
    // Every frame leaves in two pieces, far enough apart for two reads.
    void setSplitFrames(bool split) { m_splitFrames = split; }
    // The next `count` run commands leave the rotor standing; the board
    // still echoes them.
    void setStandingRuns(int count) { m_standingRuns = count; }
    // The reported speed stays at `rpm` whatever the rotor is told (-1: off).
    void setStuckSpeed(int rpm) { m_stuckSpeed = rpm; }
    // A driven rotor settles at `rpm` whatever speed it is set to, and a
    // halted one stops as usual (-1: off).
    void setDrivenSpeed(int rpm) { m_drivenSpeed = rpm; }
    // Temperature 1 is reported as this value (NaN: off).
    void setTemperatureOverride(double celsius) { m_temperatureOverride = celsius; }
    // The state the board answers for a temperature item (1 to 5).
    void setTempItemState(int item, quint8 state);
    // The drawer stops half way and reports the fault state.
    void setDrawerFault(bool fault) { m_drawerFault = fault; }
    // Unsolicited speed, temperature and drawer reports.
    void setReportsEnabled(bool enabled) { m_reportsEnabled = enabled; }
    // The restart command (0xB1 0x1B 0xB1): the board is silent for this
    // long (board time; the rotor and heater stop), then reports its
    // version and goes on; -1 leaves it silent for good.
    void setRestartTime(int ms) { m_restartMs = ms; }
    int restartTime() const { return m_restartMs; }
    int restarts() const { return m_restarts; }
    bool restarting() const;

    // The faults in force.
    bool silent() const { return m_silent; }
    bool reportsEnabled() const { return m_reportsEnabled; }
    bool drawerFault() const { return m_drawerFault; }
    int stuckSpeed() const { return m_stuckSpeed; }
    quint8 tempItemState(int item) const;

    // The frame of a payload, as the board computes it.
    static QByteArray frameOf(quint8 command, quint8 d1, quint8 d2);

private:
    struct Outgoing
    {
        qint64 due;
        QByteArray bytes;
    };

    void loop();
    int msToNextDue(qint64 now) const;
    qint64 boardMs() const;
    void receive(const QByteArray& bytes);
    bool takeUnit(QByteArray* unit);
    void handle(const QByteArray& frame);
    void handleBlock(const QByteArray& block);
    void handleMotor(quint8 command, quint8 d1, quint8 d2);
    void handleHeater(quint8 command, quint8 d1, quint8 d2);
    void handleDrawer(quint8 command, quint8 d1, quint8 d2);
    void handleQuery(quint8 command, quint8 d1, quint8 d2);
    bool handleRestart(quint8 command, quint8 d1, quint8 d2);
    void endRestart(qint64 now);
    void answer(const QByteArray& frame);
    void report(quint8 command, quint16 value);
    void sendFrame(const QByteArray& frame);
    void advance(qint64 now);
    void sendReports(qint64 now);
    static qint64 reportPeriod(int ms);
    void flushAnswers(qint64 now);
    void releaseHeldAnswers();
    void runRotor();
    bool isEchoed(quint8 command) const;

    QString m_linkPath;
    int m_master = -1;
    int m_slave = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    // Ends the loop's sleep when the board stops.
    WakeEvent m_wake;
    QElapsedTimer m_elapsed;
    qint64 m_lastAdvance = 0;
    qint64 m_nextSpeedReport = 0;
    qint64 m_nextTempReport = 0;
    qint64 m_nextDrawerReport = 0;
    qint64 m_drawerDone = -1;
    int m_drawerTarget = 0;

    mutable QMutex m_mutex; // the logs and the answer queue
    QList<QByteArray> m_frames;
    QByteArray m_bytes;
    QByteArray m_rx;
    QList<Outgoing> m_answers;

    std::atomic<double> m_temperature{25.0};
    std::atomic<double> m_targetTemperature{0.0};
    std::atomic<bool> m_heaterOn{false};
    std::atomic<bool> m_fanOn{false};
    std::atomic<double> m_speed{0.0};
    std::atomic<int> m_setSpeed{0};
    std::atomic<bool> m_running{false};
    std::atomic<int> m_direction{1};
    std::atomic<int> m_drawerState{0};
    std::atomic<qint16> m_tempAdjust{0};
    std::atomic<bool> m_loader{false};
    std::atomic<int> m_flashedBlocks{0};
    QMap<quint32, QByteArray> m_flashedRows; // under m_mutex
    QList<int> m_loaderReplies;              // under m_mutex
    std::atomic<int> m_flashedVersion{-1};
    std::atomic<quint8> m_angleOffset{0};
    // A current board: the level the app asks of the main board's firmware.
    std::atomic<quint16> m_versionWord{(1 << 8) | 48};
    std::atomic<quint16> m_motorTypeValue{200};
    std::array<std::atomic<quint8>, 5> m_tempItemStates{};
    std::array<std::atomic<quint8>, 4> m_opticalStates{};

    std::atomic<bool> m_silent{false};
    std::atomic<int> m_answerDelayMs{0};
    std::atomic<bool> m_answersOneLate{false};
    std::atomic<int> m_dropCommands{0};
    std::atomic<int> m_standingRuns{0};
    std::atomic<int> m_corruptAnswers{0};
    std::atomic<bool> m_splitFrames{false};
    std::atomic<int> m_stuckSpeed{-1};
    std::atomic<int> m_drivenSpeed{-1};
    std::atomic<int> m_unsentFrames{0};
    std::atomic<double> m_temperatureOverride{std::nan("")};
    std::atomic<bool> m_drawerFault{false};
    std::atomic<bool> m_reportsEnabled{true};
    std::atomic<int> m_restartMs{3000};
    std::atomic<int> m_restarts{0};
    // Board time at which a restart ends; -1 none, -2 never.
    std::atomic<qint64> m_restartUntil{-1};
};

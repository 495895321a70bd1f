#pragma once

#include "common/shared.h"
#include "platform/termiosport.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QVector>

#include <array>
#include <atomic>

// The main board's five-byte frame and its command bytes.
namespace MainBoard {

constexpr quint8 kFrameStart = 0xFC;
constexpr int kFrameSize = 5;

enum Command : quint8
{
    BldcHalt = 0x10,
    BldcRun = 0x11,
    BldcClockwise = 0x12,
    BldcAnticlockwise = 0x13,
    BldcSetSpeed = 0x14,
    BldcSpeedDown = 0x15,
    BldcSlowDown = 0x16,
    BldcSpeedUp = 0x17,
    RotateStateReport = 0x19,
    SpeedReport = 0x1A,
    BldcRunDirected = 0x1D,
    SetPlatter = 0x1F,
    SetAngleOffset = 0x20,
    GetAngleOffset = 0x21,
    AngleOffsetReply = 0x22,
    StatusReport = 0x25,
    HeaterOff = 0x30,
    SetTemperature = 0x31,
    GetTempState = 0x32,
    TempStateReply = 0x33,
    Temp1Report = 0x34,
    Temp2Report = 0x35,
    Temp3Report = 0x36,
    Fan = 0x3B,
    GetTempAdjust = 0x3C,
    SetTempAdjust = 0x3D,
    TempAdjustReply = 0x3E,
    AutoTempAdjust = 0x3F,
    DrawerIn = 0x40,
    DrawerOut = 0x41,
    GetOptical = 0x42,
    OpticalReply = 0x43,
    DrawerStateReport = 0x45,
    SlightRun = 0x46,
    StatusReport2 = 0x81,
    GetVersion = 0xA0,
    VersionReply = 0xA1,
    BoardInit = 0xB1,
    GetDuty = 0xE2,
    DutyReply = 0xE3,
    GetMotorType = 0xE8,
    MotorTypeReply = 0xE9,
    UpdateStart = 0xF0,
    UpdateHandshake = 0xF1,
    UpdateBlockReply = 0xF2,
};

// The three-byte payload of a command: the command byte and d1:d2 (high byte first).
QByteArray payload(quint8 command, quint16 value = 0);
QByteArray payload(quint8 command, quint8 d1, quint8 d2);
// The complete frame of a payload: 0xFC, the payload and the checksum.
QByteArray frame(const QByteArray& payload);
// True when `command` is a byte the board sends (a reply, report or echo).
bool isReplyCommand(quint8 command);

} // namespace MainBoard

// The serial line to the main board: one writer at a time, a reader thread
// that cuts the incoming bytes into frames, keeps the board's latest values
// and signals its events.
class Comdata : public QThread
{
    Q_OBJECT

public:
    static Comdata* Instance();
    // Stops the reader, closes the port and forgets the instance.
    static void resetInstanceForTest();

    bool startCom();
    // Sends one frame built from the payload (command and data bytes), then
    // keeps the line for 50 ms.
    void writeMyCom(QByteArray& payload);
    // Writes a complete frame as given, without the pause.
    void writeRawData(QByteArray& bytes);
    // Writes a firmware block as given, then keeps the line for 50 ms.
    void writeMyCom_updateHardware(QByteArray& bytes);
    // The firmware-update status; reading it sets it back to " ".
    QString command_back();
    static char GetCK(QByteArray bytes);
    QByteArray readMyCom();
    void unpack(QByteArray& bytes);
    bool close();
    bool isOpen() const;

    // The board's latest values.
    uchar rotateState() const { return m_rotateState; }
    quint16 speed() const { return m_speed; }
    uchar angle() const { return m_angle; }
    // Item 1 to 5; 2 until the board answered for that item.
    uchar tempState(int item) const;
    // How many temperature-state answers item 1 to 5 has had so far.
    quint32 tempStateAnswers(int item) const;
    // Temperature 1, 2 or 3 in degrees C; 255.0 until reported.
    double temperature(int number) const;
    QByteArray firmwareVersion() const { return m_version.get(); }
    // Sensor 1 to 4: 0 not blocked, 1 blocked, 0xFF no state.
    uchar opticalState(int sensor) const;
    uchar chamberState() const { return m_chamberState; }
    qint16 tempAdjust() const { return m_tempAdjust; }
    // How many temperature-adjustment answers the board has sent so far.
    quint32 tempAdjustAnswers() const { return m_tempAdjustAnswers; }
    int duty() const { return m_duty; }
    // How many duty answers the board has sent so far.
    quint32 dutyAnswers() const { return m_dutyAnswers; }
    // The last three reported speeds and temperatures 1, oldest first.
    QVector<int> lastSpeeds() const { return m_lastSpeeds.get(); }
    QVector<double> lastTemps() const { return m_lastTemps.get(); }

signals:
    void Signal_Get_Angle(int angle);
    void Signal_Get_Rotate(uchar state);
    void Signal_Get_ChamberState();
    void Signal_ChamberChanged(uchar state);
    void Signal_Qmqtt(QByteArray record);
    void receiveFrame(QByteArray frame);
    void Signal_MotorRotate(bool rotating);
    void Signal_Get_BLDC(int value);

protected:
    void run() override;

private:
    Comdata();
    ~Comdata() override;

    void writeLocked(const QByteArray& bytes, bool pause);
    void dispatch(const QByteArray& frame);
    void onSpeed(quint16 speed);
    void onTemperature(int number, quint8 d1, quint8 d2);
    void onChamberState(quint8 d1, quint8 d2);
    void onUpdateBlock(quint8 d1, quint8 d2);

    std::atomic<uchar> m_rotateState{2};
    std::atomic<quint16> m_speed{0};
    std::atomic<uchar> m_angle{0};
    std::array<std::atomic<uchar>, 5> m_tempStates;
    std::array<std::atomic<quint32>, 5> m_tempStateAnswers{};
    std::array<std::atomic<double>, 3> m_temperatures;
    Shared<QByteArray> m_version;
    std::array<std::atomic<uchar>, 4> m_opticalStates;
    std::atomic<uchar> m_chamberState{0xFF};
    std::atomic<qint16> m_tempAdjust{0};
    std::atomic<quint32> m_tempAdjustAnswers{0};
    std::atomic<int> m_duty{0};
    std::atomic<quint32> m_dutyAnswers{0};
    Shared<QVector<int>> m_lastSpeeds;
    Shared<QVector<double>> m_lastTemps;

    QMutex m_statusMutex;
    QString m_updateStatus = QStringLiteral(" ");
    bool m_updateRetry = false;

    QMutex m_linkMutex;
    QMutex m_parseMutex;
    QByteArray m_carryOver;
    TermiosPort m_port;
    std::atomic<bool> m_stop{false};
    // Written once by the destructor, to end the reader's wait for the line.
    int m_wakeFd = -1;
};

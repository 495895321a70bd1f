#pragma once

#include "simserialdevice.h"

#include "disc/immcodeinfo.h"
#include "instrument/immuneprotocol.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QVector>

// The simulated immunoassay module behind its PL2303 adapter: the module's
// side of the frame protocol. It answers the handshake, its identity and
// start-up code, moves its card tray (about 2 s), counts a test down from
// the start command and then offers the strip scan, whose peaks lie at the
// card's line positions with heights whose ratio, through the card's curve
// and factor, gives the set true value. Its firmware loader acknowledges
// every frame. Its time follows Clock's scale. Faults are injected through
// the setters or control().
class SimImmuneModule : public SimSerialDevice
{
public:
    explicit SimImmuneModule(SimUsb* usb);
    ~SimImmuneModule() override;

    // The card tests of its project run on; other projects use defaultCard().
    void setCard(const ImmCodeInfo& card);
    ImmCodeInfo card(int projectIndex) const;
    static ImmCodeInfo defaultCard(int projectIndex);
    // The concentration (after the card's factor) the following tests show.
    void setTrueValue(double value);
    void setStartupCode(const QString& code);
    void setIdentity(const QString& hardwareVersion, const QString& machineId);
    void setHardwareVersion(const QString& hardwareVersion);
    // True once setCard() gave the project a card of its own.
    bool hasCard(int projectIndex) const;
    // A test the module holds already, as after a restart of the program:
    // state 4 with `seconds` to go, or state 5 with its result waiting.
    void holdTest(int state, int projectIndex, int seconds = 30);

    // Faults.
    void setSilent(bool silent);
    // The next `count` frames are lost on the line: no effect, no answer.
    void dropNextFrames(int count);
    // The next `count` answers carry a wrong CRC.
    void corruptNextAnswers(int count);
    // Every answer leaves in two pieces, a few milliseconds apart.
    void setSplitAnswers(bool split);
    // The tray acknowledges its commands but never moves.
    void setTrayStuck(bool stuck);
    // The strips of the following tests show no control line.
    void setNoControlLine(bool missing);
    // Only blocks below `blocks` carry readings (-1: all of them).
    void setShortScan(int blocks);
    // The loader's next acknowledgement carries this status (2 or 3: again).
    void setNextLoaderStatus(int status);
    // The loader answers its frame number `frame` (from 0, resends counted)
    // with this status; 0: no answer at all.
    void setLoaderStatusAt(int frame, int status);
    // The image blocks the loader received, by their address.
    QMap<quint32, QByteArray> loaderBlocks() const;
    // Applies a control-socket command: value V | code C | hold 4|5 [project
    // [seconds]] | fault silent|lost N|badcrc N|split|tray|noc|short N|none.
    QByteArray control(const QList<QByteArray>& words);

    int state();
    int trayPosition();
    // Every well-formed frame received, in order.
    QList<ImmuneProtocol::Frame> frames() const;
    int loaderFrames() const;

    // The scan a card's strip shows for a true value.
    static QVector<quint16> scanOf(const ImmCodeInfo& card, double value, bool controlLine = true);

protected:
    void receive(const QByteArray& bytes) override;

private:
    qint64 moduleMs() const;
    void advance();
    void handle(const ImmuneProtocol::Frame& frame);
    void handleLoader(const ImmuneProtocol::Frame& frame);
    void handleQuery(const ImmuneProtocol::Frame& frame);
    void handleCommand(const ImmuneProtocol::Frame& frame);
    QByteArray blockReply(int block);
    void startTest(int projectIndex, int seconds);
    void answer(quint8 address, quint8 command, const QByteArray& data);
    void acknowledge(quint8 address, quint8 status);
    QByteArray faultControl(const QList<QByteArray>& words);

    mutable QMutex m_mutex;
    ImmuneProtocol::FrameParser m_parser;
    QElapsedTimer m_clock;
    QList<ImmuneProtocol::Frame> m_frames;
    QList<QByteArray> m_outbox; // answers of the frames being handled
    QHash<int, ImmCodeInfo> m_cards;
    double m_trueValue = 10.0;
    QString m_startupCode = QStringLiteral("0000");
    QString m_hardwareVersion = QStringLiteral("12");
    QString m_machineId = QStringLiteral("IMM2403000117");

    int m_state = ImmuneProtocol::StateIdle;
    qint64 m_testEnd = 0;
    QVector<quint16> m_scan;
    int m_trayPosition = ImmuneProtocol::TrayIsIn;
    int m_trayTarget = ImmuneProtocol::TrayIsIn;
    qint64 m_trayArrives = 0;
    int m_loaderFrames = 0;

    bool m_silent = false;
    int m_dropFrames = 0;
    int m_corruptAnswers = 0;
    bool m_splitAnswers = false;
    bool m_trayStuck = false;
    bool m_noControlLine = false;
    int m_shortScan = -1;
    int m_nextLoaderStatus = 0;
    QHash<int, int> m_loaderStatusAt;
    QMap<quint32, QByteArray> m_loaderBlocks;
};

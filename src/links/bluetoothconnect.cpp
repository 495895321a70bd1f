#include "bluetoothconnect.h"

#include "common/json.h"
#include "common/processinstance.h"
#include "config/devicesettingini.h"
#include "immune/immunecomdata.h"
#include "instrument/scannedcode.h"
#include "links/bluetoothcodeframe.h"
#include "links/hl7msg.h"
#include "links/mllpframe.h"
#include "links/qbluetooth.h"
#include "links/rangecommand.h"
#include "links/worklistreply.h"
#include "platform/clock.h"
#include "shell/globalvariable.h"
#include "store/deviceversions.h"
#include "store/sqliteinterface.h"

#include <QDebug>
#include <QTextCodec>
#include <QVariantMap>

namespace {

ProcessInstance<BluetoothConnect> s_instance;

const QByteArray kErgodic = "MSG_ERGODIC";
const QByteArray kRange = "MSG_V_TIMESTAMP_";
const QByteArray kConnect = "MSG_CONNECT";
const QByteArray kConnectEnd = "END";
const QString kUnsetDevice = QStringLiteral("unset");
const QString kUnnamedAdapter = QStringLiteral("Bluetooth");

QString deviceId()
{
    return DeviceSettingIni::Instance()->getDeviceID();
}

// Sends every entry of a list (a vector, or a map in key order), then its
// last entry once more; the PC software has always been sent the last one
// twice. False as soon as a message does not go out.
template <typename List, typename Pack, typename Send>
bool sendList(const List& list, Pack pack, Send send)
{
    if (list.isEmpty())
        return true;
    for (const auto& entry : list)
        if (!send(pack(entry)))
            return false;
    return send(pack(list.last()));
}

} // namespace

BluetoothConnect* BluetoothConnect::Instance()
{
    return s_instance.get([] { return new BluetoothConnect; });
}

void BluetoothConnect::resetInstanceForTest()
{
    delete s_instance.take();
    QBluetooth::resetInstanceForTest();
}

BluetoothConnect::BluetoothConnect() : bluetooth(QBluetooth::getInstance())
{
    connect(bluetooth, &QBluetooth::message, this, &BluetoothConnect::logStatus);
    bluetooth->open();
    SetBluename();
    connect(bluetooth, &QBluetooth::recv, this, &BluetoothConnect::readBT);
    connect(bluetooth, &QBluetooth::connected, this, &BluetoothConnect::connected);
    connect(bluetooth, &QBluetooth::disconnected, this, &BluetoothConnect::disconnected);
}

void BluetoothConnect::SetBluename()
{
    const QString id = deviceId();
    bluetooth->setName(id == kUnsetDevice ? kUnnamedAdapter : QString(id).replace(' ', '_'));
}

void BluetoothConnect::logStatus(const QString& text)
{
    qInfo().noquote() << text;
}

void BluetoothConnect::connected()
{
    connectState = 1;
}

void BluetoothConnect::disconnected()
{
    connectState = 0;
}

void BluetoothConnect::readBT(QByteArray data)
{
    rxBuffer.append(data);
    handleBlock();
    handleCommands();
    if (rxBuffer.isEmpty())
        return;
    scanFrames();
    if (rxBuffer.size() > kMaxPending) {
        qDebug() << "bluetooth: dropping" << rxBuffer.size() << "unconsumed bytes";
        rxBuffer.clear();
    }
}

void BluetoothConnect::handleBlock()
{
    int first = 0;
    int count = 0;
    if (!MllpFrame::trailingBlock(rxBuffer, &first, &count))
        return;
    if (rxBuffer.contains("DSR^Q03"))
        sendMessage(HL7msg::Instance()->ackmessage(GetPatient() == 1));
    if (rxBuffer.contains("ACK^R01") && rxBuffer.contains("MSA|AE"))
        sendBT(&GlobalVariable::sanalyzeresult, 1);
    rxBuffer.remove(first, count);
}

void BluetoothConnect::handleCommands()
{
    if (rxBuffer.contains(kErgodic)) {
        Sendwhole();
        rxBuffer.remove(rxBuffer.indexOf(kErgodic), kErgodic.size());
    }
    QDate from;
    QDate to;
    switch (RangeCommand::take(rxBuffer, kRange, &from, &to)) {
    case RangeCommand::Taken::Range:
        transfer(from, to, false);
        break;
    case RangeCommand::Taken::Invalid:
        qDebug() << "bluetooth range command without time stamps ignored";
        break;
    case RangeCommand::Taken::None:
    case RangeCommand::Taken::Incomplete:
        break;
    }
    const int at = int(rxBuffer.indexOf(kConnect));
    if (at >= 0) {
        static QTextCodec* const codec = QTextCodec::codecForName("GB2312");
        const QString tag = DeviceVersions::lastSix(deviceId());
        bluetooth->send(codec->fromUnicode(QString::fromLatin1(kConnect) + tag +
                                           QString::fromLatin1(kConnectEnd)));
        rxBuffer.remove(at, kConnect.size());
    }
}

// One pass over a copy of the buffer. A complete frame with a correct CRC
// leaves the buffer and is handled; a damaged one is stepped over and stays
// until the buffer is cleared; a partial one is scanned again, from the
// start of the buffer, when more has arrived.
void BluetoothConnect::scanFrames()
{
    rxBytes = QVector<unsigned char>(rxBuffer.cbegin(), rxBuffer.cend());
    enum
    {
        Start,
        Length,
        Payload,
        Crc
    } state = Start;
    QVector<unsigned char> frame;
    QByteArray payload;
    QVector<unsigned char> crc;
    int remaining = 0;
    lenCount = 2;
    for (const unsigned char byte : qAsConst(rxBytes)) {
        switch (state) {
        case Start:
            if (byte == BluetoothCodeFrame::kStart) {
                frame = {byte};
                state = Length;
            }
            break;
        case Length:
            frame.append(byte);
            if (--lenCount == 0) {
                remaining = frame.at(1) * 256 + frame.at(2);
                // An empty payload goes straight to its CRC (and is ignored).
                state = remaining > 0 ? Payload : Crc;
            }
            break;
        case Payload:
            frame.append(byte);
            payload.append(char(byte));
            if (--remaining == 0)
                state = Crc;
            break;
        case Crc:
            crc.append(byte);
            if (crc.size() < 2)
                break;
            if (crc == GetCRC16(frame, frame.size())) {
                QByteArray whole(reinterpret_cast<const char*>(frame.constData()), frame.size());
                whole.append(char(crc.at(0))).append(char(crc.at(1)));
                rxBuffer.remove(rxBuffer.indexOf(whole), whole.size());
                handleRequest(payload);
            }
            state = Start;
            frame.clear();
            payload.clear();
            crc.clear();
            lenCount = 2;
            break;
        }
    }
}

void BluetoothConnect::handleRequest(const QByteArray& payload)
{
    const QVariantMap request = Json::parse(payload).toMap();
    if (request.value(QStringLiteral("RequestName")).toString() != QLatin1String("QR"))
        return;
    const QByteArray code = request.value(QStringLiteral("cCode")).toString().toUtf8();
    QByteArray body;
    if (ScannedCode::cutToLast(code, ScannedCode::CODEBAR_HEAD, ScannedCode::CODEBAR_END, &body)) {
        if (ScannedCode::acceptOldDiscCode(body))
            emit getcode();
        return;
    }
    if (ScannedCode::cutToLast(code, ScannedCode::CODEBAR_START, ScannedCode::CODEBAR_LAST,
                               &body)) {
        if (ScannedCode::acceptNewDiscCode(body))
            emit getcode();
        return;
    }
    if (code.startsWith(ScannedCode::IMMCODEBAR_HEAD) &&
        ScannedCode::cutToLast(code, ScannedCode::IMMCODEBAR_HEAD, ScannedCode::IMMCODEBAR_END,
                               &body) &&
        ScannedCode::acceptCardCode(body))
        emit getimmcode();
}

int BluetoothConnect::GetPatient()
{
    PatientGet entry;
    if (!WorklistReply::parse(rxBuffer, &entry))
        return 0;
    if (WorklistReply::list(entry))
        emit getpatient();
    return 1;
}

QVector<unsigned char> BluetoothConnect::GetCRC16(QVector<unsigned char> data, int len)
{
    const int count = qBound(0, len, int(data.size()));
    const quint16 crc =
        ImmuneProtocol::crc16(QByteArray(reinterpret_cast<const char*>(data.constData()), count));
    return {static_cast<unsigned char>(crc & 0xFF), static_cast<unsigned char>(crc >> 8)};
}

bool BluetoothConnect::sendMessage(const QByteArray& message)
{
    const QByteArray block = MllpFrame::frame(message);
    return bluetooth->send(block) == block.size();
}

void BluetoothConnect::sendBT(AnalyzeResult* result, int kind)
{
    HL7msg* builder = HL7msg::Instance();
    sendMessage(kind == 1 ? builder->packmessage(*result) : builder->packimmmessage(*result));
}

void BluetoothConnect::sendQCBT(QVector<QualityControlResult> values)
{
    sendMessage(HL7msg::Instance()->packqcmessage(values));
}

void BluetoothConnect::sendImmQCBT(QVector<ImmQualityControlResult> values)
{
    sendMessage(HL7msg::Instance()->packimmqcmessage(values));
}

void BluetoothConnect::Sendwhole()
{
    const QDate today = Clock::now().date();
    transfer(today, today, true);
}

// A transfer that loses its client (or one that stops reading) ends at once.
void BluetoothConnect::transfer(const QDate& from, const QDate& to, bool whole)
{
    querysearchResult(from, to, whole);
    querysearchQCResult(from, to, whole);
    if (!sendwholeResultToTessivane() || !sendwholeQCResultToTessivane())
        return;
    if (!ImmuneComdata::Instance()->isOpen())
        return;
    querysearchimmResult(from, to, whole);
    querysearchimmQCResult(from, to, whole);
    if (sendwholeImmResultToTessivane())
        sendwholeImmQCResultToTessivane();
}

void BluetoothConnect::querysearchResult(QDate from, QDate to, bool whole)
{
    SqliteInterface::Instance()->querysearchResult(resultVec, from, to, whole,
                                                   SqliteInterface::ResultRuns::Every);
}

void BluetoothConnect::querysearchimmResult(QDate from, QDate to, bool whole)
{
    SqliteInterface::Instance()->querysearchImmResult(immResultVec, from, to, whole);
}

void BluetoothConnect::querysearchQCResult(QDate from, QDate to, bool whole)
{
    SqliteInterface::Instance()->querysearchQCResult(qcMap, from, to, whole);
}

void BluetoothConnect::querysearchimmQCResult(QDate from, QDate to, bool whole)
{
    SqliteInterface::Instance()->querysearchImmQCResult(immQcMap, from, to, whole);
}

bool BluetoothConnect::sendwholeResultToTessivane()
{
    return sendList(
        resultVec, [](const AnalyzeResult& r) { return HL7msg::Instance()->packmessage(r); },
        [this](const QByteArray& m) { return sendMessage(m); });
}

bool BluetoothConnect::sendwholeImmResultToTessivane()
{
    return sendList(
        immResultVec, [](const AnalyzeResult& r) { return HL7msg::Instance()->packimmmessage(r); },
        [this](const QByteArray& m) { return sendMessage(m); });
}

bool BluetoothConnect::sendwholeQCResultToTessivane()
{
    return sendList(
        qcMap,
        [](const QVector<QualityControlResult>& group) {
            return HL7msg::Instance()->packqcmessage(group);
        },
        [this](const QByteArray& m) { return sendMessage(m); });
}

bool BluetoothConnect::sendwholeImmQCResultToTessivane()
{
    return sendList(
        immQcMap,
        [](const QVector<ImmQualityControlResult>& group) {
            return HL7msg::Instance()->packimmqcmessage(group);
        },
        [this](const QByteArray& m) { return sendMessage(m); });
}

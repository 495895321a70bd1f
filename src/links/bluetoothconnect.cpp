#include "bluetoothconnect.h"

#include "common/json.h"
#include "common/processinstance.h"
#include "config/devicesettingini.h"
#include "instrument/immunecomdata.h"
#include "instrument/scannedcode.h"
#include "links/bluetoothcodeframe.h"
#include "links/hl7msg.h"
#include "links/mllpframe.h"
#include "links/qbluetooth.h"
#include "links/rangecommand.h"
#include "links/worklistreply.h"
#include "platform/clock.h"
#include "store/deviceversions.h"
#include "store/sqliteinterface.h"

#include <QDebug>
#include <QTextCodec>
#include <QVariantMap>

namespace {

ProcessInstance<BluetoothConnect> s_instance{&BluetoothConnect::resetInstanceForTest};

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
    dropPending("left by the last client");
    connectState = 1;
}

void BluetoothConnect::disconnected()
{
    dropPending("left by the client");
    connectState = 0;
}

void BluetoothConnect::dropPending(const char* what)
{
    if (!rxBuffer.isEmpty())
        qWarning() << "bluetooth: dropping" << rxBuffer.size() << "unconsumed bytes" << what;
    rxBuffer.clear();
}

void BluetoothConnect::readBT(QByteArray data)
{
    rxBuffer.append(data);
    handleBlock();
    handleCommands();
    if (rxBuffer.isEmpty())
        return;
    scanFrames();
    if (rxBuffer.size() > kMaxPending)
        dropPending("past the limit");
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
        resendRefusedResult();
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

// Every 0xFC of the buffer is a candidate start. A complete frame with a
// correct CRC leaves the buffer and is handled. A start whose length no
// frame can have, whose frame fails its CRC, or whose frame is still
// incomplete, is looked at again on the next call, and the scan goes on at
// the next byte: a stray 0xFC hides no frame behind it. What is not
// consumed stays until the buffer is dropped.
void BluetoothConnect::scanFrames()
{
    const char start = char(BluetoothCodeFrame::kStart);
    for (qsizetype at = rxBuffer.indexOf(start); at >= 0; at = rxBuffer.indexOf(start, at)) {
        const QByteArray frame = frameAt(at);
        if (frame.isEmpty()) {
            ++at;
            continue;
        }
        rxBuffer.remove(at, frame.size());
        handleRequest(frame.mid(3, frame.size() - 5));
    }
}

QByteArray BluetoothConnect::frameAt(qsizetype at) const
{
    if (rxBuffer.size() - at < 3)
        return QByteArray();
    const int length = quint8(rxBuffer.at(at + 1)) * 256 + quint8(rxBuffer.at(at + 2));
    if (length > kMaxPayload || rxBuffer.size() - at < length + 5)
        return QByteArray();
    const QByteArray frame = rxBuffer.mid(at, length + 5);
    const quint16 crc = ImmuneProtocol::crc16(frame.left(length + 3));
    if (quint8(frame.at(length + 3)) != (crc & 0xFF) || quint8(frame.at(length + 4)) != crc >> 8)
        return QByteArray();
    return frame;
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

bool BluetoothConnect::sendBT(const AnalyzeResult* result, int kind, const QByteArray& message)
{
    HL7msg* builder = HL7msg::Instance();
    const QByteArray hl7 = !message.isEmpty() ? message
                           : kind == 1        ? builder->packmessage(*result)
                                              : builder->packimmmessage(*result);
    if (!sendMessage(hl7))
        return false;
    sentResult = hl7;
    return true;
}

// Nothing goes out when no result went out: the refusal is about none.
void BluetoothConnect::resendRefusedResult()
{
    if (!sentResult.isEmpty())
        sendMessage(sentResult);
}

bool BluetoothConnect::sendQCBT(QVector<QualityControlResult> values, const QByteArray& message)
{
    return sendMessage(message.isEmpty() ? HL7msg::Instance()->packqcmessage(values) : message);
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

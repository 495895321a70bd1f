/*
 * Finds the USB scan engine, triggers it and turns the bytes it returns into Qt signals. getcomm()
 * picks the port and records the model, on which both the trigger sent by SetScan() and the
 * reading of patient IDs depend. unpack() adds each chunk to a buffer and takes the ID path or the
 * code path as ScanRouting says. Both paths return their signals as a list of functions, which run
 * once the buffer's mutex is free.
 */
#include "scanenginectl.h"

#include "common/processinstance.h"
#include "instrument/scannedcode.h"
#include "instrument/scanrouting.h"
#include "instrument/usbdevices.h"

namespace {

// The hexadecimal text of the seven bytes a model-2 engine sends ahead of a
// patient ID.
constexpr char CODEBAR_PREFIX[] = "02000001003331";
constexpr int kPrefixLength = 7;

struct Engine
{
    const char* vendor;
    const char* product;
    int model;
    QByteArray trigger;
};

const Engine kEngines[] = {
    {"v1EAB", "p1D06", 1, QByteArray::fromHex("1b31")},
    {"v152A", "p880F", 2, QByteArray::fromHex("7e000801000201abcd")},
};

} // namespace

ScanEngineCtl::~ScanEngineCtl()
{
    // Closed here while the buffer and its mutex still exist; the base class destructor runs only
    // after these members are gone.
    CloseComm();
}

namespace {

// Created by the first Instance() call of any thread.
ProcessInstance<ScanEngineCtl> s_instance{&ScanEngineCtl::resetInstanceForTest};

} // namespace

ScanEngineCtl* ScanEngineCtl::Instance()
{
    return s_instance.get([] { return new ScanEngineCtl; });
}

void ScanEngineCtl::resetInstanceForTest()
{
    delete s_instance.take();
}

QString ScanEngineCtl::getcomm()
{
    for (const QString& entry : UsbDevices::entries()) {
        const QString modalias = UsbDevices::modalias(entry);
        // The walk ends at the first row whose vendor matches, whatever the product, so the table
        // relies on one row per vendor. A matching device without a port leaves the model as it
        // was, and the next entry is tried.
        for (const Engine& engine : kEngines) {
            if (!modalias.contains(QLatin1String(engine.vendor)))
                continue;
            if (modalias.contains(QLatin1String(engine.product))) {
                const QString port = UsbDevices::acmPort(entry);
                if (!port.isEmpty()) {
                    m_model = engine.model;
                    return port;
                }
            }
            break;
        }
    }
    return QString();
}

void ScanEngineCtl::clearReceived()
{
    QMutexLocker lock(&m_bufferMutex);
    m_buffer.clear();
}

void ScanEngineCtl::SetScan()
{
    for (const Engine& engine : kEngines) {
        // Before getcomm() has found an engine the model is 0, which matches no row, so nothing is
        // written.
        if (engine.model == m_model)
            writePort(engine.trigger);
    }
}

int ScanEngineCtl::checkPrefix(QByteArray& data)
{
    return data.size() >= kPrefixLength && data.toHex().contains(CODEBAR_PREFIX) ? kPrefixLength
                                                                                 : -1;
}

void ScanEngineCtl::unpack(QByteArray& data)
{
    Emits emits;
    {
        // The signals are only collected under the lock. A directly connected slot runs inside the
        // emit, and one that led back to clearReceived() would wait for a mutex its own thread
        // holds.
        QMutexLocker lock(&m_bufferMutex);
        m_buffer += data;
        emits = ScanRouting::patientIds() ? unpackId() : unpackCode();
    }
    for (const auto& signal : emits)
        signal();
}

ScanEngineCtl::Emits ScanEngineCtl::takeId(const QByteArray& text)
{
    const QString id = QString::fromLatin1(text).trimmed();
    m_buffer.clear();
    if (!ScannedCode::isPatientId(id))
        return {[this] { emit getwrongcode_ID(); }};
    requestStop();
    return {[this, id] { emit getcode_ID(id); }};
}

ScanEngineCtl::Emits ScanEngineCtl::unpackId()
{
    const Emits wrong = {[this] { emit getwrongcode_ID(); }};
    if (m_model == 1)
        return takeId(ScannedCode::fromFirstDigit(m_buffer));
    if (m_model != 2)
        return {};
    if (checkPrefix(m_buffer) < 0) {
        m_buffer.clear();
        return wrong;
    }
    // With the prefix alone the buffer is kept, so an ID that arrives with the next chunk can
    // still be joined to it.
    const QByteArray rest = m_buffer.mid(kPrefixLength);
    return rest.isEmpty() ? wrong : takeId(rest);
}

ScanEngineCtl::Emits ScanEngineCtl::unpackCode()
{
    Emits emits;
    const QList<QByteArray> readings = ScannedCode::takeReadings(&m_buffer);
    // Each reading is a copy already taken out of the buffer, so one with a start marker but no
    // end marker is reported and dropped.
    for (QByteArray reading : readings) {
        bool accepted = false;
        Emits verdict = judgeCode(reading, &accepted);
        // The misreads before it would re-arm the screen, which forgets the
        // code taken: a turn that took one reports only that.
        if (accepted) {
            m_buffer.clear();
            return verdict;
        }
        emits += verdict;
    }
    // An unfinished reading is kept while its code may still complete; a turn
    // that brought no line end is judged as a whole, as the engine may not
    // send one.
    if (readings.isEmpty() || !m_buffer.isEmpty())
        emits += judgeCode(m_buffer, nullptr);
    return emits;
}

ScanEngineCtl::Emits ScanEngineCtl::judgeCode(QByteArray& text, bool* acceptedCode)
{
    const Emits wrongDisc = {[this] { emit getwrongcode(); }};
    const Emits wrongCard = {[this] { emit getimmwrongcode(); }};
    QByteArray body;
    // The decoder runs while the arguments are evaluated, so the record is handed over before the
    // stop request and before the success signal.
    auto accepted = [this, &text, acceptedCode](bool ok, const Emits& good, const Emits& bad) {
        text.clear();
        if (!ok)
            return bad;
        requestStop();
        if (acceptedCode)
            *acceptedCode = true;
        return good;
    };
    // The first start marker found in this order fixes the kind; the others are not tried
    // afterwards. Without its end marker the text stays: "HEADab" is reported as wrong, and a
    // following "cdEND" then gives the body "abcd".
    if (text.contains(ScannedCode::CODEBAR_HEAD)) {
        if (!ScannedCode::hasOldDiscCode(text, &body))
            return wrongDisc;
        return accepted(ScannedCode::acceptOldDiscCode(body), {[this] { emit getcode(); }},
                        wrongDisc);
    }
    if (text.contains(ScannedCode::IMMCODEBAR_HEAD)) {
        if (!ScannedCode::hasCardCode(text, &body))
            return wrongCard;
        return accepted(ScannedCode::acceptCardCode(body), {[this] { emit getimmcode(); }},
                        wrongCard);
    }
    if (text.contains(ScannedCode::CODEBAR_START)) {
        if (!ScannedCode::hasNewDiscCode(text, &body))
            return wrongDisc;
        return accepted(ScannedCode::acceptNewDiscCode(body), {[this] { emit getcode(); }},
                        wrongDisc);
    }
    // Without a start marker the kind is unknown, so both the disc and the card failure are
    // reported.
    text.clear();
    return wrongDisc + wrongCard;
}

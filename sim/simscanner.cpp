/*
 * Gives each scanner model its USB identity and trigger, and answers triggers with queued
 * readings. receive() collects bytes until a trigger is complete, then sends the next reading back
 * through the base class. A model without a trigger ignores what it receives.
 */
#include "simscanner.h"

namespace {

struct ModelIdentity
{
    quint16 vendor;
    quint16 product;
};

ModelIdentity identityOf(SimScanner::Model model)
{
    switch (model) {
    case SimScanner::Model::EngineModel1:
        return {0x1EAB, 0x1D06};
    case SimScanner::Model::EngineModel2:
        return {0x152A, 0x880F};
    case SimScanner::Model::Handheld:
        break;
    }
    return {0x1EAB, 0x1306};
}

} // namespace

SimScanner::SimScanner(SimUsb* usb, Model model)
    : SimSerialDevice(usb, SimUsb::Kind::CdcAcm, identityOf(model).vendor,
                      identityOf(model).product),
      m_model(model)
{
}

SimScanner::SimScanner(SimUsb* usb, quint16 vendor, quint16 product)
    : SimSerialDevice(usb, SimUsb::Kind::CdcAcm, vendor, product), m_model(Model::Handheld)
{
}

SimScanner::~SimScanner()
{
    // Ends the terminal's thread while receive() and the members it uses still exist.
    unplug();
}

QByteArray SimScanner::triggerOf(Model model)
{
    switch (model) {
    case Model::EngineModel1:
        return QByteArray::fromHex("1b31");
    case Model::EngineModel2:
        return QByteArray::fromHex("7e000801000201abcd");
    case Model::Handheld:
        break;
    }
    return QByteArray();
}

void SimScanner::queueReading(const QByteArray& reading)
{
    QMutexLocker lock(&m_queueMutex);
    m_queue.append(reading);
}

void SimScanner::receive(const QByteArray& bytes)
{
    const QByteArray trigger = triggerOf(m_model);
    if (trigger.isEmpty())
        return;
    m_pending += bytes;
    for (qsizetype at = m_pending.indexOf(trigger); at >= 0; at = m_pending.indexOf(trigger)) {
        // Bytes ahead of the trigger go with it: 00 1B 31 1B leaves 1B, which may begin the next
        // one.
        m_pending.remove(0, at + trigger.size());
        ++m_triggers;
        QByteArray reading;
        {
            // Released before send(), which may wait on a full line and would hold up
            // queueReading().
            QMutexLocker lock(&m_queueMutex);
            if (!m_queue.isEmpty())
                reading = m_queue.takeFirst();
        }
        if (!reading.isEmpty())
            send(reading);
    }
    // A tail of one trigger length still holds the start of a trigger split between two calls.
    if (m_pending.size() > 64)
        m_pending = m_pending.right(trigger.size());
}

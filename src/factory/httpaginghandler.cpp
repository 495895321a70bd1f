/*
 * Keeps at most one burn-in sequencer for a PC, which starts it, stops it and asks for its status
 * through three named commands. The first start makes it with the registered maker, later starts
 * press the one already held, and a stop gives it up, so stopping or asking without one is
 * refused.
 */
#include "httpaginghandler.h"

#include "service/agingsequencer.h"

#include <QDebug>

namespace {

const QString kAgingNotStarted = QStringLiteral("未开启老化");
// A burn-in the server could not make.
const QString kCannotMake = QStringLiteral("内存不足");

// Registered once at start-up on the GUI thread, before the server starts.
HttpAgingHandler::Maker s_maker;

} // namespace

using namespace HttpReply;

HttpAgingHandler::HttpAgingHandler(QObject* parent) : QObject(parent) {}

// An aging a PC left running goes with the server.
HttpAgingHandler::~HttpAgingHandler()
{
    delete m_aging.data();
}

void HttpAgingHandler::setMaker(Maker maker)
{
    s_maker = std::move(maker);
}

void HttpAgingHandler::registerIn(HttpCommandTable& table)
{
    table.add("StartAging", this, &HttpAgingHandler::handleStartAging);
    table.add("StopAging", this, &HttpAgingHandler::handleStopAging);
    table.add("GetAgingStatus", this, &HttpAgingHandler::handleGetAgingStatus);
}

void HttpAgingHandler::handleStartAging(const HttpRequest&, QReturn& reply)
{
    qDebug() << "handleStartAging in ";
    if (!m_aging) {
        // Calling an empty std::function would throw, hence the test; no maker and a null result
        // end in the same refusal.
        m_aging = s_maker ? s_maker() : nullptr;
        if (!m_aging) {
            refused(reply, kCannotMake);
            return;
        }
    }
    m_aging->press();
    accepted(reply, "调用成功");
    qDebug() << "handleStartAging out ";
}

void HttpAgingHandler::handleStopAging(const HttpRequest&, QReturn& reply)
{
    qDebug() << "handleStopAging in ";
    if (!m_aging) {
        refused(reply, kAgingNotStarted);
        return;
    }
    m_aging->stop();
    // Deletion waits for the event loop, but clearing the pointer at once lets the next StartAging
    // make a new sequencer.
    m_aging->deleteLater();
    m_aging.clear();
    accepted(reply, "调用成功");
    qDebug() << "handleStopAging out ";
}

void HttpAgingHandler::handleGetAgingStatus(const HttpRequest&, QReturn& reply)
{
    if (!m_aging) {
        refused(reply, kAgingNotStarted);
        return;
    }
    accepted(reply, "调用成功");
    reply.values.insert(kStatus, m_aging->status());
}

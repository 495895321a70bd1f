#pragma once

#include "factory/httpcommand.h"

#include <QObject>
#include <QPointer>

#include <functional>

class AgingSequencer;

// "StartAging", "StopAging" and "GetAgingStatus": the burn-in a PC runs
// without a screen. A start makes the sequencer when there is none and
// presses its start; a stop ends it and lets it go.
//
// Start-up registers how to make the sequencer, without parent, with the
// network services it reaches; a maker that is not registered (or returns
// null) means the burn-in cannot run in this process.
class HttpAgingHandler : public QObject
{
    Q_OBJECT

public:
    using Maker = std::function<AgingSequencer*()>;

    explicit HttpAgingHandler(QObject* parent = nullptr);
    ~HttpAgingHandler() override;

    static void setMaker(Maker maker);

    void registerIn(HttpCommandTable& table);

private:
    void handleStartAging(const HttpRequest& request, QReturn& reply);
    void handleStopAging(const HttpRequest& request, QReturn& reply);
    void handleGetAgingStatus(const HttpRequest& request, QReturn& reply);

    QPointer<AgingSequencer> m_aging;
};

#pragma once

#include "links/linkmanager.h"
#include "records/recordsmenu.h"

#include <QDate>
#include <QObject>

// The records menu's hand-over of stored records to the PC cable, the LIS,
// the LAN hub and the cloud. The menu decides what to send and tells the
// operator; the links and what they answer are reached only here.
class RecordsUpload : public QObject
{
    Q_OBJECT

public:
    explicit RecordsUpload(QObject* parent = nullptr);

    bool cableOpen();
    // What the menu tells once the records are written to the cable.
    static QString cableSentText();
    // Hands every record to the cable's own thread and returns at once;
    // cableSent follows once they are written. False, and nothing follows,
    // when the cable is not open.
    bool sendOverCable();

    bool lisConnected();
    // Hands every record to the LIS; lisSent or timedOut follows.
    void sendToLis();
    // Neither lisSent nor a LIS timedOut after this.
    void forgetLis();

    bool hubConnected();
    // Hands the biochemistry and QC records of the days to the hub; hubSent
    // or timedOut follows.
    void sendToHub(const QDate& from, const QDate& to);
    // Neither hubSent nor a hub timedOut after this.
    void forgetHub();

    bool cloudUp();
    // Sends the queue's head record to the cloud; None (nothing sent) once
    // the queue is empty. cloudAcknowledged follows each record sent.
    RecordsMenu::CloudQueue::Sender uploadNext(RecordsMenu::CloudQueue& queue);

signals:
    // `written` false: the cable closed before the records' turn came.
    void cableSent(bool written);
    void lisSent();
    void hubSent();
    void timedOut();
    void cloudAcknowledged();
    // A link the menu may be waiting on reported an error (logged already):
    // a transfer on it will not end as it should.
    void linkFailed(LinkManager::Role role);
};

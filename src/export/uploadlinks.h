#pragma once

#include "links/linkmanager.h"
#include "store/analyzeresult.h"

#include <QObject>

// The links the output screens of stored records hand a record to (cable,
// cloud, LIS, LAN hub): whether each can take one, the send of one record
// by its kind through the result dispatcher (the immune result message for
// immune records), and each peer's answer as a signal.
class UploadLinks : public QObject
{
    Q_OBJECT

public:
    explicit UploadLinks(QObject* parent = nullptr);

    static bool cableOpen();
    // What a screen tells once records are handed to the cable.
    static QString cableSentText();
    // The cloud is on line and its connection is up, so that the server's
    // acknowledgement the screens wait for can come.
    static bool cloudReachable();
    static bool lisConnected();
    static bool hubConnected();

    // Each is true when the link took the record; the cloud has nothing to
    // take for a record type other than biochemistry and immune.
    static bool sendToCable(const AnalyzeResult& record, int recordType);
    static bool sendToCloud(const AnalyzeResult& record, int recordType);
    static bool sendToLis(const AnalyzeResult& record, int recordType);
    static bool sendToHub(const AnalyzeResult& record, int recordType);

signals:
    void cloudAcknowledged();
    void lisAcknowledged();
    void lisRefused();
    void hubAcknowledged();
    void hubRefused();
    // A link a screen may be waiting on reported an error (logged already):
    // the acknowledgement it waits for will not come.
    void linkFailed(LinkManager::Role role);
};

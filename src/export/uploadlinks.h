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

    // The record's messages as the cable's peer reads them.
    static QVector<QByteArray> cableMessages(const AnalyzeResult& record, int recordType);
    // Hands the messages to the cable as one upload and returns at once;
    // cableSent follows once every one is written, or the upload ended
    // without. False, and nothing follows, when the cable is not open.
    bool sendToCable(const QVector<QByteArray>& messages);
    // Each is true when the link took the record; the cloud has nothing to
    // take for a record type other than biochemistry and immune.
    static bool sendToCloud(const AnalyzeResult& record, int recordType);
    static bool sendToLis(const AnalyzeResult& record, int recordType);
    static bool sendToHub(const AnalyzeResult& record, int recordType);

signals:
    // `written` false: the cable went, or took a message only in part,
    // before the last one was written (the link's error() says how far).
    void cableSent(bool written);
    void cloudAcknowledged();
    void lisAcknowledged();
    void lisRefused();
    void hubAcknowledged();
    void hubRefused();
    // A link a screen may be waiting on reported an error (logged already):
    // the acknowledgement it waits for will not come.
    void linkFailed(LinkManager::Role role);

private:
    quint64 m_cableUpload = 0; // the upload cableSent is awaited for
};

/*
 * Stands in for the network with replies built in memory, whose announced length and body are
 * given separately. A request made through the manager goes to the maker function, which returns
 * the reply. The reply sets its status and headers at once, but signals its data and its end only
 * when the event loop next runs.
 */
#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <cstring>
#include <functional>

// A reply that ends without an error although its body is shorter than its
// length, as Qt's HTTP stack at times reports a connection the server
// closed early.
class ShortReply : public QNetworkReply
{
public:
    ShortReply(const QNetworkRequest& request, QNetworkAccessManager::Operation operation,
               int status, const QByteArray& body, qint64 length, QObject* parent)
        : QNetworkReply(parent), m_body(body)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        setHeader(QNetworkRequest::ContentLengthHeader, length);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        // Queued, so the caller has the reply in hand and can connect to its signals before they
        // fire. With the reply as context, the call is dropped if the reply is deleted first.
        QMetaObject::invokeMethod(
            this,
            [this, length] {
                emit metaDataChanged();
                emit readyRead();
                emit downloadProgress(m_body.size(), length);
                // Set before the signal, so isFinished() is already true in the slots.
                setFinished(true);
                emit finished();
            },
            Qt::QueuedConnection);
    }
    // Opens the protected setRawHeader() to the maker.
    void addHeader(const QByteArray& name, const QByteArray& value) { setRawHeader(name, value); }
    void abort() override {}
    qint64 bytesAvailable() const override { return m_body.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 size) override
    {
        const qint64 n = qMin<qint64>(size, m_body.size());
        memcpy(data, m_body.constData(), size_t(n));
        // Bytes handed out leave the body, so bytesAvailable() falls with each read.
        m_body.remove(0, int(n));
        return n;
    }

private:
    QByteArray m_body;
};

// A network manager whose every reply is made by `make`.
class ShortReplies : public QNetworkAccessManager
{
public:
    using Maker = std::function<QNetworkReply*(Operation, const QNetworkRequest&, QObject*)>;
    ShortReplies(Maker make, QObject* parent)
        : QNetworkAccessManager(parent), m_make(std::move(make))
    {
    }

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice*) override
    {
        return m_make(operation, request, this);
    }

private:
    Maker m_make;
};

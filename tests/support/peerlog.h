#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

// The events of a kind that a Python peer wrote to its log, one JSON object
// a line ({"event": KIND, ...}), in the order it wrote them. A log not yet
// made holds none.
inline QList<QJsonObject> peerLogEvents(const QString& path, const QString& kind)
{
    QFile file(path);
    QList<QJsonObject> found;
    if (!file.open(QIODevice::ReadOnly))
        return found;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        if (event.value("event").toString() == kind)
            found << event;
    }
    return found;
}

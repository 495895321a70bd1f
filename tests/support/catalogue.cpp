/*
 * Reads a Qt Linguist catalogue in one forward pass, giving each message the context name read
 * last and storing it when its translation element arrives.
 */
#include "catalogue.h"

#include <QFile>
#include <QXmlStreamReader>

QList<CatalogueMessage> readCatalogue(const QString& path)
{
    QList<CatalogueMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueMessage current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starting afresh keeps the previous message's source from leaking into this one.
            current = CatalogueMessage{context, {}, {}, false};
        } else if (xml.name() == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attributes must be fetched first: readElementText() moves the reader on to the
            // end tag, which has none.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            current.translation = xml.readElementText();
            // An empty translation counts as unfinished even without a type mark.
            current.finished = type.isEmpty() && !current.translation.isEmpty();
            messages.append(current);
        }
    }
    return messages;
}

QString cataloguePath(const QString& code)
{
    return QStringLiteral(ANALYZER_SOURCE_DIR "/resources/translations/Language_%1.ts").arg(code);
}

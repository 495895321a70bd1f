#pragma once

#include <QList>
#include <QString>

// One message of a Qt Linguist catalogue (.ts) as the translation tests read it.
struct CatalogueMessage
{
    QString context;
    QString source;
    QString translation;
    bool finished = false; // a translation without an "unfinished"/"vanished"/"obsolete" mark
};

// The messages of a catalogue in file order; empty when the file cannot be read.
QList<CatalogueMessage> readCatalogue(const QString& path);

// The checked-in catalogue of a language code ("EN", "KO", ...).
QString cataloguePath(const QString& code);

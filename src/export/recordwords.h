#pragma once

#include <QString>

// The species and sample-type words of a stored record, in the interface
// language. A record keeps these words in the language of its run (peers
// and older databases read them so), which may not be the language it is
// viewed in. A word is traced back through every language's translation to
// the species or sample type it names, and that one's word in the current
// language is shown; a word that names none (a species the user added, a
// word typed elsewhere) is shown as stored.
namespace RecordWords {

QString species(const QString& stored);
QString sampleType(const QString& stored);

} // namespace RecordWords

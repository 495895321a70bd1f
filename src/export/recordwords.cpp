#include "export/recordwords.h"

#include "config/languagecodes.h"
#include "refrange/referencerangeinterface.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QTranslator>
#include <QVector>

namespace {

// A word as a screen translates it when a run stores it.
struct Source
{
    QByteArray context;
    QByteArray text;
};

// The words of one kind (species or sample types) in every language,
// each leading to the source it translates.
class WordIndex
{
public:
    explicit WordIndex(const QVector<Source>& sources) : m_sources(sources)
    {
        for (int i = 0; i < m_sources.size(); ++i)
            add(QString::fromUtf8(m_sources.at(i).text), i);
        QTranslator translator;
        for (int language = 1; language <= LanguageCodes::all().size(); ++language) {
            if (!translator.load(LanguageCodes::translationResource(language)))
                continue;
            for (int i = 0; i < m_sources.size(); ++i)
                add(translator.translate(m_sources.at(i).context.constData(),
                                         m_sources.at(i).text.constData()),
                    i);
        }
    }

    QString shown(const QString& stored) const
    {
        const auto found = m_words.constFind(stored.trimmed());
        if (found == m_words.constEnd())
            return stored;
        const Source& source = m_sources.at(found.value());
        return QCoreApplication::translate(source.context.constData(), source.text.constData());
    }

private:
    // The first source to claim a word keeps it: the choosers list each
    // kind once, so a later claim is the same word under another screen.
    void add(const QString& word, int source)
    {
        const QString key = word.trimmed();
        if (!key.isEmpty() && !m_words.contains(key))
            m_words.insert(key, source);
    }

    QVector<Source> m_sources;
    QHash<QString, int> m_words;
};

QVector<Source> speciesSources()
{
    QVector<Source> sources;
    for (const QString& text : ReferenceRangeInterface::getSpeciesShowTexts())
        sources.append({QByteArrayLiteral("QObject"), text.toUtf8()});
    return sources;
}

// The biochemistry chooser's words come first, so that blood, serum and
// plasma read as that screen names them.
QVector<Source> sampleSources()
{
    const QByteArray biochemistry = QByteArrayLiteral("SelectSwatchTypeDialog");
    const QByteArray immune = QByteArrayLiteral("ImmSelectSwatchTypeDialog");
    QVector<Source> sources;
    for (const char* text : {"全血", "血清", "血浆"})
        sources.append({biochemistry, QByteArray(text)});
    for (const char* text : {"全血", "血清", "血浆", "粪便", "结膜上皮细胞", "口腔上皮细胞"})
        sources.append({immune, QByteArray(text)});
    return sources;
}

} // namespace

namespace RecordWords {

// The translations are resources and never change while the program runs:
// each index is built once, by whichever thread asks first.
QString species(const QString& stored)
{
    static const WordIndex index(speciesSources());
    return index.shown(stored);
}

QString sampleType(const QString& stored)
{
    static const WordIndex index(sampleSources());
    return index.shown(stored);
}

} // namespace RecordWords

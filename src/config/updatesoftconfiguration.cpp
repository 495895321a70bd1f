#include "updatesoftconfiguration.h"

#include "platform/systempaths.h"

#include <QDebug>
#include <QFile>
#include <QSet>
#include <QVector>
#include <QXmlStreamReader>

namespace {

QString recordKey(const QString& tag, const QString& node, const QString& key)
{
    return tag + QChar(0) + node + QChar(0) + key;
}

// An element still open while the file is read.
struct Open
{
    QString name;
    int section = 0;          // its place among all elements, in document order
    QSet<QString> children;   // the names of its children so far
    bool firstOfName = false; // the first child of its parent with its name
    QSet<QString> keys;       // the keys of its element children so far
};

// Reads the whole description into (tag, node, key) -> (section, value):
// for every element E, its first child C of each name, and in C the first
// element child G of each "key". False when the file is not well-formed or
// deeper than `maxDepth`.
class RecordReader
{
public:
    RecordReader(QHash<QString, QPair<int, QString>>& record, int maxDepth)
        : m_record(record), m_maxDepth(maxDepth)
    {
    }

    bool read(const QByteArray& bytes)
    {
        QXmlStreamReader xml(bytes);
        xml.setNamespaceProcessing(false);
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                if (!open(xml))
                    return false;
                break;
            case QXmlStreamReader::EndElement:
                m_open.removeLast();
                break;
            case QXmlStreamReader::ProcessingInstruction:
                // A child node like any other: it can be the first of its name.
                if (!m_open.isEmpty())
                    m_open.last().children.insert(xml.processingInstructionTarget().toString());
                break;
            default:
                break;
            }
        }
        return !xml.hasError();
    }

private:
    bool open(const QXmlStreamReader& xml)
    {
        if (m_open.size() == m_maxDepth) {
            qWarning() << "version.xml deeper than" << m_maxDepth << "elements refused";
            return false;
        }
        Open element;
        element.name = xml.qualifiedName().toString();
        element.section = m_count++;
        if (!m_open.isEmpty()) {
            Open& parent = m_open.last();
            element.firstOfName = !parent.children.contains(element.name);
            parent.children.insert(element.name);
            if (m_open.size() >= 2 && parent.firstOfName)
                take(m_open.at(m_open.size() - 2), parent, xml.attributes());
        }
        m_open.append(element);
        return true;
    }

    // An element child of `node`, the first child of its name of `section`.
    void take(const Open& section, Open& node, const QXmlStreamAttributes& attributes)
    {
        const QString key = attributes.value(QStringLiteral("key")).toString();
        if (node.keys.contains(key))
            return;
        node.keys.insert(key);
        // Of two sections the later one in document order wins, even when
        // it lies inside the earlier one.
        const QString at = recordKey(section.name, node.name, key);
        const auto known = m_record.constFind(at);
        if (known == m_record.cend() || known->first < section.section)
            m_record.insert(
                at, {section.section, attributes.value(QStringLiteral("value")).toString()});
    }

    QHash<QString, QPair<int, QString>>& m_record;
    const int m_maxDepth;
    QVector<Open> m_open;
    int m_count = 0;
};

} // namespace

UpdateSoftConfiguration::UpdateSoftConfiguration() = default;

UpdateSoftConfiguration::UpdateSoftConfiguration(const QString& path) : m_path(path) {}

UpdateSoftConfiguration::~UpdateSoftConfiguration() = default;

void UpdateSoftConfiguration::freeLocalVariable()
{
    m_record.clear();
}

QString UpdateSoftConfiguration::getValue(const QString& tag, const QString& node,
                                          const QString& key)
{
    freeLocalVariable();
    QFile file(m_path.isEmpty() ? SystemPaths::map(kFileName) : m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "open version.xml fail";
        return QString();
    }
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    file.close();
    return lookUp(bytes, tag, node, key);
}

QString UpdateSoftConfiguration::valueIn(const QByteArray& bytes, const QString& tag,
                                         const QString& node, const QString& key)
{
    return UpdateSoftConfiguration().lookUp(bytes, tag, node, key);
}

QString UpdateSoftConfiguration::lookUp(const QByteArray& bytes, const QString& tag,
                                        const QString& node, const QString& key)
{
    if (bytes.size() > kMaxFileSize) {
        qWarning() << "version.xml of more than" << kMaxFileSize << "bytes refused";
        return QString();
    }
    if (!RecordReader(m_record, kMaxDepth).read(bytes)) {
        m_record.clear();
        return QString();
    }
    return m_record.value(recordKey(tag, node, key)).second;
}

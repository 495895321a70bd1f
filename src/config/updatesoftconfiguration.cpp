#include "updatesoftconfiguration.h"

#include "platform/systempaths.h"

#include <QDebug>
#include <QDomDocument>
#include <QFile>

namespace {

// The first child of `parent` named `name`, or a null node.
QDomNode firstChildNamed(const QDomNode& parent, const QString& name)
{
    for (QDomNode child = parent.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.nodeName() == name)
            return child;
    }
    return QDomNode();
}

// The first element under `parent` whose "key" attribute is `key`.
QDomElement firstElementWithKey(const QDomNode& parent, const QString& key)
{
    for (QDomNode child = parent.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QDomElement element = child.toElement();
        if (!element.isNull() && element.attribute(QStringLiteral("key")) == key)
            return element;
    }
    return QDomElement();
}

} // namespace

UpdateSoftConfiguration::UpdateSoftConfiguration() = default;

UpdateSoftConfiguration::UpdateSoftConfiguration(const QString& path) : m_path(path) {}

UpdateSoftConfiguration::~UpdateSoftConfiguration()
{
    freeLocalVariable();
}

void UpdateSoftConfiguration::freeLocalVariable()
{
    file.reset();
    document.reset();
}

QString UpdateSoftConfiguration::getValue(const QString& tag, const QString& node,
                                          const QString& key)
{
    freeLocalVariable();
    file = std::make_unique<QFile>(m_path.isEmpty() ? SystemPaths::map(kFileName) : m_path);
    if (!file->open(QIODevice::ReadOnly)) {
        qDebug() << "open version.xml fail";
        file.reset();
        return QString();
    }
    document = std::make_unique<QDomDocument>();
    if (!document->setContent(file.get())) {
        file->close();
        document.reset();
        return QString();
    }
    file->close();

    QString result;
    const QDomNodeList sections = document->elementsByTagName(tag);
    for (int i = 0; i < sections.count(); ++i) {
        const QDomNode child = firstChildNamed(sections.at(i), node);
        if (child.isNull())
            continue;
        const QDomElement match = firstElementWithKey(child, key);
        if (!match.isNull())
            result = match.attribute(QStringLiteral("value"));
    }
    return result;
}

#include "run/testdatafile.h"

#include "calc/testres.h"
#include "config/cfgencrypt.h"
#include "platform/systempaths.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace TestDataFile {

bool append(const QString& name, const QString& line, bool plain)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String("..") ||
        name == QLatin1String("."))
        return false;
    const QString folder = SystemPaths::map(TestRes::sTmpDataPath.get());
    if (!QDir().mkpath(folder))
        return false;
    QFile file(folder + QLatin1Char('/') + name + QStringLiteral(".txt"));
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    out << (plain ? line : CfgEncrypt::scramble(line)) << '\n';
    return true;
}

} // namespace TestDataFile

/*
 * Finds the bundled script of a panel and turns its text into disc corrections. scriptName() gives
 * a base name, script() reads that name from the Qt resources and corrections() parses the text;
 * an empty name yields an empty text.
 */
#include "simpanels.h"

#include "simdisc.h"

#include "store/panelscripttable.h"

#include <QFile>

namespace {

const QString kFolder = QStringLiteral(":/sim_panels/");
const QString kSuffix = QStringLiteral(".dvk");
// Discs of the coagulation panel with this code version use its
// alternative script, which lists the same tests in another order.
constexpr int kAlternativePanel = 84;
constexpr int kAlternativeVersion = 2;
const QString kAlternativeScript = QStringLiteral("ningxue4xiang1");

} // namespace

namespace SimPanels {

QString scriptName(int panel, int codeVersion)
{
    // Comes before the table, which is searched by panel id alone: panel 84 with version 2 gets
    // the alternative script, with version 1 the table's entry.
    if (panel == kAlternativePanel && codeVersion == kAlternativeVersion)
        return kAlternativeScript;
    for (const DbSchema::PanelScript& entry : DbSchema::kPanelScripts) {
        // A panel listed in the table but without a bundled file counts as having no script.
        if (entry.id == panel)
            return QFile::exists(kFolder + entry.name + kSuffix) ? QString::fromLatin1(entry.name)
                                                                 : QString();
    }
    return QString();
}

int panelOf(const QString& name)
{
    for (const DbSchema::PanelScript& entry : DbSchema::kPanelScripts) {
        if (name == QLatin1String(entry.name))
            return entry.id;
    }
    return -1;
}

QString script(const QString& name)
{
    QFile file(kFolder + name + kSuffix);
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QList<SimCodes::DiscCorrection> corrections(const QString& script)
{
    QList<SimCodes::DiscCorrection> list;
    for (const SimDisc::Test& t : SimDisc::parsePanel(script))
        list.append(
            {t.method, t.hole, t.controlHole, t.wl1, t.wl2, t.k, t.b, t.kExponent, t.bExponent});
    return list;
}

} // namespace SimPanels

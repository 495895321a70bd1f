/*
 * Prepares a test started over HTTP. prepare() copies the requested session, reads the current
 * disc code, picks a script path through namedScript() or builtinScript(), loads it and pairs the
 * disc's corrections with the project's tests. Everything comes back in one Prepared value, whose
 * `loaded` tells whether project and corrections may be used.
 */
#include "factory/remotestart.h"

#include "common/confinedpath.h"
#include "disc/dravikcode.h"
#include "factory/engineeringrecords.h"
#include "platform/systempaths.h"
#include "store/sqliteinterface.h"
#include "run/disccodecheck.h"

#include <QDebug>

namespace RemoteStart {

QString namedScript(const QString& fileName)
{
    // The length test refuses a bare ".dvk", which has no name before the suffix; "a.dvk" passes.
    // The suffix is compared with its case.
    const bool plain = !fileName.contains(QLatin1Char('/')) &&
                       !fileName.contains(QLatin1Char('\\')) && fileName.size() > 4 &&
                       fileName.endsWith(QLatin1String(".dvk"));
    const QString folder = QString::fromLatin1(EngineeringRecords::kPanelFolder);
    QString path;
    // The script is opened by path later: the confinement checks that it is a
    // file of the folder itself, not a link leading elsewhere.
    if (!plain || ConfinedPath::filePath(SystemPaths::map(folder), fileName, path) !=
                      ConfinedPath::Outcome::Done) {
        qWarning() << "remote start names an unfit or missing script file, not opened:" << fileName;
        return QString();
    }
    return folder + QLatin1Char('/') + fileName;
}

QString builtinScript(int panelId, const QMap<int, QString>& names, bool wholeBlood)
{
    QString path = ProjectInfo::kResourceFolder;
    // With 20 names, ids 0 to 70 are looked up. An id outside that range, or without an entry,
    // adds no name, so the path is just the folder, "_wholeblood" if asked for, and the suffix.
    if (panelId >= 0 && panelId <= names.size() + 50)
        path += names.value(panelId);
    if (wholeBlood)
        path += QStringLiteral("_wholeblood");
    return path + ProjectInfo::kScriptSuffix;
}

Prepared prepare(const QString& fileName, const TestSession& requested, bool isQC)
{
    Prepared run;
    TestSession& session = run.session;
    session = requested;
    // clear() empties the control lot too, so it is saved first and put back for a QC run.
    const QString qcLot = session.record.getLotNo();
    session.record.clear();
    if (isQC)
        session.record.setLotNo(qcLot);
    const DravikCode code = DravikCode::current();
    run.lot = code.lot;
    if (fileName.isEmpty()) {
        QMap<int, QString> names;
        SqliteInterface::Instance()->getProjectName(names);
        if (!isQC)
            session.controlType = 0;
        run.path = builtinScript(code.panelid, names, session.sampleType == 2);
        qInfo() << QStringLiteral("Step: Load File fileName = %1 id = %2 lot = %3 index = %4")
                       .arg(run.path)
                       .arg(code.panelid)
                       .arg(code.lot)
                       .arg(code.serial);
    } else {
        run.path = namedScript(fileName);
    }
    // The disc identity must be set before loading, because loadFile() takes its variant.
    session.disc = DiscCodeCheck::identityOf(code);
    run.loaded = !run.path.isEmpty() && run.project.loadFile(run.path, session.disc.variant);
    if (!run.loaded)
        return run;
    run.project.panelid = code.panelid;
    // Corrections go with tests by position, so the shorter list sets the count: 12 tests and 10
    // corrections give 10 entries.
    const int n = qMin(run.project.tests.size(), code.correctinfos.size());
    for (int i = 0; i < n; ++i) {
        CorrectInfo entry;
        entry.k = code.correctinfos.at(i).k;
        entry.b = code.correctinfos.at(i).b;
        run.corrections << entry;
    }
    return run;
}

} // namespace RemoteStart

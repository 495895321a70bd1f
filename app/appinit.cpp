#include "appinit.h"

#include "app/logger.h"
#include "app/systempreparation.h"
#include "instrument/usbctl.h"
#include "platform/systempaths.h"
#include "settings/ui/selectlanguagedialog.h"
#include "widgets/inputpanelrouter.h"
#include "widgets/numberinputpanelcontext.h"

#include <QDir>
#include <QGuiApplication>

namespace {

// The panel has no pointer; a host keeps its mouse pointer for the viewer.
void hideCursor()
{
    if (!SystemPaths::isHostMode())
        QGuiApplication::setOverrideCursor(Qt::BlankCursor);
}

void chooseLanguageOnFirstRun()
{
    SelectLanguageDialog chooser;
    chooser.exec();
}

} // namespace

void AppInit()
{
    using namespace SystemPreparation;
    hideCursor();
    protectSystemFolders();
    QDir::setCurrent(SystemPaths::appDir());
    Logger::initLog(QStringLiteral("Log"), 30, true);
    removeStaleTemporaries();
    protectProgramFiles();
    installStagedFiles();
    const QString stick = USBCtl::Instance()->USBname();
    readMarkers(stick);
    installPrinterPackage(stick);
    resetDiagnostics();
    adoptFactoryData(stick);
    const bool firstRun = isFirstRun();
    if (firstRun)
        chooseLanguageOnFirstRun();
    loadLanguage();
    chooseServers();
    if (firstRun)
        clearReportHeader();
    removeChangeLog();
    syncMachineId();
    // Every field without a keyboard of its own gets the number panel.
    InputPanelRouter::setApplicationContext(new NumberInputPanelContext);
}

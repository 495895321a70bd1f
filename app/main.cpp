// The analyzer application.
#include "platform/systempaths.h"
#include "shell/appexit.h"
#include "shell/logger.h"
#include "widgets/fonts.h"
#include "widgets/inputpanelrouter.h"
#include "widgets/numberinputpanelcontext.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv)
{
    // The screens are laid out for the panel's 72 dpi, where a 19 pt caption
    // is 19 pixels high; hosts report 96 and more.
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");
    QApplication app(argc, argv);
    Fonts::install();
    const QStringList arguments = SystemPaths::initFromArguments(app.arguments());
    if (SystemPaths::isHostMode())
        SystemPaths::prepareHostTree();
    QDir().mkpath(SystemPaths::appDir());
    QDir::setCurrent(SystemPaths::appDir());
    Logger::initLog(QStringLiteral("Log"), 30, true);
    qDebug() << __FILE__ << __FUNCTION__ << __LINE__ << "start in" << SystemPaths::appDir();

    // Every field without a keyboard of its own gets the number panel.
    InputPanelRouter::setApplicationContext(new NumberInputPanelContext);

    QLabel home(QObject::tr("Analyzer"));
    home.setAlignment(Qt::AlignCenter);
    home.resize(480, 272);
    home.show();

    // --quit-after MS ends the program by itself (smoke tests of the start-up).
    const int quitIndex = arguments.indexOf(QStringLiteral("--quit-after"));
    if (quitIndex >= 0 && quitIndex + 1 < arguments.size())
        QTimer::singleShot(arguments.at(quitIndex + 1).toInt(), &app, &QApplication::quit);
    return AppExit::afterEventLoop(app.exec());
}

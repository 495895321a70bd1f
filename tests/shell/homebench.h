#pragma once

#include "../immune/immunefixture.h"
#include "uitest.h"

#include "common/eventloopexit.h"
#include "config/devicesettingini.h"
#include "config/startmode.h"
#include "selfcheck/selfchkcode.h"
#include "shell/homeservices.h"
#include "shell/ui/mainwindow.h"
#include "store/sqliteinterface.h"
#include "widgets/vxlpushbutton.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include <memory>

// A fresh root with the simulated immunoassay module at hand (plugged only
// when a test connects it), the home screen's services replaced by
// recorders, and the home screen built on demand in one start mode and
// language.
struct HomeBench
{
    explicit HomeBench(int language = 1, int startMode = 0)
    {
        HomeServices& services = HomeServices::instance();
        services.awaitPowerCut = [this] { ++powerCuts; };
        EventLoopExit::setEnder([this](int code) { exitCodes << code; });
        services.startNetworkServices = [this] { ++networkStarts; };
        UiTest::setLanguage(language);
        StartMode::setType(startMode);
        // Start-up has ended its self-check; no module has reported.
        selfchk_code = SELFCHK_0000;
        immselfchk_code = 0;
        immselfchk_summary = QString();
    }
    ~HomeBench() { home.reset(); }

    // Plugs the module (reporting `code` at its start) and waits for its report.
    bool connectImmune(const QString& code = QStringLiteral("0000"))
    {
        immune.module.setStartupCode(code);
        if (!immune.connect())
            return false;
        return QTest::qWaitFor([] { return !ImmuneComdata::Instance()->errCode.get().isEmpty(); },
                               5000);
    }

    // Builds the home screen as start-up does.
    MainWindow& build()
    {
        home = std::make_unique<MainWindow>();
        home->translateLanguage();
        home->show();
        return *home;
    }

    // Captions of the test buttons on show, in page order.
    QStringList testButtons() const
    {
        QStringList captions;
        for (VXLPushButton* button : home->pageButtonList()) {
            if (button->isVisibleTo(home.get()))
                captions << button->text();
        }
        return captions;
    }

    VXLPushButton* testButton(const QString& caption) const
    {
        for (VXLPushButton* button : home->pageButtonList()) {
            if (button->text() == caption)
                return button;
        }
        return nullptr;
    }

    // Runs a private slot of the home screen as its timer or signal would.
    void invoke(const char* slot) { QMetaObject::invokeMethod(home.get(), slot); }

    ImmuneBench immune;
    std::unique_ptr<MainWindow> home;
    int powerCuts = 0;
    int networkStarts = 0;
    QList<int> exitCodes;
};

// The home screen's text of a source text in the language in force.
inline QString homeText(const char* source)
{
    return QCoreApplication::translate("MainWindow", source);
}

// The visible screen of a class, or null. A styled screen with a parent
// lies inside it rather than in a window of its own.
inline QWidget* shownScreen(const char* className)
{
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->isVisible() && w->inherits(className))
            return w;
    }
    return nullptr;
}

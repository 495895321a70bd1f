/*
 * Opens the pages that shape the report one at a time and prints a test page. Each page slot
 * creates its dialog and hands it to runPage, which shows it and disposes of it. The interface
 * language decides the button layout, the unit page and, through useA4Printer, the way of
 * printing. On the A4 way SaveTest renders a PDF and A4PrinterCtl prints under a wait window; the
 * thermal way returns a result that is turned into a message.
 */
#include "checkcustomdialog.h"

#include "config/interfacelanguage.h"
#include "instrument/a4printerctl.h"
#include "platform/systempaths.h"
#include "refrange/ui/allunitsetdialog.h"
#include "refrange/ui/bunsetdialog.h"
#include "refrange/ui/speciessetdialog.h"
#include "refrange/ui/unitsetdialog.h"
#include "settings/printtestpage.h"
#include "settings/ui/organizationcustomdialog.h"
#include "settings/ui/settingspage.h"
#include "settings/ui/testlanguagecustomdialog.h"
#include "widgets/fonts.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/vxlpushbutton.h"

#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

CheckCustomDialog::CheckCustomDialog(QWidget* parent)
    : BaseStyleDialog(parent), m_backText(tr("返 回"))
{
    setWindowTitle(tr("Dialog"));
    InitDialog();
}

void CheckCustomDialog::InitDialog()
{
    using SettingsPage::wideButton;
    const QString button = QStringLiteral(":/images_43/button");
    pushButton_back = SettingsPage::menuButton(this, "pushButton_back", m_backText, 7);
    // The six buttons fill a grid with columns at x = 7 and 243 and rows at y = 105, 152 and 199.
    pushButton_printtest =
        wideButton(this, "pushButton_printtest", button, tr("打印测试页"), 243, 199);
    pushButton_hospital = wideButton(this, "pushButton_hospital", button, tr("医院名称"), 7, 105);
    pushButton_species = wideButton(this, "pushButton_species", button, tr("种类设置"), 243, 105);
    pushButton_unit = wideButton(this, "pushButton_unit", button, tr("单  位"), 243, 152);
    pushButton_testlanguage =
        wideButton(this, "pushButton_testlanguage", button, tr("项目语言"), 7, 152);
    pushButton_bun =
        wideButton(this, "pushButton_bun", button, QStringLiteral("BUN(UREA)"), 7, 199);
    connect(pushButton_back, &VXLPushButton::clicked, this, &QDialog::close);
    connect(pushButton_printtest, &VXLPushButton::clicked, this, &CheckCustomDialog::printTestpage);
    connect(pushButton_hospital, &VXLPushButton::clicked, this, &CheckCustomDialog::hospitalCustom);
    connect(pushButton_species, &VXLPushButton::clicked, this, &CheckCustomDialog::speciesCustom);
    connect(pushButton_unit, &VXLPushButton::clicked, this, &CheckCustomDialog::unitCustom);
    connect(pushButton_testlanguage, &VXLPushButton::clicked, this,
            &CheckCustomDialog::testlanguageCustom);
    connect(pushButton_bun, &VXLPushButton::clicked, this, &CheckCustomDialog::bunCustom);
    if (InterfaceLanguage::current() == 1)
        return;
    // The test names follow the interface language: the gap closes.
    pushButton_testlanguage->hide();
    // Each button after the hidden one moves back one cell, read left to right and top to bottom,
    // which leaves the bottom right cell empty.
    pushButton_unit->move(7, 152);
    pushButton_bun->move(243, 152);
    pushButton_printtest->move(7, 199);
}

// Takes over a dialog made with new: exec blocks until it is closed, then deleteLater frees it.
// Without that, each opened page would stay alive as a child until this dialog goes. The caller
// must not use the pointer afterwards.
void CheckCustomDialog::runPage(QDialog* page)
{
    page->exec();
    page->deleteLater();
}

void CheckCustomDialog::speciesCustom()
{
    runPage(new SpeciesSetDialog(this));
}

void CheckCustomDialog::hospitalCustom()
{
    runPage(new OrganizationCustomDialog(this));
}

void CheckCustomDialog::testlanguageCustom()
{
    runPage(new testLanguageCustomDialog(this));
}

void CheckCustomDialog::unitCustom()
{
    // The same test as in InitDialog: language 1 gets AllUnitSetDialog, any other value
    // UnitSetDialog.
    if (InterfaceLanguage::current() == 1)
        runPage(new AllUnitSetDialog(this));
    else
        runPage(new UnitSetDialog(this));
}

void CheckCustomDialog::bunCustom()
{
    runPage(new BunSetDialog(this));
}

void CheckCustomDialog::printTestpage()
{
    if (PrintTestPage::useA4Printer(InterfaceLanguage::current())) {
        // Kept in a member because printReport closes it once the printing call has returned.
        m_wait = new PleaseWaitWidget(tr("打印中"), 0, this);
        m_wait->show();
        // Lets the wait window paint before rendering and printing hold up the event loop.
        QCoreApplication::processEvents();
        SaveTest();
        A4PrinterCtl::a4PrinterChoose();
        printReport();
        return;
    }
    // The two results that need the user to act bring up a message; a printed page needs none.
    switch (PrintTestPage::printThermal()) {
    case PrintTestPage::Result::NoPrinter: {
        myMessageBoxtwo box(tr("未发现外接打印机"), 1, tr("请重新插拔打印机数据线"), QString(),
                            QString(), QString());
        box.exec();
        break;
    }
    case PrintTestPage::Result::PaperOut:
        SettingsPage::tell(tr("纸已用完，请更换打印纸"));
        break;
    case PrintTestPage::Result::Printed:
        break;
    }
}

QString CheckCustomDialog::testPagePdf()
{
    return SystemPaths::map(QStringLiteral("./report.pdf"));
}

bool CheckCustomDialog::SaveTest()
{
    // Earlier output goes first, so a failed render cannot leave an old page under the same name.
    QFile::remove(testPagePdf());
    QFile::remove(SystemPaths::map(QStringLiteral("./report.pbm")));
    QPdfWriter pdf(testPagePdf());
    // Resolution and layout are set before painter.begin so that they already hold for the first
    // page.
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(8, 8, 8, 8), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    painter.setFont(Fonts::languageFont(9));
    // At 300 dpi a unit is 1/300 inch, so the baselines at 80 and 140 lie about 6.8 mm and 11.9 mm
    // below the top margin.
    painter.drawText(QPoint(20, 80), QStringLiteral("打印测试正常"));
    painter.drawText(QPoint(20, 140), QStringLiteral("Printing test is passed."));
    // Ending the painter completes the PDF, so its result is the result of the whole render. Left
    // to the destructor, a failure here would go unreported.
    return painter.end();
}

void CheckCustomDialog::printReport()
{
    A4PrinterCtl::printReport();
    // The QPointer turns null if the widget is deleted elsewhere, so close() is not called on a
    // dead object.
    if (m_wait)
        m_wait->close();
    m_wait = nullptr;
}

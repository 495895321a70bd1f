/*
 * Builds one editable row for each test and turns the typed factors into rescaled calibration
 * lines. The constructor runs updateTest once, which loads m_lines and m_tests and fills the pages
 * of the stack. Saving reads the fields back through readCoefficients, scales the loaded lines and
 * stores them under m_name. Paging changes the current index of the stack, and the two page
 * buttons are set again from it.
 */
#include "calibritechangedialog.h"

#include "calc/calibrateinfo.h"
#include "settings/calibrationrecords.h"
#include "settings/ui/settingspage.h"
#include "store/sqliteinterface.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/pagebuttons.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/vxlpushbutton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

CalibriteChangeDialog::CalibriteChangeDialog(SqlCondition condition, QString name, QString lot,
                                             QWidget* parent)
    : BaseStyleDialog(parent), stackedWidget(new QStackedWidget(this)),
      m_condition(std::move(condition)), m_name(std::move(name)), m_lot(std::move(lot))
{
    setWindowTitle(tr("Dialog"));
    // The buttons have to exist before updateTest, which ends in updatePageButtons and uses them.
    InitDialog();
    updateTest();
}

CalibriteChangeDialog::~CalibriteChangeDialog() = default;

void CalibriteChangeDialog::InitDialog()
{
    using SettingsPage::menuButton;
    pushButton_back = menuButton(this, "pushButton_back", tr("返 回"), 7);
    pushButton_right = menuButton(this, "pushButton_right", tr("下 一 页"), 243);
    pushButton_left = menuButton(this, "pushButton_left", tr("上 一 页"), 125);
    pushButton_save = menuButton(this, "pushButton_save", tr("保 存"), 361);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 85, 480, 185);
    connect(pushButton_back, &VXLPushButton::clicked, this, &QDialog::close);
    connect(pushButton_left, &VXLPushButton::clicked, this, &CalibriteChangeDialog::pageup);
    connect(pushButton_right, &VXLPushButton::clicked, this, &CalibriteChangeDialog::pagenext);
    connect(pushButton_save, &VXLPushButton::clicked, this, &CalibriteChangeDialog::saveCalibrite);
}

void CalibriteChangeDialog::updateTest()
{
    // The condition is narrowed to the lot before the names are queried; editorTests then settles
    // the rows from those names and the loaded lines.
    m_condition = CalibrationRecords::withLot(m_condition, m_lot);
    QVector<QString> names;
    SqliteInterface::Instance()->getTestName(m_condition, names);
    CalibrateInfo::Instance()->getCalibrate(m_name, m_lot, m_lines);
    m_tests = CalibrationRecords::editorTests(names, m_lines);

    const QFont font = Fonts::font(QStringLiteral("Noto Sans"), 15);
    const QString field =
        QStringLiteral("background-image: url(%1);border-radius: 5px;  border: 1px solid gray;")
            .arg(QStringLiteral(":/images_43/checklineedit.png"));
    QWidget* page = nullptr;
    for (int i = 0; i < m_tests.size(); ++i) {
        // A page is made at each multiple of kRowsPerPage, so page is set at i = 0 before a row
        // needs it. At four rows a page, tests 0 to 3 share the first page and test 4 starts the
        // second.
        if (i % CalibrationRecords::kRowsPerPage == 0) {
            page = new QWidget(this);
            page->setObjectName(QStringLiteral("page"));
            stackedWidget->addWidget(page);
            stackedWidget->setCurrentWidget(page);
        }
        Calibrate row{new QLabel(m_tests.at(i), page), new QLabel(tr("系数:"), page),
                      new QLineEdit(QStringLiteral("1"), page)};
        row.coefficient->setObjectName(QStringLiteral("coefficient_") + m_tests.at(i));
        row.coefficient->setStyleSheet(field);
        const int y = CalibrationRecords::editorRowY(i, m_tests.size());
        // Three columns of 112 pixels, edge to edge: 72 + 112 = 184 and 184 + 112 = 296. The last
        // ends at 408, which leaves 72 on the right of the 480 wide stack, as on the left.
        const int xs[] = {72, 184, 296};
        QWidget* widgets[] = {row.name, row.caption, row.coefficient};
        for (int w = 0; w < 3; ++w) {
            widgets[w]->setFont(font);
            widgets[w]->setGeometry(xs[w], y, 112, 40);
        }
        row.name->setAlignment(Qt::AlignCenter);
        row.caption->setAlignment(Qt::AlignCenter);
        row.coefficient->setAlignment(Qt::AlignCenter);
        m_rows.append(row);
    }
    // Each page was made current while it was being filled, so the stack goes back to the first
    // one here. With no tests there is no page and the call changes nothing.
    stackedWidget->setCurrentIndex(0);
    updatePageButtons();
}

void CalibriteChangeDialog::pageup()
{
    PageButtons::step(stackedWidget, -1);
    updatePageButtons();
}

void CalibriteChangeDialog::pagenext()
{
    PageButtons::step(stackedWidget, 1);
    updatePageButtons();
}

void CalibriteChangeDialog::paintEvent(QPaintEvent* event)
{
    BaseStyleDialog::paintEvent(event);
    updatePageButtons();
}

void CalibriteChangeDialog::updatePageButtons()
{
    PageButtons::hideAtEnds(pushButton_left, pushButton_right, stackedWidget);
}

// Stops at the first text that parseCoefficient refuses, after giving that field the focus. The
// rows before it are already in out by then, so a caller must not use the map after false.
bool CalibriteChangeDialog::readCoefficients(QMap<QString, double>& out) const
{
    for (const Calibrate& row : m_rows) {
        double c = 0;
        if (!CalibrationRecords::parseCoefficient(row.coefficient->text(), &c)) {
            row.coefficient->setFocus();
            SettingsPage::tell(tr("系数无效，请重新输入"));
            return false;
        }
        out.insert(row.name->text(), c);
    }
    return true;
}

void CalibriteChangeDialog::saveCalibrite()
{
    // Every coefficient is checked before anything is shown or saved.
    QMap<QString, double> coefficients;
    if (!readCoefficients(coefficients))
        return;
    // This box just informs: its result is not read, and saving goes on however it is closed.
    myMessageBoxtwo notice(tr("如果修改定标系数"), 1, tr("需要重新做质控检测"), QString(),
                           QString(), QString());
    notice.exec();
    auto* wait = new PleaseWaitWidget(tr("保存中"), 0);
    wait->show();
    // Hidden before processEvents, which also delivers waiting taps, so that neither a second save
    // nor a close can start in the middle of this one.
    pushButton_back->hide();
    pushButton_save->hide();
    // Gives the wait window a chance to paint before the save keeps the event loop busy.
    QCoreApplication::processEvents();
    // The factors apply to the lines read when the screen was built, not to a fresh read from the
    // store.
    const QVariantMap entries = CalibrationRecords::scaledEntries(m_lot, coefficients, m_lines);
    const bool saved = CalibrateInfo::Instance()->setCalibtrate({{m_name, entries}});
    wait->close();
    myMessageBox result(saved ? tr("保存成功") : tr("保存失败"), 1, QString());
    // An answer of 1 closes the screen after a failed save as well as after a good one.
    if (result.exec() == 1)
        close();
}

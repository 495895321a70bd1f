/*
 * Edits the low and high limits of one species and age group, a page of analytes at a time. The
 * constructor reads the table once into m_table and adds empty pages; buildPage() fills a page
 * with rows when it is first needed. m_analytes and m_rows run in parallel, so one index means the
 * same analyte in both, and a row with null pointers is one not built yet. save() collects the
 * texts of all rows, built or not, and passes them to the store in a single call.
 */
#include "refrange/ui/rrsetdialog.h"

#include "config/devicesettingini.h"
#include "refrange/rangeeditor.h"
#include "refrange/referencerangeinterface.h"
#include "refrange/ui/screenparts.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/pagebuttons.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/vxlpushbutton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStackedWidget>

#include <utility>

namespace {

// A grey rounded border on the plain background: the image pack has no
// field picture of this size.
const QString kFieldStyle = QStringLiteral("border-radius: 5px;  border: 1px solid gray;");

QFont rowFont()
{
    return Fonts::font(QStringLiteral("Noto Sans"), RRSetDialog::FONT_SIZE_SMALL);
}

} // namespace

void RRSetDialog::Form::setupUi(QDialog* dialog)
{
    pushButton_Back = ScreenParts::button(dialog, "pushButton_Back", 7, 4, ScreenParts::kMenu);
    pushButton_left = ScreenParts::button(dialog, "pushButton_left", 125, 4, ScreenParts::kMenu);
    pushButton_right = ScreenParts::button(dialog, "pushButton_right", 243, 4, ScreenParts::kMenu);
    pushButton_save = ScreenParts::button(dialog, "pushButton_save", 361, 4, ScreenParts::kMenu);
    stackedWidget = new QStackedWidget(dialog);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 85, 480, 185);
    QObject::connect(pushButton_Back, &VXLPushButton::clicked, dialog, &QDialog::close);
}

RRSetDialog::RRSetDialog(QString species, QString backupSpecies, QString ageGroup, QWidget* parent)
    : BaseStyleDialog(parent), m_species(std::move(species)), m_ageGroup(std::move(ageGroup)),
      m_backupSpecies(std::move(backupSpecies))
{
    ui.setupUi(this);
    connect(ui.pushButton_left, &VXLPushButton::clicked, this, &RRSetDialog::pageup);
    connect(ui.pushButton_right, &VXLPushButton::clicked, this, &RRSetDialog::pagenext);
    connect(ui.pushButton_save, &VXLPushButton::clicked, this, &RRSetDialog::saveRR);
    InitDialog();
    updateReferenceRange();
}

RRSetDialog::~RRSetDialog() = default;

void RRSetDialog::InitDialog()
{
    ScreenParts::caption(ui.pushButton_Back, tr("返 回"));
    ScreenParts::caption(ui.pushButton_save, tr("保 存"));
    ScreenParts::caption(ui.pushButton_left, tr("上 一 页"));
    ScreenParts::caption(ui.pushButton_right, tr("下 一 页"));
}

void RRSetDialog::updateReferenceRange()
{
    ReferenceRangeInterface* store = ReferenceRangeInterface::Instance();
    // The keys of a QMap come in ascending order, which fixes the order of the rows and which page
    // an analyte falls on.
    m_analytes = store->unitRanges().keys();
    m_table = RangeEditor::tableToEdit(*store, DeviceSettingIni::Instance()->getUnittype(),
                                       m_species, m_backupSpecies, m_ageGroup);
    // Sized for all analytes at once, with null rows, so that buildPage() can assign by index in
    // whatever order the pages are turned to.
    m_rows.fill(ReferenceRange(), m_analytes.size());
    // Rounds up, so a last page that is only partly filled still counts: if a page held 6
    // analytes, 13 of them would give (13 + 5) / 6 = 3 pages.
    const int pages =
        (int(m_analytes.size()) + RangePages::kAnalytesPerPage - 1) / RangePages::kAnalytesPerPage;
    for (int i = 0; i < pages; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("page"));
        ui.stackedWidget->addWidget(page);
    }
    ui.stackedWidget->setCurrentIndex(0);
    buildPage(0);
}

// Dozens of styled fields with their validators cost more than a frame, and
// most pages are never turned to: a page's rows are made when it is first
// shown, before it is shown, so they appear with it.
void RRSetDialog::buildPage(int index)
{
    QWidget* page = ui.stackedWidget->widget(index);
    // QStackedWidget::widget() gives null for an index out of range, so a call for a page before
    // the first or after the last does nothing, as does the first call when there are no analytes.
    if (!page || page->property("built").toBool())
        return;
    // Without this mark, turning back to a page would lay a second set of fields over the first
    // and replace its entries in m_rows, losing what the user typed.
    page->setProperty("built", true);
    const int count = int(m_analytes.size());
    const int first = index * RangePages::kAnalytesPerPage;
    const int end = qMin(count, first + RangePages::kAnalytesPerPage);
    for (int i = first; i < end; ++i) {
        const QString& analyte = m_analytes.at(i);
        ReferenceRange row = addRow(page, RangePages::analyteRowY(count, i), analyte);
        const RangeEditor::RowText shown = untouchedRow(analyte);
        row.downLimit->setText(shown.low);
        row.upLimit->setText(shown.high);
        // Locked limits are shown but cannot be edited. save() still reads disabled fields, so
        // their texts are passed on with the others.
        const bool locked = RangeEditor::limitsLocked(m_species, analyte);
        row.downLimit->setDisabled(locked);
        row.upLimit->setDisabled(locked);
        m_rows[i] = row;
    }
}

// Fills a new row and also stands in for a row never built, so both cases give the same limits for
// an analyte that the user did not touch.
RangeEditor::RowText RRSetDialog::untouchedRow(const QString& analyte) const
{
    const auto [low, high] = RangeEditor::limitTexts(m_table, analyte);
    return {analyte, ReferenceRangeInterface::Instance()->getUnit(analyte), low, high};
}

RRSetDialog::ReferenceRange RRSetDialog::addRow(QWidget* page, int y, const QString& analyte)
{
    const auto label = [&](int x, const QString& text) {
        auto* made = new QLabel(text, page);
        made->setGeometry(x, y, LINEEDIT_GEOMETRY_W, LINEEDIT_GEOMETRY_H);
        made->setFont(rowFont());
        made->setAlignment(Qt::AlignCenter);
        return made;
    };
    ReferenceRange row;
    row.nameLabel = label(NAMELABEL_GEOMETRY_X, analyte);
    row.unitLabel =
        label(UNITLABEL_GEOMETRY_X, ReferenceRangeInterface::Instance()->getUnit(analyte));
    row.downLimit = limitField(page, DOWNLIMITLINEEDIT_GEOMETRY_X, y);
    row.upLimit = limitField(page, UPLIMITLINEEDIT_GEOMETRY_X, y);
    return row;
}

QLineEdit* RRSetDialog::limitField(QWidget* page, int x, int y)
{
    auto* field = new QLineEdit(page);
    field->setGeometry(x, y, LINEEDIT_GEOMETRY_W, LINEEDIT_GEOMETRY_H);
    field->setStyleSheet(kFieldStyle);
    field->setFont(rowFont());
    field->setAlignment(Qt::AlignCenter);
    // A line edit does not own its validator; the dialog as parent deletes it. The pattern
    // restricts typing only, since setText() is not checked against it.
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(RangeEditor::kLimitPattern), this));
    return field;
}

bool RRSetDialog::save()
{
    // A page never turned to is saved with the texts it would have shown.
    QVector<RangeEditor::RowText> texts;
    for (int i = 0; i < m_rows.size(); ++i) {
        const ReferenceRange& row = m_rows.at(i);
        // nameLabel is set only by addRow(), so a null one marks a row whose page was never built.
        texts.append(row.nameLabel
                         ? RangeEditor::RowText{row.nameLabel->text(), row.unitLabel->text(),
                                                row.downLimit->text(), row.upLimit->text()}
                         : untouchedRow(m_analytes.at(i)));
    }
    // Writes the edited sex and this age group only. The result is false when the store could not
    // write its file, and the ranges in memory then stay as they were.
    return ReferenceRangeInterface::Instance()->setReferenceRange(
        m_species, RangeEditor::kEditedSex, m_ageGroup, RangeEditor::tableToSave(texts));
}

void RRSetDialog::saveRR()
{
    auto* wait = new PleaseWaitWidget(tr("保存中"), 0, nullptr);
    wait->show();
    // Both buttons go before the event pass below: a tap delivered during it could otherwise start
    // a second save inside this one or close the dialog.
    ui.pushButton_Back->hide();
    ui.pushButton_save->hide();
    // One pass, so that the wait line is on screen before the save blocks.
    QCoreApplication::processEvents();
    const bool saved = save();
    wait->close();
    myMessageBox box(saved ? tr("保存成功") : tr("保存失败"), 1, QString(), nullptr);
    if (box.exec() == 1)
        close();
}

void RRSetDialog::pageup()
{
    // The index is one less than the current page, so on the first page it is -1 and buildPage()
    // returns at once.
    buildPage(ui.stackedWidget->currentIndex() - 1);
    PageButtons::step(ui.stackedWidget, -1);
}

void RRSetDialog::pagenext()
{
    // Must come before the step: widgets added to a page that is already visible stay hidden until
    // they are shown explicitly.
    buildPage(ui.stackedWidget->currentIndex() + 1);
    PageButtons::step(ui.stackedWidget, 1);
}

void RRSetDialog::paintEvent(QPaintEvent* event)
{
    PageButtons::hideAtEnds(ui.pushButton_left, ui.pushButton_right, ui.stackedWidget);
    BaseStyleDialog::paintEvent(event);
}

/*
 * Shows the worklist in pages of four rows and runs a test for the row that is touched. A refresh
 * copies the worklist into a snapshot and rebuilds the pages from it, so touches and deletes are
 * resolved against what is on screen. A touch leads through displayPatient to NewCheck, which runs
 * nested event loops; a refresh can therefore arrive while the touched table is still on the call
 * stack, and its page is parked until the handler is done. One speed recorder serves the tests
 * started here and is stopped before it is deleted.
 */
#include "hl7checkdialog.h"

#include "checkdialog.h"
#include "testroad.h"

#include "config/interfacelanguage.h"
#include "instrument/motorspeedrecord.h"
#include "links/worklist.h"
#include "platform/clock.h"
#include "run/testsession.h"
#include "shell/linkedlist.h"
#include "testflow/runend.h"
#include "testflow/testflow.h"
#include "testflow/worklistentry.h"
#include "testflow/worklistfeed.h"
#include "widgets/fonts.h"
#include "widgets/pagebuttons.h"
#include "widgets/vxlpushbutton.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QSharedPointer>
#include <QStackedWidget>
#include <QTableWidget>

namespace {

const char kCheckBoxStyle[] =
    "QCheckBox::indicator{width:40px;height:40px;} "
    "QCheckBox::indicator:checked{image: url(:images_43/checkbox_checked.png)} "
    "QCheckBox::indicator:unchecked{image: url(:images_43/checkbox_unchecked.png)}";

QTableWidgetItem* centred(const QString& text)
{
    // Made without an owner; the table takes ownership when the caller passes the item to setItem.
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

HL7CheckDialog::HL7CheckDialog(TestFlow& flow, QWidget* parent)
    : BaseStyleDialog(parent), m_flow(flow)
{
    resize(480, 272);
    setWindowTitle(tr("Dialog"));
    pushButton_left = VXLPushButton::formButton(this, "pushButton_left", {125, 4, 112, 63});
    pushButton_right = VXLPushButton::formButton(this, "pushButton_right", {243, 4, 112, 63});
    pushButton_back = VXLPushButton::formButton(this, "pushButton_back", {7, 4, 112, 63});
    pushButton_delete = VXLPushButton::formButton(this, "pushButton_delete", {361, 4, 112, 63});
    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 85, 480, 185);
    connect(pushButton_left, &VXLPushButton::clicked, this, &HL7CheckDialog::pageUp);
    connect(pushButton_right, &VXLPushButton::clicked, this, &HL7CheckDialog::pageDown);
    connect(pushButton_back, &VXLPushButton::clicked, this, &HL7CheckDialog::close);
    connect(pushButton_delete, &VXLPushButton::clicked, this, &HL7CheckDialog::deleteItem);
    InitDialog();
    displayRDPatient();
    connectLinks();
    recorder = TestRoad::newSpeedRecord();
}

HL7CheckDialog::~HL7CheckDialog()
{
    // The recorder must have ended before it is deleted, and Stopspeedrecord waits for that.
    Stopspeedrecord();
    delete recorder;
}

void HL7CheckDialog::InitDialog()
{
    backText = tr("返 回");
    previousText = tr("上 一 页");
    nextText = tr("下 一 页");
    deleteText = tr("删 除");
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    const QList<QPair<VXLPushButton*, QString>> captions = {{pushButton_left, previousText},
                                                            {pushButton_right, nextText},
                                                            {pushButton_back, backText},
                                                            {pushButton_delete, deleteText}};
    for (const auto& [button, caption] : captions) {
        button->setPicName(QStringLiteral(":/images_43/menu"));
        button->setText(caption);
        button->setFont(font, false);
    }
}

void HL7CheckDialog::connectLinks()
{
    connect(new WorklistFeed(this), &WorklistFeed::changed, this,
            &HL7CheckDialog::displayRDPatient);
}

// Looks the table up through the visible page, so it follows paging, unlike tableWidget, which
// stays at the page built last. Null when the worklist is empty, because then there is no page.
QTableWidget* HL7CheckDialog::currentTable() const
{
    QWidget* page = stackedWidget->currentWidget();
    return page ? page->findChild<QTableWidget*>() : nullptr;
}

QTableWidget* HL7CheckDialog::newPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("page"));
    stackedWidget->addWidget(page);
    // Each new page becomes the current one, which is why displayRDPatient goes back to page 0
    // after filling them.
    stackedWidget->setCurrentWidget(page);
    auto* table = new QTableWidget(ROWS_PER_PAGE, 4, page);
    table->setGeometry(0, 0, 480, 185);
    // The columns take 3 * 145 + 40 = 475 of the table's 480 pixels.
    table->setColumnWidth(0, COLUMN_WIDTH_1);
    table->setColumnWidth(1, COLUMN_WIDTH_2);
    table->setColumnWidth(2, COLUMN_WIDTH_3);
    table->setColumnWidth(3, 40);
    table->setHorizontalHeaderLabels(
        {tr("病历号"), tr("宠物昵称"), tr("宠物性别"), QStringLiteral("  ")});
    QHeaderView* header = table->horizontalHeader();
    header->setFixedHeight(TABLEWIDGET_GEOMETRY_H);
    header->setSectionsClickable(false);
    const QString family = InterfaceLanguage::current() == InterfaceLanguage::CH
                               ? QStringLiteral("Noto Sans SC")
                               : QStringLiteral("Noto Sans");
    header->setStyleSheet(QStringLiteral("QHeaderView::section{background-color: rgb(58, 90, "
                                         "144);color:rgb(255,255,255);font:15pt '%1'}")
                              .arg(family));
    table->verticalHeader()->hide();
    // Stretch shares the height below the header among the four rows, so they fill the page even
    // when some are empty. It works although the vertical header is hidden.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setStyleSheet(QStringLiteral("selection-background-color: rgb(252, 121, 61);"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setFont(Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_SMALL));
    connect(table, &QTableWidget::cellClicked, this, &HL7CheckDialog::displayPatient);
    return table;
}

// Takes every page off the stack. A page whose row is being handled stays
// until the handler has returned.
void HL7CheckDialog::retirePages()
{
    // Removing page 0 moves the next one into its place, so the loop ends when the stack is empty.
    // removeWidget neither deletes nor hides the page; both are done here.
    while (QWidget* page = stackedWidget->widget(0)) {
        stackedWidget->removeWidget(page);
        page->hide();
        if (handlingTouch > 0)
            retired << page;
        else
            page->deleteLater();
    }
}

void HL7CheckDialog::displayRDPatient()
{
    retirePages();
    // The map holds plain pointers to boxes that live on the retired pages, so it has to be
    // emptied along with them.
    checkBoxes.clear();
    shown = Worklist::Instance()->entries();
    for (int i = 0; i < shown.size(); ++i) {
        // Entry 5, for example, starts no page and goes to row 5 % 4 = 1 of the second page, which
        // entry 4 opened. displayPatient does the reverse.
        if (i % ROWS_PER_PAGE == 0)
            tableWidget = newPage();
        const int row = i % ROWS_PER_PAGE;
        const PatientGet& entry = shown.at(i);
        // A value other than M, F or O is shown as a blank.
        QString sex = QStringLiteral(" ");
        if (entry.Sex == QLatin1String("M"))
            sex = tr("雄性");
        else if (entry.Sex == QLatin1String("F"))
            sex = tr("雌性");
        else if (entry.Sex == QLatin1String("O"))
            sex = tr("中性");
        auto* box = new QCheckBox;
        box->setFocusPolicy(Qt::NoFocus);
        box->setStyleSheet(QString::fromLatin1(kCheckBoxStyle));
        // Keyed by the index in shown, not by the row, so that deleteItem can match boxes to
        // entries across pages.
        checkBoxes.insert(i, box);
        tableWidget->setCellWidget(row, 3, box);
        tableWidget->setItem(row, 0, centred(entry.ID));
        tableWidget->setItem(row, 1, centred(entry.PetName));
        tableWidget->setItem(row, 2, centred(sex));
    }
    stackedWidget->setCurrentIndex(0);
}

void HL7CheckDialog::pageUp()
{
    PageButtons::step(stackedWidget, -1);
}

void HL7CheckDialog::pageDown()
{
    PageButtons::step(stackedWidget, 1);
}

void HL7CheckDialog::displayPatient(int row, int column)
{
    Q_UNUSED(column);
    // Row 1 on the second page gives 1 + 4 * 1 = 5.
    const int index = row + ROWS_PER_PAGE * stackedWidget->currentIndex();
    // The last page has four rows even for fewer entries. With five entries, touching its third
    // row gives index 6, which is ignored.
    if (index < 0 || index >= shown.size())
        return;
    // Copied out of shown, because a refresh during the test replaces that list while NewCheck
    // still uses its reference to the entry.
    m_chosen = shown.at(index);
    // A count rather than a flag: were a touch handled inside another, the pages would be kept
    // until the outermost one had returned.
    ++handlingTouch;
    NewCheck(m_chosen);
    --handlingTouch;
    if (handlingTouch == 0) {
        // The guarded pointers turn null if a parked page has been destroyed in the meantime.
        for (const QPointer<QWidget>& page : std::as_const(retired))
            if (page)
                page->deleteLater();
        retired.clear();
    }
}

void HL7CheckDialog::deleteItem()
{
    QSet<int> checked;
    for (auto it = checkBoxes.cbegin(); it != checkBoxes.cend(); ++it)
        if (it.value()->isChecked())
            checked.insert(it.key());
    // The checked indices refer to shown, while the list passed in is the worklist's own and may
    // have changed since. That is why both go to withoutChecked.
    Worklist::Instance()->edit([&](const QVector<PatientGet>& list) {
        return WorklistEntry::withoutChecked(list, shown, checked);
    });
    displayRDPatient();
}

void HL7CheckDialog::Stopspeedrecord()
{
    if (recorder && recorder->isRunning()) {
        recorder->Stop();
        // Stop only asks the recorder to end; wait blocks until it has. Calling this with no
        // recorder, or with one that is not running, does nothing.
        recorder->wait();
    }
}

bool HL7CheckDialog::CheckPanel()
{
    return TestRoad::spinForDisc(recorder);
}

void HL7CheckDialog::InsertLinkedList(QDialog* dialog)
{
    LinkedList::append(chainHead, dialog);
}

// The entry's sample type when it names one, even one the settings do not
// offer; otherwise as on the home screen's road.
bool HL7CheckDialog::takeSampleType(TestSession& session)
{
    const QString sample = session.worklistEntry.Swatchtype;
    const int code = WorklistEntry::sampleTypeCode(sample);
    // A negative code means the entry names no usable sample type, so the operator is asked
    // instead.
    if (code < 0)
        return TestRoad::chooseSampleType(this, session);
    session.patient.setSwatchType(sample);
    session.sampleType = code;
    return true;
}

void HL7CheckDialog::takePatient(TestSession& session)
{
    const PatientGet& entry = session.worklistEntry;
    PatientInfo& patient = session.patient;
    patient.setID(entry.ID);
    patient.setSpecies(WorklistEntry::speciesKey(entry.Species));
    patient.setPetName(entry.PetName);
    patient.setMasterName(entry.MasterName);
    patient.setAge(WorklistEntry::ageInDays(entry.Birthday, Clock::now().date()));
    patient.setSex(WorklistEntry::patientSex(entry.Sex));
}

// Runs the steps in a fixed order and gives up at the first that fails. The patient data is filled
// in only after a disc has been found, but before startBiochemistry receives the run.
void HL7CheckDialog::NewCheck(const PatientGet& entry)
{
    if (TestRoad::firmwareRefused())
        return;
    chainHead = nullptr;
    TestRoad::checkPaper();
    PreparedRun run;
    TestRoad::resetForWorklist(run.session, entry);
    // The conditions are tried from left to right: without a sample type no reader is looked for,
    // and without a reader no disc is read.
    if (!takeSampleType(run.session) || !TestRoad::codeReaderPresent() ||
        !TestRoad::readDisc(run, this))
        return;
    TestRoad::stampTest(run.project, run.session);
    if (!TestRoad::loadDisc(run, this))
        return;
    // Set before CheckPanel, which puts the recorder to use.
    recorder->setRunFolder(run.session.dataFolder);
    if (!CheckPanel()) {
        // No run screen exists yet to report trdfinished, so the recorder is stopped here.
        Stopspeedrecord();
        return;
    }
    takePatient(run.session);
    run.type = PatientTest;
    const std::shared_ptr<BiochemistryEnd> end = m_flow.startBiochemistry(run);
    // The shared pointer owns the screen, so it is destroyed when this method returns and does not
    // stay on as a child until the list closes.
    QSharedPointer<CheckDialog> screen(new CheckDialog(m_flow, end, this));
    // This refresh usually arrives while the touch that started the test is still being handled,
    // the case retirePages parks pages for.
    connect(screen.data(), &CheckDialog::finished, this, &HL7CheckDialog::displayRDPatient);
    connect(screen.data(), &CheckDialog::trdfinished, this, &HL7CheckDialog::Stopspeedrecord);
    InsertLinkedList(screen.data());
    TestRoad::walkChain(chainHead, *screen);
}

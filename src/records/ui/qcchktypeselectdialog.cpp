/*
 * Offers the QC names of a search as buttons on pages, opens the lot chooser for the name tapped,
 * and can resend the runs of all the names. A name's index in m_names ties the steps together:
 * createPages maps button i to i, the mapper passes that number to ButtonClicked, and the stored
 * name is looked up from it. The text on the button is a display form and is not used for
 * searching. The pages are built once, in the constructor, so m_names must keep its order
 * afterwards.
 */
#include "qcchktypeselectdialog.h"

#include "records/qcrecords.h"
#include "records/ui/emptymessage.h"
#include "records/ui/qcselectlotdialog.h"
#include "store/sqliteinterface.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/vxlpushbutton.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QSignalMapper>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kPageSize = 4;

} // namespace

QCChkTypeSelectDialog::QCChkTypeSelectDialog(const SqlCondition& where, const QStringList& names,
                                             int type, QWidget* parent)
    : BaseStyleDialog(parent), m_where(where), m_names(names), m_type(type)
{
    setWindowTitle(tr("Dialog"));
    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 81, 480, 188);
    pushButton_back = VXLPushButton::formButton(this, "pushButton_back", {7, 4, 112, 63});
    pushButton_left = VXLPushButton::formButton(this, "pushButton_left", {125, 4, 112, 63});
    pushButton_right = VXLPushButton::formButton(this, "pushButton_right", {243, 4, 112, 63});
    pushButton_upload = VXLPushButton::formButton(this, "pushButton_upload", {361, 4, 112, 63});
    m_group = new QButtonGroup(this);
    m_mapper = new QSignalMapper(this);
    connect(pushButton_back, &VXLPushButton::clicked, this, &QDialog::close);
    connect(pushButton_left, &VXLPushButton::clicked, this, &QCChkTypeSelectDialog::pageup);
    connect(pushButton_right, &VXLPushButton::clicked, this, &QCChkTypeSelectDialog::pagedown);
    connect(pushButton_upload, &VXLPushButton::clicked, this, &QCChkTypeSelectDialog::upload);
    connect(m_mapper, &QSignalMapper::mappedInt, this, &QCChkTypeSelectDialog::ButtonClicked);
    // Comes last because it fills the stack, the group and the mapper created above.
    createPages();
}

QCChkTypeSelectDialog::~QCChkTypeSelectDialog()
{
    // The buttons are children of their pages, which are destroyed with the dialog after this
    // body. Qt drops a pending deferred delete when its object goes first, so no button is deleted
    // twice.
    for (QAbstractButton* button : m_group->buttons())
        button->deleteLater();
}

void QCChkTypeSelectDialog::createPages()
{
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    const QPair<VXLPushButton*, QString> buttons[] = {{pushButton_back, tr("返 回")},
                                                      {pushButton_left, tr("上 一 页")},
                                                      {pushButton_right, tr("下 一 页")},
                                                      {pushButton_upload, tr("上 传")}};
    for (const auto& button : buttons) {
        button.first->setPicName(QStringLiteral(":/images_43/menu"));
        button.first->setText(button.second);
        button.first->setFont(font, false);
    }
    // Rounds up: 9 names give (9 + 3) / 4 = 3 pages, 8 give 11 / 4 = 2. No names give 0, raised to
    // 1 so that the stack still has a page.
    const int pageCount = qMax(1, int((m_names.size() + kPageSize - 1) / kPageSize));
    for (int p = 0; p < pageCount; ++p) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("page"));
        stackedWidget->addWidget(page);
        stackedWidget->setCurrentWidget(page);
        auto* box = new QVBoxLayout;
        box->addStretch();
        // The last page may be short: with 9 names, page 2 runs from 8 to min(12, 9) and gets one
        // button. The stretches before and after the loop keep the buttons centred vertically.
        for (int i = kPageSize * p; i < qMin(kPageSize * p + kPageSize, int(m_names.size())); ++i) {
            auto* button = new VXLPushButton(page);
            button->setPicName(QStringLiteral(":/images_43/wifi_background"));
            button->setText(projectnameChange(m_names.at(i)));
            button->setFont(Fonts::languageFont(FONT_SIZE_SMALL), false);
            // map has an overload without arguments, chosen here; it finds the index by the
            // sending button, so each button needs its setMapping.
            connect(button, &VXLPushButton::clicked, m_mapper, qOverload<>(&QSignalMapper::map));
            m_mapper->setMapping(button, i);
            m_group->addButton(button, i);
            box->addWidget(button, 0, Qt::AlignCenter);
        }
        box->addStretch();
        box->setSpacing(0);
        box->setContentsMargins(0, 0, 0, 0);
        page->setLayout(box);
    }
    // Each page became current as it was added, so the stack now stands on the last one.
    stackedWidget->setCurrentIndex(0);
}

QString QCChkTypeSelectDialog::projectnameChange(const QString& name) const
{
    return QcRecords::displayName(name);
}

void QCChkTypeSelectDialog::paintEvent(QPaintEvent* event)
{
    // The base paints first, so that its drawing cannot cover the message.
    BaseStyleDialog::paintEvent(event);
    if (m_names.isEmpty()) {
        paintEmptyMessage(this, tr("没有质控项目！"));
        pushButton_upload->hide();
    }
    // Worked out at each paint; a single page needs no paging buttons.
    const bool paging = stackedWidget->count() >= 2;
    pushButton_left->setVisible(paging);
    pushButton_right->setVisible(paging);
}

void QCChkTypeSelectDialog::pagedown()
{
    if (stackedWidget->currentIndex() < stackedWidget->count() - 1)
        stackedWidget->setCurrentIndex(stackedWidget->currentIndex() + 1);
    update();
}

void QCChkTypeSelectDialog::pageup()
{
    if (stackedWidget->currentIndex() > 0)
        stackedWidget->setCurrentIndex(stackedWidget->currentIndex() - 1);
    update();
}

void QCChkTypeSelectDialog::ButtonClicked(int id)
{
    // Narrows the dialog's search to one name; the same condition finds the lots and goes on to
    // the chooser. value() returns an empty name for an index out of range, where at() would
    // assert.
    const SqlCondition byName = QcRecords::withName(m_where, m_names.value(id));
    QStringList lots;
    SqliteInterface::Instance()->getQCLot(byName, lots);
    auto* chooser = new QCSelectLotDialog(byName, lots, m_type, this);
    chooser->exec();
    // exec returns once the chooser is closed; without this each one would live on as a child
    // until this dialog is destroyed.
    chooser->deleteLater();
}

void QCChkTypeSelectDialog::upload()
{
    auto* wait = new PleaseWaitWidget(tr("上传中"), 0);
    wait->show();
    // Lets the wait window appear before the resend, which is called without returning to the
    // event loop first.
    QCoreApplication::processEvents();
    QcRecords::resend(QcRecords::runs(m_where, m_names));
    wait->close();
    myMessageBox box(tr("上传完成!"), 1, QString());
    box.exec();
}

/*
 * Lists the accounts that are not administrators, and adds, changes or deletes them. queryUserInfo
 * reads the accounts into m_users, adjusts the page cursor and has UpdatetTableItemByPageIndex
 * fill the table; paging repeats only the filling. Double-click and delete work from the name in
 * the table row, look the record up in m_users, and run queryUserInfo again afterwards. A row
 * without an item stands for no account, and both actions rely on that.
 */
#include "showuserinfodialog.h"

#include "config/interfacelanguage.h"
#include "settings/ui/userregistrationdialog.h"
#include "store/sqliteinterface.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/pagebuttons.h"
#include "widgets/vxlpushbutton.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// What the password column shows for every account.
const QString kPasswordMask = QStringLiteral("******");

// Serves for questions and for plain notices; the notices ignore the result.
bool ask(const QString& text, int type)
{
    myMessageBox box(text, type, QString());
    return box.exec() == 1;
}

} // namespace

// The four rows match ROWS_PER_PAGE; a larger page would write to rows the table does not have.
// The list is loaded last, once the table is set up.
ShowUserInfoDialog::ShowUserInfoDialog(QWidget* parent)
    : BaseStyleDialog(parent), m_table(new QTableWidget(4, 3, this))
{
    setWindowTitle(tr("Dialog"));
    auto* back = button("pushButton_Back", tr("返 回"), 7);
    pushButton_up = button("pushButton_up", tr("上 一 页"), 125);
    pushButton_down = button("pushButton_down", tr("下 一 页"), 243);
    auto* remove = button("pushButton_delete", tr("删 除"), 361);
    connect(back, &VXLPushButton::clicked, this, &QDialog::close);
    connect(pushButton_up, &VXLPushButton::clicked, this, &ShowUserInfoDialog::checkPreviousPage);
    connect(pushButton_down, &VXLPushButton::clicked, this, &ShowUserInfoDialog::checkNextPage);
    connect(remove, &VXLPushButton::clicked, this, &ShowUserInfoDialog::checkDeleteButton);

    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setHorizontalHeaderLabels({tr("账户"), tr("密码"), tr("权限")});
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Paging goes through the buttons alone, so the scroll bars stay off.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The header's own font is only measured, beside the sheet's, and the
    // sheet's larger size is the one taken. Left at the default family, which
    // the font database lacks, it had fontconfig rank every installed font
    // for the captions' script; 9 points is the default's size.
    m_table->horizontalHeader()->setFont(Fonts::languageFont(9));
    m_table->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section{background-color: rgb(58, 90, 144);"
                       "color:rgb(255,255,255);font:%1pt %2}")
            .arg(HEADER_FONT_SIZE)
            .arg(Fonts::headerSheetFamilies()));
    m_table->setFont(Fonts::languageFont(InterfaceLanguage::current() == 1 ? FONT_SIZE_MIDDLE
                                                                           : FONT_SIZE_SMALL));
    // The cell signal is needed here: it also fires for cells without an item, which is how the
    // empty row gets to add an account.
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &ShowUserInfoDialog::doubleClicked);

    auto* row = new QHBoxLayout;
    row->addWidget(m_table, 10);
    auto* column = new QVBoxLayout(this);
    column->addStretch(1);
    column->addLayout(row, 3);
    queryUserInfo();
}

VXLPushButton* ShowUserInfoDialog::button(const char* name, const QString& caption, int x)
{
    auto* b = VXLPushButton::captioned(this, QStringLiteral(":/images_43/menu"), caption,
                                       QPoint(x, 4), FONT_SIZE_MIDDLE);
    b->setObjectName(QLatin1String(name));
    return b;
}

// Plain division plus one keeps a row free: 3 accounts need 1 page, 4 need 2 (the second one
// empty) and 8 need 3.
int ShowUserInfoDialog::pageCount(int accounts)
{
    return accounts / ROWS_PER_PAGE + 1;
}

int ShowUserInfoDialog::getTotalPage() const
{
    return pageCount(m_users.size());
}

QString ShowUserInfoDialog::getAuthorityShowText(Enum_Authority authority)
{
    return authority == Authority_Administrator ? tr("管理员") : tr("普通用户");
}

// Deleting can remove the last page: going from 4 accounts to 3 cuts two pages to one. The cursor
// is therefore given the new count and adjusted before its page is drawn.
void ShowUserInfoDialog::queryUserInfo()
{
    m_users.clear();
    for (const Struct_UserInfo& user : SqliteInterface::Instance()->GetAllUserInfo())
        if (user.authority != Authority_Administrator)
            m_users.append(user);
    // The pages leave room for one more account after the last.
    m_cursor.setCount(int(m_users.size()) + 1);
    m_cursor.keepPageInRange();
    UpdatetTableItemByPageIndex(m_cursor.page());
}

// Pages count from 0. With 6 accounts, page 1 runs from index 4 up to, but not including, 6 and
// fills rows 0 and 1; rows 2 and 3 keep no item. The table owns the items, and clearContents
// deletes the old ones while keeping the headers.
void ShowUserInfoDialog::UpdatetTableItemByPageIndex(int page)
{
    m_table->clearContents();
    const int first = page * ROWS_PER_PAGE;
    const int end = qMin(first + ROWS_PER_PAGE, int(m_users.size()));
    for (int i = first; i < end; ++i) {
        const Struct_UserInfo& user = m_users.at(i);
        m_table->setItem(i - first, 0, new QTableWidgetItem(user.name));
        m_table->setItem(i - first, 1, new QTableWidgetItem(kPasswordMask));
        m_table->setItem(
            i - first, 2,
            new QTableWidgetItem(getAuthorityShowText(Enum_Authority(user.authority))));
    }
    update();
}

void ShowUserInfoDialog::paintEvent(QPaintEvent* event)
{
    PageButtons::disableAtEnds(pushButton_up, pushButton_down, m_cursor);
    BaseStyleDialog::paintEvent(event);
}

// The table is refilled only when the cursor reports a step.
void ShowUserInfoDialog::checkPreviousPage()
{
    if (m_cursor.step(-1))
        UpdatetTableItemByPageIndex(m_cursor.page());
}

void ShowUserInfoDialog::checkNextPage()
{
    if (m_cursor.step(1))
        UpdatetTableItemByPageIndex(m_cursor.page());
}

// Returns a copy, so the record stays valid when queryUserInfo clears m_users.
Struct_UserInfo ShowUserInfoDialog::shownAccount(const QString& name) const
{
    for (const Struct_UserInfo& user : m_users)
        if (user.name == name)
            return user;
    return Struct_UserInfo();
}

// The list is read again whatever the form's outcome. That deletes the table's items, so `item`
// must not be used after queryUserInfo.
void ShowUserInfoDialog::doubleClicked(int row, int)
{
    const QTableWidgetItem* item = m_table->item(row, 0);
    if (!item) {
        Struct_UserInfo fresh;
        fresh.authority = Authority_User;
        UserRegistrationDialog form(fresh, Set_AddUser, this);
        form.exec();
    } else {
        UserRegistrationDialog form(shownAccount(item->text()), Set_ModifyUser, this);
        form.exec();
    }
    queryUserInfo();
}

// With no current row, currentRow() is -1 and item() returns null; an empty row has no item
// either. Both cases end in the same message, before anything is deleted.
void ShowUserInfoDialog::checkDeleteButton()
{
    const QTableWidgetItem* item = m_table->item(m_table->currentRow(), 0);
    if (!item || m_table->currentRow() < 0) {
        ask(tr("请选择有效数据后重试！"), 1);
        return;
    }
    if (!ask(tr("确认删除当前行"), 2))
        return;
    SqliteInterface::Instance()->DeleteUserInfo(shownAccount(item->text()));
    queryUserInfo();
}

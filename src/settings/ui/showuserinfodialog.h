#pragma once

#include "store/dbrecords.h"
#include "widgets/basestyledialog.h"
#include "widgets/pagecursor.h"

#include <QVector>

class QTableWidget;
class VXLPushButton;

// The normal users, four to a page, with an empty row after the last one
// (a double-click there adds an account; on an account it changes its
// password). Passwords are never read back, so the password column shows a
// fixed mask.
class ShowUserInfoDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit ShowUserInfoDialog(QWidget* parent = nullptr);

    void queryUserInfo();
    void UpdatetTableItemByPageIndex(int page);
    int getTotalPage() const;
    static QString getAuthorityShowText(Enum_Authority authority);
    // Pages for n accounts: always room for one more.
    static int pageCount(int accounts);
    int currentPage() const { return m_cursor.page(); }

    static const int ROWS_PER_PAGE = 4;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_SMALL = 16;
    static const int HEADER_FONT_SIZE = 15;

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void checkDeleteButton();
    void checkPreviousPage();
    void checkNextPage();
    void doubleClicked(int row, int column);

private:
    VXLPushButton* button(const char* name, const QString& caption, int x);
    // The first shown account with this name (an empty record when none).
    Struct_UserInfo shownAccount(const QString& name) const;

    VXLPushButton* pushButton_up;
    VXLPushButton* pushButton_down;
    QTableWidget* m_table;
    QVector<Struct_UserInfo> m_users;
    PageCursor m_cursor{ROWS_PER_PAGE};
};

#pragma once

#include "widgets/basestyledialog.h"
#include "widgets/pagecursor.h"

#include <QString>
#include <QVariant>
#include <QVector>

class VXLPushButton;

// One item of the chooser: the button caption and the value it stands for.
struct Struct_SelectButtonInfo
{
    QVariant selectData;
    QString text;
};

// A full-screen chooser of four items a page with previous-page and
// next-page buttons. exec() always returns Rejected (the dialog ends by
// close()); the caller reads getChoiceName(), which stays invalid when the
// operator leaves with the back button.
class SelectDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit SelectDialog(QVector<Struct_SelectButtonInfo> items, QWidget* parent = nullptr);
    ~SelectDialog() override;

    QVariant getChoiceName() const { return m_choice; }
    int getTotalPage() const;

    static const int FONT_SIZE_MIDDLE = 19;
    static const int BUTTONS_PER_PAGE = 4;

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void slots_checkButton();
    void checkPreviousPage();
    void checkNextPage();

private:
    struct Form
    {
        VXLPushButton* pushButton_Back = nullptr;
        VXLPushButton* pushButton_up = nullptr;
        VXLPushButton* pushButton_down = nullptr;

        void setupUi(SelectDialog* dialog);
    };

    void InitDialog();
    void initItemButtons(const QFont& font);
    void SetSoltFunction();
    bool UpdateButtonByPageIndex(int page);
    bool HideAllButton();
    void updatePageButtons();

    Form ui;
    QVector<VXLPushButton*> m_buttons;
    PageCursor m_cursor{BUTTONS_PER_PAGE};
    QVector<Struct_SelectButtonInfo> m_items;
    QVariant m_choice;
};

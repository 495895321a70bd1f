#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

class VXLPushButton;

// Three full-screen help pages, one at a time, chosen with three step
// buttons along the top edge; the back button closes the dialog.
class HelpDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HelpDialog(QWidget* parent = nullptr);
    ~HelpDialog() override;

    static const int FONT_SIZE_MIDDLE = 19;

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void pagefirst();
    void pagesecond();
    void pagethird();

private:
    struct Form
    {
        VXLPushButton* pushButton_second = nullptr;
        VXLPushButton* pushButton_third = nullptr;
        VXLPushButton* pushButton_Back = nullptr;
        VXLPushButton* pushButton_first = nullptr;

        void setupUi(HelpDialog* dialog);
    };

    void InitDialog();
    void showPage(int page);

    Form ui;
    QPixmap m_pages[3];
    int m_page = 0;
    QString m_backText;
    QString m_firstText;
    QString m_secondText;
    QString m_thirdText;
};

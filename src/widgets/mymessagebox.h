#pragma once

#include <QDialog>
#include <QSharedPointer>

class QLabel;
class QLineEdit;
class QTextBrowser;
class VXLPushButton;

// The ordinary message box: a full-screen frameless dialog with a centred,
// word-wrapped message, an optional title and image buttons along the top
// edge. Type 1 has "是", type 2 "是"/"否", type 3 "是" and two page buttons
// that scroll a text browser (the notice of a new software version). exec()
// gives 1 for "是" and 0 for "否".
class myMessageBox : public QDialog
{
    Q_OBJECT

public:
    myMessageBox(const QString& text, int type, const QString& title, QWidget* parent = nullptr);
    ~myMessageBox() override;

    void settext(const QString& text);
    void settitle(const QString& title);
    void setLineEditVisible(bool visible);
    // Moves the message up and shows `info` (rich or plain text) in the browser.
    void setupdateinfo(const QString& info);

    static const int GEOMETRY_X = 0;
    static const int GEOMETRY_Y = 0;
    static const int GEOMETRY_W = 480;
    static const int GEOMETRY_H = 272;
    static const int LABEL_GEOMETRY_X = 0;
    static const int LABEL_GEOMETRY_Y = 140;
    static const int LABEL_GEOMETRY_W = 480;
    static const int LABEL_GEOMETRY_H = 130;
    static const int LABELTITLE_GEOMETRY_X = 0;
    static const int LABELTITLE_GEOMETRY_Y = 80;
    static const int LABELTITLE_GEOMETRY_W = 480;
    static const int LABELTITLE_GEOMETRY_H = 30;
    static const int LINEEDIT_GEOMETRY_X = 41;
    static const int LINEEDIT_GEOMETRY_Y = 0;
    static const int LINEEDIT_GEOMETRY_W = 168;
    static const int LINEEDIT_GEOMETRY_H = 30;
    static const int TEXTBROWER_GEOMETRY_X = 100;
    static const int TEXTBROWER_GEOMETRY_Y = 105;
    static const int TEXTBROWER_GEOMETRY_W = 280;
    static const int TEXTBROWER_GEOMETRY_H = 165;
    static const int LABEL_UPDATE_X = 0;
    // The question above the notes fills the room between the buttons and
    // the notes: a line of the label font is taller than the 20 pixels the
    // old layout gave it.
    static const int LABEL_UPDATE_Y = 68;
    static const int LABEL_UPDATE_W = 480;
    static const int LABEL_UPDATE_H = 36;
    static const int PUSHBUTTON1_POS_X = 361;
    static const int PUSHBUTTON1_POS_Y = 4;
    static const int PUSHBUTTON2_POS_X = 7;
    static const int PUSHBUTTON2_POS_Y = 4;
    static const int PUSHBUTTONLEFT_POS_X = 125;
    static const int PUSHBUTTONLEFT_POS_Y = 4;
    static const int PUSHBUTTONRIGHT_POS_X = 243;
    static const int PUSHBUTTONRIGHT_POS_Y = 4;
    static const int FONT_SIZE_CH = 19;
    static const int FONT_SIZE_EN = 17;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int LINEEDIT_FONT_SIZE_EN = 14;
    static const int FONT_SIZE_TEXTBROWER = 12;
    // One press of a page button scrolls this many pixels.
    static const int PAGE_STEP = 60;

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void button1_clicked();
    void button2_clicked();
    void buttonleft_clicked();
    void buttonright_clicked();

private:
    void buildLabels(const QString& text, const QString& title);
    void buildTextBrowser();
    void buildButtons();
    void showPageButtons();

    QSharedPointer<QLineEdit> m_lineEdit;
    QSharedPointer<QLabel> m_label;
    QSharedPointer<QLabel> m_labelTitle;
    QSharedPointer<QTextBrowser> m_textBrowser;
    VXLPushButton* m_button1 = nullptr;
    VXLPushButton* m_button2 = nullptr;
    VXLPushButton* m_buttonLeft = nullptr;
    VXLPushButton* m_buttonRight = nullptr;
    int m_type;
    QString m_captionYes;
    QString m_captionNo;
    QString m_captionPrevious;
    QString m_captionNext;
};

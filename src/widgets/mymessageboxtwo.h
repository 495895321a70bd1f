#pragma once

#include <QDialog>
#include <QSharedPointer>

#include <array>

class QLabel;
class QLineEdit;
class QTextBrowser;
class VXLPushButton;

// The second message box, for what one line cannot hold: a fault (title with
// the fault code and up to four information lines), a longer prompt shown as
// formatted text, or the administrator password prompt, whose answer the
// caller reads from lineEdit after exec(). Type 1 has "是", type 2 "是"/"否";
// exec() gives 1 for "是" and 0 for "否".
class myMessageBoxtwo : public QDialog
{
    Q_OBJECT

public:
    myMessageBoxtwo(const QString& title, int type, const QString& info1, const QString& info2,
                    const QString& info3, const QString& info4, QWidget* parent = nullptr);
    ~myMessageBoxtwo() override;

    // Sets the title and colours it red.
    void settitle(const QString& text);
    void settextinfo1(const QString& text);
    void settextinfo2(const QString& text);
    void settextinfo3(const QString& text);
    void settextinfo4(const QString& text);
    // The fault layout; it depends on whether information line 2 is empty.
    void setposition();
    // The password layout: the input field below the request in line 1.
    void setpassword();
    void setLineEditVisible(bool visible);
    // Title red, information lines black.
    void seterr();
    // Title black, information lines red.
    void setmypalette();
    // Appends `text` to the browser as a paragraph: mode 0 centred red,
    // 1 centred black, 2 left-aligned black in a smaller font; any other
    // mode adds nothing.
    void setprompt(const QString& text, int mode);

    // Read by the caller of the password prompt after exec().
    QSharedPointer<QLineEdit> lineEdit;

    static const int GEOMETRY_X = 0;
    static const int GEOMETRY_Y = 0;
    static const int GEOMETRY_W = 480;
    static const int GEOMETRY_H = 272;
    static const int LABEL_GEOMETRY_X = 0;
    static const int LABEL_GEOMETRY_W = 480;
    static const int LABEL_GEOMETRY_H = 30;
    static const int LABELTITLE_GEOMETRY_Y = 120;
    static const int LABELTITLE_GEOMETRY1_Y = 115;
    static const int LABELTITLE_GEOMETRY2_Y = 145;
    static const int LABELTITLE_GEOMETRY3_Y = 105;
    static const int LABELTITLE_GEOMETRY4_Y = 75;
    static const int LABELINFO1_GEOMETRY_Y = 150;
    static const int LABELINFO1_GEOMETRY1_Y = 145;
    static const int LABELINFO1_GEOMETRY2_Y = 115;
    static const int LABELINFO1_GEOMETRY3_Y = 105;
    static const int LABELINFO2_GEOMETRY_Y = 175;
    static const int LABELINFO2_GEOMETRY1_Y = 185;
    static const int LABELINFO3_GEOMETRY_Y = 205;
    static const int LABELINFO3_GEOMETRY1_Y = 215;
    static const int LABELINFO4_GEOMETRY_Y = 235;
    static const int LABELINFO4_GEOMETRY1_Y = 245;
    static const int LINEEDIT_GEOMETRY_X = 125;
    static const int LINEEDIT_GEOMETRY_Y = 0;
    static const int LINEEDIT_GEOMETRY_W = 230;
    static const int LINEEDIT_GEOMETRY_H = 30;
    static const int PUSHBUTTON1_POS_X = 361;
    static const int PUSHBUTTON1_POS_Y = 4;
    static const int PUSHBUTTON2_POS_X = 7;
    static const int PUSHBUTTON2_POS_Y = 4;
    static const int TEXTBROWER_GEOMETRY_X = 5;
    static const int TEXTBROWER_GEOMETRY_Y = 140;
    static const int TEXTBROWER_GEOMETRY_W = 470;
    static const int TEXTBROWER_GEOMETRY_H = 130;
    static const int TEXTBROWER_GEOMETRY1_Y = 130;
    static const int TEXTBROWER_GEOMETRY1_H = 140;
    static const int TEXTBROWER_GEOMETRY2_Y = 130;
    static const int FONT_SIZE_CH = 19;
    static const int FONT_SIZE_EN = 17;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int LINEEDIT_FONT_SIZE_EN = 14;
    // The left-aligned prompt (mode 2).
    static const int FONT_SIZE_PROMPT = 15;
    // The least size a long prompt is set in to fit the browser.
    static const int SMALLEST_PROMPT_SIZE = 11;
    // Kept free at each end of the one-line information line 4.
    static const int TEXT_MARGIN = 5;

private slots:
    void button1_clicked();
    void button2_clicked();

private:
    QLabel* makeLabel(const QString& text, const char* name, bool wordWrap);
    void buildTextBrowser();
    // The title and the four information lines, top to bottom.
    std::array<QLabel*, 5> rows() const;
    void placeTextBrowser(int y, int height);
    void fitPrompt();
    void colour(const QColor& title, const QColor& info);

    QSharedPointer<QLabel> m_labelTitle;
    QSharedPointer<QLabel> m_labelInfo1;
    QSharedPointer<QLabel> m_labelInfo2;
    QSharedPointer<QLabel> m_labelInfo3;
    QSharedPointer<QLabel> m_labelInfo4;
    VXLPushButton* m_button1 = nullptr;
    VXLPushButton* m_button2 = nullptr;
    QSharedPointer<QTextBrowser> m_textBrowser;
    QString m_captionYes;
    QString m_captionNo;
};

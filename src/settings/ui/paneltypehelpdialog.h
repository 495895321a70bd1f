#pragma once

#include <QDialog>
#include <QPixmap>

class QCheckBox;
class QPainter;
class QTextBrowser;
class VXLPushButton;

// The pre-test prompts, each with a "do not show again" box: kind 0 asks
// whether the blue film is off the disc, kind 1 shows the disc's two
// instruction pages, kind 2 asks whether a serum or plasma sample was
// centrifuged. Kinds 0 and 2 accept on "是" and reject on "否"; kind 1 always
// accepts. A ticked box stores the kind's flag in Setting.ini either way.
class PanelTypeHelpDialog : public QDialog
{
    Q_OBJECT

public:
    enum Kind
    {
        BlueFilm = 0,
        Instructions = 1,
        Centrifuged = 2
    };

    PanelTypeHelpDialog(int kind, QWidget* parent);
    ~PanelTypeHelpDialog() override;

    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_SMALL = 17;
    static const int FONT_SIZE_CHECKBOX = 11;

    // The words of an instruction page (0 or 1) in the interface language.
    static QString instructionTitle(int page);
    static QString instructionText(int page);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void pageup();
    void pagenext();
    void jump();

private:
    void InitDialog();
    void storeFlag();
    void showPage(int page);
    void paintInstruction(QPainter& painter) const;

    QCheckBox* checkBox = nullptr;
    VXLPushButton* pushButton_next = nullptr;
    VXLPushButton* pushButton_Jump = nullptr;
    VXLPushButton* pushButton_up = nullptr;
    QPixmap m_first;
    QPixmap m_second;
    int m_page = 0;
    int m_kind;
    QString m_skipText;
    QString m_backText;
    QString m_nextText;
    QTextBrowser* m_browser = nullptr;
};

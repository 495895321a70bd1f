#pragma once

#include "widgets/listbuttonpress.h"

#include <QImage>
#include <QPushButton>

// A row of a settings page on the row picture: a title on the left, a value
// in the middle, an action word and an icon on the right. The texts are
// painted as filled outlines, black on the row and white while it is held;
// where they sit depends on the interface language.
class VXLSpecialButton : public QPushButton
{
    Q_OBJECT

public:
    VXLSpecialButton(QString title, QString value, QString action, QString icon,
                     QWidget* parent = nullptr);

    void setText(QString value);
    QString text() const { return m_value; }

    // Where the texts and the icon start, in pixels of the row picture.
    struct Positions
    {
        int value;
        int action;
        int title;
        int icon;
    };
    // The positions for a language code; a code outside 1 to 13 gets the
    // Chinese ones.
    static Positions positionsFor(int language);
    Positions positions() const { return m_positions; }

    static const int TITLE_OFFSETY = 27;
    static const int TEXT_OFFSETY = 27;
    static const int SIGN_OFFSETY = 27;
    static const int IMAGE_OFFSETY = 1;
    static const int FONT_SIZE_CH = 15;

    static const int TEXT_OFFSETX_CH = 140;
    static const int TEXT_OFFSETX_EN = 140;
    static const int TEXT_OFFSETX_FR = 160;
    static const int TEXT_OFFSETX_IT = 150;
    static const int TEXT_OFFSETX_SP = 160;
    static const int TEXT_OFFSETX_RU = 160;
    static const int TEXT_OFFSETX_DE = 150;
    static const int TEXT_OFFSETX_PO = 140;
    static const int TEXT_OFFSETX_TU = 150;
    static const int TEXT_OFFSETX_POR = 140;

    static const int SIGN_OFFSETX_CH = 373;
    static const int SIGN_OFFSETX_EN = 358;
    static const int SIGN_OFFSETX_FR = 353;
    static const int SIGN_OFFSETX_IT = 313;
    static const int SIGN_OFFSETX_SP = 343;
    static const int SIGN_OFFSETX_RU = 335;
    static const int SIGN_OFFSETX_DE = 325;
    static const int SIGN_OFFSETX_PO = 335;
    static const int SIGN_OFFSETX_TU = 345;
    static const int SIGN_OFFSETX_POR = 335;

    static const int TITLE_OFFSETX_CH = 27;
    static const int TITLE_OFFSETX_EN = 27;
    static const int TITLE_OFFSETX_FR = 27;
    static const int TITLE_OFFSETX_IT = 27;
    static const int TITLE_OFFSETX_SP = 27;
    static const int TITLE_OFFSETX_RU = 27;
    static const int TITLE_OFFSETX_DE = 27;
    static const int TITLE_OFFSETX_PO = 27;
    static const int TITLE_OFFSETX_TU = 27;
    static const int TITLE_OFFSETX_POR = 25;

    static const int IMAGE_OFFSETX_CH = 403;
    static const int IMAGE_OFFSETX_EN = 403;
    static const int IMAGE_OFFSETX_FR = 403;
    static const int IMAGE_OFFSETX_IT = 403;
    static const int IMAGE_OFFSETX_SP = 403;
    static const int IMAGE_OFFSETX_RU = 403;
    static const int IMAGE_OFFSETX_DE = 403;
    static const int IMAGE_OFFSETX_PO = 403;
    static const int IMAGE_OFFSETX_TU = 403;
    static const int IMAGE_OFFSETX_POR = 403;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QString m_value;
    QString m_action;
    ListButtonPress m_press;
    QImage m_icon;
    Positions m_positions;
};

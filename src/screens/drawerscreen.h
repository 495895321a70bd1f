#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class VXLPushButton;

// The face the disc drawer and the card tray screens share: the Next
// button at the top left, one centred line of text, the background that
// tells a moving drawer from an open one, and the power-off after a fault
// that only a power cycle clears. The screens differ in how they drive
// their drawer.
class DrawerScreen : public QDialog
{
    Q_OBJECT

public:
    static const int FONT_SIZE_MIDDLE = 19;

    void shutdown();

protected:
    // A frameless full screen named `objectName`, the button hidden.
    DrawerScreen(const char* objectName, QWidget* parent);
    ~DrawerScreen() override;

    // The button reads `next`, later `in`; the drawer is moving.
    void dress(const QString& next, const QString& in, const QString& moving);
    // The drawer moves; the line says `text`.
    void showMoving(const QString& text);
    // The drawer stands open for the disc or card; the line says `text`.
    void showOpen(const QString& text);
    // The button now moves the drawer in.
    void offerDrawerIn();

    VXLPushButton* pushButton_Next = nullptr;
    QLabel* label = nullptr;

private:
    void setBackground(const char* picture);

    QString m_inText;
};

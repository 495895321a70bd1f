#pragma once

#include "widgets/basestyledialog.h"

#include <QStringList>

class QButtonGroup;
class QStackedWidget;
class VXLPushButton;

// The species picker of the patient forms: six species a page, shown from
// the list's last key to its first. Mode 0 lists the reference-range
// store's species, mode 1 the three of the immune tests. A choice sends its
// key and closes, so exec() returns Rejected; there is no back button.
class ImmSelectSpeciesDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    ImmSelectSpeciesDialog(int mode, QWidget* parent);
    ~ImmSelectSpeciesDialog() override;

    static const int FONT_SIZE_MIDDLE = 19;

signals:
    void sendspecies(QString key);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void buttonClicked(int index);
    void pageup();
    void pagenext();

private:
    void display();

    QStackedWidget* stackedWidget = nullptr;
    VXLPushButton* pushButton_left = nullptr;
    VXLPushButton* pushButton_right = nullptr;
    QButtonGroup* m_group = nullptr;
    QStringList m_species;
    QString m_upText;
    QString m_downText;
    int m_mode;
};

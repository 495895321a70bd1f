/*
 * Builds the home screen's widgets in code at fixed pixel positions. setupUi() makes one central
 * widget, hangs the labels and buttons under it and keeps plain pointers to them, which are null
 * until it has run. Qt's parent tree owns the widgets, so the form deletes nothing and its
 * pointers must not be used once the main window is gone.
 */
#include "ui_main.h"

#include "widgets/vxlpushbutton.h"

#include <QLabel>
#include <QMainWindow>

namespace {

// The parent owns the button; findChild() and style sheet selectors can address it by its object
// name.
VXLPushButton* makeButton(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* b = new VXLPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(x, y, w, h);
    return b;
}

QLabel* makeLabel(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, w, h);
    return l;
}

} // namespace

void Ui_Main::setupUi(QMainWindow* Main)
{
    Main->setObjectName(QStringLiteral("Main"));
    Main->resize(480, 272);
    Main->setStyleSheet(QString());
    Main->setWindowTitle(QStringLiteral("MainWindow"));
    centralWidget = new QWidget(Main);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    // The form's font is the home screen's own: the screens opened over it
    // (its children) keep their plain weight.
    QFont font;
    font.setPointSize(14);
    font.setBold(true);
    centralWidget->setFont(font);

    const QString border = QStringLiteral("border-color: rgb(194, 193, 193);");
    label = makeLabel(centralWidget, "label", 10, 250, 121, 16);
    label->setStyleSheet(border);
    pushButton_Debug = makeButton(centralWidget, "pushButton_Debug", 140, 70, 121, 40);
    pushButton_debugAging = makeButton(centralWidget, "pushButton_debugAging", 270, 230, 121, 40);
    // The four buttons of the top row are 112 wide with gaps of 6: they start at 7, 125, 243 and
    // 361, and the last ends at 473, leaving 7 on the right as on the left.
    pushButton_Set = makeButton(centralWidget, "pushButton_Set", 243, 4, 112, 63);
    pushButton_Net = makeButton(centralWidget, "pushButton_Net", 270, 70, 121, 40);
    pushButton_Report = makeButton(centralWidget, "pushButton_Report", 125, 4, 112, 63);
    pushButton_Exit = makeButton(centralWidget, "pushButton_Exit", 394, 212, 50, 50);
    pushButton_Quality = makeButton(centralWidget, "pushButton_Quality", 7, 4, 112, 63);
    pushButton_Help = makeButton(centralWidget, "pushButton_Help", 361, 4, 112, 63);
    pushButton_Aging = makeButton(centralWidget, "pushButton_Aging", 10, 70, 121, 40);
    label_user = makeLabel(centralWidget, "label_user", 250, 80, 131, 20);
    label_user->setStyleSheet(border);
    pushButton_SwitchUser = makeButton(centralWidget, "pushButton_SwitchUser", 390, 71, 50, 50);
    label_2 = makeLabel(centralWidget, "label_2", 10, 220, 381, 30);
    // A copy with the bold taken off; set on the label itself, it overrides the font inherited
    // from centralWidget.
    QFont notice = font;
    notice.setBold(false);
    label_2->setFont(notice);
    // Siblings made later lie on top: label_2 covers rows 220 to 249 and this button starts at row
    // 230, so it is drawn over the label.
    pushButton_ErrInfo = makeButton(centralWidget, "pushButton_ErrInfo", 140, 230, 121, 40);
    Main->setCentralWidget(centralWidget);
}

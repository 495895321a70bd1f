#pragma once

#include <QCoreApplication>

class QWidget;

// The fault box of a report screen whose result the database refused: the
// report stays on the screen and still prints and goes to the links, but
// the records will not hold it, so the operator keeps it another way.
class NotStoredBox
{
    Q_DECLARE_TR_FUNCTIONS(NotStoredBox)

public:
    // Shows the box over `screen` once the screen's own event loop runs, so
    // that the report is already on the screen beneath it.
    static void showOver(QWidget* screen);

private:
    static void exec();
};

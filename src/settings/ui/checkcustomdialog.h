#pragma once

#include "widgets/basestyledialog.h"

#include <QPointer>

class PleaseWaitWidget;
class VXLPushButton;

// The report page: the pages that shape the report (header, species and
// ranges, test-name language in the Chinese interface, units, the urea
// item's name) and a printer test page, on the A4 printer or the thermal one.
class CheckCustomDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit CheckCustomDialog(QWidget* parent = nullptr);

    // Where the A4 test page is written.
    static QString testPagePdf();
    // Renders the A4 test page: A4, 300 dpi, 8 mm margins.
    static bool SaveTest();

private slots:
    void speciesCustom();
    void hospitalCustom();
    void testlanguageCustom();
    void unitCustom();
    void bunCustom();
    void printTestpage();

private:
    void InitDialog();
    void printReport();
    void runPage(QDialog* page);

    VXLPushButton* pushButton_back;
    VXLPushButton* pushButton_printtest;
    VXLPushButton* pushButton_hospital;
    VXLPushButton* pushButton_species;
    VXLPushButton* pushButton_unit;
    VXLPushButton* pushButton_testlanguage;
    VXLPushButton* pushButton_bun;
    QString m_backText;
    QPointer<PleaseWaitWidget> m_wait;
};

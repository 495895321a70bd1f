#pragma once

#include "export/reporttext.h"
#include "links/linkmanager.h"
#include "store/analyzeresult.h"
#include "widgets/basestyledialog.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class PleaseWaitWidget;
class QGridLayout;
class QTimer;
class UploadLinks;
class VXLPushButton;

struct Struct_OutputSelectButtonInfo
{
    int type;
    QString text;
};

// The output choice for one stored record: print (the A4 report under
// languages 1 and 2 with the A4 printer present, else the thermal receipt),
// or send it over the serial cable, to the cloud, the LIS or the LAN hub.
// The choices stand four to a page. An upload waits up to 10 s for the
// acknowledgement of the road it took; the cable has none, and its upload
// ends once the record is written or the cable is lost.
class OutputSelectDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    enum OutputType
    {
        Print = 0,
        Cable = 1,
        Cloud = 2,
        Lis = 3,
        Lan = 4,
    };

    OutputSelectDialog(QStringList& printLines, QStringList& printItemLines,
                       QStringList& printFootLines, AnalyzeResult& record, int recordType,
                       const ReportText::Header& header, QWidget* parent = nullptr);
    ~OutputSelectDialog() override;

    int getTotalPage() const;
    int currentPage() const { return pageIndex; }
    // The choice buttons in slot order.
    QVector<VXLPushButton*> choices() const { return choiceButtons; }

    // Prints and tells the operator how it went.
    void resultPrint();
    // False when no known A4 printer took the page.
    bool printReport();
    void uploadCOM();
    void uploadToServer();
    void uploadTcp();
    void uploadLan();
    // The A4 report, "./report.pdf".
    void SaveReport();
    static QString Getresulttip(double value, QString name, QVector<double>& cutoffs);

    // Error replies of the LIS or the hub after which the record is not sent again.
    static const int kMaxResends = 3;
    static const int FONT_SIZE_MIDDLE = 19;

public slots:
    void ResultSuccess();
    void Timeout();
    // A link's error ends the wait on that link with its failure.
    void LinkFailed(LinkManager::Role role);
    void pageup();
    void pagenext();
    void slots_checkButton();
    void ResetSend();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void cloudAcknowledged();
    void lisAcknowledged();
    void hubAcknowledged();
    void hubRefused();
    void cableSent(bool written);

private:
    void InitDialog();
    void HideAllButton();
    void UpdateButtonByPageIndex(int page);
    void startBusy();
    void endBusy();
    // Awaits the acknowledgement of `road`.
    void await(OutputType road);
    void refused(OutputType road);

    VXLPushButton* pushButton_back;
    VXLPushButton* pushButton_right;
    VXLPushButton* pushButton_left;
    QStringList printLines;
    QStringList printItemLines;
    QStringList printFootLines;
    AnalyzeResult record;
    int recordType;
    QTimer* ackTimer;
    QPointer<PleaseWaitWidget> waitWidget;
    ReportText::Header header;
    int unitType = 1;
    QVector<Struct_OutputSelectButtonInfo> buttonInfos;
    QVector<VXLPushButton*> choiceButtons;
    int pageIndex = 0;
    UploadLinks* m_links = nullptr;
    // The road whose acknowledgement ends the wait; -1 for none.
    int m_awaited = -1;
    int m_resends = 0;
};

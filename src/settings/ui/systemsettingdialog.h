#pragma once

#include "settings/serviceactions.h"
#include "settings/settinghub.h"
#include "widgets/basestyledialog.h"
#include "widgets/pagecursor.h"

#include <QPointer>
#include <QString>
#include <QVector>

class PleaseWaitWidget;
class QTranslator;
class VXLPushButton;

// One entry of the settings screen.
struct Struct_SettingButtonInfo
{
    int settingType;
    QString text;
};

// The settings hub: the settings the device offers as a paged grid of four
// buttons. Each entry opens its page (modal, released afterwards) or runs
// one of the hub's own service actions; the service and destructive entries
// first ask the service password. A press in the bottom-left corner adds
// the service entries. A language change rebuilds the entries and emits
// changeLanguage(), which lays the home screen out again. The two
// device-information pages ask for updates themselves: opening one emits
// updatePageOpened(), after which the home screen no longer prompts.
class SystemSettingDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    // `translator` is the installed translation, which the language page replaces.
    explicit SystemSettingDialog(QTranslator* translator, QWidget* parent = nullptr);

    int getTotalPage() const;
    int currentPage() const;
    const QVector<Struct_SettingButtonInfo>& entries() const { return m_entries; }

    static const int FONT_SIZE_MIDDLE = 19;

signals:
    void changeLanguage();
    void updatePageOpened();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void pagenext();
    void pageup();
    void slots_checkButton();

    void showDeviceInfo();
    void setDateTime();
    void setCommunication();
    void setSound();
    void setLanguage();
    void setBaud();
    void setReport();
    void sampleCustom();
    void setReset();
    void databaseOperation();
    void setOperate();
    void setDebug();
    void RestoreToFac();
    void setRightsManagement();
    void setNetLis();
    void setCalibrate();
    void setUpdatecalibrate();
    void calibratetouchscreen();
    void showImmDeviceInfo();
    void MWProductsIntroductions();
    void InHubSetting();

private:
    using Slot = void (SystemSettingDialog::*)();
    struct EntryKind
    {
        int type;
        const char* text;
        Slot slot;
    };
    // The entry of a setting type; null for a type without one.
    static const EntryKind* kindOf(int type);
    static Struct_SettingButtonInfo entryOf(int type);

    void InitDialog();
    void translateLanguage();
    void UpdateButtonByPageIndex(int page);
    // Runs a page modally and releases it afterwards.
    void runPage(QDialog* page);
    // The service password; true when it was accepted.
    bool servicePasswordAccepted();
    // A confirmation box; true for "是".
    static bool confirmed(const QString& question);
    static void tell(const QString& message);
    void closeWait();
    static QString importMessage(ServiceActions::ImportResult result);

    VXLPushButton* m_back;
    VXLPushButton* m_pageUp;
    VXLPushButton* m_pageDown;
    QTranslator* m_translator;
    QPointer<PleaseWaitWidget> m_wait;
    QString m_backText;
    QString m_pageUpText;
    QString m_pageDownText;
    QVector<Struct_SettingButtonInfo> m_entries;
    QVector<VXLPushButton*> m_buttons;
    PageCursor m_cursor{SettingHub::kButtonsPerPage};
};

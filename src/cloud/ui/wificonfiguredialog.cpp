/*
 * Lists the networks of a scan, joins the one pressed and shows the state of the server link.
 * resetscan() asks for a scan and starts the timer; the results or the timeout, whichever comes
 * first, end the wait. Results are ordered into m_shown, and rebuild() makes one entry for each,
 * with its index in m_shown as its group id. ButtonClicked() turns that index back into a network,
 * asks for a key if needed and calls join(), after which the Wi-Fi signals set the entry's mark. A
 * change to m_shown must therefore be followed by rebuild().
 */
#include "wificonfiguredialog.h"

#include "cloud/networkmanager.h"
#include "cloud/networkstate.h"
#include "cloud/ui/wifipassworddialog.h"
#include "cloud/wifilist.h"
#include "config/wifipasswd.h"
#include "platform/clock.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/pagebuttons.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/vxlpushbutton.h"
#include "widgets/vxlwifibutton.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char kMenuPicture[] = ":/images_43/menu";
const char kCloudPicture[] = ":/images_43/cloud";

// The network the Wi-Fi manager has joined, empty when none: read in this
// one place.
QString joinedNetwork()
{
    return NetworkState::wifiName();
}

} // namespace

WiFiConfigureDialog::WiFiConfigureDialog(QWidget* parent)
    : BaseStyleDialog(parent), m_group(new QButtonGroup(this)), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("WiFiConfigureDialog"));
    buildForm();
    WiFiConfig* wifi = NetworkManager::wifi();
    connect(wifi, &WiFiConfig::Signals_WiFiTimeout, this, &WiFiConfigureDialog::Slots_WiFitimeout);
    connect(wifi, &WiFiConfig::Signals_WiFiDHCP, this, &WiFiConfigureDialog::Slots_WiFiDHCP);
    connect(wifi, &WiFiConfig::Signals_UpdateState, this, &WiFiConfigureDialog::UpdateState);
    NetworkManager::showCloudOverWifi(
        this, [this] { Slots_MQTT_Connected(); }, [this] { Slots_MQTT_Disconnected(); });
    connect(m_timer, &QTimer::timeout, this, &WiFiConfigureDialog::Timeout);
    if (NetworkManager::cloudUpOverWifi())
        showCloud(true);
    else if (joinedNetwork().isEmpty())
        m_cloudText->setText(tr("没有连接网络"));
    // Joined to a network whose server link is not up yet, the line stays
    // empty: "no network" would deny the entry marked connected below it.
    m_timer->setInterval(Clock::scaled(kScanWaitMs));
    // The first scan starts from the event loop, after the constructor has returned, so the wait
    // widget does not come up while the dialog is still being built.
    QTimer::singleShot(0, this, &WiFiConfigureDialog::resetscan);
}

WiFiConfigureDialog::~WiFiConfigureDialog()
{
    closeWait();
    // The password dialog is created without a parent, so Qt does not delete it along with this
    // one. It is null when no secured network was ever pressed, and deleting null does nothing.
    delete m_passwordDialog;
}

void WiFiConfigureDialog::buildForm()
{
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    auto button = [this, &font](const char* name, int x, const QString& caption) {
        auto* b = VXLPushButton::formButton(this, name, QRect(x, 4, 112, 63));
        b->setPicName(QLatin1String(kMenuPicture));
        b->setText(caption);
        b->setFont(font, false);
        return b;
    };
    m_back = button("pushButton_back", 7, tr("返 回"));
    m_left = button("pushButton_left", 125, tr("上 一 页"));
    m_right = button("pushButton_right", 243, tr("下 一 页"));
    m_scan = button("pushButton_scan", 361, tr("搜 索"));
    m_cloudIcon = new QLabel(this);
    m_cloudIcon->setObjectName(QStringLiteral("cloundicon_label"));
    m_cloudIcon->setGeometry(12, 70, 41, 20);
    m_cloudText = new QLabel(this);
    m_cloudText->setObjectName(QStringLiteral("cloundconnect_label"));
    m_cloudText->setGeometry(58, 70, 400, 20);
    m_cloudText->setFont(Fonts::languageFont(FONT_SIZE_SMALL));
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("stackedWidget"));
    m_pages->setGeometry(0, 92, 480, 180);
    connect(m_back, &VXLPushButton::clicked, this, &QDialog::reject);
    connect(m_scan, &VXLPushButton::clicked, this, &WiFiConfigureDialog::resetscan);
    connect(m_left, &VXLPushButton::clicked, this, &WiFiConfigureDialog::pageup);
    connect(m_right, &VXLPushButton::clicked, this, &WiFiConfigureDialog::pagedown);
}

QList<VXLWiFiButton*> WiFiConfigureDialog::entries() const
{
    QList<VXLWiFiButton*> out;
    // The cast holds because rebuild() puts nothing but VXLWiFiButton objects into the group.
    for (QAbstractButton* button : m_group->buttons())
        out << static_cast<VXLWiFiButton*>(button);
    // Ids are indexes into m_shown, so sorting by id gives the order on the screen.
    std::sort(out.begin(), out.end(), [this](VXLWiFiButton* a, VXLWiFiButton* b) {
        return m_group->id(a) < m_group->id(b);
    });
    return out;
}

int WiFiConfigureDialog::currentPage() const
{
    return m_pages->currentIndex();
}

int WiFiConfigureDialog::pageCount() const
{
    return m_pages->count();
}

// Results are taken only while a search is waiting, so a scan that ends at another time does not
// rebuild the list while the user is choosing from it.
void WiFiConfigureDialog::listenForResults(bool on)
{
    WiFiConfig* wifi = NetworkManager::wifi();
    const auto signal = qOverload<QVector<WifiMessage>>(&WiFiConfig::Signals_WiFi_scanResults);
    // The unique connection matters when a search is started during another: a second plain
    // connection would run the slot twice for one result.
    if (on)
        connect(wifi, signal, this, &WiFiConfigureDialog::Slots_WiFiscanResults,
                Qt::UniqueConnection);
    else
        disconnect(wifi, signal, this, &WiFiConfigureDialog::Slots_WiFiscanResults);
}

void WiFiConfigureDialog::closeWait()
{
    if (m_wait)
        m_wait->close();
    m_wait = nullptr;
}

void WiFiConfigureDialog::resetscan()
{
    closeWait();
    m_wait = new PleaseWaitWidget(tr("请等待"), 0);
    m_wait->show();
    // Listening starts before the scan is asked for, so that results delivered during the call
    // itself are not missed.
    listenForResults(true);
    NetworkManager::scanWifi();
    // A search started during another gets the full waiting time again.
    m_timer->stop();
    m_timer->start();
}

void WiFiConfigureDialog::Timeout()
{
    // The timer is a repeating one, so without this stop the slot would run again after each
    // interval.
    m_timer->stop();
    // Results that come after the limit are ignored until the next search. The entries of an
    // earlier search stay, and the nothing-found words then do not appear.
    listenForResults(false);
    closeWait();
    tellIfNothingFound();
}

// An empty list alone looks like a search that never ran. A later search
// that finds networks takes the words back.
void WiFiConfigureDialog::tellIfNothingFound()
{
    // The label's own text is the record of an earlier empty search, so setting and comparing must
    // use this same string. When there are entries, any other words in the label are left alone.
    const QString nothing = tr("未搜索到无线网络");
    if (m_shown.isEmpty())
        m_cloudText->setText(nothing);
    else if (m_cloudText->text() == nothing)
        m_cloudText->setText(tr("没有连接网络"));
}

void WiFiConfigureDialog::Slots_WiFiscanResults(QVector<WifiMessage> results)
{
    m_timer->stop();
    closeWait();
    listenForResults(false);
    // rebuild() reads m_shown, so the new order has to be stored first.
    m_shown = WifiList::ordered(results, joinedNetwork());
    rebuild();
    tellIfNothingFound();
}

void WiFiConfigureDialog::rebuild()
{
    // buttons() returns a list of its own, so removing from the group inside the loop does not
    // disturb the loop.
    for (QAbstractButton* button : m_group->buttons())
        m_group->removeButton(button);
    while (m_pages->count() > 0) {
        QWidget* page = m_pages->widget(0);
        m_pages->removeWidget(page);
        // removeWidget() does not delete the page. deleteLater() does, together with the entries
        // that are its children, but not before control is back in an event loop.
        page->deleteLater();
    }
    const QString connected = joinedNetwork();
    const int pages = WifiList::pageCount(m_shown.size());
    for (int p = 0; p < pages; ++p) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("page"));
        auto* layout = new QVBoxLayout(page);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        // This stretch and the one after the entries centre a page that is not full.
        layout->addStretch();
        for (int i = p * WifiList::kPerPage; i < qMin(m_shown.size(), (p + 1) * WifiList::kPerPage);
             ++i) {
            // With three entries a page and 7 networks, page p = 2 runs i from 6 up to qMin(7, 9)
            // = 7 and so holds one entry. A signal text that is not a number gives 0.
            const WifiMessage& network = m_shown.at(i);
            auto* entry = new VXLWiFiButton(network.ssid, WifiList::isEncrypted(network),
                                            network.signal.toInt(), page);
            // A network that hides its name has an empty ssid, and joinedNetwork() is empty when
            // nothing is joined. Without the first test the two would match and the entry would be
            // marked connected.
            if (!network.ssid.isEmpty() && network.ssid == connected)
                entry->setConnectFlag(VXLWiFiButton::Connected);
            m_group->addButton(entry, i);
            // The entry paints and reports its own press and emits clicked()
            // itself, which a button group never hears of: each entry is
            // connected to its index.
            connect(entry, &VXLWiFiButton::clicked, this, [this, i] { ButtonClicked(i); });
            layout->addWidget(entry, 0, Qt::AlignHCenter);
        }
        layout->addStretch();
        m_pages->addWidget(page);
    }
    m_pages->setCurrentIndex(0);
    // The old entry may still exist until its delayed deletion, so the QPointer has not cleared
    // itself yet; a later Wi-Fi signal would set the mark on an entry that is off the screen.
    m_current = nullptr;
    // Asks for a repaint, because paintEvent() is where the page buttons are shown or hidden to
    // suit the new page count.
    update();
}

void WiFiConfigureDialog::pageup()
{
    PageButtons::step(m_pages, -1);
}

void WiFiConfigureDialog::pagedown()
{
    PageButtons::step(m_pages, 1);
}

void WiFiConfigureDialog::paintEvent(QPaintEvent* event)
{
    // One page or none needs no paging. Setting the visibility a button already has does nothing,
    // so this does not set off repaint after repaint.
    const bool paging = m_pages->count() >= 2;
    m_left->setVisible(paging);
    m_right->setVisible(paging);
    BaseStyleDialog::paintEvent(event);
}

void WiFiConfigureDialog::closeEvent(QCloseEvent* event)
{
    event->accept();
}

void WiFiConfigureDialog::clearStatus()
{
    m_cloudText->clear();
    m_cloudIcon->setPixmap(QPixmap());
    // Every mark is taken off before a join, so that the entry join() marks next is the only one
    // with a state.
    for (VXLWiFiButton* entry : entries())
        entry->setConnectFlag(VXLWiFiButton::NotConnected);
}

void WiFiConfigureDialog::ButtonClicked(int index)
{
    if (index < 0 || index >= m_shown.size())
        return;
    const WifiMessage network = m_shown.at(index);
    const bool secured = WiFiConfig::securityKind(network.flags) != WiFiConfig::Open;
    m_ssid = network.ssid;
    // An open network is joined with this empty key and not with the one typed for an earlier
    // network.
    m_password.clear();
    // Remembered from before the password dialog, to tell afterwards whether the key was deleted
    // in it.
    m_savedPassword = isWifiPasswdExist(m_ssid);
    if (!secured) {
        clearStatus();
        join(index);
        return;
    }
    const QString saved = m_savedPassword ? getWifiPasswd(m_ssid) : QString();
    // The dialog is made at the first secured network and kept. Open networks have returned above,
    // so it is always made as a secured one.
    if (!m_passwordDialog) {
        m_passwordDialog = new WiFiPasswordDialog(m_ssid, saved, true, nullptr);
        m_passwordDialog->move(0, 0);
    }
    m_passwordDialog->setSSID(m_ssid);
    // Also done for an empty key: it wipes the text left from the last network and hides the
    // buttons meant for a saved key.
    m_passwordDialog->setPassword(saved);
    if (m_passwordDialog->exec() != QDialog::Accepted) {
        // A key that existed before the dialog and is gone now means the network was deleted
        // there, so its entry loses its mark. A plain cancel changes nothing.
        if (m_savedPassword && !isWifiPasswdExist(m_ssid)) {
            if (auto* entry = static_cast<VXLWiFiButton*>(m_group->button(index)))
                entry->setConnectFlag(VXLWiFiButton::NotConnected);
        }
        return;
    }
    m_password = m_passwordDialog->GetPassword();
    // The key is tested before clearStatus(), so a refused one leaves the present marks and cloud
    // text as they were.
    if (!WifiList::keyAcceptable(m_password)) {
        myMessageBox box(tr("密码错误!请重新连接!"), 1, QString(), this);
        box.exec();
        return;
    }
    clearStatus();
    join(index);
}

void WiFiConfigureDialog::join(int index)
{
    NetworkState::setNetState(5);
    // Keeps the entry for the signals that follow, which carry no index. button() gives null for
    // an unknown id, hence the test below.
    m_current = static_cast<VXLWiFiButton*>(m_group->button(index));
    if (m_current)
        m_current->setConnectFlag(VXLWiFiButton::Connecting);
    NetworkManager::joinWifi(m_shown.at(index), m_password);
}

void WiFiConfigureDialog::Slots_WiFiDHCP()
{
    if (m_current)
        m_current->setConnectFlag(VXLWiFiButton::Connected);
    // With the server already reached over Wi-Fi, the success text stays.
    if (!NetworkManager::cloudUpOverWifi())
        m_cloudText->clear();
    // The joined network now comes first, so the indexes shift and the entries have to be made
    // anew. rebuild() sets their marks from the joined name, goes back to the first page and lets
    // go of m_current.
    m_shown = WifiList::ordered(m_shown, joinedNetwork());
    rebuild();
}

void WiFiConfigureDialog::Slots_WiFitimeout()
{
    if (m_current)
        m_current->setConnectFlag(VXLWiFiButton::NotConnected);
    m_cloudText->clear();
    m_cloudIcon->setPixmap(QPixmap());
}

void WiFiConfigureDialog::showCloud(bool connected)
{
    // False changes nothing; the picture is taken away by Slots_MQTT_Disconnected(),
    // Slots_WiFitimeout() and clearStatus().
    if (connected) {
        const QPixmap cloud = VXLPushButton::picture(QLatin1String(kCloudPicture) + ".png");
        m_cloudIcon->setPixmap(cloud);
        m_cloudIcon->setFixedSize(cloud.size());
        m_cloudText->setText(tr("成功连接至服务器"));
    }
}

void WiFiConfigureDialog::UpdateState()
{
    showCloud(true);
}

void WiFiConfigureDialog::Slots_MQTT_Connected()
{
    if (NetworkManager::cloudUpOverWifi())
        showCloud(true);
}

void WiFiConfigureDialog::Slots_MQTT_Disconnected()
{
    m_cloudIcon->setPixmap(QPixmap());
    m_cloudText->setText(tr("已断开网络连接"));
    const QString connected = joinedNetwork();
    for (VXLWiFiButton* entry : entries()) {
        const int id = m_group->id(entry);
        // The id is used as an index into m_shown, so it is checked against the list first; a
        // group gives -1 for a button without an id.
        if (id >= 0 && id < m_shown.size() && m_shown.at(id).ssid == connected)
            entry->setConnectFlag(VXLWiFiButton::NotConnected);
    }
}

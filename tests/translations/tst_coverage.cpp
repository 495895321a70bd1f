// Every screen in every interface language: a translator that records each
// lookup sits above the language's catalogue while the screens are built and
// drawn. Each text a screen asks for must be in the catalogue with a
// translation (or be kept as written), and no visible text of languages 2 to
// 13 may show Chinese outside the untranslated list. The screens of each
// language go on one contact sheet in the gallery for a person to look at.
//
// Screens join the table below as they are built; the boxes a screen raises
// are not driven yet.
#include "catalogue.h"
#include "modaldriver.h"
#include "testroot.h"
#include "uitest.h"

#include "cloud/ui/networksetdialog.h"
#include "cloud/ui/wificonfiguredialog.h"
#include "factory/ui/netsetdialog.h"
#include "immune/ui/immselectspeciesdialog.h"
#include "links/ui/inhubsettingdialog.h"
#include "links/ui/netlisdialog.h"
#include "records/ui/resultdialog.h"
#include "refrange/ui/allunitsetdialog.h"
#include "refrange/ui/bunsetdialog.h"
#include "refrange/ui/rrselectagedialog.h"
#include "refrange/ui/rrselectvarietydialog.h"
#include "refrange/ui/selectcommontypedialog.h"
#include "refrange/ui/singleunitsetdialog.h"
#include "refrange/ui/specialunitsetdialog.h"
#include "refrange/ui/speciesadddialog.h"
#include "refrange/ui/speciesdeldialog.h"
#include "refrange/ui/speciessetdialog.h"
#include "refrange/ui/unitsetdialog.h"
#include "report/ui/tipdialog.h"
#include "service/ui/agingdialog.h"
#include "service/ui/chamberinoutagingdialog.h"
#include "service/ui/debugagingdialog.h"
#include "service/ui/debugdialog.h"
#include "service/ui/setdebugdialog.h"
#include "settings/ui/baudratedialog.h"
#include "settings/ui/checkcustomdialog.h"
#include "settings/ui/databasedialog.h"
#include "settings/ui/datetimeselectdialog.h"
#include "settings/ui/deviceinfodialog.h"
#include "settings/ui/inputpassworddialog.h"
#include "settings/ui/operatesetdialog.h"
#include "settings/ui/organizationcustomdialog.h"
#include "settings/ui/paneltypehelpdialog.h"
#include "settings/ui/passwordsettdialog.h"
#include "settings/ui/privacydialog.h"
#include "settings/ui/sampletypeselectdialog.h"
#include "settings/ui/selectlanguagedialog.h"
#include "settings/ui/setlanguagedialog.h"
#include "settings/ui/settinguserinfodialog.h"
#include "settings/ui/showuserinfodialog.h"
#include "settings/ui/soundsetdialog.h"
#include "settings/ui/systemsettingdialog.h"
#include "settings/ui/testlanguagecustomdialog.h"
#include "settings/ui/userverificationdialog.h"
#include "shell/globalvariable.h"
#include "shell/languagecodes.h"
#include "shell/ui/dialogreboottip.h"
#include "shell/ui/shutdowndialog.h"
#include "testflow/ui/errinfodialog.h"
#include "testflow/ui/selectcontroltypedialog.h"
#include "testflow/ui/selectsexdialog.h"
#include "testflow/ui/selectspeciesdialog.h"
#include "testflow/ui/selecttestsdialog.h"
#include "testflow/ui/setcompensatedialog.h"
#include "update/ui/immdeviceinfodialog.h"
#include "widgets/helpdialog.h"
#include "widgets/touchscreentestdialog.h"
#include "widgets/tscalibratedialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

#include <functional>
#include <memory>

namespace {

using Key = QPair<QString, QString>; // context, source text

// Answers nothing itself, so every lookup falls through to the catalogue
// installed below it; it only notes what was asked.
class RecordingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        if (sourceText && *sourceText)
            asked.insert({QString::fromUtf8(context), QString::fromUtf8(sourceText)});
        return QString();
    }
    bool isEmpty() const override { return false; }

    mutable QSet<Key> asked;
};

struct Screen
{
    QString name;
    std::function<QWidget*()> make;
};

template <typename F> Screen made(const char* name, F make)
{
    return {QString::fromLatin1(name), [make] { return static_cast<QWidget*>(make()); }};
}

template <typename T> Screen screen(const char* name)
{
    return {QString::fromLatin1(name), [] { return static_cast<QWidget*>(new T); }};
}

// The texts kept as written: untranslated.tsv's (context, text) pairs.
QSet<Key> keptTexts()
{
    QSet<Key> kept;
    QFile file(QStringLiteral(ANALYZER_SOURCE_DIR "/resources/translations/untranslated.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return kept;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() == 3)
            kept.insert({cells.at(0), QString(cells.at(1)).replace(QStringLiteral("\\n"), "\n")});
    }
    return kept;
}

bool hasHan(const QString& text)
{
    static const QRegularExpression han(QStringLiteral("[\\x{3400}-\\x{4dbf}\\x{4e00}-\\x{9fff}]"));
    return han.match(text).hasMatch();
}

// What a person sees of a widget tree: captions, labels, titles, placeholders.
QStringList visibleTexts(QWidget* top)
{
    QStringList texts{top->windowTitle()};
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* w : std::as_const(widgets)) {
        if (w != top && !w->isVisibleTo(top))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            QTextDocument document;
            document.setHtml(label->text());
            texts << (Qt::mightBeRichText(label->text()) ? document.toPlainText() : label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            texts << button->text();
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            texts << edit->placeholderText();
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            texts << group->title();
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        }
    }
    texts.removeAll(QString());
    return texts;
}

// Chinese left in a visible text once the kept texts (their fixed parts
// around %1...) are taken out.
// Longer kept texts go first: a short one inside a longer one ("老化" in
// "退出老化") would otherwise cut the longer one before it is matched.
bool chineseOutsideKept(QString text, const QSet<Key>& kept)
{
    static const QRegularExpression marker(QStringLiteral("%\\d+"));
    QStringList parts;
    for (const Key& k : kept)
        parts << k.second.split(marker, Qt::SkipEmptyParts);
    std::sort(parts.begin(), parts.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& part : std::as_const(parts))
        text.remove(part);
    return hasHan(text);
}

bool qtOwn(const QString& context, const QHash<Key, QString>& catalogue)
{
    if (context.size() < 2 || context.at(0) != QLatin1Char('Q') || !context.at(1).isUpper())
        return false;
    for (auto it = catalogue.constBegin(); it != catalogue.constEnd(); ++it)
        if (it.key().first == context)
            return false;
    return true;
}

// Labels (button captions included) whose text, wrapped as the label wraps
// it, does not fit the label's box. Texts without a letter (the dots between
// an address's fields, digits) read the same in every language and are not
// looked at.
QStringList overflowing(QWidget* top)
{
    QStringList found;
    for (QLabel* label : top->findChildren<QLabel*>()) {
        const QString text = label->text();
        if (text.isEmpty() || !label->isVisibleTo(top) || Qt::mightBeRichText(text))
            continue;
        if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); }))
            continue;
        const QRect box = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(box.topLeft(), QSize(box.width(), 100000)), flags, text);
        // A single line may be a little taller than its label; a wrapped
        // text must not need more lines than the label holds.
        const int line = label->fontMetrics().lineSpacing();
        const int lines = (needed.height() + line / 2) / line;
        if (needed.width() > box.width() + 1 || lines > qMax(1, box.height() / line)) {
            QWidget* owner = label->parentWidget();
            const QString name =
                label->objectName().isEmpty() && owner ? owner->objectName() : label->objectName();
            found << QStringLiteral("%1 %2x%3 needs %4x%5: %6")
                         .arg(name)
                         .arg(box.width())
                         .arg(box.height())
                         .arg(needed.width())
                         .arg(needed.height())
                         .arg(QString(text).replace(QLatin1Char('\n'), QLatin1Char('|')));
        }
    }
    return found;
}

QImage contactSheet(const QList<QPair<QString, QImage>>& shots)
{
    const int columns = 5;
    const QSize cell(240, 150);
    const int rows = (int(shots.size()) + columns - 1) / columns;
    QImage sheet(columns * cell.width(), qMax(1, rows) * cell.height(), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < shots.size(); ++i) {
        const QPoint at((i % columns) * cell.width(), (i / columns) * cell.height());
        painter.drawImage(QRect(at, QSize(cell.width(), 136)), shots.at(i).second);
        painter.drawText(QRect(at + QPoint(0, 136), QSize(cell.width(), 14)), Qt::AlignCenter,
                         shots.at(i).first);
    }
    return sheet;
}

} // namespace

class TestScreenCoverage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyLookupIsTranslatedAndNoChineseShows();

private:
    TestRoot m_root;
};

void TestScreenCoverage::initTestCase()
{
    QVERIFY(TestRoot::writeFile(m_root.app("pinyin/ziku"),
                                TestRoot::readFile(UiTest::builtFile("pinyin/ziku"))));
}

void TestScreenCoverage::everyLookupIsTranslatedAndNoChineseShows()
{
    QTranslator hubTranslator;
    QList<Screen> screens{
        screen<AgingDialog>("AgingDialog"),
        screen<AllUnitSetDialog>("AllUnitSetDialog"),
        screen<BaudrateDialog>("BaudrateDialog"),
        screen<BunSetDialog>("BunSetDialog"),
        screen<ChamberInOutAgingDialog>("ChamberInOutAgingDialog"),
        screen<CheckCustomDialog>("CheckCustomDialog"),
        screen<DatabaseDialog>("DatabaseDialog"),
        screen<DateTimeSelectDialog>("DateTimeSelectDialog"),
        screen<DebugAgingDialog>("DebugAgingDialog"),
        screen<DebugDialog>("DebugDialog"),
        screen<DeviceInfoDialog>("DeviceInfoDialog"),
        screen<DialogRebootTip>("DialogRebootTip"),
        screen<ErrInfoDialog>("ErrInfoDialog"),
        screen<HelpDialog>("HelpDialog"),
        screen<ImmDeviceInfoDialog>("ImmDeviceInfoDialog"),
        screen<InHubSettingDialog>("InHubSettingDialog"),
        screen<InputPasswordDialog>("InputPasswordDialog"),
        screen<NetworkSetDialog>("NetworkSetDialog"),
        screen<OperateSetDialog>("OperateSetDialog"),
        screen<OrganizationCustomDialog>("OrganizationCustomDialog"),
        screen<PassWordSettDialog>("PassWordSettDialog"),
        screen<PrivacyDialog>("PrivacyDialog"),
        screen<RRSelectVarietyDialog>("RRSelectVarietyDialog"),
        screen<ResultDialog>("ResultDialog"),
        screen<SampleTypeSelectDialog>("SampleTypeSelectDialog"),
        screen<SelectCommonTypeDialog>("SelectCommonTypeDialog"),
        screen<SelectLanguageDialog>("SelectLanguageDialog"),
        screen<SetCompensateDialog>("SetCompensateDialog"),
        screen<SetDebugDialog>("SetDebugDialog"),
        screen<SettingUserInfoDialog>("SettingUserInfoDialog"),
        screen<ShowUserInfoDialog>("ShowUserInfoDialog"),
        screen<ShutDownDialog>("ShutDownDialog"),
        screen<SingleUnitSetDialog>("SingleUnitSetDialog"),
        screen<SoundSetDialog>("SoundSetDialog"),
        screen<SpeciesAddDialog>("SpeciesAddDialog"),
        screen<SpeciesDelDialog>("SpeciesDelDialog"),
        screen<SpeciesSetDialog>("SpeciesSetDialog"),
        screen<TouchScreenTestDialog>("TouchScreenTestDialog"),
        screen<UnitSetDialog>("UnitSetDialog"),
        screen<UserVerificationDialog>("UserVerificationDialog"),
        screen<WiFiConfigureDialog>("WiFiConfigureDialog"),
        screen<netlisDialog>("netlisDialog"),
        screen<netsetDialog>("netsetDialog"),
        screen<testLanguageCustomDialog>("testLanguageCustomDialog"),
        made("PanelTypeHelpDialog film", [] { return new PanelTypeHelpDialog(0, nullptr); }),
        made("PanelTypeHelpDialog pages", [] { return new PanelTypeHelpDialog(1, nullptr); }),
        made("PanelTypeHelpDialog centrifuge", [] { return new PanelTypeHelpDialog(2, nullptr); }),
        made("SelectTestsDialog two", [] { return new SelectTestsDialog(2, nullptr); }),
        made("SelectTestsDialog three", [] { return new SelectTestsDialog(3, nullptr); }),
        made("SpecialUnitSetDialog enzymes", [] { return new SpecialUnitSetDialog(1); }),
        made("SpecialUnitSetDialog uric acid", [] { return new SpecialUnitSetDialog(2); }),
        made("TipDialog fault", [] { return new TipDialog(QStringLiteral("0231"), 0); }),
        made("TipDialog fault brief", [] { return new TipDialog(QStringLiteral("0238"), 1); }),
        made("TipDialog cancel", [] { return new TipDialog(QStringLiteral("Cancel"), 0); }),
        made("TipDialog sponge", [] { return new TipDialog(QStringLiteral("Sponge"), 0); }),
        made("SelectSexDialog", [] { return new SelectSexDialog(nullptr); }),
        made("SelectSpeciesDialog", [] { return new SelectSpeciesDialog(nullptr); }),
        made("SelectControlTypeDialog", [] { return new SelectControlTypeDialog(nullptr); }),
        made("ImmSelectSpeciesDialog", [] { return new ImmSelectSpeciesDialog(0, nullptr); }),
        made("ImmSelectSpeciesDialog quick", [] { return new ImmSelectSpeciesDialog(1, nullptr); }),
        made("TsCalibrateDialog", [] { return new TsCalibrateDialog(false); }),
        made("RRSelectAgeDialog",
             [] { return new RRSelectAgeDialog(QStringLiteral("狗"), QStringLiteral("狗")); }),
        {QStringLiteral("SetLanguageDialog"),
         [&hubTranslator] { return static_cast<QWidget*>(new SetLanguageDialog(&hubTranslator)); }},
        {QStringLiteral("SystemSettingDialog"),
         [&hubTranslator] {
             return static_cast<QWidget*>(new SystemSettingDialog(&hubTranslator));
         }},
    };
    const QSet<Key> kept = keptTexts();
    QStringList failed;
    QStringList tooLong;
    for (int language = 1; language <= LanguageCodes::all().size(); ++language) {
        const QString code = LanguageCodes::codeOf(language);
        QHash<Key, QString> catalogue;
        for (const CatalogueMessage& m : readCatalogue(cataloguePath(code)))
            catalogue.insert({m.context, m.source}, m.finished ? m.translation : QString());

        UiTest::setLanguage(language);
        RecordingTranslator recorder;
        QCoreApplication::installTranslator(&recorder);
        QStringList notExtracted, untranslated, chinese, overflow;
        QList<QPair<QString, QImage>> shots;
        // A box a screen raises on its own is read and closed, so its texts
        // are checked too and no screen holds the run.
        QPointer<QWidget> current;
        QString building;
        QTimer closer;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, this, [&] {
            for (QWidget* box : ModalDriver::openDialogs()) {
                if (box == current)
                    continue;
                if (language > 1)
                    for (const QString& text : ModalDriver::texts(box))
                        if (chineseOutsideKept(text, kept))
                            chinese << building + QStringLiteral(" (box): ") + text;
            }
            ModalDriver::closeAll({current});
        });
        closer.start();
        for (const Screen& s : std::as_const(screens)) {
            recorder.asked.clear();
            building = s.name;
            current = nullptr;
            std::unique_ptr<QWidget> widget(s.make());
            current = widget.get();
            widget->show();
            QCoreApplication::processEvents();
            const QImage shot = widget->grab().toImage();
            shots.append({s.name, shot});
            for (const Key& k : std::as_const(recorder.asked)) {
                const auto it = catalogue.constFind(k);
                const QString where =
                    s.name + QStringLiteral(": [") + k.first + QStringLiteral("] ") + k.second;
                if (it == catalogue.constEnd()) {
                    // Qt's own messages (QIODevice, QSQLiteResult, ...) are
                    // not the application's texts.
                    if (!qtOwn(k.first, catalogue))
                        notExtracted << where;
                } else if (language > 1 && it->isEmpty() && !kept.contains(k))
                    untranslated << where;
            }
            // The Chinese captions are the screens' own; a translation
            // that does not fit takes a shorter wording.
            for (const QString& where : language > 1 ? overflowing(widget.get()) : QStringList())
                overflow << s.name + QStringLiteral(": ") + where;
            if (language > 1)
                for (const QString& text : visibleTexts(widget.get()))
                    if (chineseOutsideKept(text, kept))
                        chinese << s.name + QStringLiteral(": ") + text;
        }
        closer.stop();
        QCoreApplication::removeTranslator(&recorder);
        QLabel sheet;
        sheet.setPixmap(QPixmap::fromImage(contactSheet(shots)));
        sheet.adjustSize();
        UiTest::saveToGallery(&sheet, QStringLiteral("translations"), code);

        const auto add = [&](QStringList faults, const char* what) {
            faults.removeDuplicates();
            if (!faults.isEmpty())
                failed << QStringLiteral("%1: %2 %3\n    ").arg(code).arg(faults.size()).arg(what) +
                              faults.mid(0, 10).join(QStringLiteral("\n    "));
        };
        add(notExtracted, "texts asked for are not extracted into the catalogue");
        add(untranslated, "texts asked for have no translation");
        add(chinese, "visible texts show Chinese");
        overflow.removeDuplicates();
        if (!overflow.isEmpty())
            tooLong << QStringLiteral("%1: %2 texts overflow their widget\n    ")
                               .arg(code)
                               .arg(overflow.size()) +
                           overflow.join(QStringLiteral("\n    "));
    }
    UiTest::setLanguage(1);
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
    for (const QString& report : std::as_const(tooLong))
        qWarning().noquote() << report;
    QVERIFY2(tooLong.isEmpty(), "texts overflow their widgets (listed above)");
}

QTEST_MAIN(TestScreenCoverage)
#include "tst_coverage.moc"

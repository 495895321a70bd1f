#include "coverage.h"

#include "catalogue.h"
#include "modaldriver.h"
#include "uitest.h"

#include "config/languagecodes.h"
#include "widgets/vxlpushbutton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace Coverage {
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

// The cells and headers of a list or table, as a table screen shows them.
QStringList modelTexts(const QAbstractItemModel* model)
{
    QStringList texts;
    if (!model)
        return texts;
    for (int column = 0; column < model->columnCount(); ++column)
        texts << model->headerData(column, Qt::Horizontal).toString();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->index(row, column).data().toString();
    return texts;
}

// The captions of the visible buttons, in the order of the widget tree.
QStringList buttonCaptions(QWidget* top)
{
    QStringList captions;
    for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
        // A picture button keeps its caption apart from QAbstractButton's.
        const auto* picture = qobject_cast<VXLPushButton*>(button);
        const QString caption = picture ? picture->text() : button->text();
        if (button->isVisibleTo(top) && !caption.trimmed().isEmpty())
            captions << caption;
    }
    return captions;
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
            texts << edit->placeholderText() << edit->text();
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            texts << group->title();
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        } else if (auto* text = qobject_cast<QTextEdit*>(w)) {
            texts << text->toPlainText();
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            texts << modelTexts(view->model());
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
    // A table cuts a caption short ("Result...") where it does not fit.
    for (QTableView* table : top->findChildren<QTableView*>()) {
        const QAbstractItemModel* model = table->model();
        if (!table->isVisibleTo(top) || !model)
            continue;
        const int margin =
            2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
        const auto check = [&](const QString& text, int width, const QFontMetrics& metrics,
                               const QString& where) {
            int needed = 0;
            for (const QString& line : text.split(QLatin1Char('\n')))
                needed = qMax(needed, metrics.horizontalAdvance(line) + margin);
            if (needed > width)
                found << QStringLiteral("%1 %2 %3 needs %4: %5")
                             .arg(table->objectName(), where)
                             .arg(width)
                             .arg(needed)
                             .arg(text);
        };
        for (int column = 0; column < model->columnCount(); ++column) {
            if (table->isColumnHidden(column))
                continue;
            if (table->horizontalHeader()->isVisibleTo(top))
                check(model->headerData(column, Qt::Horizontal).toString(),
                      table->columnWidth(column), table->horizontalHeader()->fontMetrics(),
                      QStringLiteral("column %1").arg(column));
            for (int row = 0; row < model->rowCount(); ++row) {
                if (table->isRowHidden(row))
                    continue;
                int width = 0;
                for (int c = column; c < column + table->columnSpan(row, column); ++c)
                    width += table->columnWidth(c);
                const QModelIndex index = model->index(row, column);
                const QVariant font = index.data(Qt::FontRole);
                check(index.data().toString(), width,
                      QFontMetrics(font.isValid() ? font.value<QFont>() : table->font()),
                      QStringLiteral("cell %1,%2").arg(row).arg(column));
            }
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

// What one language's screens showed and asked for.
struct LanguageRun
{
    LanguageRun(int language, const QSet<Key>& kept, QHash<QString, int>& repeatedCaptions)
        : language(language), kept(kept), repeatedCaptions(repeatedCaptions)
    {
        for (const CatalogueMessage& m :
             readCatalogue(cataloguePath(LanguageCodes::codeOf(language))))
            catalogue.insert({m.context, m.source}, m.finished ? m.translation : QString());
    }

    bool translated() const { return language > 1; }

    // The visible texts and the fit of a screen or of a box it raised.
    void look(QWidget* widget, const QString& where)
    {
        // Buttons whose Chinese captions differ must not read alike.
        const QStringList captions = buttonCaptions(widget);
        const int repeated =
            int(captions.size() - QSet<QString>(captions.cbegin(), captions.cend()).size());
        if (!translated()) {
            repeatedCaptions.insert(where, repeated);
            return;
        }
        if (repeated > repeatedCaptions.value(where, 0))
            alike << where + QStringLiteral(": ") + captions.join(QStringLiteral(" | "));
        // The Chinese captions are the screens' own; a translation that
        // does not fit takes a shorter wording.
        for (const QString& text : overflowing(widget))
            overflow << where + QStringLiteral(": ") + text;
        for (const QString& text : visibleTexts(widget))
            if (chineseOutsideKept(text, kept))
                chinese << where + QStringLiteral(": ") + text;
    }

    void lookups(const QSet<Key>& asked, const QString& screen)
    {
        for (const Key& k : asked) {
            const auto it = catalogue.constFind(k);
            const QString where =
                screen + QStringLiteral(": [") + k.first + QStringLiteral("] ") + k.second;
            if (it == catalogue.constEnd()) {
                // Qt's own messages (QIODevice, QSQLiteResult, ...) are
                // not the application's texts.
                if (!qtOwn(k.first, catalogue))
                    notExtracted << where;
            } else if (translated() && it->isEmpty() && !kept.contains(k))
                untranslated << where;
        }
    }

    void report(Findings& findings) const
    {
        const QString code = LanguageCodes::codeOf(language);
        const auto add = [&](QStringList faults, const char* what) {
            faults.removeDuplicates();
            if (!faults.isEmpty())
                findings.failed
                    << QStringLiteral("%1: %2 %3\n    ").arg(code).arg(faults.size()).arg(what) +
                           faults.join(QStringLiteral("\n    "));
        };
        add(notExtracted, "texts asked for are not extracted into the catalogue");
        add(untranslated, "texts asked for have no translation");
        add(chinese, "visible texts show Chinese");
        add(alike, "screens show two buttons alike whose Chinese captions differ");
        QStringList tooLong = overflow;
        tooLong.removeDuplicates();
        if (!tooLong.isEmpty())
            findings.tooLong << QStringLiteral("%1: %2 texts overflow their widget\n    ")
                                        .arg(code)
                                        .arg(tooLong.size()) +
                                    tooLong.join(QStringLiteral("\n    "));
    }

    const int language;
    const QSet<Key>& kept;
    QHash<Key, QString> catalogue;
    // How many visible buttons of each screen and box repeat another's
    // caption in Chinese.
    QHash<QString, int>& repeatedCaptions;
    QStringList notExtracted, untranslated, chinese, alike, overflow;
    QList<QPair<QString, QImage>> shots;
};

void checkLanguage(LanguageRun& run, const QList<Screen>& screens)
{
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    // A box a screen raises (on its own or after a press) is read, drawn
    // and closed, so its texts are checked too and no screen holds the run.
    QPointer<QWidget> current;
    QString building;
    QList<QPointer<QWidget>> looked;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
        for (QWidget* box : ModalDriver::openDialogs()) {
            if (box == current || looked.contains(box))
                continue;
            looked << box;
            const QString where = building + QStringLiteral(" (") +
                                  QString::fromLatin1(box->metaObject()->className()) +
                                  QLatin1Char(')');
            run.look(box, where);
            run.shots.append({where, box->grab().toImage()});
        }
        ModalDriver::closeAll({current});
    });
    closer.start();
    for (const Screen& s : screens) {
        recorder.asked.clear();
        building = s.name;
        current = nullptr;
        QPointer<QWidget> widget = s.make();
        current = widget;
        widget->show();
        QCoreApplication::processEvents();
        run.shots.append({s.name, widget->grab().toImage()});
        run.look(widget, s.name);
        if (s.act && widget) {
            s.act(widget);
            QCoreApplication::processEvents();
        }
        run.lookups(recorder.asked, s.name);
        delete widget.data();
    }
    closer.stop();
    QCoreApplication::removeTranslator(&recorder);
}

} // namespace

void pressCaptions(QWidget* screen, const char* context, const QList<const char*>& captions)
{
    const QPointer<QWidget> shown(screen);
    for (const char* caption : captions) {
        // The caption is looked up here as the screen looks it up.
        const QString text = QCoreApplication::translate(context, caption);
        if (!shown || !ModalDriver::pressButton(shown, text))
            qWarning().noquote() << context << "shows no button" << text;
        QCoreApplication::processEvents();
    }
}

void print(const Findings& findings)
{
    for (const QString& report : findings.failed + findings.tooLong)
        qWarning().noquote() << report;
}

Findings check(const QList<Screen>& screens, const QString& sheetSuffix)
{
    const QSet<Key> kept = keptTexts();
    QHash<QString, int> repeatedCaptions;
    Findings findings;
    for (int language = 1; language <= LanguageCodes::all().size(); ++language) {
        UiTest::setLanguage(language);
        LanguageRun run(language, kept, repeatedCaptions);
        checkLanguage(run, screens);
        // Sized by hand: adjustSize() would stop at two thirds of the screen.
        const QImage image = contactSheet(run.shots);
        QLabel sheet;
        sheet.setPixmap(QPixmap::fromImage(image));
        sheet.resize(image.size());
        UiTest::saveToGallery(&sheet, QStringLiteral("translations"),
                              LanguageCodes::codeOf(language) + sheetSuffix);
        run.report(findings);
    }
    UiTest::setLanguage(1);
    return findings;
}

} // namespace Coverage

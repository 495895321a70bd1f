/*
 * Gives a screen test one interface language and a place for its pictures. Choosing a language
 * installs the fonts and swaps a single translator kept between calls. A saved widget is rendered
 * to a PNG in its subsystem's folder, and the gallery's index page is then rebuilt from the
 * pictures found on disk.
 */
#include "uitest.h"

#include "config/interfacelanguage.h"
#include "config/languagecodes.h"
#include "widgets/fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>
#include <QTranslator>
#include <QWidget>

namespace UiTest {

void setLanguage(int language)
{
    Fonts::install();
    InterfaceLanguage::set(language);
    static QTranslator* translator = nullptr;
    // The old translator goes before the return for CH below, so switching from English back to
    // language 1 shows the source texts again.
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    if (language == InterfaceLanguage::CH)
        return;
    translator = new QTranslator;
    // A failed load only warns: the translator stays without texts, so captions remain the source
    // texts.
    if (!translator->load(LanguageCodes::translationResource(language)))
        qWarning() << "no translation for language" << language;
    QCoreApplication::installTranslator(translator);
}

bool savePng(QWidget* widget, const QString& path)
{
    widget->ensurePolished();
    QDir().mkpath(QFileInfo(path).absolutePath());
    return widget->grab().save(path, "PNG");
}

namespace {

// One page linking every picture of the gallery, grouped by subsystem.
void writeIndex(const QString& root)
{
    QStringList files;
    QDirIterator it(root, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    // Sorting brings the pictures of one folder together; the loop below starts a new heading
    // whenever the first path part changes.
    files.sort();
    QString html = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                                  "<title>Screens</title></head><body>\n");
    QString folder;
    for (const QString& file : files) {
        const QString group = file.section(QLatin1Char('/'), 0, 0);
        if (group != folder) {
            folder = group;
            html += QStringLiteral("<h2>%1</h2>\n").arg(group);
        }
        html += QStringLiteral("<figure style=\"display:inline-block\"><img src=\"%1\">"
                               "<figcaption>%1</figcaption></figure>\n")
                    .arg(file.toHtmlEscaped());
    }
    html += QStringLiteral("</body></html>\n");
    // QSaveFile replaces the index only on commit(), so a failed write keeps the previous page.
    QSaveFile out(root + QStringLiteral("/index.html"));
    if (out.open(QIODevice::WriteOnly)) {
        out.write(html.toUtf8());
        out.commit();
    }
}

} // namespace

QString builtFile(const QString& relative)
{
    return QStringLiteral(ANALYZER_BUILD_DIR "/") + relative;
}

QString galleryFile(const QString& subsystem, const QString& name)
{
    const QString folder = QStringLiteral(ANALYZER_GALLERY_DIR "/") + subsystem;
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

QString saveToGallery(QWidget* widget, const QString& subsystem, const QString& name)
{
    const QString root = QStringLiteral(ANALYZER_GALLERY_DIR);
    const QString path = QStringLiteral("%1/%2/%3.png").arg(root, subsystem, name);
    if (!savePng(widget, path))
        qWarning() << "cannot write" << path;
    // The path is returned even if the picture could not be written; only the warning tells.
    writeIndex(root);
    return path;
}

} // namespace UiTest

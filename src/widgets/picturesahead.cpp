/*
 * Fills the pixmap cache before screens ask for their pictures. start() takes the file names from
 * the image table, a thread decodes them one by one, and queued calls bring each image back to the
 * Reader's own thread, where it becomes a pixmap.
 */
#include "picturesahead.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

// The kinds of the image table left to be decoded as they are shown.
const char* const kShownSeldom[] = {"page", "splash", "progress", "steppage"};

QStringList tablePictures()
{
    QStringList files;
    QFile table(QStringLiteral(":/images_43.table"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return files;
    for (const QByteArray& raw : table.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        // The first field is the picture's name, the fourth its kind; simplified() has made tabs
        // and runs of blanks into single spaces for the split.
        if (fields.size() < 4 ||
            std::any_of(std::begin(kShownSeldom), std::end(kShownSeldom),
                        [&fields](const char* kind) { return fields[3] == kind; }))
            continue;
        files << QStringLiteral(":/images_43/%1.png").arg(QString::fromUtf8(fields[0]));
    }
    return files;
}

// Decodes on its thread and hands each picture to the GUI thread, where the
// pixmap cache lives; a picture a screen decoded meanwhile is kept as it is.
class Reader : public QObject
{
public:
    Reader(QObject* parent, QStringList files) : QObject(parent)
    {
        m_thread = std::thread([this, files = std::move(files)] {
            for (const QString& file : files) {
                if (m_stop)
                    return;
                QImage image = QImageReader(file).read();
                if (image.isNull())
                    continue;
                // A QPixmap belongs on the GUI thread, so the QImage is what crosses over. Calls
                // still queued when the Reader goes are dropped with it.
                QMetaObject::invokeMethod(
                    this, [file, image = std::move(image)]() mutable { keep(file, image); },
                    Qt::QueuedConnection);
            }
        });
    }
    ~Reader() override
    {
        // The flag is read between pictures, so join() waits for one decode at most; a std::thread
        // still joinable when destroyed would end the program.
        m_stop = true;
        m_thread.join();
    }

private:
    static void keep(const QString& file, QImage& image)
    {
        QPixmap kept;
        if (!QPixmapCache::find(file, &kept))
            QPixmapCache::insert(file, QPixmap::fromImage(std::move(image)));
    }

    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace

void PicturesAhead::start()
{
    // Turns null when the application object deletes the Reader; until then a second call does
    // nothing.
    static QPointer<QObject> reader;
    if (!reader && QCoreApplication::instance())
        reader = new Reader(QCoreApplication::instance(), tablePictures());
}
